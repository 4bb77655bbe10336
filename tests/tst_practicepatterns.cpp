/*
 * Checks how each practice pattern lays a line's characters into a row of cells, and how trace
 * cells are coloured, faded, outlined and given faces. Most tests draw through PageTrace and
 * compare its per-cell entries, row:cell:character:kind, with m for a model and t for a trace. A
 * few run PageEngine::MakePrint or a Worksheet onto a RecordingSurface to look at the raw calls
 * and at the surface state left behind. Expectations are written compactly and expanded by
 * cells(), and frameNum turns a cell count into the FrameNum index the settings take.
 * MakingPattern numbers follow the row names, 0 練習１ up to 6 視写３.
 */
#include "characterfaces.h"
#include "pagetrace.h"
#include "textdocument.h"
#include "worksheet.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Frame index of a cell count.
int frameNum(int cells)
{
    // Index of the cell count within CellCounts; a count not listed yields CellCounts.size(), one
    // past the last index.
    return int(std::ranges::find(CellCounts, cells) - CellCounts.begin());
}

// "cell:char:m|t" for each character drawn in row `row`, in drawing order.
QStringList row(const PageTrace &page, int row)
{
    // Each entry reads row:cell:character:kind; section 0 is the row, and section(1) keeps
    // everything after the first colon.
    QStringList found;
    for (const QString &cell : page.cells()) {
        if (cell.section(u':', 0, 0).toInt() == row) {
            found << cell.section(u':', 1);
        }
    }
    return found;
}

// Compact expectations: "1あm 2いm 3あt" -> {"1:あ:m", "2:い:m", "3:あ:t"}.
QStringList cells(const QString &compact)
{
    QStringList expanded;
    for (const QString &item : compact.split(u' ', Qt::SkipEmptyParts)) {
        // Leading ASCII digits are the cell number, the last QChar is the kind and everything
        // between is the character: "10おt" gives 10, お, t, and "1３m" gives 1, ３, m because a
        // full-width digit is not in '0'..'9'. A character outside the BMP, two QChars, stays
        // whole in the middle.
        const qsizetype digits =
            std::find_if(item.begin(), item.end(), [](QChar c) { return c < u'0' || c > u'9'; }) -
            item.begin();
        expanded << item.first(digits) + u':' + item.mid(digits, item.size() - digits - 1) + u':' +
                        item.back();
    }
    return expanded;
}

// Draws 鷗 in the sheet's face, 𠮷 in a face called Names, and finds none for 😀.
class FakeFaces : public CharacterFaces {
public:
    // Answers an empty name for 😀, the asked face for 鷗, and Names for any other character,
    // keeping a leading '@' so that a vertical face yields a vertical fallback.
    QByteArray faceFor(const QByteArray &face, QStringView character) override
    {
        if (character == u"😀") {
            return {};
        }
        if (character == u"鷗") {
            return face;
        }
        return (face.startsWith('@') ? QByteArray("@") : QByteArray()) + "Names";
    }
};

} // namespace

class TestPracticePatterns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRow_data();
    void firstRow();
    void copyPatternsAlternateByPageRow_data();
    void copyPatternsAlternateByPageRow();
    void emptyRowsAndBadPattern();
    void traceFade_data();
    void traceFade();
    void traceOutline_data();
    void traceOutline();
    void outlineEndsWithThePass();
    void strokeOrder_data();
    void strokeOrder();
    void charactersCp932Lacks_data();
    void charactersCp932Lacks();
};

