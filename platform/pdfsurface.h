#pragma once

#include "bandsurface.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class FontFace;
class FontFaces;
class PdfFont;
class PdfWriter;
class QPainterPath;

/// A DrawingSurface that writes a PDF page's content stream itself, in device
/// pixels with y down (the page's first operator maps them to points).
///
/// What it writes is what the page needs and no more: rectangles and lines of
/// one colour are held back and written as one path, colours and line widths
/// only when they change; a run of figures between texts that an earlier page
/// drew alike (the cell grid and its guides) is written once per document as a
/// Form XObject and placed with one operator; glyphs go into text objects, a
/// row's upright glyphs into one TJ, in Type 0 fonts made by PdfFont. Hollow
/// characters are stroked glyphs (text render mode 1) where their contours do
/// not cross, else their merged outline is written once per glyph and size and
/// placed. A page that draws in a vertical ("@") face is marked turned, so that
/// its sheet can be shown upright.
class PdfSurface : public BandSurface {
public:
    /// Forms and fonts are written through `writer`; `faces` must outlive this.
    PdfSurface(PdfWriter &writer, FontFaces &faces);
    ~PdfSurface() override;

    void TextOut(int x, int y, QStringView text) override;
    void Curve(const QList<QPointF> &points, qreal width) override;

    /// Starts a page in the state a new page has.
    void beginPage();
    struct Page {
        std::string content; ///< the operators, in device pixels
        bool turned = false; ///< drawn in a vertical face: its sheet lies on its side
    };
    /// Ends the page and hands over what it drew.
    Page endPage();
    /// The resource dictionary of every page: the fonts and forms used so far.
    std::string resources() const;
    /// Writes the fonts, subset to the glyphs drawn; after the last page.
    void writeFonts();

protected:
    void fillBand(const QRect &pixels, Color color) override;
    void strokeLine(const QLineF &line, Color color, int width, qreal dash) override;

private:
    // The state a content stream holds, as far as it is known.
    struct GraphicsState {
        std::optional<Color> fill;
        std::optional<Color> stroke;
        std::optional<qreal> lineWidth;
        std::optional<qreal> dash;
        std::optional<bool> round; // caps and joins
    };
    enum class Orientation { None, Upright, Turned };

    void hold(Color color);
    void flushFigures();
    void startFigures();
    void endFigures();
    void startText();
    void endText();
    void closeRun();
    void glyphOut(PdfFont &font, qreal em, quint32 index, bool turned, QPointF origin);
    void placeOutline(FontFace &face, quint32 index, bool turned, QPointF origin);
    void pathOut(const QPainterPath &path, QPointF offset);

    void setFill(Color color);
    void setStroke(Color color);
    void putColor(Color color, const char *greyOp, const char *rgbOp);
    void setLineWidth(qreal width);
    void setDash(qreal dash);
    void setRound(bool round);
    void put(qreal value);
    void put(const char *op) { m_out += op; }

    PdfFont &pdfFont(FontFace &face);

    PdfWriter &m_writer;
    FontFaces &m_faces;
    std::map<QString, std::unique_ptr<PdfFont>> m_fonts; // by family and style
    std::map<const FontFace *, PdfFont *> m_faceFonts;
    std::vector<int> m_fontObjects;           // resource /F<i>
    std::vector<int> m_formObjects;           // resource /X<i>
    std::map<std::string, int> m_figureForms; // figures' operators: their form's resource
    std::map<std::tuple<const FontFace *, int, quint32>, int> m_outlineForms; // face, height, glyph

    std::string m_out;
    bool m_turned = false;
    GraphicsState m_state;
    // Figures held back, all of m_heldColor: bands, and lines by pen.
    struct HeldLines {
        int width;
        qreal dash;
        std::string path;
    };
    Color m_heldColor = 0;
    std::string m_heldBands;
    std::vector<HeldLines> m_heldLines;
    // The run of figures being written, from where it starts in m_out, and the
    // state before it, which a form placed in its stead leaves as it is.
    std::optional<size_t> m_figuresStart;
    GraphicsState m_stateBeforeFigures;
    // The text object: its font, size and matrix, and the TJ array open in it.
    bool m_inText = false;
    const PdfFont *m_textFont = nullptr;
    qreal m_textSize = 0;
    std::optional<int> m_renderMode;
    Orientation m_orientation = Orientation::None;
    QPointF m_lineStart; // where the text matrix was last moved to, in device pixels
    bool m_runOpen = false;
    QPointF m_runNext; // where the open TJ puts its next glyph
};
