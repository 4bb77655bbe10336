/*
 * Answers questions about an EDICT entry by plain substring tests against fixed tag lists.
 * firstSense cuts the glosses at "(2)", and partsOfSpeech and nounOrVerb read the parenthesised
 * tag list that opens a sense. rude and unusualForm search all the glosses for any tag of their
 * list, while special searches only the sense it is given. leftOut matches the whole word exactly
 * against a short list.
 */
#include "wordtags.h"

#include <algorithm>
#include <array>

namespace {

using namespace Qt::StringLiterals;

// Each tag keeps its parentheses, so a match needs the whole tag: "(sl)" is not found inside
// "(slang)".
constexpr std::array<QStringView, 28> SpecialTags{
    u"(arch)",   u"(obs)",   u"(obsc)",  u"(abbr)", u"(col)",    u"(sl)",      u"(male)",
    u"(fem)",    u"(euph)",  u"(joc)",   u"(chn)",  u"(hon)",    u"(hum)",     u"(pol)",
    u"(on-mim)", u"(comp)",  u"(chem)",  u"(finc)", u"(astron)", u"(physics)", u"(med)",
    u"(ling)",   u"(Buddh)", u"(baseb)", u"(mil)",  u"(law)",    u"(biol)",    u"(MA)",
};
constexpr std::array<QStringView, 4> RudeTags{u"(vulg)", u"(X)", u"(sens)", u"(derog)"};
// Tags of a spelling or reading a school would not teach.
constexpr std::array<QStringView, 6> UnusualFormTags{
    u"(iK)", u"(ik)", u"(oK)", u"(ok)", u"(io)", u"(ateji)",
};

// (P) words that pass the tags yet do not belong on a child's sheet.
constexpr std::array<QStringView, 25> LeftOut{
    u"いじめ", u"おなら", u"がん",   u"やくざ",   u"せい",   u"アジト", u"ヌード",
    u"ビキニ", u"ゲイ",   u"ペスト", u"ニコチン", u"ギャル", u"ホスト", u"ナチ",
    u"レイプ", u"ヤンマ", u"クラブ", u"ぼけ",     u"エイズ", u"カジノ", u"チフス",
    u"バスト", u"ヘルス", u"売春",   u"エロス",
};

// Stops at the first tag found in text; an empty text contains none and gives false.
bool hasAny(QStringView text, const auto &tags)
{
    return std::ranges::any_of(tags, [&](QStringView tag) { return text.contains(tag); });
}

} // namespace

QStringView WordTags::firstSense(const QString &glosses)
{
    // Example: "(n) cat (2) kitten" gives "(n) cat ". With no "(2)" the whole glosses are the
    // first sense.
    const qsizetype second = glosses.indexOf(u"(2)"_s);
    // The view points into glosses and is valid only while that string lives and is unchanged.
    return second < 0 ? QStringView(glosses) : QStringView(glosses).first(second);
}

QStringList WordTags::partsOfSpeech(QStringView sense)
{
    const qsizetype close = sense.indexOf(u')');
    // The ")" found is the first one anywhere, so a sense without a closing parenthesis gives no
    // parts.
    if (!sense.startsWith(u'(') || close < 0) {
        return {};
    }
    // Example: "(adj-na,n) quiet" has close 9, so sliced(1, 8) is "adj-na,n", which splits into
    // adj-na and n.
    return sense.sliced(1, close - 1).toString().split(u',');
}

bool WordTags::nounOrVerb(QStringView sense)
{
    // Every verb's tag starts with a "v": v1, v5k, vs, vi, vt …
    return std::ranges::any_of(partsOfSpeech(sense), [](const QString &part) {
        // Only an exact "n" counts as a noun, so "n-adv" or "n-suf" alone does not, while any part
        // starting with "v" counts as a verb.
        return part == u"n"_s || part.startsWith(u'v');
    });
}

bool WordTags::rude(const QString &glosses)
{
    return hasAny(glosses, RudeTags);
}

bool WordTags::unusualForm(const QString &glosses)
{
    return hasAny(glosses, UnusualFormTags);
}

bool WordTags::special(QStringView sense)
{
    return hasAny(sense, SpecialTags);
}

bool WordTags::leftOut(QStringView word)
{
    // The whole word must equal an entry; a word containing one does not match.
    return std::ranges::find(LeftOut, word) != LeftOut.end();
}
