/*
 * Gathers short common EDICT nouns written wholly in one kana script and ranks them per starting
 * kana for the kana drill. The constructor filters all entries once and files each kept word under
 * its first character; words() sorts one kana's candidates and returns at most MostWords. Each
 * reading is kept only the first time it passes.
 */
#include "kanawords.h"

#include "kana.h"
#include "wordtags.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <tuple>

namespace {

using namespace Qt::StringLiterals;

bool hiragana(uint c)
{
    return c <= 0xFFFF && Kana::isHiragana(QChar(char16_t(c)));
}

// Katakana ァ..ヶ, which have hiragana, and the long-sound mark.
bool katakana(uint c)
{
    return c == U'ー' ||
           (!hiragana(c) && c <= 0xFFFF && Kana::isHiragana(Kana::hiragana(QChar(char16_t(c)))));
}

// A full-size kana, not a small one in either script nor ー: what a child writes first.
bool plain(uint c)
{
    constexpr QStringView Small = u"ぁぃぅぇぉっゃゅょゎゕゖー";
    return c > 0xFFFF || !Small.contains(Kana::hiragana(QChar(char16_t(c))));
}

// The first gloss without its tags: "(n) (1) (uk) rabbit" gives "rabbit".
QStringView firstGloss(QStringView sense)
{
    QStringView gloss = sense.first(sense.contains(u'/') ? sense.indexOf(u'/') : sense.size());
    // Leading "(…) " tags are stripped one by one; a gloss starting "(" without ") " is kept
    // whole.
    while (gloss.startsWith(u'(') && gloss.contains(u") ")) {
        gloss = gloss.sliced(gloss.indexOf(u") ") + 2);
    }
    return gloss;
}

} // namespace

KanaWords::KanaWords(const QList<EdictReader::Entry> &entries)
{
    QSet<QString> chosen;
    for (const EdictReader::Entry &entry : entries) {
        if (!entry.common) {
            continue;
        }
        const QStringView sense = WordTags::firstSense(entry.glosses);
        // A kanji headword is kept only when its first sense is marked (uk); the word taken is
        // then its reading.
        const bool kanaHead = entry.spelling == entry.reading;
        if (!kanaHead && !sense.contains(u"(uk)"_s)) {
            continue;
        }
        const QString &word = entry.reading;
        const QList<uint> characters = word.toUcs4();
        if (characters.size() < ShortestWord || characters.size() > LongestWord ||
            chosen.contains(word)) {
            continue;
        }
        const bool inHiragana = std::ranges::all_of(characters, hiragana);
        const bool inKatakana = std::ranges::all_of(characters, katakana);
        const QStringList parts = WordTags::partsOfSpeech(sense);
        const QStringView gloss = firstGloss(sense);
        // A first gloss starting in upper case, or an empty one, keeps the word out.
        if ((!inHiragana && !inKatakana) || !parts.contains(u"n"_s) || gloss.isEmpty() ||
            gloss.front().isUpper() || WordTags::special(sense) || WordTags::rude(entry.glosses) ||
            WordTags::leftOut(word)) {
            continue;
        }
        chosen.insert(word);
        // nounAlone holds when "n" is the only part of speech; plain when no character is small
        // kana or ー.
        m_candidates[characters.first()].append(
            {word, parts == QStringList{u"n"_s}, std::ranges::all_of(characters, plain)});
    }
}

QStringList KanaWords::words(char32_t kana) const
{
    // Three characters read best on a first sheet, then two, then four.
    const auto lengthRank = [](const QString &word) {
        const qsizetype length = word.toUcs4().size();
        // Three characters rank 0, two rank 1, any other length 2.
        return length == 3 ? 0 : length == 2 ? 1 : 2;
    };
    QList<Candidate> candidates = m_candidates.value(kana);
    // The word itself breaks the last ties in QString order, so the result does not depend on
    // EDICT's order.
    std::ranges::sort(candidates, [&](const Candidate &one, const Candidate &other) {
        return std::tuple(!one.nounAlone, !one.plain, lengthRank(one.word), one.word) <
               std::tuple(!other.nounAlone, !other.plain, lengthRank(other.word), other.word);
    });
    QStringList words;
    for (qsizetype i = 0; i < candidates.size() && i < MostWords; ++i) {
        words << candidates[i].word;
    }
    return words;
}
