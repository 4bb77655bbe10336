#include "pdfsurface.h"

#include "characters.h"
#include "fontface.h"
#include "fontfaces.h"
#include "pdffont.h"
#include "pdfwriter.h"

#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The em-square cell of a turned character has its top this far above the
// baseline, as the Windows faces' one-em cells have.
constexpr qreal TurnedCellAscent = 220.0 / 256.0;

// A run of figures this long or longer is written as a form, for the pages that
// draw it again: shorter ones cost less in place.
constexpr size_t FormLength = 512;

// Text render modes.
constexpr int FillText = 0;
constexpr int StrokeText = 1;

// One character of a TextOut call with the glyph that draws it.
struct CharacterGlyph {
    const FontFace::Glyph *glyph;
    QStringView character;
};

// The call's text as glyphs of `face`, one a character.
std::vector<CharacterGlyph> glyphsOf(FontFace &face, QStringView text, bool rubyForms)
{
    std::vector<CharacterGlyph> glyphs;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView character = text.sliced(i, Characters::characterLength(text, i));
        glyphs.push_back(
            {rubyForms ? &face.rubyGlyph(character) : &face.glyph(character), character});
        i += character.size();
    }
    return glyphs;
}

void appendGlyph(std::string &out, quint32 index)
{
    out += '<';
    PdfWriter::appendHex(out, index);
    out += '>';
}

} // namespace

PdfSurface::PdfSurface(PdfWriter &writer, FontFaces &faces) : m_writer(writer), m_faces(faces)
{
}

PdfSurface::~PdfSurface() = default;

void PdfSurface::beginPage()
{
    m_out.clear();
    m_turned = false;
    m_state = GraphicsState{Color(0), Color(0), 1.0, 0.0, false};
    m_heldBands.clear();
    m_heldLines.clear();
    m_figuresStart.reset();
    m_inText = false;
    m_runOpen = false;
    m_textFont = nullptr;
    m_renderMode.reset();
    m_orientation = Orientation::None;
}

PdfSurface::Page PdfSurface::endPage()
{
    endFigures();
    endText();
    return {std::move(m_out), m_turned};
}

std::string PdfSurface::resources() const
{
    std::string dictionary = "<<";
    if (!m_fontObjects.empty()) {
        dictionary += "/Font<<";
        for (size_t i = 0; i < m_fontObjects.size(); ++i) {
            dictionary +=
                "/F" + std::to_string(i) + " " + std::to_string(m_fontObjects[i]) + " 0 R";
        }
        dictionary += ">>";
    }
    if (!m_formObjects.empty()) {
        dictionary += "/XObject<<";
        for (size_t i = 0; i < m_formObjects.size(); ++i) {
            dictionary +=
                "/X" + std::to_string(i) + " " + std::to_string(m_formObjects[i]) + " 0 R";
        }
        dictionary += ">>";
    }
    return dictionary + ">>";
}

void PdfSurface::writeFonts()
{
    for (const auto &[face, font] : m_fonts) {
        font->write(m_writer);
    }
}

// --- figures ------------------------------------------------------------------

void PdfSurface::fillBand(const QRect &pixels, Color color)
{
    hold(color);
    std::swap(m_out, m_heldBands);
    put(pixels.x());
    put(pixels.y());
    put(pixels.width());
    put(pixels.height());
    // One fill a band: a viewer fits a lone rectangle to the pixels, a path of
    // many it shades at its edges.
    put("re f\n");
    std::swap(m_out, m_heldBands);
}

void PdfSurface::strokeLine(const QLineF &line, Color color, int width, qreal dash)
{
    hold(color);
    auto held = std::ranges::find_if(
        m_heldLines, [&](const HeldLines &h) { return h.width == width && h.dash == dash; });
    if (held == m_heldLines.end()) {
        held = m_heldLines.insert(held, {width, dash, {}});
    }
    std::swap(m_out, held->path);
    put(line.x1());
    put(line.y1());
    put("m ");
    put(line.x2());
    put(line.y2());
    put("l\n");
    std::swap(m_out, held->path);
}

// Figures of one colour cover the same pixels in any order: they are held back
// while their colour lasts and written under one colour, the lines one stroke a pen.
void PdfSurface::hold(Color color)
{
    startFigures();
    if (color != m_heldColor) {
        flushFigures();
        m_heldColor = color;
    }
}

