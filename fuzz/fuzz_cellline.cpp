// The line as cells: for any bytes, the cells tile them and hold their text, one
// character a cell, the marks' brackets and readings only when marks are text.
#include "cellline.h"
#include "cp932.h"
#include "fuzzinput.h"
#include "rubymarks.h"

namespace {

void check(const CellLine &line, const QString &text)
{
    FUZZ_CHECK(line.text() == text);
    qsizetype byte = 0;
    qsizetype unit = 0;
    for (qint32 i = 0; i < line.cellCount(); ++i) {
        const CellLine::Cell &cell = line.cell(i);
        FUZZ_CHECK(cell.byteStart == byte && cell.byteLength > 0);
        FUZZ_CHECK(cell.textStart == unit && cell.textLength > 0);
        FUZZ_CHECK(!line.drawn(i).isEmpty());
        byte += cell.byteLength;
        unit += cell.textLength;
    }
    FUZZ_CHECK(byte == line.bytes().size() && unit == text.size());
    qint32 end = 0;
    for (const CellLine::Reading &reading : line.readings()) {
        FUZZ_CHECK(reading.firstCell >= end && reading.cells > 0);
        end = reading.firstCell + reading.cells;
        FUZZ_CHECK(end <= line.cellCount());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QByteArray bytes = input.rest().toByteArray();
    const QString text = Cp932::decode(bytes);
    const CellLine asText(bytes, CellLine::Marks::AsText);
    check(asText, text);
    FUZZ_CHECK(asText.readings().isEmpty());
    check(CellLine(bytes, CellLine::Marks::AsReadings), RubyMarks::withoutMarks(text));
    return 0;
}
