#pragma once

#include "edictreader.h"

#include <QHash>
#include <QList>
#include <QStringList>

/// Chooses a kana's words for the drill from EDICT, by one rule:
///
/// - a candidate is an EDICT entry marked (P) written in kana: a headword in kana,
///   or the reading of one whose first sense is usually written in kana (uk);
/// - of 2 to 4 characters, all hiragana for a hiragana word, all katakana (and ー)
///   for a katakana one, that begins with the kana;
/// - whose first sense is a noun ((n) among its parts of speech) and no name (its
///   first gloss starts with a small letter), not of a special field or register in
///   that sense nor rude in any (WordTags), nor among the few words a school sheet
///   leaves out (いじめ);
/// - candidates go first by a noun alone in its first sense ((n), not (adj-na,n)),
///   then by full-size kana without ー (what a child writes first), then by three
///   characters, two, four, then by code point order; the first three are taken.
class KanaWords {
public:
    static constexpr int MostWords = 3;
    static constexpr int ShortestWord = 2;
    static constexpr int LongestWord = 4;

    explicit KanaWords(const QList<EdictReader::Entry> &entries);

    /// The kana's words, best first; none for a kana no word begins with (ん, を).
    QStringList words(char32_t kana) const;

private:
    struct Candidate {
        QString word;
        bool nounAlone = false;
        bool plain = false; ///< full-size kana, no ー
    };

    QHash<char32_t, QList<Candidate>> m_candidates;
};