void PdfSurface::flushFigures()
{
    if (!m_heldBands.empty()) {
        setFill(m_heldColor);
        m_out += m_heldBands;
        m_heldBands.clear();
    }
    for (const HeldLines &held : m_heldLines) {
        setStroke(m_heldColor);
        setLineWidth(held.width);
        setDash(held.dash);
        setRound(false);
        m_out += held.path;
        put("S\n");
    }
    m_heldLines.clear();
}

void PdfSurface::startFigures()
{
    if (m_figuresStart) {
        return;
    }
    endText();
    m_figuresStart = m_out.size();
    m_stateBeforeFigures = m_state;
    // Written so that they draw the same wherever they are placed.
    m_state = GraphicsState();
}

// A run of figures long enough becomes a form: the first page that draws it
// writes it, every page that draws it alike places it.
void PdfSurface::endFigures()
{
    if (!m_figuresStart) {
        return;
    }
    flushFigures();
    const size_t start = *m_figuresStart;
    m_figuresStart.reset();
    if (m_out.size() - start < FormLength) {
        return;
    }
    std::string figures = m_out.substr(start);
    auto found = m_figureForms.find(figures);
    if (found == m_figureForms.end()) {
        const int number = m_writer.reserve();
        m_writer.writeStream(number,
                             "/Type/XObject/Subtype/Form/BBox[-100000 -100000 100000 100000]",
                             QByteArrayView(figures.data(), qsizetype(figures.size())));
        m_formObjects.push_back(number);
        found = m_figureForms.emplace(std::move(figures), int(m_formObjects.size() - 1)).first;
    }
    m_out.resize(start);
    m_out += "/X" + std::to_string(found->second) + " Do\n";
    m_state = m_stateBeforeFigures;
}

// A brush-like stroke: its curves stroked with round ends in the pen colour,
// written at once after what is held back, so that it keeps its place among the
// figures.
void PdfSurface::Curve(const QList<QPointF> &points, qreal width)
{
    if (points.size() < 4) {
        return;
    }
    startFigures();
    flushFigures();
    setStroke(state().penColor);
    setLineWidth(width);
    setDash(0);
    setRound(true);
    put(points[0].x());
    put(points[0].y());
    put("m ");
    for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
        for (qsizetype k = i; k < i + 3; ++k) {
            put(points[k].x());
            put(points[k].y());
        }
        put("c ");
    }
    put("S\n");
}

// --- text -----------------------------------------------------------------------

// One font a font file: faces that differ only in direction, or a face and the
// fallback of another, share it.
PdfFont &PdfSurface::pdfFont(FontFace &face)
{
    auto known = m_faceFonts.find(&face);
    if (known != m_faceFonts.end()) {
        return *known->second;
    }
    const QRawFont &font = face.sizedFont(1);
    const QString key = font.familyName() + u'\n' + font.styleName();
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        const int number = m_writer.reserve();
        const int serial = int(m_fontObjects.size());
        m_fontObjects.push_back(number);
        found = m_fonts.emplace(key, std::make_unique<PdfFont>(font, number, serial)).first;
    }
    m_faceFonts.emplace(&face, found->second.get());
    return *found->second;
}

void PdfSurface::TextOut(int x, int y, QStringView text)
{
    const SurfaceState &s = state();
    m_turned = m_turned || s.fontFace.startsWith('@');
    if (text.isEmpty() || s.fontHeight <= 0) {
        return;
    }
    FontFace &face = m_faces.face(s.fontFace, s.fallbackFace);
    const std::vector<CharacterGlyph> glyphs = glyphsOf(face, text, s.rubyForms);
    qreal advance = 0;
    for (const CharacterGlyph &g : glyphs) {
        advance += g.glyph->advance * g.glyph->face->emSize(s.fontHeight);
    }
    if (s.brushStyle == BrushStyle::Solid) {
        fillBand(QRect(x, y, qRound(advance), s.fontHeight), s.brushColor);
    }
    endFigures();

    qreal penX = x;
    for (const CharacterGlyph &g : glyphs) {
        const FontFace::Glyph &glyph = *g.glyph;
        FontFace &source = *glyph.face;
        const qreal em = source.emSize(s.fontHeight);
        const qreal baseline = y + source.baseline(s.fontHeight);
        if (glyph.fallback) {
            // No font of the faces has it: its outline as Qt's fallback draws it.
            endText();
            const bool hollow = s.textOutline > 0;
            if (hollow) {
                setStroke(s.fontColor);
                setLineWidth(s.textOutline);
                setRound(true);
            } else {
                setFill(s.fontColor);
            }
            pathOut(source.fallbackOutline(s.fontHeight, g.character, FontFace::Detail::Lean),
                    QPointF(penX, baseline));
            put(hollow ? "S\n" : "f\n");
        } else if (!glyph.blank) {
            PdfFont &font = pdfFont(source);
            font.use(glyph.index, g.character.toString());
            // The glyph's origin: upright on the baseline; turned, a quarter turn
            // about its cell's centre.
            const QPointF origin =
                glyph.turned ? QPointF(penX + em / 2, baseline - (TurnedCellAscent - 0.5) * em) +
                                   QPointF((TurnedCellAscent - 0.5) * em, em / 2)
                             : QPointF(penX, baseline);
            if (s.textOutline > 0 && font.overlapping(glyph.index)) {
                placeOutline(source, glyph.index, glyph.turned, origin);
            } else {
                glyphOut(font, em, glyph.index, glyph.turned, origin);
            }
        }
        penX += glyph.advance * em;
    }
}

