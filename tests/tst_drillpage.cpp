#include "characters.h"
#include "drillpage.h"
#include "drillsource.h"
#include "hekiraerror.h"
#include "recordingsurface.h"
#include "worksheet.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Strokes as straight lines across the box, one a row: what a drill draws of them
// is the test's, not their shapes.
DrillEntry::Stroke straight(qreal y)
{
    return {{{10, y}, {40, y}, {70, y}, {99, y}}, {10, y}};
}

// 木 and 学 with made-up strokes, readings and words; the kana あ with a word in kana
// and no readings. The strokes lie one under the other, spread over the box.
class FakeDrill : public DrillSource {
public:
    std::optional<DrillEntry> entry(char32_t character) override
    {
        asked << character;
        DrillEntry entry;
        entry.character = QString::fromUcs4(&character, 1);
        const qint32 strokes = character == U'い'   ? 2
                               : character == U'木' ? 4
                               : character == U'学' ? 8
                               : character == U'音' ? 9
                               : character == U'鬱' ? 29
                                                    : 3;
        for (qint32 s = 0; s < strokes; ++s) {
            entry.strokes << straight(10 + 89.0 * s / strokes);
        }
        entry.strokeCount = strokes;
        if (character == U'木') {
            entry.onReadings = QStringList{u"ボク"_s, u"モク"_s};
            entry.kunReadings = QStringList{u"き"_s, u"こ"_s};
            entry.laterReadings = QStringList{u"コ"_s};
            entry.words = {{{u"大"_s, u"たい"_s}, {u"木"_s, u"ぼく"_s}}};
            entry.meanings = QStringList{u"tree"_s, u"wood"_s};
        }
        if (character == U'あ') {
            entry.words = {{{u"あさ"_s, QString()}}};
        }
        if (character == U'犬') {
            return std::nullopt;
        }
        return entry;
    }

    QList<char32_t> asked;
};

LineList lines(const QStringList &text)
{
    LineList list;
    for (const QString &line : text) {
        list.add(Cp932::encode(line));
    }
    return list;
}

SheetSettings drill(int direction)
{
    SheetSettings settings;
    settings.SheetKind = 1;
    settings.DocDirection = direction;
    settings.UseFont = Cp932::encode(direction == 0 ? u"@ＭＳ 明朝" : u"ＭＳ 明朝");
    return settings;
}

QByteArrayList recorded(Worksheet &sheet, qint32 page)
{
    RecordingSurface surface;
    sheet.drawPage(surface, QSize(320, 441), page);
    return surface.takeLines();
}

QByteArrayList withPrefix(const QByteArrayList &calls, const QByteArray &prefix)
{
    QByteArrayList found;
    for (const QByteArray &call : calls) {
        if (call.startsWith(prefix)) {
            found << call;
        }
    }
    return found;
}

} // namespace

class TestDrillPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void charactersOnceInOrder();
    void band_data();
    void band();
    void laterReadingsInBrackets();
    void meanings();
    void drillTest();
    void panelForEveryStroke_data();
    void panelForEveryStroke();
    void numberBesideItsStroke_data();
    void numberBesideItsStroke();
    void numberTurnsWithTheCharacter_data();
    void numberTurnsWithTheCharacter();
    void bandsFollowThePaper_data();
    void bandsFollowThePaper();
    void kanaWordWithoutRuby();
    void noSourceNoDrill();
};

// The kanji and kana of the text, each once, in the order they first appear; a
// character the source has nothing of is left out, punctuation and Latin too.
void TestDrillPage::charactersOnceInOrder()
{
    FakeDrill source;
    RandomGenerator random(1);
    Worksheet sheet(drill(1), lines({u"木、あa木"_s, u"犬学々"_s, u"ア"_s}), random,
                    {nullptr, nullptr, &source});
    QCOMPARE(source.asked, (QList<char32_t>{U'木', U'あ', U'犬', U'学', U'ア'}));
    QCOMPARE(sheet.pageCount(), 1);
    QByteArrayList models;
    for (const QByteArray &call : recorded(sheet, 0)) {
        if (call.startsWith("text 14 ") && call.contains("/40 ")) {
            models << call; // the model: at the band's left, 40 high
        }
    }
    QCOMPARE(models.size(), 4); // 木 あ 学 ア
    QVERIFY(models[3].endsWith("\"ア\""));

    Worksheet five(drill(1), lines({u"一二三四五"_s}), random, {nullptr, nullptr, &source});
    QCOMPARE(five.pageCount(), 2);
    QVERIFY(recorded(five, 1).last().endsWith("\"２／２\""));
}

