#include "characters.h"

#include <algorithm>
#include <array>

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

bool inRanges(char32_t c, const auto &ranges)
{
    return std::ranges::any_of(
        ranges, [c](const CodeRange &range) { return c >= range.first && c <= range.last; });
}

constexpr std::array<CodeRange, 6> KanjiRanges{{
    {0x3005, 0x3005},   // 々
    {0x3400, 0x4DBF},   // CJK Unified Ideographs Extension A
    {0x4E00, 0x9FFF},   // CJK Unified Ideographs
    {0xF900, 0xFAFF},   // CJK Compatibility Ideographs
    {0x20000, 0x2FA1F}, // Extensions B to F, Compatibility Ideographs Supplement
    {0x30000, 0x323AF}, // Extensions G and H
}};

// What joins the character before it rather than starting one.
constexpr std::array<CodeRange, 6> JoiningRanges{{
    {0x0300, 0x036F},   // combining diacritical marks
    {0x200D, 0x200D},   // zero width joiner
    {0x3099, 0x309A},   // combining voiced and semi-voiced marks
    {0xFE00, 0xFE0F},   // variation selectors
    {0xE0100, 0xE01EF}, // ideographic variation selectors
    {0x1F3FB, 0x1F3FF}, // skin tones
}};

// Half-width katakana ｦ..ﾝ, and the voiced marks that join them (ｶﾞ, ﾊﾟ).
constexpr CodeRange HalfWidthKana{0xFF66, 0xFF9D};
constexpr CodeRange HalfWidthVoicedMarks{0xFF9E, 0xFF9F};

constexpr char16_t IdeographicSpace = u'　';
constexpr char16_t FullWidthOffset = u'！' - u'!';
constexpr char32_t Replacement = 0xFFFD;

// The spacing forms of the voiced marks, for a half-width one standing alone.
constexpr std::array<std::pair<char16_t, char16_t>, 2> SpacingMarks{{
    {u'ﾞ', u'゛'},
    {u'ﾟ', u'゜'},
}};

} // namespace

char32_t Characters::codePoint(QStringView text, qsizetype at)
{
    if (codePointLength(text, at) == 2) {
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    return text[at].unicode();
}

qsizetype Characters::codePointLength(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

qsizetype Characters::codePointBefore(QStringView text, qsizetype end)
{
    return end > 1 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? end - 2
                                                                                        : end - 1;
}

qsizetype Characters::characterLength(QStringView text, qsizetype at)
{
    qsizetype end = at + codePointLength(text, at);
    const char16_t base = text[at].unicode();
    if (base >= HalfWidthKana.first && base <= HalfWidthKana.last && end < text.size() &&
        text[end].unicode() >= HalfWidthVoicedMarks.first &&
        text[end].unicode() <= HalfWidthVoicedMarks.last) {
        ++end;
    }
    while (end < text.size() && inRanges(codePoint(text, end), JoiningRanges)) {
        end += codePointLength(text, end);
    }
    return end - at;
}

QList<QStringView> Characters::split(QStringView text)
{
    QList<QStringView> characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        characters.append(text.sliced(i, length));
        i += length;
    }
    return characters;
}

void Characters::appendFullWidth(QString &text, QStringView character)
{
    if (character.size() == 1) {
        const char16_t c = character[0].unicode();
        if (c == u' ') {
            text += QChar(IdeographicSpace);
            return;
        }
        if (c > u' ' && c < 0x7F) {
            text += QChar(char16_t(c + FullWidthOffset));
            return;
        }
        for (const auto &[halfWidth, spacing] : SpacingMarks) {
            if (c == halfWidth) {
                text += QChar(spacing);
                return;
            }
        }
    }
    const char16_t first = character.isEmpty() ? 0 : character[0].unicode();
    if (first >= 0xFF61 && first <= 0xFFEE) {
        // Half-width katakana, marks and symbols: their compatibility forms, a voiced
        // mark composed with its kana.
        text += character.toString().normalized(QString::NormalizationForm_KC);
        return;
    }
    text += character;
}

QString Characters::fullWidthText(QStringView text)
{
    QString wide;
    wide.reserve(text.size());
    for (const QStringView character : split(text)) {
        appendFullWidth(wide, character);
    }
    return wide;
}

bool Characters::isBlank(QStringView character)
{
    const char32_t c = character.isEmpty() ? 0 : codePoint(character, 0);
    return c < 0x20 || c == 0x7F || c == Replacement;
}

bool Characters::isKanji(char32_t c)
{
    return inRanges(c, KanjiRanges);
}

bool Characters::hasKanji(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); i += codePointLength(text, i)) {
        if (isKanji(codePoint(text, i))) {
            return true;
        }
    }
    return false;
}
