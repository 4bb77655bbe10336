#include "lineoperations.h"

#include "cellline.h"
#include "cp932.h"
#include "kana.h"

namespace {

using KanaMap = QChar (*)(QChar);

// Works cell by cell on the bytes, so that bytes forming no character and every
// character that does not change keep their bytes. A half-width katakana is mapped
// as the full-width one it is drawn as (ﾈｺ ねこ); a counterpart CP932 cannot hold
// (ゔ for ヴ) keeps the original character.
QByteArray mapKana(const QByteArray &bytes, KanaMap map)
{
    const CellLine line(bytes, CellLine::Marks::AsText);
    QByteArray mapped;
    mapped.reserve(bytes.size());
    for (qint32 i = 0; i < line.cellCount(); ++i) {
        const CellLine::Cell &cell = line.cell(i);
        const QByteArrayView original =
            QByteArrayView(bytes).sliced(cell.byteStart, cell.byteLength);
        const QStringView drawn = line.drawn(i);
        const QChar counterpart = drawn.size() == 1 ? map(drawn[0]) : QChar();
        if (drawn.size() != 1 || counterpart == drawn[0] ||
            !Cp932::roundTrips(counterpart.unicode())) {
            mapped.append(original);
            continue;
        }
        mapped.append(Cp932::encode(QStringView(&counterpart, 1)));
    }
    return mapped;
}

LineList mapEachLine(const LineList &lines, KanaMap map)
{
    LineList mapped;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        mapped.add(mapKana(lines.wholeLine(i), map));
    }
    return mapped;
}

} // namespace

LineList LineOperations::apply(const LineList &lines, Edit edit)
{
    switch (edit.operation) {
    case Operation::Repeat:
        return repeat(lines, edit.amount);
    case Operation::InsertBlankLines:
        return insertBlankLines(lines, edit.amount);
    case Operation::ToKatakana:
        return toKatakana(lines);
    case Operation::ToHiragana:
        return toHiragana(lines);
    case Operation::Rewrap:
        return rewrap(lines, edit.amount);
    }
    return lines;
}

LineList LineOperations::repeat(const LineList &lines, int times)
{
    LineList repeated;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArray line = lines.wholeLine(i);
        for (int copy = 0; copy <= times; ++copy) {
            repeated.add(line);
        }
    }
    return repeated;
}

LineList LineOperations::insertBlankLines(const LineList &lines, int count)
{
    const QByteArray blank(1, BlankLineByte);
    LineList spaced;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        spaced.add(lines.wholeLine(i));
        for (int b = 0; b < count; ++b) {
            spaced.add(blank);
        }
    }
    return spaced;
}

LineList LineOperations::toKatakana(const LineList &lines)
{
    return mapEachLine(lines, [](QChar c) { return Kana::katakana(c); });
}

LineList LineOperations::toHiragana(const LineList &lines)
{
    return mapEachLine(lines, [](QChar c) { return Kana::hiragana(c); });
}

LineList LineOperations::rewrap(const LineList &lines, int charsPerLine)
{
    if (charsPerLine <= 0) {
        return lines;
    }
    // A piece holds charsPerLine cells, one a character; a reading mark's base is
    // counted by its cells and never cut: a mark that the end would cut starts the
    // next piece, and one over more cells than a piece holds stays whole on its own.
    LineList wrapped;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArray bytes = lines.wholeLine(i);
        const CellLine line(bytes, CellLine::Marks::AsReadings);
        const QList<CellLine::Reading> &marks = line.readings();
        qsizetype pieceStart = 0; // in bytes
        qint32 pieceCells = 0;
        qsizetype nextMark = 0;
        for (qint32 cell = 0; cell < line.cellCount();) {
            while (nextMark < marks.size() && marks[nextMark].firstCell < cell) {
                ++nextMark;
            }
            const bool marked = nextMark < marks.size() && marks[nextMark].firstCell == cell;
            const qint32 group = marked ? marks[nextMark].cells : 1;
            if (pieceCells > 0 && pieceCells + group > charsPerLine) {
                const qsizetype end = line.cell(cell).byteStart;
                wrapped.add(bytes.sliced(pieceStart, end - pieceStart));
                pieceStart = end;
                pieceCells = 0;
            }
            pieceCells += group;
            cell += group;
        }
        if (pieceStart < bytes.size()) {
            wrapped.add(bytes.sliced(pieceStart));
        }
    }
    return wrapped;
}
