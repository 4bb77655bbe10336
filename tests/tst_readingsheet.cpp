/*
 * Checks how reading marks of the form ｜base《reading》 are parsed into cells and how a Worksheet
 * draws them as furigana. Each line is encoded to CP932 and given to a Worksheet, whose page is
 * drawn onto a RecordingSurface at 320 x 441. The tests then sort the recorded text calls by
 * position: a top between 40 and 76 is a reading box, and 76 or more is the first row of cells. A
 * FakeReadingSource gives fixed readings and counts its calls, which shows when and how often a
 * page looks its lines up.
 */
#include "characters.h"
#include "fakereadingsource.h"
#include "pagetrace.h"
#include "recordingsurface.h"
#include "worksheet.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "text" as its cells hold it: the reading marks as "first+cells:reading", then the
// text shown.
QString parsed(const QString &line)
{
    // The line is encoded to CP932 first, as the sheet holds it; with Marks::AsReadings the marks
    // come out as readings and are taken out of the text.
    const CellLine cells(Cp932::encode(line), CellLine::Marks::AsReadings);
    QStringList out;
    for (const CellLine::Reading &r : cells.readings()) {
        // firstCell and cells count cells, not characters or bytes: in "あの｜山《やま》" the base 山 is
        // cell 2 and spans 1, giving "2+1:やま".
        out << u"%1+%2:%3"_s.arg(r.firstCell).arg(r.cells).arg(r.reading);
    }
    // The text comes last, so a line with no readings gives only its text, and an empty reading
    // leaves "0+1:" followed by the joining space.
    out << cells.text();
    return out.join(u' ');
}

// The text calls of a trace that draw above the first row: its readings.
QByteArrayList readingCalls(const QByteArrayList &lines, qint32 firstRowTop)
{
    QByteArrayList found;
    for (const QByteArray &line : lines) {
        // Only the leading fields are read, so spaces inside the quoted text do not matter: field
        // 0 is the call's kind, 1 its x and 2 its y.
        const QList<QByteArray> fields = line.split(' ');
        // A reading box lies between y 40 and the first row's top; text whose top is at 40 or
        // above is not counted.
        if (fields[0] == "text" && fields[2].toInt() < firstRowTop && fields[2].toInt() > 40) {
            found << line;
        }
    }
    return found;
}

QByteArrayList recorded(Worksheet &sheet, qint32 page)
{
    RecordingSurface surface;
    // The pixel numbers in these tests hold for a page of 320 x 441, the size
    // dictionaryReadingsBesideTheirKanji also passes to DrawScale::ForPage.
    sheet.drawPage(surface, QSize(320, 441), page);
    return surface.takeLines();
}

LineList lineList(const QStringList &text)
{
    LineList lines;
    for (const QString &line : text) {
        // Each line is added as CP932 bytes, the form the sheet's lines take.
        lines.add(Cp932::encode(line));
    }
    return lines;
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data fills the table its namesake reads
// row by row with QFETCH.
class TestReadingSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseMarks_data();
    void parseMarks();
    void readingsInTheBoxes_data();
    void readingsInTheBoxes();
    void dictionaryReadingsBesideTheirKanji_data();
    void dictionaryReadingsBesideTheirKanji();
    void pagesReadTheirOwnLines();
    void readingsOffDrawsTheMarks();
    void readingTestLeavesKanjiCellsEmpty();
    void answersFollowTheQuestions();
    void tests_data();
    void tests();
};

