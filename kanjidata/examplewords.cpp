#include "examplewords.h"

#include "kana.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <tuple>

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
                           const QHash<char32_t, int> &grades)
    : m_grades(grades)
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
        Candidate candidate{{entry.spelling, entry.reading, true}, int(characters.size()), 0};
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

QList<ExampleWords::Word> ExampleWords::words(char32_t kanji, const QStringList &noteWords) const
{
    QList<Candidate> candidates = m_candidates.values(kanji);
    // A word's other kanji may be of the kanji's own grade, not of a later one.
    const int grade = m_grades.value(kanji);
    candidates.removeIf([&](const Candidate &c) { return c.highestGrade > grade; });
    std::ranges::sort(candidates, [](const Candidate &one, const Candidate &other) {
        return std::tie(one.length, one.highestGrade, one.word.reading, one.word.spelling) <
               std::tie(other.length, other.highestGrade, other.word.reading, other.word.spelling);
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
            words << Word{note, m_readings.value(note), false};
        }
    }
    return words;
}
