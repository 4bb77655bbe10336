#include "examplewords.h"

#include "kana.h"
#include "wordtags.h"

#include <QSet>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// Kana, but not the small ヵ and ヶ that stand for a counter (三ヶ月 read か).
bool isKana(char32_t c)
{
    const QChar kana(char16_t(c > 0xFFFF ? 0 : c));
    return (Kana::isHiragana(Kana::hiragana(kana)) && c != U'ヵ' && c != U'ヶ') || c == U'ー';
}

// The sounds a taught reading makes in a word: the reading without okurigana or the
// brackets of an indented one, in hiragana (ガク がく, い-きる い, （うわ） うわ), voiced or
// semi-voiced in its first kana (はこ ばこ), each also with a small っ for a final つ
// く ち or き (がく がっ).
QSet<QString> sounds(const QStringList &taught)
{
    QSet<QString> result;
    for (const QString &reading : taught) {
        QString stem = Kana::hiragana(reading.section(u'-', 0, 0));
        stem.remove(u'（').remove(u'）');
        if (stem.isEmpty()) {
            continue;
        }
        QStringList forms{stem};
        for (const Kana::Mark mark : {Kana::Mark::Voiced, Kana::Mark::SemiVoiced}) {
            if (const QChar marked = Kana::marked(stem.front(), mark); !marked.isNull()) {
                forms << marked + stem.sliced(1);
            }
        }
        for (const QString &form : forms) {
            result.insert(form);
            if (form.size() > 1 && u"つくちき"_s.contains(form.back())) {
                result.insert(form.chopped(1) + u'っ');
            }
        }
    }
    return result;
}

// Whether the kanji has a piece of its own in the word with one of those sounds.
bool readsAsTaught(char32_t kanji, const ExampleWords::Word &word, const QSet<QString> &sounds)
{
    const QString text = QString::fromUcs4(&kanji, 1);
    return std::ranges::any_of(word.pieces, [&](const ExampleWords::Piece &piece) {
        return piece.text == text && sounds.contains(piece.reading);
    });
}

// The kanji's reading in the word: that of its piece (学校 がっ).
QString readingIn(char32_t kanji, const ExampleWords::Word &word)
{
    const QString text = QString::fromUcs4(&kanji, 1);
    for (const ExampleWords::Piece &piece : word.pieces) {
        if (piece.text.contains(text)) {
            return piece.reading;
        }
    }
    return {};
}

bool unusual(const EdictReader::Entry &entry)
{
    return WordTags::firstSense(entry.glosses).contains(u"(uk)"_s) ||
           WordTags::rude(entry.glosses) || WordTags::leftOut(entry.spelling) ||
           WordTags::unusualForm(entry.glosses);
}

} // namespace

ExampleWords::ExampleWords(const QList<EdictReader::Entry> &entries,
                           const QHash<char32_t, int> &grades, Splitter splitter)
    : m_splitter(std::move(splitter)), m_grades(grades)
{
    QSet<QString> spelled;
    QSet<QString> commonReadings;
    for (const EdictReader::Entry &entry : entries) {
        if (!m_readings.contains(entry.spelling) ||
            (entry.common && !commonReadings.contains(entry.spelling))) {
            m_readings.insert(entry.spelling, entry.reading);
        }
        if (!entry.common) {
            continue;
        }
        commonReadings.insert(entry.spelling);
        const QList<uint> characters = entry.spelling.toUcs4();
        if (characters.size() < 2 || characters.size() > LongestWord || unusual(entry) ||
            spelled.contains(entry.spelling)) {
            continue;
        }
        const QStringView sense = WordTags::firstSense(entry.glosses);
        Candidate candidate{{entry.spelling, entry.reading, {}, true},
                            int(characters.size()),
                            0,
                            0,
                            WordTags::special(sense),
                            WordTags::nounOrVerb(sense)};
        QSet<char32_t> kanji;
        bool fits = true;
        for (const uint c : characters) {
            if (grades.contains(c)) {
                kanji.insert(c);
                candidate.highestGrade = std::max(candidate.highestGrade, grades.value(c));
            } else if (!isKana(c) && c != U'々') {
                fits = false;
            }
        }
        if (!fits || kanji.isEmpty()) {
            continue;
        }
        spelled.insert(entry.spelling);
        for (const char32_t c : kanji) {
            candidate.otherGrade = 0;
            for (const char32_t other : kanji) {
                if (other != c) {
                    candidate.otherGrade = std::max(candidate.otherGrade, grades.value(other));
                }
            }
            m_candidates.insert(c, candidate);
        }
    }
    // How many of EDICT's headwords hold each candidate within them (公園 in 国立公園).
    for (const QString &spelling : spelled) {
        m_within.insert(spelling, 0);
    }
    QSet<QString> headwords;
    for (const EdictReader::Entry &entry : entries) {
        headwords.insert(entry.spelling);
    }
    for (const QString &headword : headwords) {
        QSet<QString> held;
        // Parts of up to LongestWord characters, each two UTF-16 units at most.
        for (qsizetype from = 0; from < headword.size(); ++from) {
            const qsizetype longest = qMin<qsizetype>(2 * LongestWord, headword.size() - from);
            for (qsizetype length = 2; length <= longest; ++length) {
                const QString part = headword.sliced(from, length);
                if (part != headword && m_within.contains(part) && !held.contains(part)) {
                    held.insert(part);
                    ++m_within[part];
                }
            }
        }
    }
}

