/*
 * Checks the grid frame drawn on a practice page and the order in which its rows are filled. Most
 * cases set fields of SheetSettings, let PageTrace::draw record a page as text lines such as "rect
 * x1 y1 x2 y2 pen=...", and compare those lines. penAfterFrame instead calls DrawGridFrame on a
 * RecordingSurface and reads the pen it leaves behind. The order tests feed seeded RandomGenerator
 * objects to ShuffleFirstPage, and firstCells reduces a trace to the model character that starts
 * each row.
 */
#include "gridframe.h"
#include "lineorder.h"
#include "pagetrace.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <numeric>

class TestGridFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameCalls_data();
    void frameCalls();
    void frameCoversEveryRow();
    void penAfterFrame_data();
    void penAfterFrame();
    void randomOrder_data();
    void randomOrder();
    void randomOrderKeepsLaterPages();
    void noRandomOrderCopiesLines();
    void generator();
};

// At 4 cells, each cell is 62 pixels square from x 25, y 56, so the cross falls at 25 + 62 / 2 =
// 56 across and 56 + 31 = 87 down, and the next cell begins at x 87. firstCell holds the calls
// expected first, and callsPerCell the number of calls each cell makes.
void TestGridFrame::frameCalls_data()
{
    QTest::addColumn<int>("furigana");
    QTest::addColumn<int>("cross");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("frameNum");
    QTest::addColumn<QByteArrayList>("firstCell");
    QTest::addColumn<int>("callsPerCell");

    QTest::newRow("4 cells, cross")
        << 0 << 1 << 0 << 0
        << QByteArrayList{"rect 25 56 87 118 pen=#000000/2/solid brush=none",
                          "line 56 56 56 118 pen=#000000/1/dot",
                          "line 25 87 87 87 pen=#000000/1/dot",
                          "rect 87 56 149 118 pen=#000000/2/solid brush=none"}
        << 3;
    // Furigana puts a 20-pixel box, 56 to 76, above the cell, which then runs from 76 to 138.
    QTest::newRow("4 cells, furigana")
        << 1 << 0 << 0 << 0
        << QByteArrayList{"rect 25 56 87 76 pen=#000000/2/solid brush=none",
                          "rect 25 76 87 138 pen=#000000/2/solid brush=none",
                          "rect 87 56 149 76 pen=#000000/2/solid brush=none"}
        << 2;
    // At 15 cells a cell spans 25 to 44. Half of 19 is 9.5, rounded down to 9, which gives 34
    // across and 65 down.
    QTest::newRow("15 cells, half rounded down")
        << 0 << 1 << 0 << 8
        << QByteArrayList{"rect 25 56 44 75 pen=#000000/2/solid brush=none",
                          "line 34 56 34 75 pen=#000000/1/dot",
                          "line 25 65 44 65 pen=#000000/1/dot"}
        << 3;
    // A furigana value of 2 draws nothing, so the total checked below is 0.
    QTest::newRow("no furigana item: no outlines") << 2 << 0 << 0 << 0 << QByteArrayList{} << 0;
    // The second diagonal runs from x 86 back to x 24, one pixel left of the cell's right and left
    // edges.
    QTest::newRow("4 cells, diagonals after the cross, corner to corner")
        << 0 << 1 << 1 << 0
        << QByteArrayList{"rect 25 56 87 118 pen=#000000/2/solid brush=none",
                          "line 56 56 56 118 pen=#000000/1/dot",
                          "line 25 87 87 87 pen=#000000/1/dot",
                          "line 25 56 87 118 pen=#000000/1/dot",
                          "line 86 56 24 118 pen=#000000/1/dot",
                          "rect 87 56 149 118 pen=#000000/2/solid brush=none"}
        << 5;
    // Style 2 replaces the cross with thirds: 62 / 3 ≈ 20.7 and 124 / 3 ≈ 41.3 round down to 20
    // and 41. That gives 45 and 66 across, and 76 and 97 down.
    QTest::newRow("4 cells, thirds rounded down, no cross")
        << 0 << 1 << 2 << 0
        << QByteArrayList{"rect 25 56 87 118 pen=#000000/2/solid brush=none",
                          "line 45 56 45 118 pen=#000000/1/dot",
                          "line 66 56 66 118 pen=#000000/1/dot",
                          "line 25 76 87 76 pen=#000000/1/dot",
                          "line 25 97 87 97 pen=#000000/1/dot",
                          "rect 87 56 149 118 pen=#000000/2/solid brush=none"}
        << 5;
    // At 20 cells the furigana box is 5 pixels (51 to 56) and the cell 14 (56 to 70); the
    // diagonals span the cell only, not the box.
    QTest::newRow("20 cells, furigana, diagonals in the cell only")
        << 1 << 1 << 1 << 9
        << QByteArrayList{"rect 25 51 39 56 pen=#000000/2/solid brush=none",
                          "rect 25 56 39 70 pen=#000000/2/solid brush=none",
                          "line 32 56 32 70 pen=#000000/1/dot",
                          "line 25 63 39 63 pen=#000000/1/dot",
                          "line 25 56 39 70 pen=#000000/1/dot",
                          "line 38 56 24 70 pen=#000000/1/dot"}
        << 6;
    // With cross lines off, the guide style has no effect: one outline per cell.
    QTest::newRow("no cross lines: no guides of any style")
        << 0 << 0 << 2 << 0
        << QByteArrayList{"rect 25 56 87 118 pen=#000000/2/solid brush=none",
                          "rect 87 56 149 118 pen=#000000/2/solid brush=none"}
        << 1;
    QTest::newRow("no style selected: the cross")
        << 0 << 1 << -1 << 0
        << QByteArrayList{"rect 25 56 87 118 pen=#000000/2/solid brush=none",
                          "line 56 56 56 118 pen=#000000/1/dot",
                          "line 25 87 87 87 pen=#000000/1/dot",
                          "rect 87 56 149 118 pen=#000000/2/solid brush=none"}
        << 3;
}

