/*
 * Draws a page's text, lines, bands, dots and curves through a QPainter. On a raster device each
 * figure is painted at once. On any other device, hold() keeps bands and lines under one colour
 * and flush() draws them when the colour changes, before text or a curve, and when the surface
 * goes. TextOut() sorts each character's glyph into runs, one for each face and orientation, and
 * draws them as glyph runs. Fallback glyphs are drawn as text in a QFont, and all of it goes over
 * a background band.
 */
#include "pagesurface.h"

#include "characters.h"
#include "fontface.h"
#include "fontfaces.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The em-square cell of a turned character has its top this far above the
// baseline, as the Windows faces' one-em cells have.
constexpr qreal TurnedCellAscent = 220.0 / 256.0;

QColor toQColor(Color color)
{
    return QColor::fromRgb(toRgb(color));
}

// A pen `width` wide with flat ends, in dashes `dash` long with gaps as long when
// dash is above 0.
QPen linePen(Color color, int width, qreal dash)
{
    QPen pen(toQColor(color), width, Qt::SolidLine, Qt::FlatCap);
    // Qt counts dash pattern lengths in pen widths, so dash 2 at width 3 gives dashes and gaps 6
    // pixels long.
    if (dash > 0) {
        pen.setDashPattern({dash, dash});
    }
    return pen;
}

void drawGlyphs(QPainter &painter, const QRawFont &font, const QList<quint32> &indexes,
                const QList<QPointF> &positions)
{
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    // The run's positions are absolute, so it is drawn at the origin of the current transform.
    painter.drawGlyphRun(QPointF(), run);
}

} // namespace

PageSurface::PageSurface(QPainter &painter)
    : PageSurface(painter, std::make_unique<FontFaces>(), nullptr)
{
}

PageSurface::PageSurface(QPainter &painter, FontFaces &faces)
    : PageSurface(painter, nullptr, &faces)
{
}

// m_ownFaces is declared before m_faces, so it is already set when m_faces binds to it;
// paintEngine() is null on an inactive painter.
PageSurface::PageSurface(QPainter &painter, std::unique_ptr<FontFaces> ownFaces,
                         FontFaces *sharedFaces)
    : m_painter(painter), m_rasterDevice(painter.paintEngine() &&
                                         painter.paintEngine()->type() == QPaintEngine::Raster),
      m_ownFaces(std::move(ownFaces)), m_faces(sharedFaces ? *sharedFaces : *m_ownFaces)
{
}

PageSurface::~PageSurface()
{
    // Held figures can be drawn only while the painter is active.
    if (m_painter.isActive()) {
        flush();
    }
}

void PageSurface::hold(Color color)
{
    // Keeps everything held of one colour: a new colour first draws what the old one holds.
    if (color != m_heldColor) {
        flush();
        m_heldColor = color;
    }
}

void PageSurface::strokeLine(const QLineF &line, Color color, int width, qreal dash)
{
    if (m_rasterDevice) {
        m_painter.setPen(linePen(color, width, dash));
        m_painter.drawLine(line);
        return;
    }
    hold(color);
    // Lines as far off the pixel corners as each other are drawn moved by that much,
    // so that the PDF holds whole numbers: a guide through pixel centres is then a
    // third shorter to write and to compress.
    const QPointF offset(line.x1() - std::floor(line.x1()), line.y1() - std::floor(line.y1()));
    // Lines are grouped by width, dash and offset, and a new group goes at the end, so groups are
    // drawn in the order they first appear. For example, a line from (10.5, 3.5) has offset (0.5,
    // 0.5) and is held as starting at (10, 3).
    auto held = std::ranges::find_if(m_heldLines, [&](const HeldLines &h) {
        return h.width == width && h.dash == dash && h.offset == offset;
    });
    if (held == m_heldLines.end()) {
        held = m_heldLines.insert(held, {width, dash, offset, {}});
    }
    held->lines.append(line.translated(-offset));
}

void PageSurface::flush()
{
    if (!m_heldBands.isEmpty()) {
        // Bands are filled with no pen, so no stroke is added around them.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(toQColor(m_heldColor));
        // One fill a band: a viewer fits a lone rectangle to the pixels, a path of many
        // it shades at its edges.
        for (const QRect &band : std::as_const(m_heldBands)) {
            m_painter.drawRect(band);
        }
        m_heldBands.clear();
    }
    const QTransform transform = m_painter.worldTransform();
    for (const HeldLines &held : m_heldLines) {
        m_painter.setPen(linePen(m_heldColor, held.width, held.dash));
        const bool moved = !held.offset.isNull();
        if (moved) {
            // The translation applies before the painter's own transform, moving the held lines
            // back by their offset in page pixels.
            m_painter.setWorldTransform(
                QTransform::fromTranslate(held.offset.x(), held.offset.y()) * transform);
        }
        m_painter.drawLines(held.lines.constData(), int(held.lines.size()));
        if (moved) {
            m_painter.setWorldTransform(transform);
        }
    }
    m_heldLines.clear();
}

