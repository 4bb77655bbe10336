#pragma once

#include "cellline.h"
#include "drawingsurface.h"
#include "pagelayout.h"

#include <QStringView>

class CharacterFaces;

/// A run of a line's characters drawn into consecutive cells of one row in one colour.
struct PlacementPass {
    qint32 row = 1; ///< page row, 1-based
    /// Unit i (1-based) is cell (i - 1) mod rowCells of the line: the row's
    /// cells, repeated as often as count reaches.
    const CellLine *line = nullptr;
    qint32 rowCells = 0;
    qint32 count = 0;     ///< units 1..count are drawn
    qint32 StartCell = 0; ///< cells of the row before the first unit's cell
    Color color = 0;
    qint32 SmallKanaNudge = 0; ///< horizontal writing: extra X shift of small kana, reference units
    /// Each cell lighter than the one before, from `color` in the first to FadeLimit
    /// (or `color`, where that is lighter) in the last.
    bool fade = false;
    /// The characters as their outlines, stroked 1 / CellsPerOutlineWidth of the cell wide.
    bool outline = false;
    /// The characters in the stroke-order face, the sheet's face drawing what it
    /// lacks; vertical when the sheet's face is.
    bool strokeOrder = false;
    /// The line's readings over the row's cells drawn in the furigana boxes
    /// beside their units, once for each repetition of the row.
    bool readings = false;
    /// A test: in writing (1) the kanji, and the units that have a reading, leave
    /// their cells empty; in reading (2) the readings are left out.
    int test = 0;
    /// An answer page of the test: what the question left out drawn in answerColor.
    bool answers = false;
    Color answerColor = 0;
    /// Where a character CP932 cannot hold finds its face; none: the sheet's face.
    CharacterFaces *faces = nullptr;
};

/// The lightest a fading pass gets, in each of red, green and blue: still seen on paper.
inline constexpr Color FadeLimit = 0xF0F0F0;

/// The colour of cell `cell` (0-based) of `cells` in a fading run: each of red,
/// green and blue a step nearer FadeLimit per cell, in whole steps of equal size.
Color FadedColor(Color first, qint32 cell, qint32 cells);

/// How a unit sits in its cell; the first class that matches decides.
enum class UnitClass {
    MergedBracket, ///< 」 right after 。: drawn into the full stop's cell
    SmallKana, ///< っょゅぁぅぇぉゃッョュァゥェォャ: smaller, at the cell's corner
    SmallMark, ///< 。、: smaller
    Ordinary,
};

UnitClass ClassifyUnit(QStringView unit, QStringView previousUnit);

/// The width of an outline stroke, as a part of the cell: thin, yet seen on paper.
inline constexpr qint32 CellsPerOutlineWidth = 60;

/// The reading's font height as a part of the furigana box: clear of its edges.
inline constexpr qint32 ReadingHeightNum = 4;
inline constexpr qint32 ReadingHeightDen = 5;

/// Draws one pass into its row, in the surface's face (the sheet's). Every merged
/// bracket moves the later units of the pass back one cell. A reading is
/// centred in the furigana boxes of its units' cells, in the sheet's face,
/// filled, its characters made smaller where they would not fit. Leaves the font
/// height at GlyphHeight, the font colour at the last colour drawn, the face as
/// it found it, without a fallback, and the text filled. A character CP932
/// cannot hold is drawn with the face `faces` finds for it as the fallback, or
/// as "？" when no face has it.
void DrawPass(DrawingSurface &surface, const PageLayout &layout, int direction,
              const PlacementPass &pass);
