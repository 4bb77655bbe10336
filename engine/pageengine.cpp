/*
 * MakePrint draws one page in a fixed order: the header, which first whitens the page, then the
 * grid frame, then each row's pattern. The scale is derived afresh from the page size on every
 * call and kept for drawScale().
 */
#include "pageengine.h"

#include "gridframe.h"
#include "gridgeometry.h"
#include "lineorder.h"
#include "pageheader.h"
#include "pagelayout.h"
#include "practicepattern.h"

PageEngine::PageEngine(RandomGenerator &random, CharacterFaces *faces)
    : m_random(random), m_faces(faces)
{
}

void PageEngine::MakePrint(DrawingSurface &surface, qint32 PageWidth, qint32 PageHeight,
                           SheetSettings &settings, const QList<CellLine> &ExMoji,
                           const PageState &state)
{
    m_drawScale = DrawScale::ForPage(PageWidth, PageHeight);
    DrawPageHeader(surface, m_drawScale, settings, state.AnswerPage);
    surface.setPenWidth(1);
    surface.setBrushStyle(BrushStyle::Clear);
    const GridGeometry geometry = SelectGridGeometry(settings.FuriganaFrame, settings.DocDirection,
                                                     settings.FrameNum, m_drawScale);
    std::vector<qint32> firstPage; // the line each of the first page's rows shows
    if (settings.RndLine == 1) {
        // The permutation only remaps indices that fall within the first page's rows. With PageTop
        // 0, row 3 shows line firstPage[2], while later pages read their lines unchanged.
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
        // Rows past the text, and shuffled rows whose line lies past it, draw an empty line. Their
        // cells still have the outlines the frame drew.
        const CellLine &line = index >= 0 && index < ExMoji.size() ? ExMoji[index] : empty;
        DrawPatternRow(surface, layout, settings, k, line, m_faces, state.AnswerPage);
    }
}
