#pragma once

#include "pagesurface.h"

#include <QImage>
#include <QPainter>

/// The image and painter a RasterSurface draws with, made before the
/// PageSurface base that holds the painter (base-from-member).
struct RasterTarget {
    RasterTarget(int width, int height, QImage::Format format);
    QImage pixels;
    QPainter painter;
};

/// A PageSurface that owns its device: a white image of a given size, RGB32
/// unless asked for 8-bit grey (which draws colours as their greys).
/// Text is antialiased; rectangles and lines are pixel exact.
class RasterSurface : private RasterTarget, public PageSurface {
public:
    RasterSurface(int width, int height);
    /// Draws with a font cache shared with other surfaces; it must outlive this one.
    RasterSurface(int width, int height, FontFaces &faces,
                  QImage::Format format = QImage::Format_RGB32);

    /// The picture so far. Painting pauses so that the copy returned stays as it
    /// is when drawing goes on.
    QImage image();

protected:
    void aboutToPaint() override;
};
