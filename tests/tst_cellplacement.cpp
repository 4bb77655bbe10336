/*
 * Checks DrawPass, which draws one pass of a CellLine's cells on a surface. It also checks
 * ClassifyUnit, which sorts a character by the one before it. drawPass builds the same grid at
 * scale 1 for either writing direction and draws a single pass. It then reduces each recorded text
 * call to x, y, glyph height and character, so the rows show where small kana, marks and a 」 after
 * 。 land.
 */
#include "cp932.h"
#include "placementpass.h"
#include "recordingsurface.h"

#include <QTest>

namespace {

// Draws one pass over `text` in row `row` at the preview scale, 10 cells, no furigana.
QByteArrayList drawPass(int direction, const QString &text, qint32 nudge, qint32 row = 1,
                        qint32 startCell = 0)
{
    const DrawScale scale(1.0f);
    // FrameNum 6 is the seventh of the allowed counts 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, hence 10
    // cells; furigana frame 0 gives no furigana.
    const GridGeometry geometry = SelectGridGeometry(0, direction, 6, scale);
    RecordingSurface surface;
    // Face F and this height are what an ordinary cell's call reports; small kana and marks report
    // a smaller height.
    surface.setBrushStyle(BrushStyle::Clear);
    surface.setFontFace("F");
    surface.setFontHeight(geometry.GlyphHeight);
    const CellLine line(Cp932::encode(text), CellLine::Marks::AsText);
    PlacementPass pass;
    pass.row = row;
    pass.line = &line;
    pass.rowCells = line.cellCount();
    pass.count = line.cellCount();
    pass.StartCell = startCell;
    // 0x0000FF reaches the trace as #ff0000, because its low byte is read as red.
    pass.color = 0x0000FF;
    pass.SmallKanaNudge = nudge;
    DrawPass(surface, PageLayout{scale, geometry}, direction, pass);
    QByteArrayList calls;
    for (const QByteArray &line : surface.takeLines()) {
        // "text X Y font="F"/H color=#ff0000 bg=none "c"" -> "X Y H c"
        const QByteArrayList parts = line.split(' ');
        // Fields are read by position: 1 and 2 are x and y, 3 ends in /height, and 6 is the quoted
        // character. This holds only while the face name has no space and no fallback or outline
        // field is written.
        calls << parts[1] + ' ' + parts[2] + ' ' + parts[3].mid(parts[3].indexOf('/') + 1) + ' ' +
                     parts[6].mid(1, parts[6].size() - 2);
    }
    return calls;
}

} // namespace

class TestCellPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pass_data();
    void pass();
    void classes_data();
    void classes();
    void colourAndHalfWidth();
};

void TestCellPlacement::pass_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nudge");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("startCell");
    QTest::addColumn<QByteArrayList>("calls");

    // Vertical writing: cells sit 28 apart from x 25. っ is drawn smaller and moved to 50 55. 。 is
    // drawn at height 20 and shares the cell at 109 with the 」 after it, so seven characters fill
    // six cells.
    QTest::newRow("vertical きって。」です")
        << 0 << QStringLiteral("きって。」です") << 0 << 1 << 0
        << QByteArrayList{"25 56 28 き",  "50 55 20 っ",  "81 56 28 て", "109 56 20 。",
                          "109 56 28 」", "137 56 28 で", "165 56 28 す"};
    // Horizontal writing: small kana drop to y 66 at height 18 and move to the cell's x minus 3
    // plus the nudge, here 53 - 3 + 1 = 51. 。 drops to y 64 without moving sideways.
    QTest::newRow("horizontal, nudge 1")
        << 1 << QStringLiteral("きって。」です") << 1 << 1 << 0
        << QByteArrayList{"25 56 28 き",  "51 66 18 っ",  "81 56 28 て", "109 64 18 。",
                          "109 56 28 」", "137 56 28 で", "165 56 28 す"};
    // Start cell 3 puts the cell at 25 + 3 × 28 = 109, and nudge 2 gives 109 - 3 + 2 = 108.
    QTest::newRow("horizontal, nudge 2 and 0")
        << 1 << QStringLiteral("っ") << 2 << 1 << 3 << QByteArrayList{"108 66 18 っ"};
    // Without a nudge the small kana sits at 25 - 3 = 22.
    QTest::newRow("horizontal, no nudge")
        << 1 << QStringLiteral("ッ") << 0 << 1 << 0 << QByteArrayList{"22 66 18 ッ"};
    // The next row is 31 lower: 56 + 31 = 87.
    QTest::newRow("row 2") << 0 << QStringLiteral("あ") << 0 << 2 << 0
                           << QByteArrayList{"25 87 28 あ"};
    QTest::newRow("only the first 」 after 。 merges")
        << 0 << QStringLiteral("。」」") << 0 << 1 << 0
        << QByteArrayList{"25 56 20 。", "25 56 28 」", "53 56 28 」"};
    QTest::newRow("」 after 、 is ordinary") << 0 << QStringLiteral("、」") << 0 << 1 << 0
                                             << QByteArrayList{"25 56 20 、", "53 56 28 」"};
    // Start cell 4 gives x 137. With no character before it in the pass, 」 takes its own cell.
    QTest::newRow("a pass starting with 」") << 0 << QStringLiteral("」あ") << 0 << 1 << 4
                                             << QByteArrayList{"137 56 28 」", "165 56 28 あ"};
    // These small forms are drawn at full size in their own cells, unlike っ.
    QTest::newRow("ぃ ィ ヵ are ordinary")
        << 0 << QStringLiteral("ぃィヵ") << 0 << 1 << 0
        << QByteArrayList{"25 56 28 ぃ", "53 56 28 ィ", "81 56 28 ヵ"};
}

