// Writes the drill table the program is built with: for every Jōyō kanji its grade,
// stroke count, the readings taught in primary school and the later Jōyō ones, the
// Jōyō table's note words, its example words from EDICT and its first two English
// meanings from KANJIDIC2, as C++ data; and the words of every kana from EDICT.
//   makedrilltable joyo_readings.tsv primary_readings.tsv kanjidic2.xml.gz edict drilltable.inc
//                  kanatable.inc
#include "edictreader.h"
#include "examplewords.h"
#include "hekiraerror.h"
#include "joyotable.h"
#include "kanawords.h"
#include "kanjidicreader.h"
#include "outputfile.h"
#include "readingsplitter.h"

#include <QHash>
#include <QTextStream>
#include <algorithm>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype MeaningsKept = 2;

QString literal(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u"u\"%1\""_s.arg(escaped);
}

QString joined(const QStringList &list)
{
    return literal(list.join(u'、'));
}

QStringList without(const QStringList &readings, const QStringList &taught)
{
    QStringList later;
    for (const QString &reading : readings) {
        if (!taught.contains(reading)) {
            later << reading;
        }
    }
    return later;
}

// The word's pieces and their readings by the readings' splitter; the word whole with
// its reading where the splitter leaves it whole without one (愛媛).
QList<ExampleWords::Piece> split(const QString &spelling, const QString &reading)
{
    const QList<ReadingSplitter::Piece> pieces = ReadingSplitter::split(spelling, reading);
    if (pieces.size() == 1 && pieces.first().reading.isEmpty()) {
        return {{spelling, reading}};
    }
    QList<ExampleWords::Piece> result;
    for (const ReadingSplitter::Piece &piece : pieces) {
        result << ExampleWords::Piece{piece.text.toString(), piece.reading.toString()};
    }
    return result;
}

// "学|がっ|校|こう": each piece, then its reading ("" for kana).
QString pieces(const ExampleWords::Word &word)
{
    QStringList parts;
    for (const ExampleWords::Piece &piece : word.pieces) {
        parts << piece.text << piece.reading;
    }
    return literal(parts.join(u'|'));
}

QByteArray table(QList<JoyoTable::Kanji> kanji, const QHash<char32_t, QStringList> &meanings,
                 const ExampleWords &examples)
{
    std::ranges::sort(kanji, {}, &JoyoTable::Kanji::kanji);
    QString records;
    QString words;
    qsizetype wordCount = 0;
    for (const JoyoTable::Kanji &entry : kanji) {
        const QList<ExampleWords::Word> chosen = examples.words(
            entry.kanji, entry.primaryOnReadings + entry.primaryKunReadings, entry.noteWords);
        const QStringList meaning = meanings.value(entry.kanji).mid(0, MeaningsKept);
        // Joined, not arg()-ed: a meaning may hold a "%1" of its own.
        const QStringList fields{
            u"0x"_s + QString::number(uint(entry.kanji), 16),
            QString::number(entry.grade),
            QString::number(entry.strokes),
            joined(entry.primaryOnReadings),
            joined(entry.primaryKunReadings),
            joined(without(entry.onReadings, entry.primaryOnReadings)),
            joined(without(entry.kunReadings, entry.primaryKunReadings)),
            joined(entry.noteWords),
            literal(meaning.value(0)),
            literal(meaning.value(1)),
            QString::number(wordCount),
            QString::number(chosen.size()),
        };
        records += u"    {"_s + fields.join(u", "_s) + u"},\n"_s;
        for (const ExampleWords::Word &word : chosen) {
            words += u"    {"_s + literal(word.spelling) + u", "_s + literal(word.reading) +
                     u", "_s + pieces(word) + (word.common ? u", true},\n"_s : u", false},\n"_s);
            ++wordCount;
        }
    }
    return (u"// Written by makedrilltable from the Jōyō kanji table (平成22年内閣告示第2号), the\n"
            u"// allocation of its readings to school stages (文部科学省, 平成29年3月), EDICT and\n"
            u"// KANJIDIC2 (Electronic Dictionary Research and Development Group, CC BY-SA 3.0):\n"
            u"// do not edit.\n"_s +
            u"constexpr std::array<KanjiRecord, %1> KanjiRecords{{\n"_s.arg(kanji.size()) +
            records + u"}};\n"_s +
            u"constexpr std::array<WordRecord, %1> WordRecords{{\n"_s.arg(wordCount) + words +
            u"}};\n"_s)
        .toUtf8();
}

// Every hiragana ぁ..ゖ and katakana ァ..ヺ that has words.
QByteArray kanaTable(const KanaWords &kanaWords)
{
    QString records;
    qsizetype count = 0;
    for (const auto &[first, last] : {std::pair(U'ぁ', U'ゖ'), std::pair(U'ァ', U'ヺ')}) {
        for (char32_t kana = first; kana <= last; ++kana) {
            const QStringList words = kanaWords.words(kana);
            if (!words.isEmpty()) {
                records += u"    {0x"_s + QString::number(uint(kana), 16) + u", "_s +
                           joined(words) + u"},\n"_s;
                ++count;
            }
        }
    }
    return (u"// Written by makedrilltable from EDICT (Electronic Dictionary Research and\n"
            u"// Development Group, CC BY-SA 3.0): do not edit.\n"_s +
            u"constexpr std::array<KanaRecord, %1> KanaRecords{{\n"_s.arg(count) + records +
            u"}};\n"_s)
        .toUtf8();
}

void write(const char *path, const QByteArray &text)
{
    OutputFile output(QString::fromLocal8Bit(path));
    output.open();
    output.write(text);
    output.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 7) {
        err << "usage: makedrilltable joyo_readings.tsv primary_readings.tsv kanjidic2.xml.gz "
               "edict drilltable.inc kanatable.inc"
            << Qt::endl;
        return 2;
    }
    try {
        const QList<JoyoTable::Kanji> kanji =
            JoyoTable::readFiles(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        QHash<char32_t, int> grades;
        for (const JoyoTable::Kanji &entry : kanji) {
            grades.insert(entry.kanji, entry.grade);
        }
        QHash<char32_t, QStringList> meanings;
        for (const SchoolKanji &entry : KanjidicReader::readFile(QString::fromLocal8Bit(argv[3]),
                                                                 SchoolKanji::LastKanjidicGrade)) {
            meanings.insert(entry.literal, entry.meanings);
        }
        const QList<EdictReader::Entry> edict =
            EdictReader::readFile(QString::fromLocal8Bit(argv[4]));
        write(argv[5], table(kanji, meanings, ExampleWords(edict, grades, split)));
        write(argv[6], kanaTable(KanaWords(edict)));
    } catch (const HekiraError &error) {
        err << "makedrilltable: " << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
