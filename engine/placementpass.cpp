/*
 * Draws one placement pass of a line into a page row. DrawPass walks the units in order,
 * classifies each one and places it in a cell. It colours the unit for fades and tests and draws
 * it through a helper that finds a face for characters CP932 cannot hold. A running count of
 * merged brackets moves later units back a cell, and a slot list records the cell each unit landed
 * in. drawReadings then uses that list to centre each reading over the cells its units really
 * occupy. The face, fallback, outline, ruby forms and font height are changed while drawing and
 * set back before returning.
 */
#include "placementpass.h"

#include "characterfaces.h"
#include "characters.h"
#include "cp932.h"
#include "facenames.h"
#include "facetoggle.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace {

constexpr QStringView FullStop = u"。";
constexpr QStringView CloseBracket = u"」";
constexpr QStringView Unknown = u"？";

constexpr std::array<QStringView, 16> SmallKanaSet{
    u"っ", u"ょ", u"ゅ", u"ぁ", u"ぅ", u"ぇ", u"ぉ", u"ゃ",
    u"ッ", u"ョ", u"ュ", u"ァ", u"ゥ", u"ェ", u"ォ", u"ャ",
};

constexpr std::array<QStringView, 2> SmallMarks{u"。", u"、"};

bool isOneOf(QStringView unit, const auto &set)
{
    return std::ranges::find(set, unit) != set.end();
}

// Unit `unit` (0-based) of the pass, as drawn.
QStringView unitText(const PlacementPass &pass, qint32 unit)
{
    // Units past the row's cells wrap back to its first cell, so a repeated trace draws the same
    // characters again: with rowCells 3, unit 4 is cell 1.
    return pass.line->drawn(unit % pass.rowCells);
}

// The cells a pass fills: one per unit, but for the brackets drawn into the cell before.
qint32 cellsFilled(const PlacementPass &pass)
{
    // A bracket merged after a full stop adds no cell, so a pass of あ。」 fills 2 cells, not 3; the
    // fade is spread over this count.
    qint32 cells = 0;
    QStringView previous;
    for (qint32 i = 0; i < pass.count; ++i) {
        const QStringView unit = unitText(pass, i);
        cells += ClassifyUnit(unit, previous) == UnitClass::MergedBracket ? 0 : 1;
        previous = unit;
    }
    return cells;
}

constexpr int WritingTest = 1;
constexpr int ReadingTest = 2;

// Whether unit `unit` (0-based) of the pass is what a writing test asks for: a kanji,
// or a character under one of the line's readings.
bool written(const PlacementPass &pass, qint32 unit)
{
    // Reading spans are kept in the line's cells, so the unit is mapped back to its cell first; a
    // span with an empty reading does not count.
    const qint32 cell = unit % pass.rowCells;
    const QStringView character = pass.line->character(cell);
    return Characters::isKanji(Characters::codePoint(character, 0)) ||
           std::ranges::any_of(pass.line->readings(), [cell](const CellLine::Reading &r) {
               return !r.reading.isEmpty() && cell >= r.firstCell && cell < r.firstCell + r.cells;
           });
}

// Draws a character CP932 cannot hold with the face that has it as the fallback,
// as "？" when no face has it; any other as it is.
void drawCharacter(DrawingSurface &surface, CharacterFaces *faces, int x, int y,
                   QStringView character)
{
    if (Characters::isBlank(character)) {
        return;
    }
    // A single UTF-16 unit that survives CP932 is drawn with the current face untouched, and so is
    // every character when no face finder is given.
    if (!faces || (character.size() == 1 && Cp932::roundTrips(character[0].unicode()))) {
        surface.TextOut(x, y, character);
        return;
    }
    const QByteArray face = faces->faceFor(surface.state().fontFace, character);
    if (face.isEmpty()) {
        surface.TextOut(x, y, Unknown);
        return;
    }
    const QByteArray fallback = surface.state().fallbackFace;
    // The fallback is swapped only when the found face differs from the face in use, and the
    // previous fallback is put back, so each call leaves the surface's faces as it found them.
    if (face != surface.state().fontFace) {
        surface.setFallbackFace(face);
    }
    surface.TextOut(x, y, character);
    surface.setFallbackFace(fallback);
}

