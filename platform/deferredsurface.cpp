/*
 * Records each Rectangle, TextOut, Curve and line drawn on this surface as a Call that holds a
 * copy of the surface state at that moment. replay later sets that whole state on another surface
 * before issuing the same operation there. keep also tracks whether any colour a call could draw
 * with is not a grey, so the caller can pick a grey target after recording.
 */
#include "deferredsurface.h"

void DeferredSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    // state() is copied at the call, so later setter calls on this surface do not change how this
    // rectangle replays; fields the kind does not use stay zero or empty.
    keep({Kind::Rectangle, state(), x1, y1, x2, y2, {}, {}, 0});
}

void DeferredSurface::TextOut(int x, int y, QStringView text)
{
    keep({Kind::Text, state(), x, y, 0, 0, text.toString(), {}, 0});
}

void DeferredSurface::Curve(const QList<QPointF> &points, qreal width)
{
    keep({Kind::Curve, state(), 0, 0, 0, 0, {}, points, width});
}

void DeferredSurface::drawLine(int x1, int y1, int x2, int y2)
{
    keep({Kind::Line, state(), x1, y1, x2, y2, {}, {}, 0});
}

void DeferredSurface::keep(Call call)
{
    const SurfaceState &s = call.state;
    // Every colour the call may draw with: the brush fills rectangles, text
    // backgrounds and the gaps of dotted lines.
    m_colourless = m_colourless && isGrey(s.penColor) && isGrey(s.fontColor) &&
                   (s.brushStyle != BrushStyle::Solid || isGrey(s.brushColor));
    m_calls.push_back(std::move(call));
}

void DeferredSurface::replay(DrawingSurface &target) const
{
    for (const Call &call : m_calls) {
        const SurfaceState &s = call.state;
        target.setBrushStyle(s.brushStyle);
        target.setBrushColor(s.brushColor);
        target.setPenColor(s.penColor);
        target.setPenWidth(s.penWidth);
        target.setPenStyle(s.penStyle);
        target.setFontFace(s.fontFace);
        target.setFallbackFace(s.fallbackFace);
        target.setFontHeight(s.fontHeight);
        target.setFontColor(s.fontColor);
        target.setTextOutline(s.textOutline);
        target.setRubyForms(s.rubyForms);
        // Every state field is set before each call, so each call draws in its own state whatever
        // the call before it left on the target.
        switch (call.kind) {
        case Kind::Rectangle:
            target.Rectangle(call.x1, call.y1, call.x2, call.y2);
            break;
        case Kind::Line:
            // A line replays through the target's MoveTo and LineTo, so the target's own rule that
            // the end point is not drawn applies.
            target.MoveTo(call.x1, call.y1);
            target.LineTo(call.x2, call.y2);
            break;
        case Kind::Text:
            target.TextOut(call.x1, call.y1, call.text);
            break;
        case Kind::Curve:
            target.Curve(call.points, call.width);
            break;
        }
    }
}
