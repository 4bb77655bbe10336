/*
 * Turns the sheet's practice pattern into one or two placement passes for a page row and draws
 * them. Each of the seven patterns is a table entry saying whether the line gets half the row or
 * all of it, plus a plan per pass. A plan gives how many units the pass draws, the cell it starts
 * in, whether it is model or trace, and its small-kana nudge. makePass fills a PlacementPass from
 * a plan and the settings. DrawPatternRow draws the first pass before the second, so a trace lands
 * in the cells after its model.
 */
#include "practicepattern.h"

#include "placementpass.h"

#include <array>
#include <optional>

namespace {

enum class PassCount { Units, RepeatedUnits };
enum class PassStart { FirstCell, AfterUnits };
enum class PassColor { Model, Trace, TraceOnOddRows, ModelOnOddRows };

struct PassPlan {
    PassCount count;
    PassStart start;
    PassColor color;
    // The extra X shift of small kana in horizontal writing, passed on as SmallKanaNudge.
    qint32 nudge;
};

struct PatternPlan {
    bool halfRow; // the line shows in half the row's cells at most, else in all
    PassPlan first;
    std::optional<PassPlan> second;
};

constexpr PassPlan ModelHalf{PassCount::Units, PassStart::FirstCell, PassColor::Model, 1};

// Index = MakingPattern: 練習１..練習４, 視写１..視写３.
constexpr std::array<PatternPlan, 7> Patterns{{
    {true, ModelHalf, PassPlan{PassCount::Units, PassStart::AfterUnits, PassColor::Trace, 2}},
    {true, ModelHalf,
     PassPlan{PassCount::RepeatedUnits, PassStart::AfterUnits, PassColor::Trace, 1}},
    {true, {PassCount::Units, PassStart::FirstCell, PassColor::Trace, 0}, std::nullopt},
    {false, {PassCount::Units, PassStart::FirstCell, PassColor::Trace, 0}, std::nullopt},
    {false, {PassCount::Units, PassStart::FirstCell, PassColor::Model, 0}, std::nullopt},
    {false, {PassCount::Units, PassStart::FirstCell, PassColor::TraceOnOddRows, 0}, std::nullopt},
    {false, {PassCount::Units, PassStart::FirstCell, PassColor::ModelOnOddRows, 0}, std::nullopt},
}};

// Whether the pass draws characters to trace, rather than models, in page row k.
bool tracePass(PassColor rule, qint32 k)
{
    // Rows are 1-based, so row 1 is odd.
    const bool odd = k % 2 == 1;
    switch (rule) {
    case PassColor::Model:
        return false;
    case PassColor::Trace:
        return true;
    case PassColor::TraceOnOddRows:
        return odd;
    case PassColor::ModelOnOddRows:
        return !odd;
    }
    return false;
}

PlacementPass makePass(const PassPlan &plan, const SheetSettings &settings, qint32 k,
                       const CellLine &line, qint32 units, qint32 cells, CharacterFaces *faces,
                       bool answers)
{
    // The trace repeats the row's units as many whole times as fit after them.
    const qint32 repeats = units > 0 ? (cells - units) / units : 0;
    PlacementPass pass;
    pass.row = k;
    pass.line = &line;
    // rowCells is the number of units shown, not the line's length, so repeated units wrap to the
    // line's first cell.
    pass.rowCells = units;
    // With 10 cells and 3 units, repeats is (10 - 3) / 3 = 2, so a RepeatedUnits trace draws 6
    // units in cells 3 to 8.
    pass.count = plan.count == PassCount::Units ? units : qMax(repeats, 0) * units;
    pass.StartCell = plan.start == PassStart::FirstCell ? 0 : units;
    const bool trace = tracePass(plan.color, k);
    pass.color = trace ? settings.TraceColor : settings.CopybookColor;
    pass.SmallKanaNudge = plan.nudge;
    // Fade and outline apply only to trace passes and stroke order only to model passes; readings
    // and the test apply to both.
    pass.fade = trace && settings.TraceFade == 1;
    pass.outline = trace && settings.TraceStyle == 1;
    pass.strokeOrder = !trace && settings.StrokeOrder == 1;
    pass.readings = settings.Readings == 1;
    pass.test = settings.ReadingTest;
    pass.answers = answers;
    pass.answerColor = settings.AnswerColor;
    pass.faces = faces;
    return pass;
}

} // namespace

void DrawPatternRow(DrawingSurface &surface, const PageLayout &layout,
                    const SheetSettings &settings, qint32 k, const CellLine &line,
                    CharacterFaces *faces, bool answers)
{
    // An out-of-range pattern, including -1 for no radio item, draws nothing.
    if (settings.MakingPattern < 0 || settings.MakingPattern >= qint32(Patterns.size())) {
        return;
    }
    const PatternPlan &pattern = Patterns[static_cast<size_t>(settings.MakingPattern)];
    const qint32 cells = layout.geometry.CellsPerLine;
    // A line longer than the row's capacity is cut to it.
    const qint32 units = qMin(line.cellCount(), PatternRowCapacity(settings, cells));
    DrawPass(surface, layout, settings.DocDirection,
             makePass(pattern.first, settings, k, line, units, cells, faces, answers));
    if (pattern.second) {
        DrawPass(surface, layout, settings.DocDirection,
                 makePass(*pattern.second, settings, k, line, units, cells, faces, answers));
    }
}

qint32 PatternRowCapacity(const SheetSettings &settings, qint32 cells)
{
    if (settings.MakingPattern < 0 || settings.MakingPattern >= qint32(Patterns.size())) {
        return 0;
    }
    // Half-row patterns round down: 9 cells give 4.
    return Patterns[static_cast<size_t>(settings.MakingPattern)].halfRow ? cells / 2 : cells;
}
