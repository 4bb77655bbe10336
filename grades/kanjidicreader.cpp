/*
 * Reads the school-grade kanji from KANJIDIC2 XML, either from bytes or from a gzip file that
 * gunzip inflates into memory whole. read() checks that the root element is kanjidic2, skips every
 * other top-level element, and hands each character element to readCharacter. readCharacter
 * collects the fields up to the character's end tag. Entries outside grades FirstGrade to
 * lastGrade are dropped. An XML error, or a graded entry without a single-code-point literal or a
 * stroke count, throws HekiraError naming a line.
 */
#include "kanjidicreader.h"

#include "hekiraerror.h"

#include <QFile>
#include <QXmlStreamReader>
#include <array>
#include <optional>
#include <zlib.h>

namespace {

using namespace Qt::StringLiterals;

QByteArray gunzip(const QString &path)
{
    // encodeName turns the path into the file system's encoding for zlib.
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) {
        throw HekiraError(u"ファイル \"%1\" は開けません。"_s.arg(path));
    }
    QByteArray bytes;
    std::array<char, 1 << 16> buffer;
    int count = 0;
    // gzread returns the bytes read, 0 at the end and a negative count on error, so the loop stops
    // at either.
    while ((count = gzread(file, buffer.data(), unsigned(buffer.size()))) > 0) {
        bytes.append(buffer.data(), count);
    }
    int code = Z_OK;
    // The reason is taken before gzclose, while the handle gzerror asks is still open.
    const QString reason = count < 0 ? QString::fromUtf8(gzerror(file, &code)) : QString();
    gzclose(file);
    if (count < 0) {
        throw HekiraError(u"ファイル \"%1\" は読めません。%2"_s.arg(path, reason));
    }
    return bytes;
}

[[noreturn]] void fail(const QXmlStreamReader &xml, const QString &reason)
{
    // The line is the reader's current one, where it stopped.
    throw HekiraError(u"KANJIDIC2 の %1 行目: %2"_s.arg(xml.lineNumber()).arg(reason));
}

QString elementText(QXmlStreamReader &xml)
{
    const QString text = xml.readElementText();
    if (xml.hasError()) {
        fail(xml, xml.errorString());
    }
    return text;
}

// One <character>, the reader on its start tag; nothing when it is of no grade read.
std::optional<SchoolKanji> readCharacter(QXmlStreamReader &xml, int lastGrade)
{
    // The start tag's line is kept, so a missing literal is reported where the character begins,
    // not where it ends.
    const qint64 line = xml.lineNumber();
    SchoolKanji kanji;
    QString literal;
    // Only the character's own end tag stops the loop. readElementText leaves the reader on a
    // child's end tag, and the loop reads on from there.
    while (!(xml.isEndElement() && xml.name() == "character"_L1)) {
        xml.readNext();
        if (xml.hasError()) {
            fail(xml, xml.errorString());
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView type = attributes.value("r_type"_L1);
        if (name == "literal"_L1) {
            literal = elementText(xml);
        } else if (name == "grade"_L1) {
            // A grade that is not a number gives 0 from toInt.
            kanji.grade = elementText(xml).toInt();
        } else if (name == "stroke_count"_L1 && kanji.strokes == 0) {
            // Later counts are common miscounts.
            kanji.strokes = elementText(xml).toInt();
        } else if (name == "reading"_L1 && type == "ja_on"_L1) {
            kanji.onReadings << elementText(xml);
        } else if (name == "reading"_L1 && type == "ja_kun"_L1) {
            kanji.kunReadings << elementText(xml);
        } else if (name == "meaning"_L1 && !attributes.hasAttribute("m_lang"_L1)) {
            // English meanings carry no language; the others do (m_lang="fr").
            kanji.meanings << elementText(xml);
        }
    }
    // Out-of-range entries are dropped before the literal and strokes are checked, so only graded
    // entries must be complete.
    if (kanji.grade < SchoolKanji::FirstGrade || kanji.grade > lastGrade) {
        return std::nullopt;
    }
    const QList<uint> codePoints = literal.toUcs4();
    // toUcs4 joins a surrogate pair into one code point, so a literal outside the BMP still counts
    // as one character.
    if (codePoints.size() != 1 || kanji.strokes < 1) {
        throw HekiraError(
            u"KANJIDIC2 の %1 行目: 学年 %2 の字に文字か画数がありません。"_s.arg(line).arg(
                kanji.grade));
    }
    kanji.literal = codePoints.first();
    return kanji;
}

} // namespace

QList<SchoolKanji> KanjidicReader::readFile(const QString &path, int lastGrade)
{
    return read(gunzip(path), lastGrade);
}

QList<SchoolKanji> KanjidicReader::read(const QByteArray &bytes, int lastGrade)
{
    QXmlStreamReader xml(bytes);
    // A document that fails to parse reports the parser's message; one whose root element has
    // another name reports that it is not KANJIDIC2.
    if (!xml.readNextStartElement() || xml.name() != "kanjidic2"_L1) {
        fail(xml, xml.hasError() ? xml.errorString() : u"KANJIDIC2 ではありません。"_s);
    }
    QList<SchoolKanji> kanji;
    while (xml.readNextStartElement()) {
        if (xml.name() != "character"_L1) {
            // Elements other than character, such as a header, are skipped whole.
            xml.skipCurrentElement();
            continue;
        }
        if (const std::optional<SchoolKanji> entry = readCharacter(xml, lastGrade)) {
            kanji << *entry;
        }
    }
    // readNextStartElement also returns false on a parse error, so the error is checked after the
    // loop.
    if (xml.hasError()) {
        fail(xml, xml.errorString());
    }
    return kanji;
}