void TestReadingSheet::parseMarks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no marks") << u"がっこう"_s << u"がっこう"_s;
    // Two marks side by side: 学 is cell 0 and 校 cell 1, each one cell wide, and へ follows
    // unmarked.
    QTest::newRow("two marks") << u"｜学《がっ》｜校《こう》へ"_s << u"0+1:がっ 1+1:こう 学校へ"_s;
    QTest::newRow("base of two") << u"｜東京《とうきょう》タワー"_s
                                 << u"0+2:とうきょう 東京タワー"_s;
    QTest::newRow("after kana") << u"あの｜山《やま》"_s << u"2+1:やま あの山"_s;
    // A mark that never closes is no mark: the line stays as written, bar and bracket included.
    QTest::newRow("unclosed") << u"｜山《やま"_s << u"｜山《やま"_s;
    // Without a base between ｜ and 《 nothing is parsed either.
    QTest::newRow("no base") << u"｜《やま》"_s << u"｜《やま》"_s;
    // An empty reading still removes its marks and yields a reading entry with no kana.
    QTest::newRow("empty reading: none wanted") << u"｜山《》です"_s << u"0+1: 山です"_s;
    // Without a bar the base is the run of kanji just before 《: in "あの日本《にほん》" that is 日本, cells 2
    // and 3.
    QTest::newRow("kanji run before 《") << u"あの日本《にほん》"_s << u"2+2:にほん あの日本"_s;
    QTest::newRow("bar without reading") << u"｜山です"_s << u"｜山です"_s;
    // Only the bar nearest the base opens the mark; the first ｜ stays as text in cell 0, so 山 is
    // cell 1 and the base 川 is cell 2.
    QTest::newRow("nearest bar") << u"｜山｜川《かわ》"_s << u"2+1:かわ ｜山川"_s;
    // A bar inside the reading spoils the mark, and the line is kept whole.
    QTest::newRow("reading holding a bar") << u"｜山《や｜ま》"_s << u"｜山《や｜ま》"_s;
    // A half-width character is a cell like any other.
    QTest::newRow("after one ASCII byte") << u"A｜山《やま》"_s << u"1+1:やま A山"_s;
    // Each half-width letter is a base of one cell.
    QTest::newRow("half-width bases in a row") << u"｜A《え》｜B《び》"_s << u"0+1:え 1+1:び AB"_s;
    QTest::newRow("half-width katakana base")
        << u"｜ｶﾞｯｺｳ《がっこう》"_s << u"0+4:がっこう ｶﾞｯｺｳ"_s;
}

void TestReadingSheet::parseMarks()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(parsed(line), expected);
}

void TestReadingSheet::readingsInTheBoxes_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArrayList>("expected");

    // Four cells of 62 from x 25, the first row at 76 below a box 20 deep: a
    // reading is 16 high, centred in its cells' boxes, at y 76 - 20 + 2.
    QTest::newRow("視写１ horizontal, one cell each")
        << 4 << 1 << u"｜学《がっ》｜校《こう》へ"_s
        << QByteArrayList{
               R"(text 40 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "が")",
               R"(text 56 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "っ")",
               R"(text 102 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "こ")",
               R"(text 118 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "う")",
           };
    // A vertical sheet takes the '@' face, yet its readings still run along x: 東京 covers cells 0
    // and 1, x 25 to 149 with centre 87, and five kana of 16 are 80 wide, so the first starts at
    // 87 - 40 = 47.
    QTest::newRow("視写１ vertical, over two cells")
        << 4 << 0 << u"｜東京《とうきょう》"_s
        << QByteArrayList{
               R"(text 47 58 font="@ＭＳ 明朝"/16 color=#000000 ruby bg=none "と")",
               R"(text 63 58 font="@ＭＳ 明朝"/16 color=#000000 ruby bg=none "う")",
               R"(text 79 58 font="@ＭＳ 明朝"/16 color=#000000 ruby bg=none "き")",
               R"(text 95 58 font="@ＭＳ 明朝"/16 color=#000000 ruby bg=none "ょ")",
               R"(text 111 58 font="@ＭＳ 明朝"/16 color=#000000 ruby bg=none "う")",
           };
    // Five kana in one cell of 62: 12 each, smaller, still inside 25..87.
    QTest::newRow("squeezed")
        << 4 << 1 << u"｜承《うけたまわ》る"_s
        << QByteArrayList{
               R"(text 26 60 font="ＭＳ 明朝"/12 color=#000000 ruby bg=none "う")",
               R"(text 38 60 font="ＭＳ 明朝"/12 color=#000000 ruby bg=none "け")",
               R"(text 50 60 font="ＭＳ 明朝"/12 color=#000000 ruby bg=none "た")",
               R"(text 62 60 font="ＭＳ 明朝"/12 color=#000000 ruby bg=none "ま")",
               R"(text 74 60 font="ＭＳ 明朝"/12 color=#000000 ruby bg=none "わ")",
           };
    // 練習１: models in cells 1-2, traces in 3-4, each reading in its own colour.
    QTest::newRow("練習１ model and trace")
        << 0 << 1 << u"｜学《がく》｜校《こう》"_s
        << QByteArrayList{
               R"(text 40 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "が")",
               R"(text 56 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "く")",
               R"(text 102 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "こ")",
               R"(text 118 58 font="ＭＳ 明朝"/16 color=#000000 ruby bg=none "う")",
               R"(text 164 58 font="ＭＳ 明朝"/16 color=#c0c0c0 ruby bg=none "が")",
               R"(text 180 58 font="ＭＳ 明朝"/16 color=#c0c0c0 ruby bg=none "く")",
               R"(text 226 58 font="ＭＳ 明朝"/16 color=#c0c0c0 ruby bg=none "こ")",
               R"(text 242 58 font="ＭＳ 明朝"/16 color=#c0c0c0 ruby bg=none "う")",
           };
}

