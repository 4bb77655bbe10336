/*
 * Parses one KanjiVG character from its SVG and JSON contents into strokes, each a single subpath
 * of cubics with a number position, and lists the characters a folder holds. pathData takes each
 * path element's d attribute in document order and checks its id, while startPoints takes each
 * JSON entry's start point. read pairs the two by index after checking that their counts agree.
 * Every failure throws HekiraError naming the character, and readFiles only builds the two file
 * names from baseName and hands their contents to read.
 */
#include "kanjivgreader.h"

#include "hekiraerror.h"
#include "textfile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void fail(char32_t code, const QString &reason)
{
    // The code point is printed as at least four hex digits, so 学 shows as U+5b66.
    throw HekiraError(u"KanjiVG の %1 (U+%2): %3"_s.arg(QString::fromUcs4(&code, 1))
                          .arg(uint(code), 4, 16, QChar(u'0'))
                          .arg(reason));
}

// The strokes' path data, checked to be numbered 1, 2, 3 … in the file's order.
QList<QString> pathData(char32_t code, const QByteArray &svg)
{
    const QString prefix = u"kvg:%1-s"_s.arg(KanjiVgReader::baseName(code));
    QXmlStreamReader xml(svg);
    QList<QString> paths;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != "path"_L1) {
            continue;
        }
        const QString id = xml.attributes().value("id"_L1).toString();
        // Ids must run kvg:05b66-s1, kvg:05b66-s2 and so on with no gap; paths.size() + 1 is the
        // number the next path must carry.
        if (id != prefix + QString::number(paths.size() + 1)) {
            fail(code, u"画 %1 の id が \"%2\" です。"_s.arg(paths.size() + 1).arg(id));
        }
        paths << xml.attributes().value("d"_L1).toString();
    }
    // A malformed SVG ends the loop through atEnd, so the error is checked afterwards, and any
    // paths read before it are discarded.
    if (xml.hasError()) {
        fail(code, u"SVG の %1 行目: %2"_s.arg(xml.lineNumber()).arg(xml.errorString()));
    }
    return paths;
}

QList<QPointF> startPoints(char32_t code, const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        fail(code, u"JSON が読めません: %1"_s.arg(error.errorString()));
    }
    QList<QPointF> points;
    for (const QJsonValue &entry : document.array()) {
        // A missing or non-object entry or start gives an empty object, so its x and y are
        // undefined and fail the check below.
        const QJsonObject start = entry.toObject().value("start"_L1).toObject();
        const QJsonValue x = start.value("x"_L1);
        const QJsonValue y = start.value("y"_L1);
        if (!x.isDouble() || !y.isDouble()) {
            fail(code, u"画 %1 の始点がありません。"_s.arg(points.size() + 1));
        }
        points << QPointF(x.toDouble(), y.toDouble());
    }
    return points;
}

} // namespace

QString KanjiVgReader::baseName(char32_t code)
{
    // Five lowercase hex digits, zero-padded: 0x5b66 gives "05b66".
    return u"%1"_s.arg(uint(code), 5, 16, QChar(u'0'));
}

QList<char32_t> KanjiVgReader::characters(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        throw HekiraError(u"KanjiVG のフォルダ \"%1\" がありません。"_s.arg(folder));
    }
    QList<char32_t> codes;
    for (const QString &name : dir.entryList({u"*.svg"_s}, QDir::Files, QDir::Name)) {
        bool ok = false;
        // chopped(4) drops ".svg". Only nine-character names that parse as hex and have a matching
        // .json file are kept, so a name like "05b66-Kaisho.svg" is skipped.
        const uint code = name.chopped(4).toUInt(&ok, 16);
        if (ok && name.size() == 9 && dir.exists(name.chopped(4) + u".json"_s)) {
            codes << char32_t(code);
        }
    }
    return codes;
}

KanjiVgReader::Character KanjiVgReader::read(char32_t code, const QByteArray &svg,
                                             const QByteArray &json)
{
    const QList<QString> paths = pathData(code, svg);
    const QList<QPointF> starts = startPoints(code, json);
    // This is checked before the counts are compared, so an SVG without strokes fails as such even
    // when the JSON is empty too.
    if (paths.isEmpty()) {
        fail(code, u"画がありません。"_s);
    }
    if (paths.size() != starts.size()) {
        fail(code,
             u"SVG の画は %1、JSON の始点は %2 です。"_s.arg(paths.size()).arg(starts.size()));
    }
    Character character{code, {}};
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QList<SvgPath::Subpath> subpaths;
        // SvgPath's own error is rethrown with the character and stroke number put in front.
        try {
            subpaths = SvgPath::parse(paths[i]);
        } catch (const HekiraError &error) {
            fail(code, u"画 %1: %2"_s.arg(i + 1).arg(error.message()));
        }
        // A stroke must be one pen movement: a single subpath with at least one cubic. A lone
        // moveto or a second M fails here.
        if (subpaths.size() != 1 || subpaths.first().cubics.isEmpty()) {
            fail(code, u"画 %1 は一続きの線ではありません。"_s.arg(i + 1));
        }
        character.strokes << Stroke{subpaths.first(), starts[i]};
    }
    return character;
}

KanjiVgReader::Character KanjiVgReader::readFiles(const QString &folder, char32_t code)
{
    const QString base = QDir(folder).filePath(baseName(code));
    return read(code, TextFile::read(base + u".svg"_s), TextFile::read(base + u".json"_s));
}