void TestDrillPage::band_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("vertical") << 0;
    QTest::newRow("horizontal") << 1;
}

// The first band at the preview's scale: the model's cell, the readings flowed into
// their box, a panel a stroke with the strokes so far, the newest dark and numbered,
// the words with their ruby, two cells to trace and two to write.
void TestDrillPage::band()
{
    QFETCH(int, direction);
    FakeDrill source;
    RandomGenerator random(1);
    Worksheet sheet(drill(direction), lines({u"木"_s}), random, {nullptr, nullptr, &source});
    const QByteArrayList calls = recorded(sheet, 0);
    const QByteArray face = direction == 0 ? "\"@教科書体\"" : "\"教科書体\"";

    QVERIFY(calls.contains("rect 14 52 54 92 pen=#000000/2/solid brush=none"));
    QVERIFY(calls.contains("text 14 52 font=" + face + "/40 color=#000000 bg=none \"木\""));
    // 音 ボク、モク then 訓 き、こ then ４画, 7 units a character, 8 to a line.
    const QByteArrayList info{
        "text 58 52 font=" + face + "/7 color=#000000 bg=none \"音\"",
        "text 65 52 font=" + face + "/7 color=#000000 bg=none \"　\"",
        "text 72 52 font=" + face + "/7 color=#000000 bg=none \"ボ\"",
        "text 58 59 font=" + face + "/7 color=#000000 bg=none \"訓\"",
        "text 58 66 font=" + face + "/7 color=#000000 bg=none \"４\"",
        "text 65 66 font=" + face + "/7 color=#000000 bg=none \"画\"",
    };
    for (const QByteArray &call : info) {
        QVERIFY2(calls.contains(call), call.constData());
    }

    // Four strokes: four panels of 36 with 2 between, from x 118; panel k holds k + 1
    // curves.
    const QByteArrayList curves = withPrefix(calls, "curve ");
    QCOMPARE(curves.size(), 1 + 2 + 3 + 4);
    for (qint32 k = 0; k < 4; ++k) {
        const QByteArray box = "rect " + QByteArray::number(118 + 38 * k) + " 52 " +
                               QByteArray::number(154 + 38 * k) + " 88 pen=#909090/1/solid";
        QVERIFY2(std::ranges::any_of(calls, [&](const QByteArray &c) { return c.startsWith(box); }),
                 box.constData());
    }
    QVERIFY(curves[0].startsWith("curve 2.0 color=#000000 "));
    QVERIFY(curves[1].startsWith("curve 2.0 color=#c0c0c0 "));
    QVERIFY(curves[2].startsWith("curve 2.0 color=#000000 "));
    // The first stroke, y 10 across the box: upright it runs along x, turned along y.
    const QByteArray firstStroke = direction == 0 ? "curve 2.0 color=#000000 121.3,84.7 121.3,74.8 "
                                                    "121.3,64.9 121.3,55.3"
                                                  : "curve 2.0 color=#000000 121.3,55.3 131.2,55.3 "
                                                    "141.1,55.3 150.7,55.3";
    QCOMPARE(curves[0], firstStroke);
    // The numbers on white, a fifth of the panel: the last panel's "４".
    const QByteArrayList numbers = withPrefix(calls, "text ");
    QVERIFY(std::ranges::any_of(numbers, [&](const QByteArray &c) {
        return c.contains("font=" + face + "/7 color=#000000 bg=#ffffff \"４\"");
    }));

    // 大 and 木 under たい and ぼく, the drilled 木 dark, the other grey.
    QVERIFY(calls.contains("text 14 105 font=" + face + "/12 color=#606060 bg=none \"大\""));
    QVERIFY(calls.contains("text 26 105 font=" + face + "/12 color=#000000 bg=none \"木\""));
    QVERIFY(calls.contains("text 26 98 font=" + face + "/6 color=#606060 ruby bg=none \"ぼ\""));

    // Two trace cells with the character, then two empty, 35 each from x 166.
    for (qint32 i = 0; i < 4; ++i) {
        const QByteArray cell = "rect " + QByteArray::number(166 + 35 * i) + " 98 " +
                                QByteArray::number(201 + 35 * i) + " 133 pen=#000000/2/solid";
        QVERIFY2(
            std::ranges::any_of(calls, [&](const QByteArray &c) { return c.startsWith(cell); }),
            cell.constData());
    }
    QVERIFY(calls.contains("text 166 98 font=" + face + "/35 color=#c0c0c0 bg=none \"木\""));
    QVERIFY(calls.contains("text 201 98 font=" + face + "/35 color=#c0c0c0 bg=none \"木\""));
    QCOMPARE(withPrefix(calls, "text 236 98 ").size(), 0);
    QVERIFY(calls.last().endsWith("\"１／１\""));
}

