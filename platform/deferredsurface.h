#pragma once

#include "drawingsurface.h"

#include <QString>

#include <vector>

/// A surface that keeps the calls made on it, each with the state it drew in,
/// to draw them later on another surface: so that a page's target can be
/// chosen once the page is known, 8-bit grey for a page without colour.
class DeferredSurface : public DrawingSurface {
public:
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, QStringView text) override;
    void Curve(const QList<QPointF> &points, qreal width) override;

    /// Whether every colour drawn so far is a grey.
    bool colourless() const { return m_colourless; }
    /// Draws the calls kept, in order, on `target`, leaving it in the state of the last.
    void replay(DrawingSurface &target) const;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;

private:
    enum class Kind { Rectangle, Line, Text, Curve };
    struct Call {
        Kind kind;
        SurfaceState state;
        int x1, y1, x2, y2;
        QString text;
        QList<QPointF> points;
        qreal width;
    };
    void keep(Call call);

    std::vector<Call> m_calls;
    bool m_colourless = true;
};
