#include "bandsurface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A pen of width w covers the band c - w/2 .. c + (w-1)/2 around each pixel c
// that a one-pixel pen covers: width 1 is c itself, width 2 adds the pixel
// before c (above or to the left), width 3 one on each side. Lines widen only
// across, their ends stay where a one-pixel pen puts them.
QRect penBand(const QRect &pixels, int width, Qt::Orientations directions)
{
    width = std::max(1, width);
    const int before = width / 2;
    const int after = (width - 1) / 2;
    const int dx = directions & Qt::Horizontal ? 1 : 0;
    const int dy = directions & Qt::Vertical ? 1 : 0;
    return pixels.adjusted(-before * dx, -before * dy, after * dx, after * dy);
}

// The pixels a line from `from` towards `to` covers along one axis: `to` itself excluded.
std::pair<int, int> spanExcludingEnd(int from, int to)
{
    return from < to ? std::pair(from, to - 1) : std::pair(to + 1, from);
}

bool dotted(const SurfaceState &s)
{
    // As on Windows, only a one-pixel pen draws dots; wider ones are solid.
    return s.penStyle == PenStyle::Dot && s.penWidth <= 1;
}

} // namespace

void BandSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    if (x1 == x2 || y1 == y2) {
        return;
    }
    aboutToPaint();
    const SurfaceState &s = state();
    const QRect figure(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (s.brushStyle == BrushStyle::Solid) {
        fillBand(figure, s.brushColor);
    }
    const QRect edges[] = {
        QRect(figure.topLeft(), figure.topRight()),
        QRect(figure.topRight(), figure.bottomRight()),
        QRect(figure.bottomLeft(), figure.bottomRight()),
        QRect(figure.topLeft(), figure.bottomLeft()),
    };
    for (const QRect &edge : edges) {
        if (dotted(s)) {
            // Dots alternate all the way round, starting at the top-left corner.
            drawDottedSpan(edge, figure.topLeft());
        } else {
            // Widened along too, so that the corners are square.
            fillBand(penBand(edge, s.penWidth, Qt::Horizontal | Qt::Vertical), s.penColor);
        }
    }
}

void BandSurface::drawLine(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2) {
        return;
    }
    aboutToPaint();
    const SurfaceState &s = state();
    if (x1 != x2 && y1 != y2) {
        drawSlantedLine(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    QRect span;
    if (y1 == y2) {
        const auto [left, right] = spanExcludingEnd(x1, x2);
        span = QRect(QPoint(left, y1), QPoint(right, y1));
    } else {
        const auto [top, bottom] = spanExcludingEnd(y1, y2);
        span = QRect(QPoint(x1, top), QPoint(x1, bottom));
    }
    if (dotted(s)) {
        if (s.brushStyle == BrushStyle::Solid) {
            fillBand(span, s.brushColor);
        }
        drawDottedSpan(span, QPoint(x1, y1));
    } else {
        const Qt::Orientation across = y1 == y2 ? Qt::Vertical : Qt::Horizontal;
        fillBand(penBand(span, s.penWidth, across), s.penColor);
    }
}

void BandSurface::drawDottedSpan(const QRect &span, QPoint firstDot)
{
    // Every dash starts at a dot, so that lines of one colour share one pen: a span
    // that starts in a gap starts at its first dot instead.
    const bool horizontal = span.height() == 1;
    QPoint start = span.topLeft();
    if (((start.x() - firstDot.x()) + (start.y() - firstDot.y())) & 1) {
        start += horizontal ? QPoint(1, 0) : QPoint(0, 1);
    }
    if (!span.contains(start)) {
        return;
    }
    const QPointF from(start.x() + (horizontal ? 0 : 0.5), start.y() + (horizontal ? 0.5 : 0));
    const QPointF to =
        horizontal ? QPointF(span.right() + 1, from.y()) : QPointF(from.x(), span.bottom() + 1);
    strokeLine(QLineF(from, to), state().penColor, 1, 1);
}

void BandSurface::drawSlantedLine(QPoint from, QPoint to)
{
    const SurfaceState &s = state();
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    const QPointF step = QPointF(delta) / steps;
    const QPointF start = QPointF(from) + QPointF(0.5, 0.5) - step / 2;
    const QLineF line(start, start + step * steps);
    const int width = std::max(1, s.penWidth);
    if (dotted(s) && s.brushStyle == BrushStyle::Solid) {
        strokeLine(line, s.brushColor, width, 0);
    }
    strokeLine(line, s.penColor, width, dotted(s) ? std::hypot(step.x(), step.y()) : 0);
}
