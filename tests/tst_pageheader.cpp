/*
 * Checks the header PageEngine draws at the top of a page and the values behind it, with every
 * drawing call captured by a RecordingSurface as one text line. drawPage runs one MakePrint at a
 * fixed seed and returns those lines together with the engine's scale, and the header rows compare
 * the leading calls. The other slots check the DrawScale taken from a page size and its rounding,
 * the print number's parsing and full-width text, the error that stops a page at a bad number, and
 * LineList's capped reads beside whole lines.
 */
#include "cp932.h"
#include "hekiraerror.h"
#include "linelist.h"
#include "pageengine.h"
#include "printnumber.h"
#include "recordingsurface.h"

#include <QTest>

namespace {

// The calls of one page drawn onto a recording surface, as UTF-8 lines.
struct DrawnPage {
    // One line per recorded call, in drawing order; the header tests compare a leading slice of
    // it.
    QByteArrayList lines;
    // Zero only until drawPage fills it with the scale the engine used for the page.
    float scale = 0;
};

// Takes settings by non-const reference because MakePrint can write back into them: the header
// test reads PrintNumber afterwards. The generator is seeded with 1 so that the recorded calls are
// the same on every run.
DrawnPage drawPage(SheetSettings &settings, int width, int height,
                   const QList<CellLine> &lines = {})
{
    RandomGenerator random(1);
    PageEngine engine(random);
    RecordingSurface surface;
    engine.MakePrint(surface, width, height, settings, lines, PageState());
    // drawScale() is read after MakePrint has drawn, so it is the scale that page used.
    return {surface.takeLines(), engine.drawScale().value()};
}

} // namespace

class TestPageHeader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawScale_data();
    void drawScale();
    void scaledRoundsHalvesToEven();
    void header_data();
    void header();
    void printNumberText_data();
    void printNumberText();
    void badPrintNumberStopsAfterDate();
    void printNumberNotReadWhenOff();
    void emptyHeader();
    void lineList_data();
    void lineList();
};

void TestPageHeader::drawScale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("scale");
    QTest::addColumn<double>("reference");
    QTest::addColumn<int>("scaled");

    // The rows fit the scale to the smaller of width/320 and height/441: 4960x7016 gives min(15.5,
    // 15.91) = 15.5, and 319 × 15.5 = 4944.5 comes out as 4944 by rounding halves to even. 640x441
    // gives min(2, 1) = 1, and 2400x3300 gives min(7.5, 7.48), so height governs there.
    QTest::newRow("preview") << 320 << 441 << 1.0f << 36.0 << 36;
    QTest::newRow("600 dpi A4, width governs") << 4960 << 7016 << 15.5f << 319.0 << 4944;
    // 4760/320 = 14.875 against 6814/441 ≈ 15.45; 6 × 14.875 = 89.25 becomes 89, and 8 × 14.875 =
    // 119 exactly.
    QTest::newRow("14.875") << 4760 << 6814 << 14.875f << 6.0 << 89;
    QTest::newRow("14.875 date height") << 4760 << 6814 << 14.875f << 8.0 << 119;
    // The expected scale is divided in double and then narrowed to float, as the scale is held in
    // single precision; 36 × 7.483 ≈ 269.4 gives 269.
    QTest::newRow("3300/441 in single precision")
        << 2400 << 3300 << static_cast<float>(3300.0 / 441.0) << 36.0 << 269;
    // A width of zero or below gives a scale of 1 whatever the height, so Scaled returns the
    // reference unchanged.
    QTest::newRow("zero width") << 0 << 9999 << 1.0f << 10.0 << 10;
    QTest::newRow("negative width") << -5 << 441 << 1.0f << 10.0 << 10;
    QTest::newRow("height governs") << 640 << 441 << 1.0f << 10.0 << 10;
}

void TestPageHeader::drawScale()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, scale);
    QFETCH(double, reference);
    QFETCH(int, scaled);
    const DrawScale drawScale = DrawScale::ForPage(width, height);
    QCOMPARE(drawScale.value(), scale);
    QCOMPARE(drawScale.Scaled(reference), scaled);
}

void TestPageHeader::scaledRoundsHalvesToEven()
{
    // Ties go to the even neighbour: 40.5 to 40, 31.5 to 32 and -2.5 to -2, not away from zero.
    const DrawScale one(1.0f);
    QCOMPARE(one.Scaled(40.5), 40);
    QCOMPARE(one.Scaled(31.5), 32);
    QCOMPARE(one.Scaled(-2.5), -2);
    QCOMPARE(one.Scaled(0), 0);
}

