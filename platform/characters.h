#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// Walking Unicode text by what a writer counts as one character, and what
/// kind of character it is. The one place that knows surrogate pairs, combining
/// marks and the ranges of kanji.
namespace Characters {
/// The code point at `at`: a surrogate pair as one, a lone surrogate as itself.
char32_t codePoint(QStringView text, qsizetype at);
/// The UTF-16 units of the code point at `at`: 2 for a surrogate pair, else 1.
qsizetype codePointLength(QStringView text, qsizetype at);
/// Where the code point that ends at `end` (above 0) starts.
qsizetype codePointBefore(QStringView text, qsizetype end);
/// The UTF-16 units of the character at `at`: a code point with the combining
/// marks and variation selectors that follow it (か゚, 葛󠄀), a half-width
/// katakana with its voiced mark (ｶﾞ).
qsizetype characterLength(QStringView text, qsizetype at);

/// The characters of a text, each as characterLength delimits it.
QList<QStringView> split(QStringView text);

/// Appends the character as a learner writes it in a cell: a half-width form as
/// its full-width one (ｶﾞ ガ, ｡ 。, 1 １, a ａ, a space as the ideographic space);
/// every other character as it is.
void appendFullWidth(QString &text, QStringView character);
/// Each character of a text full-width, as appendFullWidth writes it (12 １２).
QString fullWidthText(QStringView text);
/// Whether a character draws nothing: a control character, or U+FFFD for bytes
/// that formed none.
bool isBlank(QStringView character);

/// Whether a code point is a kanji for readings: an ideograph, or 々, which
/// repeats the one before it.
bool isKanji(char32_t c);
/// Whether the text holds a kanji.
bool hasKanji(QStringView text);
} // namespace Characters