void TestDrillPage::laterReadingsInBrackets()
{
    FakeDrill source;
    RandomGenerator random(1);
    SheetSettings settings = drill(1);
    const auto later = [&] {
        Worksheet sheet(settings, lines({u"木"_s}), random, {nullptr, nullptr, &source});
        return withPrefix(recorded(sheet, 0), "text 58 66 ");
    };
    QVERIFY(later().first().endsWith("\"４\""));
    settings.DrillReadings = 1;
    QVERIFY(later().first().endsWith("color=#c0c0c0 bg=none \"（\""));
}

// English under the words, in the sheet's face, only when asked for.
void TestDrillPage::meanings()
{
    FakeDrill source;
    RandomGenerator random(1);
    SheetSettings settings = drill(0);
    const auto meanings = [&] {
        Worksheet sheet(settings, lines({u"木"_s}), random, {nullptr, nullptr, &source});
        return withPrefix(recorded(sheet, 0), "text 14 122 ");
    };
    QCOMPARE(meanings(), QByteArrayList());
    settings.Meanings = 1;
    QCOMPARE(meanings(), QByteArrayList{"text 14 122 font=\"@ＭＳ 明朝\"/6 color=#606060 bg=none "
                                        "\"tree; wood\""});
}

// A drill's test is a row sheet of its words, numbered, the kanji under their
// readings left for the learner.
void TestDrillPage::drillTest()
{
    FakeDrill source;
    RandomGenerator random(1);
    SheetSettings settings = drill(1);
    settings.MakingPattern = 4; // 視写１
    settings.ReadingTest = 1;
    Worksheet sheet(settings, lines({u"木"_s}), random, {nullptr, nullptr, &source});
    QCOMPARE(sheet.pageCount(), 1);
    QStringList drawn;
    for (const QByteArray &call : recorded(sheet, 0)) {
        if (call.startsWith("text ") && call.split(' ')[2].toInt() > 40) {
            drawn << QString::fromUtf8(call.sliced(call.lastIndexOf(" \"") + 2).chopped(1));
        }
    }
    QCOMPARE(drawn, (QStringList{u"１"_s, u"　"_s, u"た"_s, u"い"_s, u"ぼ"_s, u"く"_s}));
    // A kana's words ask nothing: left out beside a kanji, and a drill of kana alone has
    // no test.
    Worksheet mixed(settings, lines({u"あ木"_s}), random, {nullptr, nullptr, &source});
    QCOMPARE(mixed.lineCount(), 1);
    try {
        Worksheet kana(settings, lines({u"あ"_s}), random, {nullptr, nullptr, &source});
        QFAIL("a test of kana alone");
    } catch (const HekiraError &error) {
        QCOMPARE(error.message(),
                 u"テストにする漢字の語がありません。かなのドリルはテストにできません。"_s);
    }
}

