#include "strokeordernote.h"

#include "gridgeometry.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The most cells a line on paper this wide may hold for the numbers to be read: as
// many as keep a cell as wide as on A4 at its most, and never fewer than the fewest.
qint32 readableCells(int paperWidth)
{
    return CellCountAt(qMax(
        0, CellCountIndexAtMost(MaxStrokeOrderCells * paperWidth / SheetSettings::A4PaperWidth)));
}

} // namespace

QString StrokeOrderNote(const SheetSettings &settings)
{
    const qint32 cells = CellCountAt(settings.FrameNum);
    if (settings.StrokeOrder != 1 || cells == 0) {
        return {};
    }
    const qint32 readable = readableCells(settings.PaperWidth);
    if (cells <= readable) {
        return {};
    }
    if (settings.PaperWidth == SheetSettings::A4PaperWidth) {
        return QCoreApplication::translate("StrokeOrderNote",
                                           "一行 %1 マスでは筆順の数字が小さくて読めません。A4 "
                                           "で読めるのは一行 %2 マスまでです。")
            .arg(cells)
            .arg(readable);
    }
    return QCoreApplication::translate("StrokeOrderNote",
                                       "一行 %1 マスでは筆順の数字が小さくて読めません。この用紙"
                                       "で読めるのは一行 %2 マスまでです。")
        .arg(cells)
        .arg(readable);
}