void TestPracticePatterns::firstRow_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // 練習１ fills half the cells with models and the other half with traces of the same characters:
    // ten cells hold five of each, and the rest of a long line is not drawn.
    QTest::newRow("練習１ long line")
        << 0 << 10 << QStringLiteral("あいうえおかきくけこ")
        << QStringLiteral("1あm 2いm 3うm 4えm 5おm 6あt 7いt 8うt 9えt 10おt");
    // A short line leaves the remaining cells empty rather than repeating itself.
    QTest::newRow("練習１ short line")
        << 0 << 10 << QStringLiteral("あい") << QStringLiteral("1あm 2いm 3あt 4いt");
    // 練習２ repeats the traces until the row is full: two models, then eight traces alternating あ
    // and い.
    QTest::newRow("練習２ あい") << 1 << 10 << QStringLiteral("あい")
                                 << QStringLiteral(
                                        "1あm 2いm 3あt 4いt 5あt 6いt 7あt 8いt 9あt 10いt");
    // Only whole repeats are drawn: three models plus two repeats of three fill nine cells and
    // leave cell 10 empty.
    QTest::newRow("練習２ あいう")
        << 1 << 10 << QStringLiteral("あいう")
        << QStringLiteral("1あm 2いm 3うm 4あt 5いt 6うt 7あt 8いt 9うt");
    QTest::newRow("練習２ one character at 20 cells")
        << 1 << 20 << QStringLiteral("字")
        << QStringLiteral("1字m 2字t 3字t 4字t 5字t 6字t 7字t 8字t 9字t 10字t 11字t 12字t 13字t "
                          "14字t 15字t 16字t 17字t 18字t 19字t 20字t");
    // When the line fills half the row or more, 練習２ draws the same as 練習１.
    QTest::newRow("練習２ long line as 練習１")
        << 1 << 10 << QStringLiteral("あいうえおかきくけこ")
        << QStringLiteral("1あm 2いm 3うm 4えm 5おm 6あt 7いt 8うt 9えt 10おt");
    // Half of five cells is two, so two models, two traces and an empty fifth cell.
    QTest::newRow("練習１ 5 cells, half character dropped")
        << 0 << 5 << QStringLiteral("あいうえお") << QStringLiteral("1あm 2いm 3あt 4いt");
    QTest::newRow("練習２ 5 cells")
        << 1 << 5 << QStringLiteral("あいうえお") << QStringLiteral("1あm 2いm 3あt 4いt");
    // 練習３ draws only traces, one per cell for half the row: five of ten.
    QTest::newRow("練習３ long line") << 2 << 10 << QStringLiteral("あいうえおかきくけこ")
                                      << QStringLiteral("1あt 2いt 3うt 4えt 5おt");
    // 練習４ draws traces across the whole row and drops the characters beyond it: 12 characters, 10
    // cells.
    QTest::newRow("練習４ 12 characters")
        << 3 << 10 << QStringLiteral("あいうえおかきくけこさし")
        << QStringLiteral("1あt 2いt 3うt 4えt 5おt 6かt 7きt 8くt 9けt 10こt");
    // 視写１ draws every character as a model, cut off at the end of the row.
    QTest::newRow("視写１ 12 characters")
        << 4 << 10 << QStringLiteral("あいうえおかきくけこさし")
        << QStringLiteral("1あm 2いm 3うm 4えm 5おm 6かm 7きm 8くm 9けm 10こm");
    QTest::newRow("視写１ short line")
        << 4 << 10 << QStringLiteral("あい") << QStringLiteral("1あm 2いm");
    // 。 and 」 share cell 2, so the models use three cells, yet the traces begin at cell 5, after
    // four cells for four characters, which leaves cell 4 empty.
    QTest::newRow("練習１ ね。」あ") << 0 << 8 << QStringLiteral("ね。」あ")
                                     << QStringLiteral("1ねm 2。m 2」m 3あm 5ねt 6。t 6」t 7あt");
    // The models take cells 1 and 2 for three characters; the traces start at cell 4 and repeat
    // two cells at a time, 4–5 and 6–7, as many repeats as three characters fit into the seven
    // cells left, so 8 to 10 stay empty.
    QTest::newRow("練習２ ね。」")
        << 1 << 10 << QStringLiteral("ね。」")
        << QStringLiteral("1ねm 2。m 2」m 4ねt 5。t 5」t 6ねt 7。t 7」t");
    // A half-width character is a character: a cell of its own, drawn full-width.
    QTest::newRow("視写１ half-width digit")
        << 4 << 8 << QStringLiteral("3びきのこぶた")
        << QStringLiteral("1３m 2びm 3きm 4のm 5こm 6ぶm 7たm");
    QTest::newRow("視写１ Latin") << 4 << 8 << QStringLiteral("abc")
                                  << QStringLiteral("1ａm 2ｂm 3ｃm");
    QTest::newRow("視写１ digit last")
        << 4 << 8 << QStringLiteral("あいう1") << QStringLiteral("1あm 2いm 3うm 4１m");
    QTest::newRow("視写１ 髙橋") << 4 << 8 << QStringLiteral("髙橋") << QStringLiteral("1髙m 2橋m");
    QTest::newRow("練習１ digit and kanji")
        << 0 << 6 << QStringLiteral("1年生") << QStringLiteral("1１m 2年m 3生m 4１t 5年t 6生t");
    // ｺﾞ is two half-width characters, base and voicing mark, and becomes the single cell ゴ.
    QTest::newRow("練習２ half-width katakana, voiced")
        << 1 << 10 << QStringLiteral("ﾈｺﾞ")
        << QStringLiteral("1ネm 2ゴm 3ネt 4ゴt 5ネt 6ゴt 7ネt 8ゴt 9ネt 10ゴt");
    QTest::newRow("練習１ 5 cells, half-width")
        << 0 << 5 << QStringLiteral("a1bc") << QStringLiteral("1ａm 2１m 3ａt 4１t");
    // Half-width small kana and marks widen too, and the widened 。 and 」 merge into one cell as
    // their full-width forms do.
    QTest::newRow("視写１ half-width small kana and marks")
        << 4 << 8 << QStringLiteral("ｷｯﾃ｡｣") << QStringLiteral("1キm 2ッm 3テm 4。m 4」m");
}

