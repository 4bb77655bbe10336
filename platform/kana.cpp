/*
 * Converts between hiragana and katakana by a fixed code offset. It adds or strips the voiced and
 * semi-voiced marks by Unicode normalization, composing with NFC and decomposing with NFD.
 */
#include "kana.h"

namespace {

constexpr char16_t FirstHiragana = u'ぁ';
constexpr char16_t LastHiragana = u'ゖ';
constexpr char16_t FirstKatakana = u'ァ';
constexpr char16_t LastKatakana = u'ヶ';
// The two blocks run in parallel, so ァ U+30A1 less this offset is ぁ U+3041.
constexpr char16_t KatakanaOffset = FirstKatakana - FirstHiragana;
constexpr char16_t CombiningVoiced = 0x3099;
constexpr char16_t CombiningSemiVoiced = 0x309A;

} // namespace

QString Kana::hiragana(QString text)
{
    // Each UTF-16 unit is mapped on its own; surrogates lie outside the katakana range and pass
    // through unchanged.
    for (QChar &c : text) {
        c = hiragana(c);
    }
    return text;
}

QChar Kana::hiragana(QChar c)
{
    const bool katakana = c.unicode() >= FirstKatakana && c.unicode() <= LastKatakana;
    return katakana ? QChar(char16_t(c.unicode() - KatakanaOffset)) : c;
}

QChar Kana::katakana(QChar c)
{
    return isHiragana(c) ? QChar(char16_t(c.unicode() + KatakanaOffset)) : c;
}

bool Kana::isHiragana(QChar c)
{
    return c.unicode() >= FirstHiragana && c.unicode() <= LastHiragana;
}

QChar Kana::marked(QChar c, Mark mark)
{
    if (mark == Mark::None) {
        return c;
    }
    const QChar combining(mark == Mark::Voiced ? CombiningVoiced : CombiningSemiVoiced);
    const QString composed = (QString(c) + combining).normalized(QString::NormalizationForm_C);
    // か with U+3099 composes to が, one unit; あ has no composed form and stays two units, so it
    // gives the null QChar.
    return composed.size() == 1 ? composed[0] : QChar();
}

std::pair<QChar, Kana::Mark> Kana::withoutMark(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    // Only a base with one combining mark comes out as two units; a character that does not
    // decompose stays one.
    if (decomposed.size() != 2) {
        return {c, Mark::None};
    }
    const char16_t mark = decomposed[1].unicode();
    // Other two-unit decompositions, such as a Latin letter with an accent, keep the character
    // whole.
    if (mark != CombiningVoiced && mark != CombiningSemiVoiced) {
        return {c, Mark::None};
    }
    return {decomposed[0], mark == CombiningVoiced ? Mark::Voiced : Mark::SemiVoiced};
}
