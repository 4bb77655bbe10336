#include "pageengine.h"

#include "gridframe.h"
#include "gridgeometry.h"
#include "lineorder.h"
#include "pagelayout.h"
#include "practicepattern.h"
#include "printnumber.h"

namespace {

constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0x000000;

// A header text: font height and top-left corner, in reference units.
struct HeaderPlace {
    int height;
    int x;
    int y;
};

constexpr HeaderPlace DatePlace{8, 14, 16};
constexpr HeaderPlace PrintNumberPlace{6, 14, 8};
constexpr HeaderPlace NamePlace{16, 120, 12};
constexpr HeaderPlace SentencePlace{10, 14, 36};

constexpr QStringView DateField = u"月　日";
constexpr QStringView NameField = u"（　　　　　　　　　　　）";

const QByteArray &printNumberFace(int direction)
{
    static const QByteArray vertical = Cp932::encode(u"@ＭＳ 明朝");
    static const QByteArray horizontal = Cp932::encode(u"ＭＳ 明朝");
    return direction == 0 ? vertical : horizontal;
}

} // namespace

PageEngine::PageEngine(RandomGenerator &random, CharacterFaces *faces)
    : m_random(random), m_faces(faces)
{
}

void PageEngine::MakePrint(DrawingSurface &surface, qint32 PageWidth, qint32 PageHeight,
                           SheetSettings &settings, const QList<CellLine> &ExMoji,
                           const PageState &state)
{
    m_drawScale = DrawScale::ForPage(PageWidth, PageHeight);
    blankPage(surface);
    surface.setFontFace(settings.UseFont);
    surface.setFontColor(Black);
    drawHeader(surface, settings);
    surface.setPenWidth(1);
    surface.setBrushStyle(BrushStyle::Clear);
    const GridGeometry geometry = SelectGridGeometry(settings.FuriganaFrame, settings.DocDirection,
                                                     settings.FrameNum, m_drawScale);
    std::vector<qint32> firstPage; // the line each of the first page's rows shows
    if (settings.RndLine == 1) {
        firstPage = ShuffleFirstPage(geometry.LinesOnPage, m_random);
    }
    const PageLayout layout{m_drawScale, geometry};
    DrawGridFrame(surface, layout, settings);
    surface.setFontHeight(geometry.GlyphHeight);
    surface.setFontFace(settings.UseFont);
    const CellLine empty;
    for (qint32 k = 1; k <= geometry.LinesOnPage; ++k) {
        qint64 index = qint64(state.PageTop) + k - 1;
        if (index >= 0 && index < qint64(firstPage.size())) {
            index = firstPage[size_t(index)];
        }
        const CellLine &line = index >= 0 && index < ExMoji.size() ? ExMoji[index] : empty;
        DrawPatternRow(surface, layout, settings, k, line, m_faces);
    }
}

void PageEngine::blankPage(DrawingSurface &surface) const
{
    surface.setBrushStyle(BrushStyle::Solid);
    surface.setBrushColor(White);
    surface.setPenColor(White);
    // Pen width and style stay as the surface holds them: solid and 1 after any page.
    surface.Rectangle(0, 0, m_drawScale.Scaled(DrawScale::ReferenceWidth - 1),
                      m_drawScale.Scaled(DrawScale::ReferenceHeight - 1));
    surface.setPenColor(Black);
}

void PageEngine::drawHeader(DrawingSurface &surface, SheetSettings &settings) const
{
    const auto drawText = [&](const HeaderPlace &place, QStringView text) {
        surface.setFontHeight(m_drawScale.Scaled(place.height));
        surface.TextOut(m_drawScale.Scaled(place.x), m_drawScale.Scaled(place.y), text);
    };
    if (settings.DatePrint == 1) {
        drawText(DatePlace, DateField);
    }
    if (settings.PrnNumPrint == 1) {
        surface.setFontFace(printNumberFace(settings.DocDirection));
        settings.PrintNumber = PrintNumber::parse(settings.PrnNumText);
        drawText(PrintNumberPlace, Cp932::decode(PrintNumber::headerText(settings.PrintNumber)));
        surface.setFontFace(settings.UseFont);
    }
    if (settings.NamePrint == 1) {
        drawText(NamePlace, NameField);
    }
    drawText(SentencePlace, Cp932::decode(settings.QuestionMes));
}