void TestPracticePatterns::firstRow()
{
    QFETCH(int, pattern);
    QFETCH(int, cells);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    SheetSettings settings;
    settings.MakingPattern = pattern;
    settings.FrameNum = frameNum(cells);
    const PageTrace page = PageTrace::draw(settings, {line});
    QCOMPARE(row(page, 1), ::cells(expected));
}

void TestPracticePatterns::copyPatternsAlternateByPageRow_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("oddRows");

    // 視写２ draws traces on odd rows of the page and models on even ones; 視写３ does the reverse.
    QTest::newRow("視写２") << 5 << QStringLiteral("t");
    QTest::newRow("視写３") << 6 << QStringLiteral("m");
}

void TestPracticePatterns::copyPatternsAlternateByPageRow()
{
    QFETCH(int, pattern);
    QFETCH(QString, oddRows);
    SheetSettings settings;
    settings.MakingPattern = pattern;
    QStringList text;
    for (int i = 1; i <= 10; ++i) {
        // Ten one-character lines, each the code point after あ plus i, so every line can be told
        // apart by its character.
        text << QString(QChar(u'あ' + i));
    }
    // Second page at 4 cells: rows 1..5 show lines 6..10, colour by the page row.
    const PageTrace page = PageTrace::draw(settings, text, 5);
    const QString evenRows = oddRows == u"t" ? QStringLiteral("m") : QStringLiteral("t");
    for (int k = 1; k <= 5; ++k) {
        const QString expected =
            QStringLiteral("1%1%2").arg(QChar(u'あ' + 5 + k), k % 2 ? oddRows : evenRows);
        QCOMPARE(row(page, k), cells(expected));
    }
}