void TestDrillPage::panelForEveryStroke_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("panels");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("numberHeight");
    QTest::addColumn<QByteArray>("lastBox"); // where the last panel stands

    // The largest even size up to 36 at which every stroke has a panel in the box: a
    // kana of 2 strokes in one row of 36, 学 in one row of 20; from 9 strokes the 18
    // of every kanji, 鬱 in three rows of 12 (13 a row), none lost. The numbers a fifth
    // of a panel, never under 4. The panels stand where they do in both directions:
    // the page is drawn portrait and turned.
    for (const auto &[direction, name] : {std::pair{0, "vertical"}, std::pair{1, "horizontal"}}) {
        QTest::addRow("い %s", name)
            << direction << u"い"_s << 2 << 36 << 7 << QByteArray("rect 156 52 192 88 ");
        QTest::addRow("学 %s", name)
            << direction << u"学"_s << 8 << 20 << 4 << QByteArray("rect 272 52 292 72 ");
        QTest::addRow("音 %s", name)
            << direction << u"音"_s << 9 << 18 << 4 << QByteArray("rect 278 52 296 70 ");
        QTest::addRow("鬱 %s", name)
            << direction << u"鬱"_s << 29 << 12 << 4 << QByteArray("rect 146 80 158 92 ");
    }
}

void TestDrillPage::panelForEveryStroke()
{
    QFETCH(int, direction);
    QFETCH(QString, character);
    QFETCH(int, panels);
    QFETCH(int, size);
    QFETCH(int, numberHeight);
    QFETCH(QByteArray, lastBox);
    FakeDrill source;
    RandomGenerator random(1);
    Worksheet sheet(drill(direction), lines({character}), random, {nullptr, nullptr, &source});
    QByteArrayList boxes;
    QList<qint32> heights;
    for (const QByteArray &call : recorded(sheet, 0)) {
        if (call.startsWith("rect ") && call.contains("pen=#909090")) {
            boxes << call;
            const QByteArrayList corners = call.split(' ');
            QCOMPARE(corners[3].toInt() - corners[1].toInt(), size);
            QCOMPARE(corners[4].toInt() - corners[2].toInt(), size);
        }
        if (call.startsWith("text ") && call.contains(" bg=#ffffff ") &&
            call.contains("教科書体")) {
            heights << call.mid(call.indexOf("\"/") + 2).split(' ').first().toInt();
        }
    }
    QCOMPARE(boxes.size(), panels);
    QVERIFY2(boxes.last().startsWith(lastBox), boxes.last().constData());
    QCOMPARE(heights, QList<qint32>(panels, numberHeight));
}

// Each stroke's number stands beside the stroke, inside its panel, its white keeping
// half a pen's width clear of the stroke and of its start: where a straight stroke
// starts at the panel's left, below it for the first strokes, above for the last.
void TestDrillPage::numberBesideItsStroke_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("character");
    for (const auto &[direction, name] : {std::pair{0, "vertical"}, std::pair{1, "horizontal"}}) {
        for (const char *character : {"い", "木", "音"}) {
            QTest::addRow("%s %s", character, name) << direction << QString::fromUtf8(character);
        }
    }
    // Not in vertical writing, where "１０" stands two digits tall across strokes that
    // lie a third of a unit apart in a panel of 12.
    QTest::newRow("鬱 horizontal") << 1 << u"鬱"_s;
}