// Draws each reading of the pass, once a repetition of the row, into the
// furigana boxes over the cells `slots` gives its units.
void drawReadings(DrawingSurface &surface, const PageLayout &layout, const PlacementPass &pass,
                  const QVarLengthArray<qint32, 64> &slots, qint32 fadeCells)
{
    const GridGeometry &g = layout.geometry;
    const qint32 boxTop = layout.rowY(pass.row) - g.FuriganaWidth;
    const qint32 fullHeight = g.FuriganaWidth * ReadingHeightNum / ReadingHeightDen;
    const qint32 period = pass.rowCells;
    // Kana set small read best in the forms a face designs for ruby.
    surface.setRubyForms(true);
    // Each repetition of the row's cells draws the line's readings again, offset by period units;
    // a period of 0 draws nothing.
    for (qint32 start = 0; period > 0 && start < pass.count; start += period) {
        for (const CellLine::Reading &span : pass.line->readings()) {
            const qint32 first = start + span.firstCell;
            // The span is clipped to the end of this repetition and of the pass, so a reading
            // running past count covers only the units drawn, and one starting past it is skipped.
            const qint32 last = qMin(first + span.cells, qMin(start + period, pass.count)) - 1;
            if (first > last || span.reading.isEmpty()) {
                continue;
            }
            const QList<QStringView> characters = Characters::split(span.reading);
            const qint32 width = (slots[last] - slots[first] + 1) * g.CellSize;
            const qint32 count = qint32(characters.size());
            // The pitch is both the font height and the step between characters; width comes from
            // the drawn slots, so a merged bracket does not widen it. With CellSize 100 and
            // FuriganaWidth 50 (full height 40), three characters over two cells give min(40, 66)
            // = 40, offset (200 - 120) / 2 = 40. Six characters over one cell give 16, offset 2.
            const qint32 pitch = qMax(1, qMin(fullHeight, width / count));
            const qint32 left = layout.cellX(slots[first]) + (width - pitch * count) / 2;
            const qint32 top = boxTop + (g.FuriganaWidth - pitch) / 2;
            surface.setFontHeight(pitch);
            // A reading test draws readings only on its answer pages, so there they are always
            // answers.
            if (pass.test == ReadingTest) {
                surface.setFontColor(pass.answerColor);
            } else if (pass.fade) {
                surface.setFontColor(
                    FadedColor(pass.color, slots[first] - pass.StartCell, fadeCells));
            } else {
                surface.setFontColor(pass.color);
            }
            for (qint32 c = 0; c < count; ++c) {
                drawCharacter(surface, pass.faces, left + c * pitch, top, characters[c]);
            }
        }
    }
    surface.setRubyForms(false);
    surface.setFontHeight(g.GlyphHeight);
}

} // namespace

Color FadedColor(Color first, qint32 cell, qint32 cells)
{
    // A run of one cell or none keeps the first colour, which also keeps cells - 1 below from
    // being zero.
    if (cells <= 1) {
        return first;
    }
    Color faded = 0;
    for (int shift : {0, 8, 16}) {
        const qint32 from = qint32((first >> shift) & 0xFF);
        const qint32 to = qMax(from, qint32((FadeLimit >> shift) & 0xFF));
        // The value moves in linear steps truncated by integer division. From 0xC0 towards 0xF0
        // over 5 cells, cell 2 gets 192 + 48 * 2 / 4 = 216 and cell 4 reaches 240. A channel
        // already lighter than the limit stays put.
        faded |= Color(from + (to - from) * cell / (cells - 1)) << shift;
    }
    return faded;
}

UnitClass ClassifyUnit(QStringView unit, QStringView previousUnit)
{
    // This is checked first, so a 」 after 。 merges; a 」 after anything else is ordinary.
    if (unit == CloseBracket && previousUnit == FullStop) {
        return UnitClass::MergedBracket;
    }
    if (isOneOf(unit, SmallKanaSet)) {
        return UnitClass::SmallKana;
    }
    if (isOneOf(unit, SmallMarks)) {
        return UnitClass::SmallMark;
    }
    return UnitClass::Ordinary;
}

