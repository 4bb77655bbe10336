#include "cellline.h"
#include "cp932.h"
#include "textdocument.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The cells as drawn, "|" between them, then the readings as "first+cells:reading".
QString described(const CellLine &line)
{
    QStringList drawn;
    for (qint32 i = 0; i < line.cellCount(); ++i) {
        drawn << line.drawn(i).toString();
    }
    QStringList out{drawn.join(u'|')};
    for (const CellLine::Reading &r : line.readings()) {
        out << u"%1+%2:%3"_s.arg(r.firstCell).arg(r.cells).arg(r.reading);
    }
    return out.join(u' ');
}

// The cells tile the bytes and hold the text, each its character, in order.
void verifyTiling(const CellLine &line)
{
    QByteArray bytes;
    QString text;
    for (qint32 i = 0; i < line.cellCount(); ++i) {
        const CellLine::Cell &cell = line.cell(i);
        // Each cell starts where the one before it ended, so the cells cover the bytes with no gap
        // or overlap.
        QCOMPARE(cell.byteStart, bytes.size());
        bytes += line.bytes().sliced(cell.byteStart, cell.byteLength);
        text += line.character(i);
        // cellAt maps a cell's text offset back to that same cell.
        QCOMPARE(line.cellAt(cell.textStart), i);
    }
    QCOMPARE(bytes, line.bytes());
    QCOMPARE(text, line.text());
}

} // namespace

class TestCellLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cells_data();
    void cells();
    void standIns();
    void addReadings();
};

void TestCellLine::cells_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QString>("expected");

    const auto sjis = [](const QString &text) { return Cp932::encode(text); };
    QTest::newRow("full-width") << sjis(u"あい。」"_s) << false << u"あ|い|。|」"_s;
    QTest::newRow("half-width digit, space, Latin") << sjis(u"3 a~"_s) << false << u"３|　|ａ|～"_s;
    QTest::newRow("half-width katakana, voiced marks joined")
        << sjis(u"ｶﾞｯｺｳﾍﾟﾝ｡"_s) << false << u"ガ|ッ|コ|ウ|ペ|ン|。"_s;
    QTest::newRow("a voiced mark alone") << sjis(u"ﾞaﾟ"_s) << false << u"゛|ａ|゜"_s;
    // The lead byte 0x82, with no trail byte left, still gets a cell, drawn as U+FFFD.
    QTest::newRow("a byte that forms no character")
        << QByteArray("\x82\xA0\x82") << false << u"あ|\uFFFD"_s;
    QTest::newRow("the blank line's byte") << QByteArray("\r") << false << u"\r"_s;
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("marks as text") << sjis(u"｜山《やま》"_s) << false << u"｜|山|《|や|ま|》"_s;
    // With marks read as readings, ｜ and 《…》 take no cells. 東京 fills cells 0 and 1 under one
    // reading over 2 cells, ａ is cell 2 and 川 is cell 3.
    QTest::newRow("marks as readings") << sjis(u"｜東京《とうきょう》a川《かわ》"_s) << true
                                       << u"東|京|ａ|川 0+2:とうきょう 3+1:かわ"_s;
    QTest::newRow("a teacher's no reading") << sjis(u"山《》です"_s) << true << u"山|で|す 0+1:"_s;
    // ｶﾞ joins into one cell, so the base after the digit is cell 1 and spans one cell.
    QTest::newRow("a half-width base") << sjis(u"1｜ｶﾞ《が》"_s) << true << u"１|ガ 1+1:が"_s;
    QTest::newRow("an unclosed mark is text") << sjis(u"山《や"_s) << true << u"山|《|や"_s;
}

void TestCellLine::cells()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, marks);
    QFETCH(QString, expected);
    const CellLine line(bytes, marks ? CellLine::Marks::AsReadings : CellLine::Marks::AsText);
    QCOMPARE(described(line), expected);
    verifyTiling(line);
}

// Characters CP932 lacks reach the cells as themselves, a combining mark with its kana.
void TestCellLine::standIns()
{
    const TextDocument document =
        TextDocument::fromBytes(u"𠮷か\u309A😀｜鷗《おう》"_s.toUtf8(), TextEncoding::Utf8);
    const LineList pages = document.pageLines();
    const CellLine line(pages.line(0), CellLine::Marks::AsReadings, pages.standIns());
    QCOMPARE(described(line), u"𠮷|か\u309A|😀|鷗 3+1:おう"_s);
    verifyTiling(line);
    // The second half of the surrogate pair, at text offset 1, still maps to cell 0.
    QCOMPARE(line.cellAt(1), 0); // the low surrogate of 𠮷
}

void TestCellLine::addReadings()
{
    CellLine line(Cp932::encode(u"今日は｜山《やま》と川"_s), CellLine::Marks::AsReadings);
    line.addReadings({{0, 2, u"きょう"_s},
                      {3, 1, u"さん"_s}, // the teacher's mark wins
                      {5, 1, u"かわ"_s},
                      {4, 2, u"とかわ"_s}, // overlaps one just taken
                      {6, 1, u"そと"_s},   // past the end
                      {-1, 1, u"まえ"_s}});
    // Of the six readings, three stay. (3,1) loses to the marked 山, (4,2) overlaps the 5 kept just
    // before it, and (6,1) and (-1,1) fall outside cells 0 to 5.
    QCOMPARE(described(line), u"今|日|は|山|と|川 0+2:きょう 3+1:やま 5+1:かわ"_s);
}

QTEST_GUILESS_MAIN(TestCellLine)
#include "tst_cellline.moc"
