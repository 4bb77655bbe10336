#pragma once

#include <QList>
#include <QPointF>
#include <QStringView>

/// The outline of an SVG `<path d=…>` as absolute cubic Bézier curves, for the build's
/// stroke table. Reads the commands M m L l H h V v C c S s Z z with their implicit
/// repeats (pairs after a moveto are lines) and SVG's compact numbers ("1.5-2.3" is
/// two, ".5.5" is two, "1e-2" is one). Lines become cubics with their control points
/// on the line, so that every stroke is one kind of segment.
namespace SvgPath {

/// One cubic from the end of the segment before (or the subpath's start).
struct Cubic {
    QPointF control1;
    QPointF control2;
    QPointF end;

    bool operator==(const Cubic &) const = default;
};

/// The part of a path from one moveto to the next.
struct Subpath {
    QPointF start;
    QList<Cubic> cubics;

    bool operator==(const Subpath &) const = default;
};

/// The path's subpaths. Throws HekiraError naming the position for what is no
/// path data: an unknown or missing command, a missing or malformed number, a
/// path that does not start with a moveto.
QList<Subpath> parse(QStringView data);

} // namespace SvgPath
