#pragma once

#include "drawingsurface.h"

#include <QLineF>
#include <QPoint>
#include <QRect>

/// A surface that draws its figures as the pixels a Windows device context sets:
/// a rectangle's fill and edges and a straight line as bands of whole pixels, a
/// one-pixel dotted pen as one pixel on, one off, and a slanted line a pixel a
/// step along its longer axis. Subclasses say how a band is filled and a line
/// through pixel centres is stroked; a raster device may set dots and slanted
/// pixels itself.
class BandSurface : public DrawingSurface {
public:
    /// Outlines with the pen and fills with a solid brush. With a one-pixel pen
    /// the figure covers x1..x2-1 and y1..y2-1; a wider pen is centred on that outline.
    void Rectangle(int x1, int y1, int x2, int y2) override;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;
    /// Called before each drawing operation, for a subclass that pauses painting.
    virtual void aboutToPaint() {}
    /// Fills whole pixels.
    virtual void fillBand(const QRect &pixels, Color color) = 0;
    /// Strokes a line through pixel centres, `width` wide with flat ends, in dashes
    /// `dash` long with gaps as long when dash is above 0.
    virtual void strokeLine(const QLineF &line, Color color, int width, qreal dash) = 0;
    /// One pixel on, one off in the pen colour, a dot wherever the pixel's distance
    /// from firstDot (across plus down) is even, the gaps untouched: by default a
    /// dashed stroke through the pixels' centres that starts at the span's first dot.
    virtual void drawDottedSpan(const QRect &span, QPoint firstDot);
    /// One pixel a step along the longer axis, the end point excluded; a one-pixel
    /// dotted pen puts a dot on every other step from the first: by default one
    /// stroke through the pixels' centres, the dots dashes one step long.
    virtual void drawSlantedLine(QPoint from, QPoint to);
};
