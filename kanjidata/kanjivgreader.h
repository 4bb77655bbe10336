#pragma once

#include "svgpath.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

/// Reads the stroke order of a character from KanjiVG (Ulrich Apel and contributors,
/// CC BY-SA 3.0) as the npm package `@madcat/kanjivg` ships it: `XXXXX.svg` (the
/// code point in five lowercase hex digits) with one `<path id="kvg:XXXXX-sN" d=…>`
/// a stroke, in stroke order, on a 109 x 109 box, and `XXXXX.json` with each
/// stroke's start point, where its number goes. Only the build reads it.
namespace KanjiVgReader {

struct Stroke {
    SvgPath::Subpath path;
    QPointF numberAt;

    bool operator==(const Stroke &) const = default;
};

struct Character {
    char32_t code = 0;
    QList<Stroke> strokes;

    bool operator==(const Character &) const = default;
};

/// The file name of a character without its extension: 学 "05b66".
QString baseName(char32_t code);
/// The characters a folder has both files of, in code point order.
QList<char32_t> characters(const QString &folder);
/// A character from its two files. Throws HekiraError naming the character when
/// either is malformed, a stroke is missing or out of order, or the two disagree.
Character read(char32_t code, const QByteArray &svg, const QByteArray &json);
/// A character from its files in a folder.
Character readFiles(const QString &folder, char32_t code);

} // namespace KanjiVgReader