void PdfSurface::startText()
{
    if (!m_inText) {
        put("BT\n");
        m_inText = true;
        m_textFont = nullptr;
        m_renderMode.reset();
        m_orientation = Orientation::None;
    }
}

void PdfSurface::closeRun()
{
    if (m_runOpen) {
        put("]TJ\n");
        m_runOpen = false;
    }
}

void PdfSurface::endText()
{
    if (m_inText) {
        closeRun();
        put("ET\n");
        m_inText = false;
    }
}

void PdfSurface::glyphOut(PdfFont &font, qreal em, quint32 index, bool turned, QPointF origin)
{
    const SurfaceState &s = state();
    const int mode = s.textOutline > 0 ? StrokeText : FillText;
    const Orientation orientation = turned ? Orientation::Turned : Orientation::Upright;
    const bool sameRun =
        m_runOpen && m_textFont == &font && m_textSize == em && m_renderMode == mode &&
        m_orientation == Orientation::Upright && orientation == Orientation::Upright &&
        origin.y() == m_runNext.y() &&
        (mode == FillText ? m_state.fill == s.fontColor
                          : m_state.stroke == s.fontColor && m_state.lineWidth == s.textOutline);
    if (sameRun) {
        // Moved along the row by the difference, in thousandths of an em to two
        // decimals: a whole thousandth of a large em is near a printer's pixel.
        const qreal adjust = std::round((m_runNext.x() - origin.x()) * 100000 / em) / 100;
        if (adjust != 0) {
            put(adjust);
            m_runNext.rx() -= adjust * em / 1000;
        }
    } else {
        closeRun();
        startText();
        if (mode == FillText) {
            setFill(s.fontColor);
        } else {
            setStroke(s.fontColor);
            setLineWidth(s.textOutline);
            setRound(true);
        }
        if (m_renderMode != mode) {
            put(mode);
            put("Tr\n");
            m_renderMode = mode;
        }
        if (m_textFont != &font || m_textSize != em) {
            m_out += "/F" + std::to_string(font.serial()) + " ";
            put(em);
            put("Tf\n");
            m_textFont = &font;
            m_textSize = em;
        }
        if (m_orientation != orientation) {
            // Text space y up against the page's y down; turned, its x goes up the
            // page and its y to the left.
            put(turned ? "0 -1 -1 0 " : "1 0 0 -1 ");
            put(origin.x());
            put(origin.y());
            put("Tm\n");
            m_orientation = orientation;
        } else {
            const QPointF move = origin - m_lineStart;
            if (turned) {
                put(-move.y());
                put(-move.x());
            } else {
                put(move.x());
                put(-move.y());
            }
            put("Td\n");
        }
        m_lineStart = origin;
        if (turned) {
            // The next turned glyph is a line further along, not an advance.
            appendGlyph(m_out, index);
            put("Tj\n");
            return;
        }
        m_runNext = origin;
        put("[");
        m_runOpen = true;
    }
    appendGlyph(m_out, index);
    m_runNext.rx() += font.width(index) * em / 1000;
}