void TestPageHeader::header_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QByteArrayList>("expected");

    // At scale 1 the calls sit at their reference positions: the white blank over 0..319 by
    // 0..440, then the date, the print number, the name field and the question message, in that
    // order.
    const QByteArrayList preview{
        "rect 0 0 319 440 pen=#ffffff/1/solid brush=#ffffff",
        "text 14 16 font=\"@ＭＳ 明朝\"/8 color=#000000 bg=#ffffff \"月　日\"",
        "text 14 8 font=\"@ＭＳ 明朝\"/6 color=#000000 bg=#ffffff \"（１２）\"",
        "text 120 12 font=\"@ＭＳ 明朝\"/16 color=#000000 bg=#ffffff "
        "\"（　　　　　　　　　　　）\"",
        "text 14 36 font=\"@ＭＳ 明朝\"/10 color=#000000 bg=#ffffff "
        "\"◆よく見て、れんしゅうしましょう。\"",
    };
    QTest::newRow("preview") << 320 << 441 << 0 << preview;

    // Each value is its preview value × 15.5 (14 → 217, 36 → 558, 8 → 124); the blank's far corner
    // is 319 × 15.5 → 4944 and 440 × 15.5 = 6820, not the page's own 4959 × 7015.
    const QByteArrayList a4{
        "rect 0 0 4944 6820 pen=#ffffff/1/solid brush=#ffffff",
        "text 217 248 font=\"@ＭＳ 明朝\"/124 color=#000000 bg=#ffffff \"月　日\"",
        "text 217 124 font=\"@ＭＳ 明朝\"/93 color=#000000 bg=#ffffff \"（１２）\"",
        "text 1860 186 font=\"@ＭＳ 明朝\"/248 color=#000000 bg=#ffffff "
        "\"（　　　　　　　　　　　）\"",
        "text 217 558 font=\"@ＭＳ 明朝\"/155 color=#000000 bg=#ffffff "
        "\"◆よく見て、れんしゅうしましょう。\"",
    };
    QTest::newRow("600 dpi A4") << 4960 << 7016 << 0 << a4;

    // Horizontal writing switches only the print number's face; the others follow UseFont.
    QByteArrayList horizontal = preview;
    horizontal[2] = "text 14 8 font=\"ＭＳ 明朝\"/6 color=#000000 bg=#ffffff \"（１２）\"";
    QTest::newRow("horizontal, vertical UseFont") << 320 << 441 << 1 << horizontal;
}

void TestPageHeader::header()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, direction);
    QFETCH(QByteArrayList, expected);
    SheetSettings settings;
    // Date and print number are both switched on so that every header call appears; PrnNumText is
    // the box text that MakePrint parses.
    settings.DatePrint = 1;
    settings.PrnNumPrint = 1;
    settings.PrnNumText = QStringLiteral("12");
    settings.DocDirection = direction;
    const DrawnPage page = drawPage(settings, width, height);
    // Only the leading header calls are compared; whatever the engine draws after them is not
    // checked here.
    QCOMPARE(page.lines.mid(0, expected.size()), expected);
    QCOMPARE(settings.PrintNumber, 12); // read from the box into the settings given
}

void TestPageHeader::printNumberText_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<qint32>("number");
    QTest::addColumn<QString>("drawn");

    // parse reads the box text, and headerText draws the value with full-width digits and minus
    // sign inside full-width brackets.
    QTest::newRow("7") << QStringLiteral("7") << 7 << QStringLiteral("（７）");
    QTest::newRow("-3") << QStringLiteral("-3") << -3 << QStringLiteral("（－３）");
    QTest::newRow("max") << QStringLiteral("2147483647") << 2147483647
                         << QStringLiteral("（２１４７４８３６４７）");
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // negating that literal would not give an int of this value.
    QTest::newRow("min") << QStringLiteral("-2147483648") << qint32(-2147483647 - 1)
                         << QStringLiteral("（－２１４７４８３６４８）");
    // parse accepts leading zeros, blanks and a plus sign, but the drawn text is built from the
    // value, so none of them survive into it.
    QTest::newRow("007 redrawn from its value")
        << QStringLiteral("007") << 7 << QStringLiteral("（７）");
    QTest::newRow("leading blanks") << QStringLiteral("  42") << 42 << QStringLiteral("（４２）");
    QTest::newRow("plus sign") << QStringLiteral("+5") << 5 << QStringLiteral("（５）");
}

void TestPageHeader::printNumberText()
{
    QFETCH(QString, boxText);
    QFETCH(qint32, number);
    QFETCH(QString, drawn);
    QCOMPARE(PrintNumber::parse(boxText), number);
    QCOMPARE(PrintNumber::headerText(number), drawn);
}