QList<ExampleWords::Word> ExampleWords::words(char32_t kanji, const QStringList &taught,
                                              const QStringList &noteWords) const
{
    QList<Candidate> candidates = m_candidates.values(kanji);
    // A word's other kanji may be of the kanji's own grade, not of a later one.
    const int grade = m_grades.value(kanji);
    candidates.removeIf([&](const Candidate &c) { return c.highestGrade > grade; });
    // A reading once, in the spelling with the most kana: the okurigana a school
    // teaches (引き出し, not 引出し), then the first in code point order.
    const auto kanaCount = [](const Candidate &c) {
        return std::ranges::count_if(c.word.spelling.toUcs4(), isKana);
    };
    std::ranges::sort(candidates, [&](const Candidate &one, const Candidate &other) {
        return std::tuple(one.word.reading, -kanaCount(one), one.word.spelling) <
               std::tuple(other.word.reading, -kanaCount(other), other.word.spelling);
    });
    QSet<QString> readings;
    candidates.removeIf([&](const Candidate &c) {
        const bool repeated = readings.contains(c.word.reading);
        readings.insert(c.word.reading);
        return repeated;
    });
    const QSet<QString> taughtSounds = sounds(taught);
    QHash<QString, bool> asTaught;
    for (Candidate &candidate : candidates) {
        candidate.word = word(candidate.word.spelling, candidate.word.reading, true);
        asTaught.insert(candidate.word.spelling,
                        taught.isEmpty() || readsAsTaught(kanji, candidate.word, taughtSounds));
    }
    // Two words at most of one reading of the kanji while others are left: 交通 and
    // 外交, then 交じり.
    QHash<QString, int> readingsTaken;
    const auto key = [&](const Candidate &c) {
        return std::tuple(!asTaught.value(c.word.spelling),
                          readingsTaken.value(readingIn(kanji, c.word)) >= 2, c.special,
                          !c.nounOrVerb, -m_within.value(c.word.spelling), c.otherGrade, c.length,
                          c.word.reading, c.word.spelling);
    };
    QList<Word> words;
    while (words.size() < MostWords && !candidates.isEmpty()) {
        const auto best =
            std::ranges::min_element(candidates, [&](const Candidate &one, const Candidate &other) {
                return key(one) < key(other);
            });
        words << best->word;
        ++readingsTaken[readingIn(kanji, best->word)];
        candidates.erase(best);
    }
    for (const QString &note : noteWords) {
        if (words.size() >= FewestWords) {
            break;
        }
        const bool chosen =
            std::ranges::any_of(words, [&](const Word &w) { return w.spelling == note; });
        if (m_readings.contains(note) && !chosen) {
            words << word(note, m_readings.value(note), false);
        }
    }
    return words;
}

ExampleWords::Word ExampleWords::word(const QString &spelling, const QString &reading,
                                      bool common) const
{
    return {spelling, reading, m_splitter(spelling, reading), common};
}
