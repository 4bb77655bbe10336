#include "examplewords.h"

#include "kana.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// Tags of a spelling or reading a school would not teach.
constexpr std::array<QStringView, 6> UnusualForms{
    u"(iK)", u"(ik)", u"(oK)", u"(ok)", u"(io)", u"(ateji)",
};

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

QStringView firstSense(const QString &glosses)
{
    const qsizetype second = glosses.indexOf(u"(2)"_s);
    return second < 0 ? QStringView(glosses) : QStringView(glosses).first(second);
}

bool unusual(const EdictReader::Entry &entry)
{
    return firstSense(entry.glosses).contains(u"(uk)"_s) ||
           std::ranges::any_of(UnusualForms,
                               [&](QStringView tag) { return entry.glosses.contains(tag); });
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
        Candidate candidate{{entry.spelling, entry.reading, {}, true}, int(characters.size()), 0};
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
            m_candidates.insert(c, candidate);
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
    const QSet<QString> taughtSounds = sounds(taught);
    QHash<QString, bool> asTaught;
    for (Candidate &candidate : candidates) {
        candidate.word = word(candidate.word.spelling, candidate.word.reading, true);
        asTaught.insert(candidate.word.spelling,
                        taught.isEmpty() || readsAsTaught(kanji, candidate.word, taughtSounds));
    }
    std::ranges::sort(candidates, [&](const Candidate &one, const Candidate &other) {
        const bool oneOther = !asTaught.value(one.word.spelling);
        const bool otherOther = !asTaught.value(other.word.spelling);
        return std::tie(oneOther, one.length, one.highestGrade, one.word.reading,
                        one.word.spelling) < std::tie(otherOther, other.length, other.highestGrade,
                                                      other.word.reading, other.word.spelling);
    });
    QList<Word> words;
    for (qsizetype i = 0; i < candidates.size() && i < MostWords; ++i) {
        words << candidates[i].word;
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