void TestGridFrame::frameCalls()
{
    QFETCH(int, furigana);
    QFETCH(int, cross);
    QFETCH(int, guide);
    QFETCH(int, frameNum);
    QFETCH(QByteArrayList, firstCell);
    QFETCH(int, callsPerCell);
    SheetSettings settings;
    settings.FuriganaFrame = furigana;
    settings.CrossLine = cross;
    settings.GuideStyle = guide;
    settings.FrameNum = frameNum;
    const PageTrace page = PageTrace::draw(settings, {});
    QByteArrayList drawn;
    // The first recorded line is skipped and only rect and line calls are kept, in the order
    // drawn.
    for (const QByteArray &line : page.lines.mid(1)) {
        if (line.startsWith("rect ") || line.startsWith("line ")) {
            drawn << line;
        }
    }
    QCOMPARE(drawn.mid(0, firstCell.size()), firstCell);
    const GridGeometry &g = page.geometry;
    // Every cell of every row makes the same calls. At 4 cells with the cross that is 5 rows × 4
    // cells × 3 = 60.
    QCOMPARE(drawn.size(), furigana > 1 ? 0 : g.LinesOnPage * g.CellsPerLine * callsPerCell);
}

void TestGridFrame::frameCoversEveryRow()
{
    // Rows at 4 cells: 56, 125, ..., 332; the frame is drawn for rows without text too.
    SheetSettings settings;
    settings.CrossLine = 0;
    const PageTrace page = PageTrace::draw(settings, {QStringLiteral("あ")});
    const QByteArrayList rects = page.withPrefix("rect ");
    // There is one rect beyond the 5 rows of 4 cells. Rows step by 69 (56 + 69 = 125, 56 + 4 × 69
    // = 332), and the last cell starts at 25 + 3 × 62 = 211.
    QCOMPARE(rects.size(), 1 + 5 * 4);
    QCOMPARE(rects[5], QByteArray("rect 25 125 87 187 pen=#000000/2/solid brush=none"));
    QCOMPARE(rects.last(), QByteArray("rect 211 332 273 394 pen=#000000/2/solid brush=none"));
}

void TestGridFrame::penAfterFrame_data()
{
    QTest::addColumn<int>("cross");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("furigana");

    QTest::newRow("dotted cross lines last") << 1 << 0 << 0;
    QTest::newRow("dotted diagonals last") << 1 << 1 << 0;
    QTest::newRow("outlines last") << 0 << 0 << 1;
}