void TestDrillPage::numberBesideItsStroke()
{
    QFETCH(int, direction);
    QFETCH(QString, character);
    FakeDrill source;
    RandomGenerator random(1);
    Worksheet sheet(drill(direction), lines({character}), random, {nullptr, nullptr, &source});
    // Ten times the preview's scale, so that whole pixels hardly round.
    RecordingSurface surface;
    sheet.drawPage(surface, QSize(3200, 4410), 0);
    const auto point = [](const QByteArray &text) {
        const QByteArrayList xy = text.split(',');
        return QPointF(xy[0].toDouble(), xy[1].toDouble());
    };
    const auto distance = [](const QRectF &box, QPointF p) {
        return std::hypot(qMax(0.0, qMax(box.left() - p.x(), p.x() - box.right())),
                          qMax(0.0, qMax(box.top() - p.y(), p.y() - box.bottom())));
    };
    QRectF panel;
    QList<QPointF> stroke; // along the panel's dark stroke
    qreal pen = 0;
    qint32 numbers = 0;
    for (const QByteArray &call : surface.takeLines()) {
        const QByteArrayList fields = call.split(' ');
        if (call.startsWith("rect ") && call.contains("pen=#909090")) {
            panel = QRectF(QPointF(fields[1].toInt(), fields[2].toInt()),
                           QPointF(fields[3].toInt(), fields[4].toInt()));
        } else if (call.startsWith("curve ") && call.contains("color=#000000")) {
            pen = fields[1].toDouble();
            const QPointF from = point(fields[3]);
            const QPointF to = point(fields.last());
            stroke.clear();
            for (qint32 i = 0; i <= 50; ++i) {
                stroke << from + (to - from) * i / 50;
            }
        } else if (call.startsWith("text ") && call.contains(" bg=#ffffff ") &&
                   call.contains("教科書体")) {
            const qreal height = call.mid(call.indexOf("\"/") + 2).split(' ').first().toInt();
            const QString digits =
                QString::fromUtf8(call.sliced(call.lastIndexOf(" \"") + 2).chopped(1));
            const QRectF box(fields[1].toInt(), fields[2].toInt(), height * digits.size(), height);
            QVERIFY2(panel.contains(box), call.constData());
            // Half a pen's width, less a pixel for rounding.
            QVERIFY2(distance(box, stroke.first()) >= pen / 2 - 1, call.constData());
            for (const QPointF &p : stroke) {
                QVERIFY2(distance(box, p) >= pen / 2 - 1, call.constData());
            }
            ++numbers;
        }
    }
    QCOMPARE(numbers, qint32(source.entry(character.toUcs4().first())->strokes.size()));
}

// A character's panels read alike in both directions: in vertical writing the page
// is turned a quarter clockwise to be read, and a number stands where it stands in
// horizontal writing, by the character as it is seen.
void TestDrillPage::numberTurnsWithTheCharacter_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("い") << u"い"_s;
    QTest::newRow("木") << u"木"_s;
    QTest::newRow("音") << u"音"_s;
}

void TestDrillPage::numberTurnsWithTheCharacter()
{
    QFETCH(QString, character);
    // Each number from its panel's top-left corner.
    struct Number {
        QPoint at;
        qint32 height;
        qint32 panel;
    };
    const auto numbers = [&](int direction) {
        FakeDrill source;
        RandomGenerator random(1);
        Worksheet sheet(drill(direction), lines({character}), random, {nullptr, nullptr, &source});
        RecordingSurface surface;
        sheet.drawPage(surface, QSize(3200, 4410), 0);
        QList<Number> placed;
        QRect panel;
        for (const QByteArray &call : surface.takeLines()) {
            const QByteArrayList fields = call.split(' ');
            if (call.startsWith("rect ") && call.contains("pen=#909090")) {
                panel = QRect(QPoint(fields[1].toInt(), fields[2].toInt()),
                              QPoint(fields[3].toInt(), fields[4].toInt()));
            } else if (call.startsWith("text ") && call.contains(" bg=#ffffff ") &&
                       call.contains("教科書体")) {
                const qint32 height = call.mid(call.indexOf("\"/") + 2).split(' ').first().toInt();
                placed.append({QPoint(fields[1].toInt(), fields[2].toInt()) - panel.topLeft(),
                               height, panel.width()});
            }
        }
        return placed;
    };
    const QList<Number> vertical = numbers(0);
    const QList<Number> horizontal = numbers(1);
    QCOMPARE(vertical.size(), horizontal.size());
    for (qsizetype k = 0; k < vertical.size(); ++k) {
        // Upright (x, y) is drawn at (y, size - x) on the page, so the number's
        // top-left corner comes from its bottom-left; a pixel for rounding.
        const Number &upright = horizontal[k];
        const QPoint turned(upright.at.y(), upright.panel - upright.at.x() - upright.height);
        QVERIFY2((vertical[k].at - turned).manhattanLength() <= 2,
                 QByteArray::number(k).constData());
    }
}

