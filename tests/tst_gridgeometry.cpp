#include "gridgeometry.h"

#include <QTest>
#include <array>

class TestGridGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void previewValues_data();
    void previewValues();
    void outOfRange_data();
    void outOfRange();
    void scaledAtPrinterResolution();
    void lastLineWithinPage();
    void cellCountLookups();
};

void TestGridGeometry::previewValues_data()
{
    QTest::addColumn<int>("furigana");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("index");

    for (int furigana = 0; furigana < 2; ++furigana) {
        for (int direction = 0; direction < 2; ++direction) {
            for (int index = 0; index < int(CellCounts.size()); ++index) {
                QTest::addRow("%s %s %d cells", furigana ? "furigana" : "plain",
                              direction ? "horizontal" : "vertical", CellCounts[size_t(index)])
                    << furigana << direction << index;
            }
        }
    }
}

void TestGridGeometry::previewValues()
{
    // What holds across the table, rather than its values again: the paging step is
    // the page's, a line's cells are the count chosen, the furigana boxes take room
    // between the lines, and only horizontal text drops its small kana.
    QFETCH(int, furigana);
    QFETCH(int, direction);
    QFETCH(int, index);
    const GridGeometry g = SelectGridGeometry(furigana, direction, index, DrawScale(1.0f));
    QCOMPARE(g.CellsPerLine, CellCounts[size_t(index)]);
    QCOMPARE(g.GlyphHeight, g.CellSize);
    QCOMPARE(LinesPerPageFor(furigana, index), g.LinesOnPage);
    QCOMPARE(g.FuriganaWidth > 0, furigana == 1);
    QCOMPARE(g.LineGap, furigana ? g.BaseGap + g.FuriganaWidth : g.BaseGap);
    if (direction == 0) {
        QCOMPARE(g.SmallKanaDrop, 0);
        QCOMPARE(g.PunctDrop, 0);
    }
}

void TestGridGeometry::outOfRange_data()
{
    QTest::addColumn<int>("furigana");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("index");

    QTest::newRow("no furigana item") << -1 << 0 << 0;
    QTest::newRow("furigana 2") << 2 << 0 << 0;
    QTest::newRow("no direction item") << 0 << -1 << 0;
    QTest::newRow("no cell item") << 0 << 0 << -1;
    QTest::newRow("cell index 10") << 1 << 1 << 10;
}

void TestGridGeometry::outOfRange()
{
    QFETCH(int, furigana);
    QFETCH(int, direction);
    QFETCH(int, index);
    const GridGeometry g = SelectGridGeometry(furigana, direction, index, DrawScale(1.0f));
    QCOMPARE(g.CellSize, 0);
    QCOMPARE(g.CellsPerLine, 0);
    QCOMPARE(g.LinesOnPage, 0);
    if (furigana < 0 || furigana > 1 || index < 0 || index > 9) {
        QCOMPARE(LinesPerPageFor(furigana, index), 0);
    }
}

void TestGridGeometry::scaledAtPrinterResolution()
{
    // 7 cells with furigana at 15.5: every device length is rounded by itself.
    const GridGeometry g = SelectGridGeometry(1, 0, 3, DrawScale(15.5f));
    QCOMPARE(g.CellSize, 628);         // 627.75
    QCOMPARE(g.SmallGlyphHeight, 450); // 449.5, halves to even
    QCOMPARE(g.BaseGap, 68);           // 67.8125
    QCOMPARE(g.FuriganaWidth, 209);    // 209.1725
    QCOMPARE(g.LineGap, 277);
}

void TestGridGeometry::lastLineWithinPage()
{
    // Only 8 cells plain and 20 cells with furigana reach past the 441-pixel page.
    for (int furigana = 0; furigana < 2; ++furigana) {
        for (int index = 0; index < 10; ++index) {
            const GridGeometry g = SelectGridGeometry(furigana, 0, index, DrawScale(1.0f));
            const int end = g.GridTop + (g.LinesOnPage - 1) * (g.CellSize + g.LineGap) + g.CellSize;
            const bool past = (furigana == 0 && index == 4) || (furigana == 1 && index == 9);
            QVERIFY2(past == (end > 441), qPrintable(QString::number(end)));
            QVERIFY(g.GridLeft + g.CellsPerLine * g.CellSize <= 313);
        }
    }
}

void TestGridGeometry::cellCountLookups()
{
    // Index to count, and back to the widest count that fits, at the edges.
    QCOMPARE(CellCountAt(-1), 0);
    QCOMPARE(CellCountAt(0), 4);
    QCOMPARE(CellCountAt(9), 20);
    QCOMPARE(CellCountAt(10), 0);
    const std::array<std::pair<qint32, int>, 6> atMost{
        {{3, -1}, {4, 0}, {11, 6}, {12, 7}, {20, 9}, {100, 9}}};
    for (const auto &[cells, index] : atMost) {
        QCOMPARE(CellCountIndexAtMost(cells), index);
    }
}

QTEST_GUILESS_MAIN(TestGridGeometry)
#include "tst_gridgeometry.moc"
