#pragma once

#include "drawingsurface.h"
#include "pagelayout.h"
#include "sheetsettings.h"

/// Draws every cell outline of the page, with its furigana box and dotted guides
/// (the cross, the cross and diagonals, or the thirds) as the settings ask,
/// whatever text the rows hold.
void DrawGridFrame(DrawingSurface &surface, const PageLayout &layout,
                   const SheetSettings &settings);
/// Draws the dotted guides of one cell of `cellSize` pixels at (x, y) as the
/// settings ask, leaving the pen one pixel wide and solid.
void DrawGuides(DrawingSurface &surface, qint32 x, qint32 y, qint32 cellSize,
                const SheetSettings &settings);