void TestGridFrame::penAfterFrame()
{
    // The next page's blank rectangle is drawn with the pen the frame leaves.
    QFETCH(int, cross);
    QFETCH(int, guide);
    QFETCH(int, furigana);
    SheetSettings settings;
    settings.CrossLine = cross;
    settings.GuideStyle = guide;
    settings.FuriganaFrame = furigana;
    const DrawScale scale(1.0f);
    const GridGeometry geometry = SelectGridGeometry(furigana, 0, 0, scale);
    RecordingSurface surface;
    DrawGridFrame(surface, PageLayout{scale, geometry}, settings);
    QVERIFY(!surface.takeLines().isEmpty());
    // Whether the last call used the dotted width-1 pen or the width-2 outline pen, the frame must
    // leave a solid width-1 pen.
    QCOMPARE(surface.state().penWidth, 1);
    QCOMPARE(surface.state().penStyle, PenStyle::Solid);
}

void TestGridFrame::randomOrder_data()
{
    QTest::addColumn<int>("frameNum");

    QTest::newRow("24 rows") << 9;
    QTest::newRow("5 rows") << 0;
}

void TestGridFrame::randomOrder()
{
    QFETCH(int, frameNum);
    const qint32 rows = LinesPerPageFor(0, frameNum);
    QSet<QList<qint32>> orders;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        RandomGenerator random(seed);
        const std::vector<qint32> order = ShuffleFirstPage(rows, random);
        // Each of the first page's rows exactly once, a row past the text too.
        QList<qint32> sorted(order.begin(), order.end());
        std::ranges::sort(sorted);
        // all holds 0, 1, ..., rows - 1, to compare against the sorted order.
        QList<qint32> all(rows);
        std::iota(all.begin(), all.end(), 0);
        QCOMPARE(sorted, all);
        orders.insert(QList<qint32>(order.begin(), order.end()));
    }
    // QSet drops repeated orders; more than 10 distinct ones out of 20 shows that the seed steers
    // the shuffle.
    QVERIFY2(orders.size() > 10, "twenty seeds should give different orders");
}

namespace {

// The model character of the first cell of each row drawn, "" for a row without one.
QStringList firstCells(const PageTrace &page)
{
    // One empty string per row, left empty where no model cell is found.
    QStringList found(page.geometry.LinesOnPage);
    for (const QString &cell : page.cells()) {
        // Fields as read here: the 1-based row, the cell number, the character, and "m" for a
        // model cell. Only cell 1 of a model counts, and a later match for the same row overwrites
        // an earlier one.
        const QStringList parts = cell.split(u':');
        if (parts[1] == u"1" && parts[3] == u"m") {
            found[parts[0].toInt() - 1] = parts[2];
        }
    }
    return found;
}

} // namespace

void TestGridFrame::randomOrderKeepsLaterPages()
{
    // The second page at 4 cells draws lines 5..9 in their order.
    SheetSettings settings;
    settings.RndLine = 1;
    const QStringList text = QStringLiteral("一,二,三,四,五,六,七,八,九,十").split(u',');
    const PageTrace second = PageTrace::draw(settings, text, 5, 7);
    // Random order is on, yet the second page's rows hold text.mid(5), 六 to 十, in their original
    // order.
    QCOMPARE(firstCells(second), text.mid(5));
}

void TestGridFrame::noRandomOrderCopiesLines()
{
    const QStringList text{QStringLiteral("あ"), QStringLiteral("い"), QStringLiteral("う")};
    const PageTrace page = PageTrace::draw(SheetSettings(), text);
    // Three lines on a 5-row page leave rows 4 and 5 without a model, hence the two empty strings
    // appended.
    QCOMPARE(firstCells(page), text + QStringList(2));
}

void TestGridFrame::generator()
{
    // seed := seed * 134775813 + 1, draw = high half of seed * n.
    RandomGenerator random(0);
    // Seed 0 steps to 1, and 1 × 24 has a high half of 0.
    QCOMPARE(random.next(24), 0);             // seed 1
    // 134775814 × 2^30 has the high half 134775814 / 4 = 33693953.5, truncated.
    QCOMPARE(random.next(1 << 30), 33693953); // seed 134775814
    RandomGenerator wraps(0xFFFFFFFFu);
    // The update wraps at 32 bits: 0xFFFFFFFF × 134775813 + 1 leaves 2^32 − 134775812 =
    // 4160191484. Then 4160191484 × 100 / 2^32 ≈ 96.9, truncated to 96.
    QCOMPARE(wraps.next(100), 96); // seed 0xF7F77BFC
}

QTEST_GUILESS_MAIN(TestGridFrame)
#include "tst_gridframe.moc"
