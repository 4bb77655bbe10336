// The line operations: any lines and any sequence of them lose no line except as
// an operation says.
#include "cellline.h"
#include "fuzzinput.h"
#include "lineoperations.h"
#include "textdocument.h"

namespace {

// Concatenates the bytes of every line. With blanksToo false it drops lines that are exactly one
// BlankLineByte, so two texts compare with blank lines ignored.
QByteArray joined(const LineList &lines, bool blanksToo)
{
    QByteArray all;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArray line = lines.wholeLine(i);
        if (blanksToo || line != QByteArrayView(&LineOperations::BlankLineByte, 1)) {
            all += line;
        }
    }
    return all;
}

// The reading marks of the lines.
qsizetype marks(const LineList &lines)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        // A line's marks are counted as CellLine parses them as readings.
        count += CellLine(lines.wholeLine(i), CellLine::Marks::AsReadings).readings().size();
    }
    return count;
}

// Whether a piece of a re-wrap fits: at most `cells` cells, or one mark alone.
bool fits(const QByteArray &piece, int cells)
{
    // A piece passes when it has at most `cells` cells, or when it is one mark spanning all its
    // cells. For example, at width 2 a three-cell piece passes only when a single reading covers
    // all three cells.
    const CellLine line(piece, CellLine::Marks::AsReadings);
    return line.cellCount() <= cells ||
           (line.readings().size() == 1 && line.readings()[0].cells == line.cellCount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const int steps = input.in(1, 4);
    std::array<LineOperations::Edit, 4> edits;
    for (int step = 0; step < steps; ++step) {
        // The five values match the five cases of the switch below.
        edits[step].operation = LineOperations::Operation(input.in(0, 4));
        edits[step].amount = input.in(0, 21);
    }
    LineList lines = TextDocument::fromBytes(input.rest(), TextEncoding::ShiftJis).pageLines();
    for (int step = 0; step < steps; ++step) {
        const LineOperations::Edit edit = edits[step];
        // Repeat multiplies the count by amount + 1. At amount 21, four steps could reach 22⁴
        // times the lines, so the run stops past 20000 lines.
        if (lines.count() > 20000) {
            break; // repeating grows the text; enough is seen by then
        }
        const LineList after = LineOperations::apply(lines, edit);
        switch (edit.operation) {
        case LineOperations::Operation::Repeat:
        case LineOperations::Operation::InsertBlankLines:
            // Each line becomes amount + 1 lines: 3 lines with amount 2 give 9.
            FUZZ_CHECK(after.count() == lines.count() * (edit.amount + 1));
            break;
        case LineOperations::Operation::ToKatakana:
        case LineOperations::Operation::ToHiragana:
            FUZZ_CHECK(after.count() == lines.count());
            for (qsizetype i = 0; i < lines.count(); ++i) {
                // Converting kana changes no cell count, line by line, with marks read as text.
                FUZZ_CHECK(CellLine(after.wholeLine(i), CellLine::Marks::AsText).cellCount() ==
                           CellLine(lines.wholeLine(i), CellLine::Marks::AsText).cellCount());
            }
            break;
        case LineOperations::Operation::Rewrap:
            if (edit.amount > 0) {
                // A positive width must keep every byte in order, blank lines included. No line
                // may be empty, each line must fit, and the number of marks must stay the same.
                FUZZ_CHECK(joined(after, true) == joined(lines, true));
                for (qsizetype i = 0; i < after.count(); ++i) {
                    FUZZ_CHECK(!after.wholeLine(i).isEmpty());
                    FUZZ_CHECK(fits(after.wholeLine(i), edit.amount));
                }
                // No mark is cut.
                FUZZ_CHECK(marks(after) == marks(lines));
            } else {
                // At width 0 only the non-blank lines are compared, so blank lines may be added or
                // removed.
                FUZZ_CHECK(joined(after, false) == joined(lines, false));
            }
            break;
        }
        // Each edit applies to the result of the one before.
        lines = after;
    }
    return 0;
}