void TestDrillPage::bandsFollowThePaper_data()
{
    QTest::addColumn<int>("paperWidth"); // millimetres
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("cells");     // to trace and to write, a band
    QTest::addColumn<int>("modelSize"); // at the preview's scale
    QTest::addColumn<int>("lastRule");  // the rule under the page's last band

    // A band about as high on paper as on A4: A4's four on smaller paper, more on
    // larger, each smaller on the page by as much, with the width it gains in cells.
    QTest::newRow("A4") << 210 << 4 << 4 << 40 << 417;
    QTest::newRow("B5") << 182 << 4 << 4 << 40 << 417;
    QTest::newRow("Letter") << 216 << 4 << 4 << 40 << 417;
    QTest::newRow("B4") << 257 << 5 << 6 << 32 << 418;
    QTest::newRow("A3") << 297 << 6 << 8 << 27 << 418;
}

void TestDrillPage::bandsFollowThePaper()
{
    QFETCH(int, paperWidth);
    QFETCH(int, bands);
    QFETCH(int, cells);
    QFETCH(int, modelSize);
    QFETCH(int, lastRule);
    FakeDrill source;
    RandomGenerator random(1);
    SheetSettings settings = drill(1);
    settings.PaperWidth = paperWidth;
    const QString thirteen = u"一二三四五六七八九十百千万"_s;
    Worksheet sheet(settings, lines({thirteen}), random, {nullptr, nullptr, &source});
    QCOMPARE(sheet.pageCount(), (13 + bands - 1) / bands);
    const QByteArrayList calls = recorded(sheet, 0);
    const QByteArrayList rules = withPrefix(calls, "line 14 ");
    QByteArrayList bandRules;
    for (const QByteArray &rule : rules) {
        if (rule.contains("pen=#909090")) {
            bandRules << rule;
        }
    }
    QCOMPARE(bandRules.size(), bands);
    QCOMPARE(bandRules.last().split(' ')[2].toInt(), lastRule);
    // The models, one a band at its left, each in a cell of its size.
    const QByteArray model = "/" + QByteArray::number(modelSize) + " color=#000000 bg=none";
    QByteArrayList models;
    for (const QByteArray &call : withPrefix(calls, "text 14 ")) {
        if (call.contains(model)) {
            models << call;
        }
    }
    QCOMPARE(models.size(), bands);
    // The model's cell, then the practice cells, all with the outline of a cell.
    const QByteArrayList outlined = withPrefix(calls, "rect ");
    const qsizetype cellCount = std::ranges::count_if(
        outlined, [](const QByteArray &c) { return c.contains("pen=#000000/2/solid"); });
    QCOMPARE(cellCount, bands * (1 + cells));
    QVERIFY(calls.last().endsWith(
        u"\"１／%1\""_s.arg(Characters::fullWidthText(QString::number(sheet.pageCount())))
            .toUtf8()));
}

// A kana's word is drawn as the kanji's words are, the kana dark, without ruby.
void TestDrillPage::kanaWordWithoutRuby()
{
    FakeDrill source;
    RandomGenerator random(1);
    Worksheet sheet(drill(1), lines({u"あ"_s}), random, {nullptr, nullptr, &source});
    const QByteArrayList calls = recorded(sheet, 0);
    QVERIFY(calls.contains("text 14 105 font=\"教科書体\"/12 color=#000000 bg=none \"あ\""));
    QVERIFY(calls.contains("text 26 105 font=\"教科書体\"/12 color=#606060 bg=none \"さ\""));
    QVERIFY(!std::ranges::any_of(calls, [](const QByteArray &c) { return c.contains(" ruby "); }));
}

void TestDrillPage::noSourceNoDrill()
{
    RandomGenerator random(1);
    QVERIFY_THROWS_EXCEPTION(HekiraError, Worksheet(drill(0), lines({u"木"_s}), random));
}

QTEST_GUILESS_MAIN(TestDrillPage)
#include "tst_drillpage.moc"