void TestReadingSheet::readingsInTheBoxes()
{
    QFETCH(int, pattern);
    QFETCH(int, direction);
    QFETCH(QString, line);
    QFETCH(QByteArrayList, expected);
    SheetSettings settings;
    settings.MakingPattern = pattern;
    settings.DocDirection = direction;
    // Direction 0 is drawn vertically and so takes the '@' face; 1 takes the upright one.
    settings.UseFont = Cp932::encode(direction == 0 ? u"@ＭＳ 明朝" : u"ＭＳ 明朝");
    // Readings = 1 asks for furigana.
    settings.Readings = 1;
    // A fixed seed keeps the sheet the same from run to run.
    RandomGenerator random(1);
    Worksheet sheet(settings, lineList({line}), 0, random);
    // The test never sets FuriganaFrame; with readings on, the sheet's own settings have it at 1.
    QCOMPARE(sheet.settings().FuriganaFrame, 1);
    const QByteArrayList calls = recorded(sheet, 0);
    // 76 is the top of the first row for these settings.
    QCOMPARE(readingCalls(calls, 76), expected);
    // Ruby forms are for the readings alone: the characters after them are as ever.
    for (const QByteArray &call : calls) {
        // Every call in ruby form must be one of the expected readings: the characters in the
        // cells, and anything else on the page, are drawn without it.
        QVERIFY2(expected.contains(call) || !call.contains(" ruby "), call.constData());
    }
}

void TestReadingSheet::dictionaryReadingsBesideTheirKanji_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("readings"); // in drawing order

    // Each case runs once vertical and once horizontal.
    for (const int direction : {0, 1}) {
        const QByteArray name = direction == 0 ? "vertical: " : "horizontal: ";
        QTest::newRow(name + "okurigana, jukujikun")
            << direction << u"今日は大きな木を見た。"_s << u"きょうおおきみ"_s;
        // 学校 is read from its two kanji, 学 as がっ and 校 as こう, and 花火 as one word.
        QTest::newRow(name + "split, small tsu, rendaku")
            << direction << u"学校で花火をした。"_s << u"がっこうはなび"_s;
        // A marked reading wins over the dictionary, which reads 東京 as ひがしきょう; ten kana over two
        // cells must be squeezed, and AB and の get no reading.
        QTest::newRow(name + "a long reading squeezed, kana and ASCII")
            << direction << u"ABの｜東京《とうきょうとうきょう》タワー"_s
            << u"とうきょうとうきょう"_s;
    }
}