// The pixels set one by one on a raster device; elsewhere one stroke through their centres.
void PageSurface::drawSlantedLine(QPoint from, QPoint to)
{
    const SurfaceState &s = state();
    // Thick lines, and any line off a raster device, go to the base class.
    if (!m_rasterDevice || s.penWidth > 1) {
        BandSurface::drawSlantedLine(from, to);
        return;
    }
    const QPoint delta = to - from;
    // One pixel is set per step along the longer axis, and the end point itself is not set. From
    // (0,0) to (4,2) there are 4 steps, giving pixels (0,0), (1,1), (2,1) and (3,2); equal points
    // draw nothing.
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    // A dotted line puts every other pixel into gaps, which are painted in the brush colour only
    // under a solid brush and are otherwise left.
    const bool dotted = s.penStyle == PenStyle::Dot;
    QPolygon dots;
    QPolygon gaps;
    for (int i = 0; i < steps; ++i) {
        const QPoint pixel = from + QPoint(qRound(qreal(i) * delta.x() / steps),
                                           qRound(qreal(i) * delta.y() / steps));
        (dotted && i % 2 == 1 ? gaps : dots) << pixel;
    }
    if (dotted && s.brushStyle == BrushStyle::Solid) {
        drawPixels(gaps, s.brushColor);
    }
    drawPixels(dots, s.penColor);
}

void PageSurface::drawPixels(const QPolygon &pixels, Color color)
{
    // A cosmetic pen sets exactly the pixel of each point.
    m_painter.setPen(QPen(toQColor(color), 0));
    m_painter.drawPoints(pixels);
}

void PageSurface::fillBand(const QRect &pixels, Color color)
{
    if (m_rasterDevice) {
        m_painter.fillRect(pixels, toQColor(color));
        return;
    }
    hold(color);
    m_heldBands.append(pixels);
}