// A hollow glyph whose contours cross: its merged outline, written once as a
// form for each size, placed under the stroke colour and width set here.
void PdfSurface::placeOutline(FontFace &face, quint32 index, bool turned, QPointF origin)
{
    const SurfaceState &s = state();
    endText();
    const auto key = std::tuple(static_cast<const FontFace *>(&face), s.fontHeight, index);
    auto found = m_outlineForms.find(key);
    if (found == m_outlineForms.end()) {
        const QPainterPath &outline =
            face.glyphOutline(s.fontHeight, index, FontFace::Detail::Lean);
        std::string body;
        std::swap(m_out, body);
        pathOut(outline, QPointF());
        put("S\n");
        std::swap(m_out, body);
        // Room for any stroke width around the outline.
        const QRectF box = outline.boundingRect().adjusted(-s.fontHeight, -s.fontHeight,
                                                           s.fontHeight, s.fontHeight);
        std::string entries = "/Type/XObject/Subtype/Form/BBox[";
        std::swap(m_out, entries);
        put(box.left());
        put(box.top());
        put(box.right());
        put(box.bottom());
        std::swap(m_out, entries);
        entries += "]";
        const int number = m_writer.reserve();
        m_writer.writeStream(number, entries, QByteArrayView(body.data(), qsizetype(body.size())));
        m_formObjects.push_back(number);
        found = m_outlineForms.emplace(key, int(m_formObjects.size() - 1)).first;
    }
    setStroke(s.fontColor);
    setLineWidth(s.textOutline);
    setRound(true);
    // The outline's x along the glyph's advance, its y down the glyph.
    put(turned ? "q 0 -1 1 0 " : "q 1 0 0 1 ");
    put(origin.x());
    put(origin.y());
    m_out += "cm /X" + std::to_string(found->second) + " Do Q\n";
}

void PdfSurface::pathOut(const QPainterPath &path, QPointF offset)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            put(e.x + offset.x());
            put(e.y + offset.y());
            put("m ");
            break;
        case QPainterPath::LineToElement:
            put(e.x + offset.x());
            put(e.y + offset.y());
            put("l ");
            break;
        case QPainterPath::CurveToElement:
            for (int k = 0; k < 3; ++k) {
                const QPainterPath::Element c = path.elementAt(i + k);
                put(c.x + offset.x());
                put(c.y + offset.y());
            }
            put("c ");
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

// --- graphics state -------------------------------------------------------------

void PdfSurface::setFill(Color color)
{
    if (m_state.fill != color) {
        putColor(color, "g\n", "rg\n");
        m_state.fill = color;
    }
}

void PdfSurface::setStroke(Color color)
{
    if (m_state.stroke != color) {
        putColor(color, "G\n", "RG\n");
        m_state.stroke = color;
    }
}

// A grey as one level, any other colour as red, green and blue.
void PdfSurface::putColor(Color color, const char *greyOp, const char *rgbOp)
{
    const quint32 rgb = toRgb(color);
    const int r = int(rgb >> 16), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
    put(r / 255.0);
    if (isGrey(color)) {
        put(greyOp);
    } else {
        put(g / 255.0);
        put(b / 255.0);
        put(rgbOp);
    }
}

void PdfSurface::setLineWidth(qreal width)
{
    if (m_state.lineWidth != width) {
        put(width);
        put("w\n");
        m_state.lineWidth = width;
    }
}

void PdfSurface::setDash(qreal dash)
{
    if (m_state.dash != dash) {
        if (dash > 0) {
            put("[");
            put(dash);
            put("]0 d\n");
        } else {
            put("[]0 d\n");
        }
        m_state.dash = dash;
    }
}

void PdfSurface::setRound(bool round)
{
    if (m_state.round != round) {
        put(round ? "1 J 1 j\n" : "0 J 0 j\n");
        m_state.round = round;
    }
}

// A number in as few characters as three decimals allow, then a space. Written
// by hand: the library's conversion of a double was half of the page's time.
void PdfSurface::put(qreal value)
{
    qint64 thousandths = std::llround(value * 1000);
    if (thousandths < 0) {
        m_out += '-';
        thousandths = -thousandths;
    }
    char digits[24];
    char *end = std::to_chars(digits, digits + sizeof digits, thousandths / 1000).ptr;
    if (int fraction = int(thousandths % 1000); fraction != 0) {
        *end++ = '.';
        for (int unit = 100; fraction != 0; unit /= 10) {
            *end++ = char('0' + fraction / unit);
            fraction %= unit;
        }
    }
    *end++ = ' ';
    m_out.append(digits, size_t(end - digits));
}