void TestReadingSheet::dictionaryReadingsBesideTheirKanji()
{
    QFETCH(int, direction);
    QFETCH(QString, line);
    QFETCH(QString, readings);
    SheetSettings settings;
    settings.MakingPattern = 4;
    settings.FrameNum = 6; // 10 cells
    settings.DocDirection = direction;
    settings.UseFont = Cp932::encode(direction == 0 ? u"@ＭＳ 明朝" : u"ＭＳ 明朝");
    settings.Readings = 1;
    RandomGenerator random(1);
    FakeReadingSource dictionary({{u"今日"_s, u"きょう"_s},
                                  {u"大"_s, u"おお"_s},
                                  {u"木"_s, u"き"_s},
                                  {u"見"_s, u"み"_s},
                                  {u"学"_s, u"がっ"_s},
                                  {u"校"_s, u"こう"_s},
                                  {u"花火"_s, u"はなび"_s},
                                  {u"東京"_s, u"ひがしきょう"_s}});
    // The dictionary goes in as the first of the two reading sources; the second is null here.
    Worksheet sheet(settings, lineList({line}), 0, random, {&dictionary, nullptr});
    const DrawScale scale = DrawScale::ForPage(320, 441);
    // The grid geometry for these settings gives the first row's top, the cell size and the depth
    // of the reading boxes, so the checks below follow the layout rather than fixed pixels.
    const GridGeometry g = SelectGridGeometry(1, direction, 6, scale);
    const qint32 rowTop = scale.Scaled(g.GridTop);
    // Cells start at x 25 scaled to the page, so an offset from there divided by the cell size
    // gives the cell index from 0.
    const auto cellOf = [&](qint32 x) { return (x - scale.Scaled(25)) / g.CellSize; };
    // Every reading is drawn in the box of a kanji's cell, and only there.
    QSet<qint32> kanjiCells;
    QString drawn;
    for (const QByteArray &call : recorded(sheet, 0)) {
        const QList<QByteArray> fields = call.split(' ');
        const qint32 x = fields[1].toInt();
        const qint32 y = fields[2].toInt();
        // Only text from the top of the reading boxes to the bottom of the first row is looked at.
        if (fields[0] != "text" || y < rowTop - g.FuriganaWidth || y >= rowTop + g.CellSize) {
            continue;
        }
        // The character drawn is the quoted last field, from after ` "` up to the closing quote.
        const QString text = QString::fromUtf8(call.sliced(call.lastIndexOf(" \"") + 2).chopped(1));
        // A call at or below the row's top is a cell, and a kanji in it marks that cell; the
        // reading check below looks the cells up at once, so it needs each cell drawn before the
        // readings over it.
        if (y >= rowTop) {
            if (Characters::isKanji(Characters::codePoint(text, 0))) {
                kanjiCells.insert(cellOf(x));
            }
            continue;
        }
        // The glyph height is the number after the last '/' of the font field.
        const qint32 height = fields[3].sliced(fields[3].lastIndexOf('/') + 1).toInt();
        // A reading must fit the box's depth and end above the row.
        QVERIFY2(height <= g.FuriganaWidth && y + height <= rowTop, call.constData());
        // Both the first and the last pixel of the kana, x and x + height - 1, must lie over kanji
        // cells, so no reading spills onto a kana or an empty cell.
        QVERIFY2(kanjiCells.contains(cellOf(x)) && kanjiCells.contains(cellOf(x + height - 1)),
                 call.constData());
        drawn += text;
    }
    QCOMPARE(drawn, readings);
    // Read once, when the page first drew it.
    recorded(sheet, 0);
    QCOMPARE(dictionary.calls, 1);
}

