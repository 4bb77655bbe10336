/*
 * The pixels a pen widens a covered rectangle to, and a line's span along one axis.
 */
#include "pixelspans.h"

#include <algorithm>

QRect PixelSpans::penBand(const QRect &pixels, int width, Qt::Orientations directions)
{
    width = std::max(1, width);
    const int before = width / 2;
    const int after = (width - 1) / 2;
    const int dx = directions & Qt::Horizontal ? 1 : 0;
    const int dy = directions & Qt::Vertical ? 1 : 0;
    return pixels.adjusted(-before * dx, -before * dy, after * dx, after * dy);
}

std::pair<int, int> PixelSpans::spanExcludingEnd(int from, int to)
{
    // From 7 to 3 gives (4, 7): the low end comes first, and 3 is excluded.
    return from < to ? std::pair(from, to - 1) : std::pair(to + 1, from);
}
