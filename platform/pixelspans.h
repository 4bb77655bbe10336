#pragma once

#include <QRect>
#include <utility>

/// The pixels the drawing operations cover, shared by the surfaces that fill
/// them as bands.
namespace PixelSpans {
/// A pen of width w covers the band c - w/2 .. c + (w-1)/2 around each pixel c
/// that a one-pixel pen covers: width 1 is c itself, width 2 adds the pixel
/// before c (above or to the left), width 3 one on each side. Lines widen only
/// across, their ends stay where a one-pixel pen puts them.
QRect penBand(const QRect &pixels, int width, Qt::Orientations directions);
/// The pixels a line from `from` towards `to` covers along one axis: `to` itself excluded.
std::pair<int, int> spanExcludingEnd(int from, int to);
} // namespace PixelSpans
