#include "kana.h"

namespace {

constexpr char16_t FirstHiragana = u'ぁ';
constexpr char16_t LastHiragana = u'ゖ';
constexpr char16_t FirstKatakana = u'ァ';
constexpr char16_t LastKatakana = u'ヶ';
constexpr char16_t KatakanaOffset = FirstKatakana - FirstHiragana;

} // namespace

QString Kana::hiragana(QString text)
{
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
