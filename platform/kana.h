#pragma once

#include <QString>
#include <utility>

/// Hiragana and katakana: the one table of their ranges.
namespace Kana {
/// Katakana ァ..ヶ as their hiragana ぁ..ゖ (0x60 below); every other character, ー
/// and half-width katakana included, is kept.
QString hiragana(QString text);
QChar hiragana(QChar c);
/// Hiragana ぁ..ゖ as their katakana ァ..ヶ; every other character is kept.
QChar katakana(QChar c);
/// Whether a character is a hiragana ぁ..ゖ.
bool isHiragana(QChar c);

/// The marks a kana may carry beside its sound.
enum class Mark { None, Voiced, SemiVoiced };
/// The kana with a voiced (が) or semi-voiced (ぱ) mark, as Unicode composes the two;
/// a null QChar when it takes no such mark. The one table of these pairs is
/// Unicode's.
QChar marked(QChar c, Mark mark);
/// The kana without its voiced or semi-voiced mark (が か, ぱ は), and that mark.
std::pair<QChar, Mark> withoutMark(QChar c);
} // namespace Kana