void TestPracticePatterns::emptyRowsAndBadPattern()
{
    SheetSettings settings;
    settings.MakingPattern = 1;
    // An empty first line leaves row 1 blank but keeps its row: the next line goes to row 2, at
    // the default four cells.
    const PageTrace empty = PageTrace::draw(settings, {QString(), QStringLiteral("あ")});
    QVERIFY(row(empty, 1).isEmpty());
    QCOMPARE(row(empty, 2), cells(QStringLiteral("1あm 2あt 3あt 4あt")));
    QVERIFY(row(empty, 3).isEmpty());

    // A pattern number outside the known ones draws no character at all.
    settings.MakingPattern = -1;
    const PageTrace none = PageTrace::draw(settings, {QStringLiteral("あい")});
    QVERIFY(none.cells().isEmpty());
    // Rectangles are still drawn, 1 + 5 * 4 of them, although no cell gets a character.
    QCOMPARE(none.withPrefix("rect ").size(), 1 + 5 * 4);
}

void TestPracticePatterns::traceFade_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("line");
    QTest::addColumn<uint>("traceColor"); // 0xRRGGBB
    QTest::addColumn<QStringList>("firstRows");

    // With TraceFade on, traces step from the trace colour to f0f0f0 across the trace cells, while
    // models stay black.
    QTest::newRow("練習１: models as they are, traces from the trace colour to f0f0f0")
        << 0 << 4 << QStringLiteral("あい") << 0xC0C0C0u
        << QStringList{u"1:1:あ:000000"_s, u"1:2:い:000000"_s, u"1:3:あ:c0c0c0"_s,
                       u"1:4:い:f0f0f0"_s};
    // Eight trace cells make seven steps of 0x30 / 7 ≈ 6.86 per channel, and the fraction is
    // dropped: 192 + 6.86 = 198.9 gives c6, and 192 + 13.7 = 205.7 gives cd.
    QTest::newRow("練習２: each cell lighter, in equal steps")
        << 1 << 10 << QStringLiteral("あい") << 0xC0C0C0u
        << QStringList{u"1:1:あ:000000"_s, u"1:2:い:000000"_s, u"1:3:あ:c0c0c0"_s,
                       u"1:4:い:c6c6c6"_s, u"1:5:あ:cdcdcd"_s, u"1:6:い:d4d4d4"_s,
                       u"1:7:あ:dbdbdb"_s, u"1:8:い:e2e2e2"_s, u"1:9:あ:e9e9e9"_s,
                       u"1:10:い:f0f0f0"_s};
    // Three trace cells, so two steps of 24: c0, d8, f0. The merged 」 takes the colour of the 。
    // cell it shares.
    QTest::newRow("練習４: a merged bracket shares its cell's colour")
        << 3 << 5 << QStringLiteral("あ。」い") << 0xC0C0C0u
        << QStringList{u"1:1:あ:c0c0c0"_s, u"1:2:。:d8d8d8"_s, u"1:2:」:d8d8d8"_s,
                       u"1:3:い:f0f0f0"_s};
    // Each channel moves toward f0 only when it lies below it: ff stays ff, while c0 and 40 go to
    // f0.
    QTest::newRow("a colour: each part toward white, none darker")
        << 3 << 4 << QStringLiteral("あい") << 0xFFC040u
        << QStringList{u"1:1:あ:ffc040"_s, u"1:2:い:fff0f0"_s};
    // A single trace cell gets the trace colour itself, with no step taken.
    QTest::newRow("one trace cell: the trace colour")
        << 3 << 4 << QStringLiteral("あ") << 0xC0C0C0u << QStringList{u"1:1:あ:c0c0c0"_s};
    // Two steps of 40 from a0 give a0, c8, f0; row 2, a model row, stays black.
    QTest::newRow("視写２: trace rows fade, model rows do not")
        << 5 << 4 << QStringLiteral("あいう") << 0xA0A0A0u
        << QStringList{u"1:1:あ:a0a0a0"_s, u"1:2:い:c8c8c8"_s, u"1:3:う:f0f0f0"_s,
                       u"2:1:あ:000000"_s, u"2:2:い:000000"_s, u"2:3:う:000000"_s};
}

