/*
 * Builds a CellLine in two passes. Decoded turns the CP932 bytes into text, replacing user-defined
 * characters found in StandIns, and records the byte each UTF-16 unit began at. The constructor
 * then cuts that text into cells with Characters::characterLength. With Marks::AsReadings, it
 * folds each mark RubyMarks finds into the cells of its base and adds a Reading for it. m_text,
 * m_drawn, m_drawnStarts and m_cells grow together, one entry a cell, which character, drawn and
 * cellAt rely on.
 */
#include "cellline.h"

#include "characters.h"
#include "cp932.h"
#include "rubymarks.h"

#include <algorithm>

namespace {

// Only units in this range are looked up in StandIns; all others are kept as decoded.
constexpr char16_t FirstUserDefined = 0xE000;
constexpr char16_t LastUserDefined = 0xE757;

// The line's text with each stand-in as the character it stands for, and the
// bytes each UTF-16 unit of it came from (a stand-in's units all from its two).
struct Decoded {
    QString text;
    QList<qsizetype> byteStarts; // one a unit, and the line's length at the end

    Decoded(const QByteArray &bytes, const StandIns &standIns)
    {
        // CP932 decodes to one unit a character as characterLength delimits it.
        const QString units = Cp932::decode(bytes);
        text.reserve(units.size());
        byteStarts.reserve(units.size() + 1);
        // The byte offset of the current character, advanced by Cp932::characterLength so that it
        // follows the same boundaries the decoder used.
        qsizetype at = 0;
        for (const QChar unit : units) {
            const auto standIn = unit.unicode() >= FirstUserDefined &&
                                         unit.unicode() <= LastUserDefined && !standIns.isEmpty()
                                     ? standIns.constFind(unit.unicode())
                                     : standIns.constEnd();
            if (standIn != standIns.constEnd()) {
                text += *standIn;
                // A replacement of n units gets n copies of the same byte start, so every unit
                // maps back to its character's first byte: two units at byte 4 add 4, 4.
                byteStarts.insert(byteStarts.size(), standIn->size(), at);
            } else {
                text += unit;
                byteStarts.append(at);
            }
            at += Cp932::characterLength(bytes, at);
        }
        // A closing entry gives byteStarts text.size() + 1 entries, so byteStarts[end] works when
        // end is the text's end.
        byteStarts.append(bytes.size());
    }
};

} // namespace

CellLine::CellLine(const QByteArray &bytes, Marks marks, const StandIns &standIns) : m_bytes(bytes)
{
    const Decoded decoded(bytes, standIns);
    const QList<RubyMarks::Mark> found =
        marks == Marks::AsReadings ? RubyMarks::find(decoded.text) : QList<RubyMarks::Mark>();
    m_text.reserve(decoded.text.size());
    m_drawn.reserve(decoded.text.size());
    // The cells tile the bytes: a mark's bar goes with its base's first cell, its
    // brackets and reading with the last, so that cutting between cells never cuts one.
    qsizetype byteEnd = 0;
    // Makes cells for text from..to and stretches the last cell's bytes to markEnd, which takes in
    // a mark's brackets and reading. Because byteEnd carries over from the cell before, each cell
    // starts where the last ended, and a bar before a base falls into the base's first cell.
    const auto addCells = [&](qsizetype from, qsizetype to, qsizetype markEnd) {
        for (qsizetype at = from; at < to;) {
            // qMin stops a character from running past `to`, as when a base ends inside a combined
            // character.
            const qsizetype length = qMin(Characters::characterLength(decoded.text, at), to - at);
            // Example: "｜漢字《かんじ》" as two-byte characters: 漢's cell covers bytes 0..3 with the bar,
            // and 字's covers bytes 4..15 with the brackets and reading.
            const qsizetype end = at + length == to ? markEnd : at + length;
            const QStringView character = QStringView(decoded.text).sliced(at, length);
            m_cells.append({byteEnd, decoded.byteStarts[end] - byteEnd, m_text.size(), length});
            m_text += character;
            m_drawnStarts.append(m_drawn.size());
            Characters::appendFullWidth(m_drawn, character);
            byteEnd = decoded.byteStarts[end];
            at += length;
        }
    };
    qsizetype done = 0;
    for (const RubyMarks::Mark &mark : found) {
        addCells(done, mark.start, mark.start);
        // The base is a view into decoded.text, so its offset comes from the pointer difference;
        // this holds because decoded lives to the end of the constructor.
        const qsizetype baseStart = mark.base.data() - decoded.text.data();
        // Taken before the base's cells are added, so the difference below counts only the base's
        // cells.
        const qint32 firstCell = cellCount();
        addCells(baseStart, baseStart + mark.base.size(), mark.end);
        m_readings.append({firstCell, cellCount() - firstCell, mark.reading.toString()});
        done = mark.end;
    }
    // The text after the last mark; with Marks::AsText, found is empty and this call alone makes
    // every cell.
    addCells(done, decoded.text.size(), decoded.text.size());
    // The extra entry lets drawn(i) read m_drawnStarts[i + 1] for the last cell as well.
    m_drawnStarts.append(m_drawn.size());
}

QStringView CellLine::character(qint32 index) const
{
    const Cell &c = m_cells[index];
    return QStringView(m_text).sliced(c.textStart, c.textLength);
}

QStringView CellLine::drawn(qint32 index) const
{
    // The drawn form can differ from character() in content and length, since a half-width form is
    // widened by appendFullWidth.
    return QStringView(m_drawn).sliced(m_drawnStarts[index],
                                       m_drawnStarts[index + 1] - m_drawnStarts[index]);
}

void CellLine::addReadings(const QList<Reading> &readings)
{
    for (const Reading &reading : readings) {
        const auto overlaps = [&](const Reading &held) {
            return reading.firstCell < held.firstCell + held.cells &&
                   held.firstCell < reading.firstCell + reading.cells;
        };
        // A reading is dropped when it is empty, outside the cells, or overlapping any reading
        // held, including one added earlier in this same call.
        if (reading.cells <= 0 || reading.firstCell < 0 ||
            reading.firstCell + reading.cells > cellCount() ||
            std::ranges::any_of(m_readings, overlaps)) {
            continue;
        }
        // Inserting before the first reading that starts later keeps m_readings ordered by
        // firstCell.
        const auto after = std::ranges::find_if(
            m_readings, [&](const Reading &held) { return held.firstCell > reading.firstCell; });
        m_readings.insert(after - m_readings.begin(), reading);
    }
}

qint32 CellLine::cellAt(qsizetype textIndex) const
{
    // Cells are built in text order, so textStart is sorted. The cell before the first one
    // starting after textIndex is the one that holds it: with starts 0, 1, 3, textIndex 2 gives
    // cell 1. A negative index, or a line with no cells, gives -1.
    const auto found = std::ranges::upper_bound(m_cells, textIndex, {}, &Cell::textStart);
    return qint32(found - m_cells.begin()) - 1;
}
