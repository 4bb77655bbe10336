#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Reads the two government tables of kanji readings the project keeps in
/// data/readings: the Jōyō kanji table (常用漢字表, 平成22年内閣告示第2号) with its
/// readings, stroke counts, school grades and note words, and the ministry's
/// allocation of those readings to school stages (音訓の小・中・高等学校段階別割り振り表,
/// 文部科学省, 平成29年3月). UTF-8, tab-separated, a header line, readings separated
/// by "、", okurigana after a "-" (い-きる), an indented reading in "（…）". Only the
/// build reads them.
namespace JoyoTable {

struct Kanji {
    char32_t kanji = 0;
    int grade = 0; ///< 1 to 6, or DrillKanji::SecondaryGrade
    int strokes = 0;
    QStringList onReadings;        ///< the Jōyō table's, in its order
    QStringList kunReadings;       ///< the Jōyō table's, in its order
    QStringList primaryOnReadings; ///< those taught in primary school
    QStringList primaryKunReadings;
    QStringList noteWords; ///< the words of the table's notes column (愛媛)

    bool operator==(const Kanji &) const = default;
};

/// The kanji of both tables, in the Jōyō table's order. Throws HekiraError, naming
/// the table and line, for a malformed line, a kanji the tables do not share, a
/// grade they disagree on, or a primary reading that is no Jōyō reading.
QList<Kanji> read(const QByteArray &joyoTable, const QByteArray &primaryTable);
/// The same from the two files.
QList<Kanji> readFiles(const QString &joyoPath, const QString &primaryPath);

} // namespace JoyoTable