void TestPracticePatterns::traceFade()
{
    QFETCH(int, pattern);
    QFETCH(int, cells);
    QFETCH(QString, line);
    QFETCH(uint, traceColor);
    QFETCH(QStringList, firstRows);
    SheetSettings settings;
    settings.MakingPattern = pattern;
    settings.FrameNum = frameNum(cells);
    settings.TraceColor = fromRgb(traceColor);
    settings.TraceFade = 1;
    // The line is given twice so that patterns that alternate by row have a second row to show.
    const PageTrace page = PageTrace::draw(settings, {line, line});
    QCOMPARE(page.coloredCells().mid(0, firstRows.size()), firstRows);
    // Off, every trace cell has the trace colour.
    settings.TraceFade = 0;
    for (const QString &cell : PageTrace::draw(settings, {line, line}).coloredCells()) {
        // rightJustified pads the lowercase hex to six digits, so a colour below 0x100000 still
        // matches.
        QVERIFY2(cell.endsWith(u"000000"_s) ||
                     cell.endsWith(QString::number(traceColor, 16).rightJustified(6, u'0')),
                 qPrintable(cell));
    }
}

void TestPracticePatterns::traceOutline_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QByteArray>("modelCall");
    QTest::addColumn<QByteArray>("traceCall");

    // The outline is 1/60 of the cell, rounded, at least a pixel: 62 units at 320
    // wide, 480 pixels at 2480 wide.
    QTest::newRow("練習１ vertical, preview")
        << 0 << 0 << QSize(320, 441)
        << QByteArray("text 25 56 font=\"@ＭＳ 明朝\"/62 color=#000000 bg=none \"あ\"")
        << QByteArray("text 149 56 font=\"@ＭＳ 明朝\"/62 color=#c0c0c0 outline=1 bg=none \"あ\"");
    // The scale here is 7.75 (2480/320, against 3508/441 ≈ 7.95): 62 × 7.75 = 480.5 rounds to the
    // even 480, and the third cell sits two cell widths on, 194 + 2 × 480 = 1154, as 25 + 2 × 62 =
    // 149 does in the preview.
    QTest::newRow("練習１ horizontal, A4 at 300 dpi")
        << 0 << 1 << QSize(2480, 3508)
        << QByteArray("text 194 434 font=\"ＭＳ 明朝\"/480 color=#000000 bg=none \"あ\"")
        << QByteArray(
               "text 1154 434 font=\"ＭＳ 明朝\"/480 color=#c0c0c0 outline=8 bg=none \"あ\"");
    // 視写２ outlines only its trace rows: row 1 holds traces, and row 2 holds models drawn filled.
    QTest::newRow("視写２: the trace rows only")
        << 5 << 0 << QSize(320, 441)
        << QByteArray("text 25 125 font=\"@ＭＳ 明朝\"/62 color=#000000 bg=none \"あ\"")
        << QByteArray("text 25 56 font=\"@ＭＳ 明朝\"/62 color=#c0c0c0 outline=1 bg=none \"あ\"");
}

void TestPracticePatterns::traceOutline()
{
    QFETCH(int, pattern);
    QFETCH(int, direction);
    QFETCH(QSize, page);
    QFETCH(QByteArray, modelCall);
    QFETCH(QByteArray, traceCall);
    SheetSettings settings;
    settings.MakingPattern = pattern;
    settings.DocDirection = direction;
    settings.UseFont = Cp932::encode(direction == 0 ? u"@ＭＳ 明朝"_s : u"ＭＳ 明朝"_s);
    settings.TraceStyle = 1;
    const QStringList text{u"あい"_s, u"あい"_s};
    const PageTrace outlined = PageTrace::draw(settings, text, 0, 1, page);
    QVERIFY2(outlined.lines.contains(modelCall), outlined.lines.join('\n').constData());
    QVERIFY2(outlined.lines.contains(traceCall), outlined.lines.join('\n').constData());
    // Filled, the same calls but for the outline.
    settings.TraceStyle = 0;
    const QByteArray filled =
        QString::fromUtf8(traceCall).remove(QRegularExpression(u" outline=\\d+"_s)).toUtf8();
    const QByteArrayList plain = PageTrace::draw(settings, text, 0, 1, page).lines;
    QVERIFY(plain.contains(modelCall));
    QVERIFY2(plain.contains(filled), filled.constData());
    // The outline only changes an attribute of the trace calls; it adds or removes no call.
    QCOMPARE(plain.size(), outlined.lines.size());
}

