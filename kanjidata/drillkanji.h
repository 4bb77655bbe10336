#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// What a kanji drill shows of a Jōyō kanji, built into the program from the Jōyō
/// kanji table (常用漢字表, 平成22年内閣告示第2号), the ministry's allocation of its
/// readings to school stages (音訓の小・中・高等学校段階別割り振り表, 文部科学省,
/// 平成29年3月), EDICT and KANJIDIC2 (the Electronic Dictionary Research and
/// Development Group, CC BY-SA 3.0).
///
/// Readings are as the Jōyō table writes them: on-readings in katakana, kun-readings
/// in hiragana with a "-" before the okurigana (い-きる), a reading the table prints
/// indented (for special or narrow use) in full-width brackets (（あま）).
struct DrillKanji {
    /// The grade of a secondary-school kanji: after the six of primary school.
    static constexpr int SecondaryGrade = 7;

    /// A part of a word for its ruby: a kanji, a run of kanji read as a whole (今日),
    /// or kana, which has no reading.
    struct Piece {
        QString text;
        QString reading;

        bool operator==(const Piece &) const = default;
    };

    struct Word {
        QString spelling;
        QString reading; ///< in hiragana (a katakana word in katakana)
        /// The word in pieces, the reading split over its kanji (学校: 学 がっ, 校 こう);
        /// the word whole with its reading where no split fits one way only.
        QList<Piece> pieces;
        /// Marked (P) in EDICT; false for a word of the Jōyō table's notes (愛媛),
        /// taken where EDICT has too few.
        bool common = false;

        bool operator==(const Word &) const = default;
    };

    char32_t kanji = 0;
    int grade = 0;          ///< 1 to 6, or SecondaryGrade
    int strokes = 0;        ///< the Jōyō table's count
    QStringList onReadings; ///< taught in primary school
    QStringList kunReadings;
    QStringList laterOnReadings; ///< the other Jōyō readings, taught later
    QStringList laterKunReadings;
    QStringList noteWords; ///< the Jōyō table's notes: words of special readings
    QList<Word> words;     ///< example words, see ExampleWords for the rule
    QStringList meanings;  ///< KANJIDIC2's first two, in English

    bool operator==(const DrillKanji &) const = default;

    /// The kanji as the table holds it; nothing for a kanji outside the Jōyō table.
    static std::optional<DrillKanji> find(char32_t kanji);
    /// Every kanji of the table, in code point order.
    static QList<char32_t> all();
};