// A page asks the reading source for the lines it draws, each once: a window showing
// one page of a long text reads no more.
void TestReadingSheet::pagesReadTheirOwnLines()
{
    SheetSettings settings;
    settings.MakingPattern = 4;
    settings.Readings = 1;
    const qint32 perPage = Worksheet::linesPerPageFor(settings);
    RandomGenerator random(1);
    FakeReadingSource dictionary({{u"学校"_s, u"がっこう"_s}});
    // Three pages of the same line; the dictionary knows only 学校.
    Worksheet sheet(settings, lineList(QStringList(3 * perPage, u"学校へ"_s)), random,
                    {&dictionary, nullptr});
    // Building the sheet looks nothing up.
    QCOMPARE(dictionary.calls, 0);
    recorded(sheet, 1);
    // Drawing page 1 looks up exactly its own lines, one call each.
    QCOMPARE(dictionary.calls, perPage);
    recorded(sheet, 1);
    // A second drawing reuses them.
    QCOMPARE(dictionary.calls, perPage);
    recorded(sheet, 0);
    // Page 0 then adds its own lines and no more.
    QCOMPARE(dictionary.calls, 2 * perPage);
}

void TestReadingSheet::readingsOffDrawsTheMarks()
{
    SheetSettings settings;
    settings.MakingPattern = 4;
    // With Readings left off the marks are ordinary characters: the row's four cells take ｜, 学, 《
    // and が, and nothing more of the line is among the cells listed.
    const PageTrace page = PageTrace::draw(settings, {u"｜学《がっ》"_s});
    QCOMPARE(page.cells(),
             (QStringList{u"1:1:｜:m"_s, u"1:2:学:m"_s, u"1:3:《:m"_s, u"1:4:が:m"_s}));
}

void TestReadingSheet::readingTestLeavesKanjiCellsEmpty()
{
    SheetSettings settings;
    settings.MakingPattern = 4;
    settings.DocDirection = 1;
    settings.UseFont = Cp932::encode(u"ＭＳ 明朝");
    // ReadingTest 1 hides the kanji and keeps the readings, as in the first rows of tests().
    settings.ReadingTest = 1;
    RandomGenerator random(1);
    Worksheet sheet(settings, lineList({u"｜学《がっ》｜校《こう》へ"_s}), 0, random);
    const QByteArrayList calls = recorded(sheet, 0);
    // The four kana of がっ and こう are still drawn over their cells.
    QCOMPARE(readingCalls(calls, 76).size(), 4);
    QByteArrayList cellCalls;
    for (const QByteArray &call : calls) {
        // Cell text is every text call whose top is at y 76 or lower on the page.
        if (call.startsWith("text ") && call.split(' ')[2].toInt() >= 76) {
            cellCalls << call;
        }
    }
    // Only へ remains, in the third cell at x 25 + 2 * 62 = 149, drawn at the cell's size of 62;
    // the cells of 学 and 校 stay empty.
    QCOMPARE(cellCalls,
             QByteArrayList{R"(text 149 76 font="ＭＳ 明朝"/62 color=#000000 bg=none "へ")"});
}

void TestReadingSheet::answersFollowTheQuestions()
{
    SheetSettings settings;
    settings.MakingPattern = 4;
    settings.FrameNum = 6; // 10 cells: 9 lines a page with furigana boxes
    settings.RndLine = 1;
    settings.ReadingTest = 1;
    settings.Answers = 1;
    QStringList text;
    for (int i = 0; i < 10; ++i) {
        text << u"｜山《やま》%1"_s.arg(QChar(u'あ' + i));
    }
    RandomGenerator random(7);
    Worksheet sheet(settings, lineList(text), Worksheet::linesPerPageFor(settings), random);
    QCOMPARE(sheet.linesPerPage(), 9);
    QCOMPARE(sheet.pageCount(), 4);
    QCOMPARE(sheet.pageTop(3), 9);
    const QByteArrayList question = recorded(sheet, 0);
    // Page 2 is the answer to page 0.
    const QByteArrayList answer = recorded(sheet, 2);
    // The answer page draws what the question left out, and nothing else differs.
    QByteArrayList added;
    for (const QByteArray &call : answer) {
        if (!question.contains(call)) {
            added << call;
        }
    }
    // Ten new calls: "こたえ" first, then one red 山 for each of the nine lines.
    QCOMPARE(added.size(), 10);
    QVERIFY(added[0].contains(" color=#ff0000 ") && added[0].endsWith("\"こたえ\""));
    for (const QByteArray &call : added.sliced(1)) {
        QVERIFY2(call.contains(" color=#ff0000 ") && call.endsWith("\"山\""), call.constData());
    }
    // Everything else of the question is on its answer page, but the 山 its readings
    // stood over, now in red.
    for (const QByteArray &call : question) {
        QVERIFY2(answer.contains(call), call.constData());
    }
    // The same answer again, after the next question page has drawn.
    recorded(sheet, 1);
    // Drawing another page in between leaves the answer page unchanged.
    QCOMPARE(recorded(sheet, 2), answer);

    settings.Answers = 0;
    // Without answer pages the same ten lines take only the two question pages.
    QCOMPARE(Worksheet(settings, lineList(text), 9, random).pageCount(), 2);
}

