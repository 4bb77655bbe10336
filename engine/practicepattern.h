#pragma once

#include "drawingsurface.h"
#include "pagelayout.h"
#include "sheetsettings.h"

#include "cellline.h"

class CharacterFaces;

/// Draws the characters of page row k (1-based) from its line, by the practice
/// pattern of the settings: which cells, in which cells of the row, as model or
/// trace. `faces` finds the faces of characters CP932 cannot hold. On a test's
/// answer page what the question leaves out is drawn in the answer colour.
void DrawPatternRow(DrawingSurface &surface, const PageLayout &layout,
                    const SheetSettings &settings, qint32 k, const CellLine &line,
                    CharacterFaces *faces, bool answers);

/// The characters of its line a row of `cells` cells shows under the settings'
/// pattern: half the cells where models and traces share the row, else every cell.
qint32 PatternRowCapacity(const SheetSettings &settings, qint32 cells);