void TestPageHeader::badPrintNumberStopsAfterDate()
{
    // Rejected forms: letters, empty, one past the qint32 maximum, a trailing blank, a fraction, a
    // full-width digit, two signs, an exponent and a lone sign.
    const QStringList bad{QStringLiteral("abc"), QString(), QStringLiteral("2147483648"),
                          QStringLiteral("12 "), QStringLiteral("1.5"), QStringLiteral("７"),
                          QStringLiteral("+-5"), QStringLiteral("--5"), QStringLiteral("1e3"),
                          QStringLiteral("+"),
                          // The message keeps what follows a zero character (found by fuzzing).
                          QStringLiteral("1") + QChar(0) + QStringLiteral("2")};
    for (const QString &text : bad) {
        // A fresh engine and surface for each text, so the call count below belongs to that text
        // alone.
        RandomGenerator random(1);
        PageEngine engine(random);
        RecordingSurface surface;
        SheetSettings settings;
        settings.DatePrint = 1;
        settings.PrnNumPrint = 1;
        settings.PrintNumber = 99;
        settings.PrnNumText = text;
        // A body line is given so that any body drawn after the error would show up in the count
        // below.
        const QList<CellLine> lines{CellLine("a", CellLine::Marks::AsText)};
        try {
            engine.MakePrint(surface, 320, 441, settings, lines, PageState());
            QFAIL(qPrintable(QStringLiteral("no error for '%1'").arg(text)));
        } catch (const HekiraError &error) {
            // The message quotes the box text exactly as given.
            QCOMPARE(error.message(), QStringLiteral("'%1' は整数ではありません").arg(text));
        }
        // The date is drawn before the print number is read, and the thrown error ends the page
        // there: nothing after the date is recorded.
        const QByteArrayList drawn = surface.takeLines();
        QCOMPARE(drawn.size(), 2); // the blank and the date field
        QVERIFY(drawn[1].contains("月　日"));
        // A failed parse leaves the earlier PrintNumber in the settings.
        QCOMPARE(settings.PrintNumber, 99);
    }
}

void TestPageHeader::printNumberNotReadWhenOff()
{
    SheetSettings settings;
    // PrnNumPrint is left at its default, so text that would not parse raises no error and
    // PrintNumber keeps 5.
    settings.PrnNumText = QStringLiteral("letters");
    settings.PrintNumber = 5;
    RandomGenerator random(1);
    PageEngine engine(random);
    RecordingSurface surface;
    engine.MakePrint(surface, 320, 441, settings, {}, PageState());
    QCOMPARE(settings.PrintNumber, 5);
}

void TestPageHeader::emptyHeader()
{
    SheetSettings settings;
    // With the name field and question message off and date and number left at their defaults,
    // nothing but the blank is expected before the body.
    settings.NamePrint = 0;
    settings.QuestionMes.clear();
    settings.UseFont = Cp932::encode(u"ＭＳ 明朝");
    const DrawnPage page = drawPage(settings, 320, 441);
    QCOMPARE(page.lines.first(), QByteArray("rect 0 0 319 440 pen=#ffffff/1/solid brush=#ffffff"));
    // Passes when the blank is the only call or the call after it draws no text.
    QVERIFY(page.lines.size() < 2 || !page.lines[1].startsWith("text"));
}

void TestPageHeader::lineList_data()
{
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<QByteArrayList>("read");

    // line(i) gives at most 4096 bytes while wholeLine(i) gives the line as stored; an empty line
    // still counts as a line.
    QTest::newRow("none") << QByteArrayList{} << QByteArrayList{};
    QTest::newRow("an empty line among others")
        << QByteArrayList{"a", "", "b"} << QByteArrayList{"a", "", "b"};
    QTest::newRow("long line read 4096 bytes")
        << QByteArrayList{QByteArray(5000, 'x')} << QByteArrayList{QByteArray(4096, 'x')};
}

void TestPageHeader::lineList()
{
    QFETCH(QByteArrayList, kept);
    QFETCH(QByteArrayList, read);
    const LineList list(kept);
    QCOMPARE(list.count(), read.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        QCOMPARE(list.line(i), read[i]);
        QCOMPARE(list.wholeLine(i), kept[i]); // kept whole for rewriting and saving
    }
    // An index of count() or -1 yields an empty array rather than failing, the same result an
    // empty line gives.
    QCOMPARE(list.line(read.size()), QByteArray());
    QCOMPARE(list.line(-1), QByteArray());
}

QTEST_GUILESS_MAIN(TestPageHeader)
#include "tst_pageheader.moc"
