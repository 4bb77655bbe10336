#pragma once

#include "drawingsurface.h"
#include "drawscale.h"
#include "drillentry.h"
#include "sheetsettings.h"

#include <QList>

/// The kanji drill: one band a character, bandsPerPage() to a page. A band holds the
/// model, large, in the textbook face, beside its readings and stroke count; its
/// stroke order as panels, panel k drawing strokes 1 to k, stroke k dark and
/// numbered beside its start, the panels larger the fewer the strokes; example words
/// with their readings; and cells to trace and to write.
///
/// The page is drawn portrait, as the row sheet is: in vertical writing it is read
/// turned a quarter clockwise, so that the bands read top to bottom and follow each
/// other from right to left, the characters in vertical forms and the strokes
/// turned with them; in horizontal writing the bands run left to right, top to
/// bottom.
namespace DrillPage {
/// The bands a page holds: four on A4 (and on smaller paper); on larger paper as
/// many as keep a band about as high as on A4: four times the paper's width over
/// A4's, rounded (B4 5, A3 6).
qint32 bandsPerPage(const SheetSettings &settings);
/// The pages `entries` characters fill; an empty drill is still one page.
qint32 pageCount(const SheetSettings &settings, qsizetype entries);
/// Draws page `page` (0-based) of the drill of `entries`: the header as the
/// settings ask, the page's bands, and the page number ("1 / 27"). Throws
/// HekiraError when the print number is on and its text is no integer.
void draw(DrawingSurface &surface, const DrawScale &scale, SheetSettings &settings,
          const QList<DrillEntry> &entries, qint32 page);
} // namespace DrillPage