void PageSurface::drawDottedSpan(const QRect &span, QPoint firstDot)
{
    if (!m_rasterDevice) {
        BandSurface::drawDottedSpan(span, firstDot);
        return;
    }
    const Color color = state().penColor;
    // The tile sets (0,0) and (1,1), so dots fall where the offsets from the brush origin sum to
    // an even number. The tile is made again only when the colour changes.
    if (m_dotBrush.style() == Qt::NoBrush || m_dotColor != color) {
        QImage tile(2, 2, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        tile.setPixelColor(0, 0, toQColor(color));
        tile.setPixelColor(1, 1, toQColor(color));
        m_dotBrush = QBrush(tile);
        m_dotColor = color;
    }
    // The brush origin at firstDot puts a dot on that pixel.
    m_painter.setBrushOrigin(firstDot);
    m_painter.fillRect(span, m_dotBrush);
}

void PageSurface::TextOut(int x, int y, QStringView text)
{
    const SurfaceState &s = state();
    // Nothing is drawn, not even the background, for empty text or a height not above zero.
    if (text.isEmpty() || s.fontHeight <= 0) {
        return;
    }
    aboutToPaint();
    FontFace &face = m_faces.face(s.fontFace, s.fallbackFace);

    // Turned glyphs are drawn in one run a face under one rotation about the
    // origin: a glyph whose cell has its centre at c goes where the inverse
    // rotation takes c, plus the offset of its upright origin from its cell's centre.
    const QTransform unturn = QTransform().rotate(90);

    // Runs in the order their faces first appear, upright before turned.
    struct Run {
        FontFace *face;
        bool turned;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    std::vector<Run> runs;
    // A face's first use appends both its runs, upright then turned, so the new pair sits at the
    // end: the upright at size-2 and the turned at size-1.
    const auto run = [&runs](FontFace *source, bool turned) -> Run & {
        const auto found = std::ranges::find_if(
            runs, [&](const Run &r) { return r.face == source && r.turned == turned; });
        if (found != runs.end()) {
            return *found;
        }
        if (std::ranges::none_of(runs, [&](const Run &r) { return r.face == source; })) {
            runs.push_back({source, false, {}, {}});
            runs.push_back({source, true, {}, {}});
        }
        return runs[runs.size() - (turned ? 1 : 2)];
    };
    struct Fallback {
        FontFace *face;
        QPointF at;
        QStringView character;
    };
    QList<Fallback> fallbacks;
    qreal penX = x;
    for (qsizetype i = 0; i < text.size();) {
        // Each character is the span Characters::characterLength gives, so it may be more than one
        // UTF-16 unit.
        const QStringView character = text.sliced(i, Characters::characterLength(text, i));
        const FontFace::Glyph &glyph =
            s.rubyForms ? face.rubyGlyph(character) : face.glyph(character);
        FontFace &source = *glyph.face;
        // Size and baseline come from the face that holds the glyph, which may differ from the
        // sheet's face.
        const qreal em = source.emSize(s.fontHeight);
        const qreal baseline = y + source.baseline(s.fontHeight);
        // A fallback glyph is drawn later as text, a blank one only advances the pen, and every
        // other glyph joins its face's run.
        if (glyph.fallback) {
            fallbacks.append({&source, QPointF(penX, baseline), character});
        } else if (glyph.turned) {
            // The cell is an em square whose top lies TurnedCellAscent em above the baseline. With
            // em 32 the top is 27.5 above, the centre is 11.5 above the baseline and 16 right of
            // penX, and originFromCentre is (-16, 11.5). The rotation by 90 maps the centre (cx,
            // cy) to (-cy, cx), which turnedTransform's rotation by -90 maps back.
            const QPointF originFromCentre(-em / 2, (TurnedCellAscent - 0.5) * em);
            const QPointF centre(penX + em / 2, baseline - (TurnedCellAscent - 0.5) * em);
            Run &turned = run(&source, true);
            turned.indexes.append(glyph.index);
            turned.positions.append(unturn.map(centre) + originFromCentre);
        } else if (!glyph.blank) {
            Run &upright = run(&source, false);
            upright.indexes.append(glyph.index);
            upright.positions.append(QPointF(penX, baseline));
        }
        // The advance is in ems of the source face.
        penX += glyph.advance * em;
        i += character.size();
    }

    // The background spans the advanced width and the font height; flush() then draws it, with any
    // held lines, beneath the text.
    if (s.brushStyle == BrushStyle::Solid) {
        fillBand(QRect(x, y, qRound(penX - x), s.fontHeight), s.brushColor);
    }
    flush();
    const QTransform transform = m_painter.worldTransform();
    const QTransform turnedTransform = QTransform().rotate(-90) * transform;
    // Outlined text is only stroked: each glyph's outline gets a round pen textOutline wide with
    // antialiasing on, and the function returns without filling.
    if (s.textOutline > 0) {
        const QPen pen(toQColor(s.fontColor), s.textOutline, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
        const bool antialiased = m_painter.testRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::Antialiasing);
        const auto stroke = [&](const QPainterPath &path, QPointF at, const QTransform &base) {
            m_painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * base);
            m_painter.strokePath(path, pen);
        };
        const FontFace::Detail detail =
            m_rasterDevice ? FontFace::Detail::Full : FontFace::Detail::Lean;
        for (const Run &r : runs) {
            for (qsizetype i = 0; i < r.indexes.size(); ++i) {
                stroke(r.face->glyphOutline(s.fontHeight, r.indexes[i], detail), r.positions[i],
                       r.turned ? turnedTransform : transform);
            }
        }
        for (const Fallback &fallback : fallbacks) {
            stroke(fallback.face->fallbackOutline(s.fontHeight, fallback.character, detail),
                   fallback.at, transform);
        }
        // The painter's transform and antialiasing are put back as they were.
        m_painter.setWorldTransform(transform);
        m_painter.setRenderHint(QPainter::Antialiasing, antialiased);
        return;
    }
    m_painter.setPen(toQColor(s.fontColor));
    for (const Run &r : runs) {
        // Every face used has both a turned and an upright run, so one of them is often empty.
        if (r.indexes.isEmpty()) {
            continue;
        }
        const QRawFont &font = r.face->sizedFont(s.fontHeight);
        if (!r.turned) {
            drawGlyphs(m_painter, font, r.indexes, r.positions);
            continue;
        }
        m_painter.setWorldTransform(turnedTransform);
        drawGlyphs(m_painter, font, r.indexes, r.positions);
        m_painter.setWorldTransform(transform);
    }
    const FontFace *fallbackFace = nullptr;
    for (const Fallback &fallback : fallbacks) {
        // The font is set again only when consecutive fallbacks change face.
        if (fallback.face != fallbackFace) {
            m_painter.setFont(fallback.face->sizedQFont(s.fontHeight));
            fallbackFace = fallback.face;
        }
        m_painter.drawText(fallback.at, fallback.character.toString());
    }
}

void PageSurface::Curve(const QList<QPointF> &points, qreal width)
{
    // The points are a start followed by three for each cubic segment, so at least four are
    // needed. Points after the last full triple are left out; with six points only one segment is
    // drawn.
    if (points.size() < 4) {
        return;
    }
    aboutToPaint();
    // Held figures are drawn first, so the curve lies over them.
    flush();
    QPainterPath path(points[0]);
    for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    const bool antialiased = m_painter.testRenderHint(QPainter::Antialiasing);
    // The stroke is antialiased whatever the painter's hint, and the hint is restored afterwards.
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.strokePath(
        path, QPen(toQColor(state().penColor), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setRenderHint(QPainter::Antialiasing, antialiased);
}