void TestReadingSheet::tests_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("cells");    // "text:colour" of the cells, in order
    QTest::addColumn<QStringList>("readings"); // the same of the furigana boxes

    // 川 has no reading here: a writing test leaves it empty all the same.
    const QStringList kanji{u"山:000000"_s, u"と:000000"_s, u"川:000000"_s};
    const QStringList readings{u"や:000000"_s, u"ま:000000"_s};
    // A writing test: only と is in the cells, and the readings stay black.
    QTest::newRow("writing: no kanji shown")
        << 1 << false << QStringList{u"と:000000"_s} << readings;
    // Its answer page adds 山 and 川 in red, 川 too although it has no reading.
    QTest::newRow("writing answers: the kanji in red")
        << 1 << true << QStringList{u"山:ff0000"_s, u"と:000000"_s, u"川:ff0000"_s} << readings;
    // A reading test shows every kanji and no readings.
    QTest::newRow("reading: no reading shown") << 2 << false << kanji << QStringList{};
    // Its answer page shows the readings in red.
    QTest::newRow("reading answers: the readings in red")
        << 2 << true << kanji << QStringList{u"や:ff0000"_s, u"ま:ff0000"_s};
}

// A writing test leaves out every kanji and shows the readings; a reading test shows
// the kanji and leaves out the readings; each answer page draws what its question
// left out in the answer colour and says "こたえ".
void TestReadingSheet::tests()
{
    QFETCH(int, test);
    QFETCH(bool, answers);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, readings);
    SheetSettings settings;
    settings.MakingPattern = 4;
    settings.DocDirection = 1;
    settings.UseFont = Cp932::encode(u"ＭＳ 明朝");
    settings.ReadingTest = test;
    settings.Answers = 1;
    RandomGenerator random(1);
    Worksheet sheet(settings, lineList({u"｜山《やま》と川"_s}), 0, random);
    // One line fills one question page, and with Answers on an answer page follows.
    QCOMPARE(sheet.pageCount(), 2);
    QStringList drawnCells;
    QStringList drawnReadings;
    bool marked = false;
    // Page 1 is that answer page.
    for (const QByteArray &call : recorded(sheet, answers ? 1 : 0)) {
        const QList<QByteArray> fields = call.split(' ');
        if (fields[0] != "text") {
            continue;
        }
        const QString text = QString::fromUtf8(call.sliced(call.lastIndexOf(" \"") + 2).chopped(1));
        // The colour is the six hex digits after "color=#".
        const QString color = QString::fromLatin1(call.mid(call.indexOf("color=#") + 7, 6));
        // "こたえ" anywhere on the page marks it as an answer; as neither list holds it, it must be
        // drawn at y 40 or above.
        marked = marked || text == u"こたえ"_s;
        const qint32 y = fields[2].toInt();
        // From y 76 down is the first row of cells; between 40 and 76 are the reading boxes.
        if (y >= 76) {
            drawnCells << text + u':' + color;
        } else if (y > 40) {
            drawnReadings << text + u':' + color;
        }
    }
    QCOMPARE(drawnCells, cells);
    QCOMPARE(drawnReadings, readings);
    QCOMPARE(marked, answers);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication.
QTEST_GUILESS_MAIN(TestReadingSheet)
#include "tst_readingsheet.moc"
