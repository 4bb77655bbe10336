#pragma once

#include "drillkanji.h"
#include "edictreader.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <functional>

/// Chooses a kanji's example words for the drill from EDICT, by one rule:
///
/// - a candidate is an EDICT entry marked (P), spelled in 2 to 4 characters, that
///   holds the kanji and otherwise only kanji of the same or an earlier grade, 々 and
///   kana (not the counters' small ヵ ヶ); not one whose first sense is usually written
///   in kana (uk), nor one with an irregular, outdated or ateji spelling or reading (iK
///   ik oK ok io ateji), nor one rude in any sense or left out (WordTags);
/// - a spelling counts once, with its first (P) reading in EDICT's order; a reading
///   counts once, in its spelling with the most kana (引き出し, not 引出し);
/// - the words are taken one at a time, up to three, the best first by: whether the
///   kanji reads in it as taught (one of its primary readings, on in hiragana, kun
///   without okurigana, voiced or ending in a small っ as the splitter splits it: 学校
///   がっ, 本箱 ばこ; 大人 and 後書 do not; a kanji without primary readings has no such
///   preference); not a third word of a reading of the kanji taken twice; a first
///   sense of everyday use (not WordTags::special); a noun or verb; more of EDICT's
///   headwords holding it (公園 in 国立公園: a word others are made of is one a child
///   meets); the lower highest grade of its other kanji (引く, then 引力); fewer
///   characters; its reading; its spelling (code point order);
/// - a kanji with fewer than two takes the words of the Jōyō table's notes (愛媛,
///   大阪), with their reading in EDICT ((P) first), up to two words in all.
class ExampleWords {
public:
    static constexpr int MostWords = 3;
    static constexpr int FewestWords = 2;
    static constexpr int LongestWord = 4;

    /// The words chosen here are the ones the drill table holds.
    using Piece = DrillKanji::Piece;
    using Word = DrillKanji::Word;

    /// Puts a word's reading on its pieces.
    using Splitter = std::function<QList<Piece>(const QString &spelling, const QString &reading)>;

    /// `grades` gives each kanji that may appear in a word its grade (secondary
    /// school after the six grades); any other kanji keeps a word out.
    ExampleWords(const QList<EdictReader::Entry> &entries, const QHash<char32_t, int> &grades,
                 Splitter splitter);

    /// The kanji's words; `taught` its primary readings as the Jōyō table writes them
    /// (ガク, まな-ぶ).
    QList<Word> words(char32_t kanji, const QStringList &taught,
                      const QStringList &noteWords) const;

private:
    struct Candidate {
        Word word;
        int length = 0;
        int highestGrade = 0; ///< of all its kanji
        int otherGrade = 0;   ///< of its kanji but the one it is chosen for; 0 for none
        bool special = false;
        bool nounOrVerb = false;
    };

    Word word(const QString &spelling, const QString &reading, bool common) const;

    Splitter m_splitter;
    QHash<char32_t, int> m_grades;
    QMultiHash<char32_t, Candidate> m_candidates;
    QHash<QString, QString> m_readings; ///< each spelling's first reading, (P) first
    /// Each candidate's count of EDICT headwords that hold it.
    QHash<QString, int> m_within;
};