void DrawPass(DrawingSurface &surface, const PageLayout &layout, int direction,
              const PlacementPass &pass)
{
    const GridGeometry &g = layout.geometry;
    const DrawScale &scale = layout.scale;
    const bool vertical = direction == 0;
    const bool horizontal = direction == 1;
    const qint32 rowY = layout.rowY(pass.row);
    // The fade spans the cells filled, not the units, so merged brackets do not stretch it.
    const qint32 fadeCells = pass.fade ? cellsFilled(pass) : 0;
    surface.setFontColor(pass.color);
    if (pass.outline) {
        // The stroke is a sixtieth of the cell, rounded and at least 1: a cell of 300 gives 5.
        surface.setTextOutline(qMax(1, qRound(double(g.CellSize) / CellsPerOutlineWidth)));
    }
    const QByteArray sheetFace = surface.state().fontFace;
    if (pass.strokeOrder) {
        surface.setFallbackFace(sheetFace);
        // The sheet face becomes the fallback, and an @-prefixed sheet face picks direction 0 of
        // the stroke-order face, any other direction 1.
        surface.setFontFace(faceForDirection(Cp932::encode(QStringView(FaceNames::StrokeOrder)),
                                             sheetFace.startsWith('@') ? 0 : 1));
    }
    qint32 mergeCount = 0;
    QStringView previous;
    QVarLengthArray<qint32, 64> slots; // the cell each unit is drawn into
    for (qint32 i = 1; i <= pass.count; ++i) {
        const QStringView unit = unitText(pass, i - 1);
        const UnitClass unitClass = ClassifyUnit(unit, previous);
        // Each earlier merged bracket pulls this unit back a cell. For あ。」い from cell 0, the 」 is
        // drawn one CellSize back from cell 2 and recorded as cell 1, and い lands in cell 2 rather
        // than 3.
        const qint32 slot = pass.StartCell + i - 1 - mergeCount;
        const qint32 cellX = layout.cellX(slot);
        slots.append(unitClass == UnitClass::MergedBracket ? slot - 1 : slot);
        const bool asked = pass.test == WritingTest && written(pass, i - 1);
        // A writing test's question leaves the asked cell empty, but the merge count and previous
        // unit still advance so later units keep their cells and the slot list stays indexed by
        // unit.
        if (asked && !pass.answers) {
            mergeCount += unitClass == UnitClass::MergedBracket ? 1 : 0;
            previous = unit;
            continue;
        }
        if (pass.fade && unitClass != UnitClass::MergedBracket) {
            // i - 1 - mergeCount is the unit's cell offset from StartCell; a merged bracket is
            // skipped and keeps the colour of the full stop it shares a cell with.
            surface.setFontColor(FadedColor(pass.color, i - 1 - mergeCount, fadeCells));
        }
        // On a writing test's answer page the answer colour overrides any fade; every other unit
        // goes back to the pass colour.
        if (pass.test == WritingTest && pass.answers) {
            surface.setFontColor(asked ? pass.answerColor : pass.color);
        }
        switch (unitClass) {
        case UnitClass::MergedBracket:
            drawCharacter(surface, pass.faces, cellX - g.CellSize, rowY, unit);
            ++mergeCount;
            break;
        case UnitClass::SmallKana:
            surface.setFontHeight(g.SmallGlyphHeight);
            if (vertical) {
                drawCharacter(surface, pass.faces, cellX - g.BaseGap, rowY - scale.Scaled(1), unit);
            } else if (horizontal) {
                drawCharacter(surface, pass.faces,
                              cellX + scale.Scaled(pass.SmallKanaNudge) - g.BaseGap,
                              rowY + scale.Scaled(g.SmallKanaDrop), unit);
            }
            surface.setFontHeight(g.GlyphHeight);
            break;
        case UnitClass::SmallMark:
            surface.setFontHeight(g.SmallGlyphHeight);
            if (vertical) {
                drawCharacter(surface, pass.faces, cellX, rowY, unit);
            } else if (horizontal) {
                drawCharacter(surface, pass.faces, cellX, rowY + scale.Scaled(g.PunctDrop), unit);
            }
            surface.setFontHeight(g.GlyphHeight);
            break;
        case UnitClass::Ordinary:
            drawCharacter(surface, pass.faces, cellX, rowY, unit);
            break;
        }
        previous = unit;
    }
    // These are reset whether or not this pass changed them, and the fallback is cleared rather
    // than restored.
    surface.setTextOutline(0);
    surface.setFontFace(sheetFace);
    surface.setFallbackFace({});
    // A reading test's question leaves the readings out; its answers draw them.
    const bool readings = pass.test != ReadingTest || pass.answers;
    if (pass.readings && readings && !pass.line->readings().isEmpty()) {
        drawReadings(surface, layout, pass, slots, fadeCells);
    }
}
