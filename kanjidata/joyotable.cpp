/*
 * Parses the Jōyō kanji table and the school-stage table, both tab-separated with a checked
 * header, and joins them kanji by kanji. rows() checks each table's shape, read() matches each
 * Jōyō row to its stage row by kanji and checks the grades agree, and grade() and primary() check
 * single fields. Any failure throws HekiraError through fail(), naming the table and line. The
 * result keeps the Jōyō table's order.
 */
#include "joyotable.h"

#include "drillkanji.h"
#include "hekiraerror.h"
#include "textfile.h"

#include <QHash>

namespace {

using namespace Qt::StringLiterals;

const QString JoyoName = u"常用漢字表"_s;
const QString PrimaryName = u"段階別割り振り表"_s;
// read() takes fields by index (0 kanji, 1 on, 2 kun, 6 strokes, 7 grade, 8 note words), so these
// names and those indexes must change together.
const QStringList JoyoColumns{u"kanji"_s,   u"on"_s,        u"kun"_s,
                              u"no"_s,      u"kyujitai"_s,  u"allowed_form"_s,
                              u"strokes"_s, u"grade2020"_s, u"bikou_words"_s};
const QStringList PrimaryColumns{u"kanji"_s,       u"grade2020"_s,   u"primary_on"_s,
                                 u"primary_kun"_s, u"junior_high"_s, u"high_school"_s};

[[noreturn]] void fail(const QString &table, qsizetype line, const QString &reason)
{
    throw HekiraError(u"%1の %2 行目: %3"_s.arg(table).arg(line).arg(reason));
}

// The lines of a table as fields, the header checked and left out.
QList<QStringList> rows(const QString &table, const QByteArray &bytes, const QStringList &columns)
{
    // Empty lines are dropped before numbering, so a reported line number counts only non-empty
    // lines.
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first().trimmed().split(u'\t') != columns) {
        fail(table, 1, u"列の名前が \"%1\" ではありません。"_s.arg(columns.join(u' ')));
    }
    QList<QStringList> result;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(u'\t');
        if (fields.size() != columns.size()) {
            fail(table, i + 1,
                 u"列が %1 ではなく %2 あります。"_s.arg(columns.size()).arg(fields.size()));
        }
        if (fields[0].toUcs4().size() != 1) {
            fail(table, i + 1, u"\"%1\" は一字ではありません。"_s.arg(fields[0]));
        }
        // Only the last field is trimmed, which removes a "\r" of a CRLF line end; inner fields
        // stay as they are.
        fields.last() = fields.last().trimmed();
        result << fields;
    }
    return result;
}

int grade(const QString &table, qsizetype line, const QString &field)
{
    // "S" gives SecondaryGrade (7); anything else must parse as a number from 1 to 6.
    if (field == u"S"_s) {
        return DrillKanji::SecondaryGrade;
    }
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < 1 || value >= DrillKanji::SecondaryGrade) {
        fail(table, line, u"学年 \"%1\" は 1 から 6 か S ではありません。"_s.arg(field));
    }
    return value;
}

QStringList list(const QString &field)
{
    return field.split(u'、', Qt::SkipEmptyParts);
}

// The primary readings, each checked to be one of the Jōyō table's.
QStringList primary(qsizetype line, const QString &field, const QStringList &joyo)
{
    // Each primary reading must appear exactly in the Jōyō list, dash and brackets included.
    const QStringList readings = list(field);
    for (const QString &reading : readings) {
        if (!joyo.contains(reading)) {
            fail(PrimaryName, line,
                 u"読み \"%1\" は常用漢字表の読み (%2) にありません。"_s.arg(reading,
                                                                             joyo.join(u'、')));
        }
    }
    return readings;
}

} // namespace

QList<JoyoTable::Kanji> JoyoTable::read(const QByteArray &joyoTable, const QByteArray &primaryTable)
{
    const QList<QStringList> joyo = rows(JoyoName, joyoTable, JoyoColumns);
    const QList<QStringList> stages = rows(PrimaryName, primaryTable, PrimaryColumns);
    QHash<QString, qsizetype> stageLines;
    for (qsizetype i = 0; i < stages.size(); ++i) {
        stageLines.insert(stages[i][0], i);
    }
    // A repeated kanji in the stage table leaves stageLines smaller than stages; the counts must
    // also match, and a Jōyō kanji absent from the stage table fails at the lookup below.
    if (stageLines.size() != stages.size() || stages.size() != joyo.size()) {
        fail(PrimaryName, stages.size() + 1,
             u"常用漢字表の %1 字と一字ずつ対応しません。"_s.arg(joyo.size()));
    }
    QList<Kanji> kanji;
    for (qsizetype i = 0; i < joyo.size(); ++i) {
        const QStringList &fields = joyo[i];
        // Row i is on line i + 2: one for the header, one for counting from 1.
        const qsizetype line = i + 2;
        const auto stage = stageLines.constFind(fields[0]);
        if (stage == stageLines.cend()) {
            fail(JoyoName, line, u"%1 が段階別割り振り表にありません。"_s.arg(fields[0]));
        }
        const QStringList &staged = stages[*stage];
        const qsizetype stageLine = *stage + 2;
        Kanji entry;
        entry.kanji = fields[0].toUcs4().first();
        entry.grade = grade(JoyoName, line, fields[7]);
        if (grade(PrimaryName, stageLine, staged[1]) != entry.grade) {
            fail(PrimaryName, stageLine, u"%1 の学年が常用漢字表と違います。"_s.arg(fields[0]));
        }
        bool ok = false;
        entry.strokes = fields[6].toInt(&ok);
        if (!ok || entry.strokes < 1) {
            fail(JoyoName, line, u"画数 \"%1\" が読めません。"_s.arg(fields[6]));
        }
        entry.onReadings = list(fields[1]);
        entry.kunReadings = list(fields[2]);
        entry.primaryOnReadings = primary(stageLine, staged[2], entry.onReadings);
        entry.primaryKunReadings = primary(stageLine, staged[3], entry.kunReadings);
        entry.noteWords = list(fields[8]);
        kanji << entry;
    }
    return kanji;
}

QList<JoyoTable::Kanji> JoyoTable::readFiles(const QString &joyoPath, const QString &primaryPath)
{
    return read(TextFile::read(joyoPath), TextFile::read(primaryPath));
}