void TestCellPlacement::pass()
{
    QFETCH(int, direction);
    QFETCH(QString, text);
    QFETCH(int, nudge);
    QFETCH(int, row);
    QFETCH(int, startCell);
    QFETCH(QByteArrayList, calls);
    QCOMPARE(drawPass(direction, text, nudge, row, startCell), calls);
}

void TestCellPlacement::classes_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<int>("unitClass");

    QTest::newRow("」 after 。") << QStringLiteral("」") << QStringLiteral("。")
                                 << int(UnitClass::MergedBracket);
    QTest::newRow("」 first") << QStringLiteral("」") << QString() << int(UnitClass::Ordinary);
    QTest::newRow("ゃ") << QStringLiteral("ゃ") << QString() << int(UnitClass::SmallKana);
    QTest::newRow("ャ after 。") << QStringLiteral("ャ") << QStringLiteral("。")
                                 << int(UnitClass::SmallKana);
    QTest::newRow("ゎ") << QStringLiteral("ゎ") << QString() << int(UnitClass::Ordinary);
    QTest::newRow("ヶ") << QStringLiteral("ヶ") << QString() << int(UnitClass::Ordinary);
    QTest::newRow("、") << QStringLiteral("、") << QString() << int(UnitClass::SmallMark);
    QTest::newRow("full-width space")
        << QStringLiteral("　") << QString() << int(UnitClass::Ordinary);
    QTest::newRow("a Latin letter, drawn full-width")
        << QStringLiteral("ａ") << QString() << int(UnitClass::Ordinary);
}

void TestCellPlacement::classes()
{
    QFETCH(QString, unit);
    QFETCH(QString, previous);
    QFETCH(int, unitClass);
    QCOMPARE(int(ClassifyUnit(unit, previous)), unitClass);
}

// Half-width letters take a cell each, drawn full-width; a byte that forms no
// character keeps its cell empty.
void TestCellPlacement::colourAndHalfWidth()
{
    const DrawScale scale(1.0f);
    const GridGeometry geometry = SelectGridGeometry(0, 0, 6, scale);
    RecordingSurface surface;
    // The trailing 0x82 forms no character, so there are three cells but only two text calls.
    const CellLine line("ab\x82", CellLine::Marks::AsText);
    PlacementPass pass;
    pass.line = &line;
    pass.rowCells = pass.count = line.cellCount();
    pass.color = 0x0000FF;
    DrawPass(surface, PageLayout{scale, geometry}, 0, pass);
    const QByteArrayList calls = surface.takeLines();
    QCOMPARE(line.cellCount(), 3);
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls[0].startsWith("text 25 56 "));
    QVERIFY(calls[0].contains("color=#ff0000"));
    QVERIFY(calls[0].endsWith("\"ａ\""));
    QVERIFY(calls[1].startsWith("text 53 56 "));
    QVERIFY(calls[1].endsWith("\"ｂ\""));
    // After the pass, the surface's font colour is left at the pass colour.
    QCOMPARE(surface.state().fontColor, Color(0x0000FF));
}

QTEST_GUILESS_MAIN(TestCellPlacement)
#include "tst_cellplacement.moc"