void TestPracticePatterns::outlineEndsWithThePass()
{
    // The next page's header is drawn filled.
    SheetSettings settings;
    settings.TraceStyle = 1;
    const QList<CellLine> lines{CellLine(Cp932::encode(u"あい"_s), CellLine::Marks::AsText)};
    RandomGenerator random(1);
    PageEngine engine(random);
    RecordingSurface surface;
    engine.MakePrint(surface, 320, 441, settings, lines, PageState());
    // With the default pattern the last call is a trace, so outlining stayed on to the very end;
    // the surface state shows it was switched off after that call without any further drawing.
    QCOMPARE(surface.state().textOutline, 0);
    QVERIFY(surface.takeLines().last().contains(" outline=1 "));
}

void TestPracticePatterns::strokeOrder_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("outlineAndFade");
    QTest::addColumn<QByteArrayList>("firstRow");

    // Stroke-order models are drawn in 筆順 with the sheet's face as fallback, and a vertical face's
    // '@' is carried over; traces stay in the sheet's face with no fallback.
    QTest::newRow("vertical: models in @筆順, traces in the sheet's face")
        << u"@ＭＳ 明朝"_s << 0 << false
        << QByteArrayList{
               "text 25 56 font=\"@筆順\"/62 fallback=\"@ＭＳ 明朝\" color=#000000 bg=none \"あ\"",
               "text 87 56 font=\"@筆順\"/62 fallback=\"@ＭＳ 明朝\" color=#000000 bg=none \"い\"",
               "text 149 56 font=\"@ＭＳ 明朝\"/62 color=#c0c0c0 bg=none \"あ\"",
               "text 211 56 font=\"@ＭＳ 明朝\"/62 color=#c0c0c0 bg=none \"い\""};
    QTest::newRow("horizontal")
        << u"ＭＳ 明朝"_s << 1 << false
        << QByteArrayList{
               "text 25 56 font=\"筆順\"/62 fallback=\"ＭＳ 明朝\" color=#000000 bg=none \"あ\"",
               "text 87 56 font=\"筆順\"/62 fallback=\"ＭＳ 明朝\" color=#000000 bg=none \"い\"",
               "text 149 56 font=\"ＭＳ 明朝\"/62 color=#c0c0c0 bg=none \"あ\"",
               "text 211 56 font=\"ＭＳ 明朝\"/62 color=#c0c0c0 bg=none \"い\""};
    // With outline and fade on, only the traces change: outline=1, and the two trace cells run
    // from c0c0c0 straight to f0f0f0.
    QTest::newRow("on a textbook-face sheet, outlined and fading traces")
        << u"@教科書体"_s << 0 << true
        << QByteArrayList{
               "text 25 56 font=\"@筆順\"/62 fallback=\"@教科書体\" color=#000000 bg=none \"あ\"",
               "text 87 56 font=\"@筆順\"/62 fallback=\"@教科書体\" color=#000000 bg=none \"い\"",
               "text 149 56 font=\"@教科書体\"/62 color=#c0c0c0 outline=1 bg=none \"あ\"",
               "text 211 56 font=\"@教科書体\"/62 color=#f0f0f0 outline=1 bg=none \"い\""};
}

void TestPracticePatterns::strokeOrder()
{
    QFETCH(QString, face);
    QFETCH(int, direction);
    QFETCH(bool, outlineAndFade);
    QFETCH(QByteArrayList, firstRow);
    SheetSettings settings;
    settings.UseFont = Cp932::encode(face);
    settings.DocDirection = direction;
    settings.StrokeOrder = 1;
    settings.TraceStyle = outlineAndFade ? 1 : 0;
    settings.TraceFade = outlineAndFade ? 1 : 0;
    const QList<CellLine> lines{CellLine(Cp932::encode(u"あい"_s), CellLine::Marks::AsText)};
    RandomGenerator random(1);
    PageEngine engine(random);
    RecordingSurface surface;
    engine.MakePrint(surface, 320, 441, settings, lines, PageState());
    const QByteArrayList calls = surface.takeLines();
    // Default pattern at the default four cells: two models and then two traces, the last four
    // calls of the page.
    QCOMPARE(calls.mid(calls.size() - 4), firstRow);
    // The header before them is in the sheet's face, and so is the next page's.
    QVERIFY(calls[2].startsWith("text 14 36 font=\"" + face.toUtf8() + "\"/10 color="));
    QCOMPARE(surface.state().fontFace, settings.UseFont);
    QVERIFY(surface.state().fallbackFace.isEmpty());
}

void TestPracticePatterns::charactersCp932Lacks_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("vertical") << 0;
    QTest::newRow("horizontal") << 1;
}

// A character CP932 lacks takes its cell like any other: in the sheet's face when it
// has it, else in the face that does, named in the trace; "？" when no face has it.
void TestPracticePatterns::charactersCp932Lacks()
{
    QFETCH(int, direction);
    SheetSettings settings;
    settings.MakingPattern = 4;
    settings.FrameNum = frameNum(8);
    settings.DocDirection = direction;
    settings.UseFont = direction == 0 ? Cp932::encode(u"@ＭＳ 明朝") : Cp932::encode(u"ＭＳ 明朝");
    // Three lines, 鷗外, 𠮷野家 and 😀か, read from UTF-8 so that characters CP932 lacks reach the sheet.
    const TextDocument document =
        TextDocument::fromBytes(u"鷗外\n𠮷野家\n😀か"_s.toUtf8(), TextEncoding::Utf8);
    FakeFaces faces;
    RandomGenerator random(1);
    // FakeFaces goes in as the second member of the braced pair, so the sheet's face lookups for
    // these characters are answered by it.
    Worksheet sheet(settings, document.pageLines(), random, {nullptr, &faces});
    RecordingSurface surface;
    sheet.drawPage(surface, QSize(320, 441), 0);
    // The recorded calls are mapped back to rows and cells through the grid geometry for this
    // direction, this cell count and the preview scale.
    const PageTrace page{surface.takeLines(), SelectGridGeometry(0, direction, settings.FrameNum,
                                                                 DrawScale::ForPage(320, 441))};
    // 😀 still takes its cell, drawn as ？ because FakeFaces names no face for it.
    QCOMPARE(page.cells(), (QStringList{u"1:1:鷗:m"_s, u"1:2:外:m"_s, u"2:1:𠮷:m"_s, u"2:2:野:m"_s,
                                        u"2:3:家:m"_s, u"3:1:？:m"_s, u"3:2:か:m"_s}));
    const QByteArray names = direction == 0 ? R"( fallback="@Names" )" : R"( fallback="Names" )";
    for (const QByteArray &call : page.lines) {
        // Only the 𠮷 call names the Names fallback: 鷗 is drawn in the sheet's face, and the other
        // characters need no fallback.
        QCOMPARE(call.contains(names), call.endsWith(u"\"𠮷\""_s.toUtf8()));
    }
}

QTEST_GUILESS_MAIN(TestPracticePatterns)
#include "tst_practicepatterns.moc"
