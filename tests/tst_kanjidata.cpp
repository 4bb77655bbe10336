/*
 * Tests the kanji data behind the drill, starting with how SvgPath reads SVG path data into cubic
 * subpaths. KanjiVgReader pairs a character's SVG strokes with JSON start points, and the
 * StrokeOrder data is checked against the drill's stroke counts. DrillKanji's readings and words
 * are checked against the readings tables and EDICT, and the ExampleWords and KanaWords choice
 * rules are run on small hand-made entry lists. The JoyoTable and EdictReader parsers are tested
 * with their error messages, and SchoolReadingSource over a FakeReadingSource. Failures are
 * HekiraError exceptions matched by part of their message; tests that need stroke data skip when
 * StrokeOrder::available() is false.
 */
#include "drillkana.h"
#include "drillkanji.h"
#include "edictreader.h"
#include "examplewords.h"
#include "fakereadingsource.h"
#include "gradekanji.h"
#include "hekiraerror.h"
#include "joyotable.h"
#include "kana.h"
#include "kanawords.h"
#include "kanjidrillsource.h"
#include "kanjivgreader.h"
#include "schoolreadingsource.h"
#include "strokeorder.h"
#include "svgpath.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Subpaths = QList<SvgPath::Subpath>;

// The kana KanjiVG draws: ぁ..ゖ and ァ..ヺ.
constexpr char32_t FirstHiragana = U'ぁ';
constexpr char32_t LastHiragana = U'ゖ';
// Both ranges are inclusive: U+3041..U+3096 is 86 hiragana and U+30A1..U+30FA is 90 katakana, the
// 86 + 90 checked in strokesOfEveryCharacter.
constexpr char32_t FirstKatakana = U'ァ';
constexpr char32_t LastKatakana = U'ヺ';

QString character(char32_t c)
{
    // One code point as a QString; above U+FFFF, as for 😀, it becomes a surrogate pair.
    return QString::fromUcs4(&c, 1);
}

// Every grade kanji, the grade of each from KANJIDIC2 (not from the drill's own tables).
QHash<char32_t, int> gradeKanji()
{
    // Keyed by code point from QChar::unicode(), so a kanji given under two grades would appear
    // once, with the later grade. strokesOfEveryCharacter checks that the total is 1026.
    QHash<char32_t, int> grades;
    for (int grade = 1; grade <= 6; ++grade) {
        for (const QChar kanji : GradeKanji::kanji(grade)) {
            grades.insert(kanji.unicode(), grade);
        }
    }
    return grades;
}

QList<char32_t> kana()
{
    QList<char32_t> list;
    for (char32_t c = FirstHiragana; c <= LastHiragana; ++c) {
        list << c;
    }
    for (char32_t c = FirstKatakana; c <= LastKatakana; ++c) {
        list << c;
    }
    return list;
}

// The readings table's lines, split by hand rather than by the build's reader.
QHash<QString, QStringList> tableRows(const QString &name)
{
    // HEKIRA_READINGS_DATA is a string literal joined with "/" at compile time. A file that cannot
    // be opened stops the whole run through qFatal.
    QFile file(QStringLiteral(HEKIRA_READINGS_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot open %s", qPrintable(file.fileName()));
    }
    QHash<QString, QStringList> rows;
    // Empty parts are skipped so a final newline adds no row. sliced(1) drops the header, and each
    // row is keyed by its first field, a later duplicate replacing the earlier one.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.sliced(1)) {
        const QStringList fields = line.split(u'\t');
        rows.insert(fields[0], fields);
    }
    return rows;
}

QStringList readings(const QString &field)
{
    // Readings in the tables are separated by the ideographic comma 、; an empty field gives an
    // empty list.
    return field.split(u'、', Qt::SkipEmptyParts);
}

EdictReader::Entry entry(const QString &spelling, const QString &reading, bool common,
                         const QString &glosses = u"(n) word"_s)
{
    // A common entry gets "/(P)" appended to its glosses as well as the flag, so code reading
    // either marker sees the same answer. For example, entry(u"学", u"がく", true) has glosses "(n)
    // word/(P)".
    return {spelling, reading, common ? glosses + u"/(P)"_s : glosses, common};
}

QByteArray eucJp(const QString &text)
{
    QStringEncoder encoder("EUC-JP");
    return encoder.encode(text);
}

} // namespace

class TestKanjiData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void svgPath_data();
    void svgPath();
    void badSvgPath_data();
    void badSvgPath();
    void kanjiVg();
    void badKanjiVg_data();
    void badKanjiVg();
    void strokesOfEveryCharacter();
    void strokesOfOne();
    void noStrokes();
    void readingsAreThePrimaryOnes();
    void drillKanji_data();
    void drillKanji();
    void exampleWordsOfEveryKanji();
    void exampleWordRule_data();
    void exampleWordRule();
    void kanaWordsOfEveryKana();
    void kanaEntryHasItsWords();
    void kanaWordRule_data();
    void kanaWordRule();
    void badReadingsTable_data();
    void badReadingsTable();
    void edict();
    void badEdict_data();
    void badEdict();
    void aKanjiAloneReadsAsTaught_data();
    void aKanjiAloneReadsAsTaught();
};

void TestKanjiData::svgPath_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<Subpaths>("expected");

    // A straight segment as the parser returns it: controls at one third and two thirds. So
    // line({1, 1}, {4, 1}) gives (2, 1), (3, 1), (4, 1).
    const auto line = [](QPointF from, QPointF to) {
        return SvgPath::Cubic{from + (to - from) / 3, from + (to - from) * 2 / 3, to};
    };
    QTest::newRow("absolute cubic")
        << u"M1,2C3,4,5,6,7,8"_s << Subpaths{{{1, 2}, {{{3, 4}, {5, 6}, {7, 8}}}}};
    // Relative to the current point (1, 2): 1 1 → (2, 3), 2 2 → (3, 4), 3 3 → (4, 5).
    QTest::newRow("relative cubic, blanks")
        << u"M 1 2 c 1 1 2 2 3 3"_s << Subpaths{{{1, 2}, {{{2, 3}, {3, 4}, {4, 5}}}}};
    // The second triple is relative to the first one's end (1, 0), so it lands on (2, 0).
    QTest::newRow("implicit repeat, each relative to the last end")
        << u"M0,0c1,0,1,0,1,0 1,0,1,0,1,0"_s
        << Subpaths{{{0, 0}, {{{1, 0}, {1, 0}, {1, 0}}, {{2, 0}, {2, 0}, {2, 0}}}}};
    // "1.5-2.3" is two numbers; c -1 -1 from (1.5, -2.3) gives (0.5, -3.3).
    QTest::newRow("a minus ends a number")
        << u"M1.5-2.3c-1-1-2-2-3-3"_s
        << Subpaths{{{1.5, -2.3}, {{{0.5, -3.3}, {-0.5, -4.3}, {-1.5, -5.3}}}}};
    // ".5.5" reads as 0.5 and 0.5, since a second decimal point begins a new number.
    QTest::newRow("a second point ends a number")
        << u"M.5.5c.5.5.5.5.5.5"_s << Subpaths{{{0.5, 0.5}, {{{1, 1}, {1, 1}, {1, 1}}}}};
    // 1e1 is 10 and +2E-1 is 0.2; the L then goes to (-10, 0).
    QTest::newRow("exponent and plus")
        << u"M1e1,+2E-1L-1e+1,0"_s << Subpaths{{{10, 0.2}, {line({10, 0.2}, {-10, 0})}}};
    // S reflects the last control (2, 1) about the current point (2, 0), giving (2, -1).
    QTest::newRow("S reflects the C before")
        << u"M0,0C0,1,2,1,2,0S4,-1,4,0"_s
        << Subpaths{{{0, 0}, {{{0, 1}, {2, 1}, {2, 0}}, {{2, -1}, {4, -1}, {4, 0}}}}};
    // The second s reflects the first s's control (4, -1) about (4, 0) to give (4, 1). Its own
    // numbers are relative to (4, 0): 2,1 → (6, 1).
    QTest::newRow("s after s reflects it, relative")
        << u"M0,0c0,1,2,1,2,0s2,-1,2,0s2,1,2,0"_s
        << Subpaths{
               {{0, 0},
                {{{0, 1}, {2, 1}, {2, 0}}, {{2, -1}, {4, -1}, {4, 0}}, {{4, 1}, {6, 1}, {6, 0}}}}};
    // After a line there is no control to reflect, so the first control is the current point (2,
    // 0).
    QTest::newRow("S after a line starts at the current point")
        << u"M0,0L2,0S4,1,4,0"_s
        << Subpaths{{{0, 0}, {line({0, 0}, {2, 0}), {{2, 0}, {4, 1}, {4, 0}}}}};
    // H and V change one coordinate: (1, 1) → (4, 1) → (4, 7), then h-3 → (1, 7) and v-6 → (1, 1).
    QTest::newRow("lines H V as cubics on the line")
        << u"M1,1H4V7h-3v-6"_s
        << Subpaths{{{1, 1},
                     {line({1, 1}, {4, 1}), line({4, 1}, {4, 7}), line({4, 7}, {1, 7}),
                      line({1, 7}, {1, 1})}}};
    // Pairs after m are relative lines: (1, 1) + (2, 2) = (3, 3), then + (1, 0) = (4, 3).
    QTest::newRow("pairs after m are relative lines")
        << u"m1,1 2,2 1,0"_s << Subpaths{{{1, 1}, {line({1, 1}, {3, 3}), line({3, 3}, {4, 3})}}};
    // z adds a line back to the start; Z right after, already at the start, adds nothing.
    QTest::newRow("Z draws back to the start, once")
        << u"M0,0l3,0l0,3zZ"_s
        << Subpaths{{{0, 0}, {line({0, 0}, {3, 0}), line({3, 0}, {3, 3}), line({3, 3}, {0, 0})}}};
    QTest::newRow("two subpaths") << u"M0,0L1,1M5,5l1,0"_s
                                  << Subpaths{{{0, 0}, {line({0, 0}, {1, 1})}},
                                              {{5, 5}, {line({5, 5}, {6, 5})}}};
    // Relative steps add up: 54.5 − 0.83 = 53.67, and the second triple starts from (53, 89.5), so
    // 0,0.83 → (53, 90.33).
    QTest::newRow("KanjiVG's own form")
        << u"M54.5,88 c -0.83,0 -1.5,0.67 -1.5,1.5 0,0.83 0.67,1.5 1.5,1.5"_s
        << Subpaths{
               {{54.5, 88},
                {{{53.67, 88}, {53, 88.67}, {53, 89.5}}, {{53, 90.33}, {53.67, 91}, {54.5, 91}}}}};
}

void TestKanjiData::svgPath()
{
    QFETCH(QString, data);
    QFETCH(Subpaths, expected);
    const Subpaths parsed = SvgPath::parse(data);
    QCOMPARE(parsed.size(), expected.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed[i].start, expected[i].start);
        QCOMPARE(parsed[i].cubics.size(), expected[i].cubics.size());
        for (qsizetype j = 0; j < parsed[i].cubics.size(); ++j) {
            // QPointF compares fuzzily: sums of relative steps are not exact.
            QCOMPARE(parsed[i].cubics[j].control1, expected[i].cubics[j].control1);
            QCOMPARE(parsed[i].cubics[j].control2, expected[i].cubics[j].control2);
            QCOMPARE(parsed[i].cubics[j].end, expected[i].cubics[j].end);
        }
    }
}

// Character positions count from 1. "M1,2c1,2,3" has 10 characters, and the missing fourth number
// is reported at 11, one past the end. In "M.,1" the lone dot at position 2 is not a number.
void TestKanjiData::badSvgPath_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << u" "_s << u"パスが空です"_s;
    QTest::newRow("no moveto first") << u"L1,2"_s << u"1 文字目: パスが移動 (M) で始まりません"_s;
    QTest::newRow("unknown command") << u"M1,2Q3,4,5,6"_s << u"\"Q\" はパスの命令ではありません"_s;
    // Arcs are not read: A is reported as an unknown command.
    QTest::newRow("arc not read") << u"M1,2A1,1,0,0,1,3,4"_s
                                  << u"\"A\" はパスの命令ではありません"_s;
    QTest::newRow("number without command") << u"1,2"_s << u"\"1\" はパスの命令ではありません"_s;
    QTest::newRow("too few numbers") << u"M1,2c1,2,3"_s << u"11 文字目: 数がありません"_s;
    QTest::newRow("odd pair after moveto") << u"M1,2 3"_s << u"数がありません"_s;
    QTest::newRow("a lone point") << u"M.,1"_s << u"2 文字目: 数がありません"_s;
    QTest::newRow("exponent without digits") << u"M1e,2"_s << u"指数がありません"_s;
    // After z a number does not continue anything, so "3" is taken for a command.
    QTest::newRow("numbers after z") << u"M1,2z3,4"_s << u"\"3\" はパスの命令ではありません"_s;
    QTest::newRow("out of range") << u"M1e999,0"_s << u"数が読めません"_s;
}

void TestKanjiData::badSvgPath()
{
    QFETCH(QString, data);
    QFETCH(QString, message);
    // Reaching QFAIL means parse returned without throwing. The message only has to contain the
    // expected text, so a row may give just part of it.
    try {
        SvgPath::parse(data);
        QFAIL("parsed");
    } catch (const HekiraError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void TestKanjiData::kanjiVg()
{
    // Stroke ids are "kvg:" plus the lowercase hex code that baseName gives for 二, then "-s" and
    // the 1-based stroke number. The JSON lists each stroke's start point in the same order.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 109 109">
<path id="kvg:04e8c-s1" d="M30,30c10,0,20,0,40,0"/>
<path id="kvg:04e8c-s2" d="M20,70L90,70"/>
</svg>)";
    const QByteArray json = R"([{"id":"kvg:04e8c-s1","start":{"x":30,"y":30}},)"
                            R"({"id":"kvg:04e8c-s2","start":{"x":20.5,"y":70}}])";
    const KanjiVgReader::Character read = KanjiVgReader::read(U'二', svg, json);
    QCOMPARE(KanjiVgReader::baseName(U'二'), u"04e8c"_s);
    QCOMPARE(read.code, U'二');
    QCOMPARE(read.strokes.size(), 2);
    // c 10,0 20,0 40,0 is relative to (30, 30), so the stroke ends at (70, 30).
    QCOMPARE(read.strokes[0].path.cubics.first().end, QPointF(70, 30));
    // numberAt comes from the JSON start (20.5, 70), not from the path's own start (20, 70).
    QCOMPARE(read.strokes[1].numberAt, QPointF(20.5, 70));
}

// Each row breaks a rule that read enforces. Ids must follow the stroke order and belong to 二, and
// the SVG must hold strokes. SVG and JSON counts must match, each start needs both x and y, and
// each stroke must be one subpath with at least one segment.
void TestKanjiData::badKanjiVg_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    const QByteArray one = R"([{"start":{"x":1,"y":1}}])";
    const QByteArray two = R"([{"start":{"x":1,"y":1}},{"start":{"x":2,"y":2}}])";
    QTest::newRow("strokes out of order")
        << QByteArray(R"(<svg><path id="kvg:04e8c-s2" d="M1,1L2,2"/></svg>)") << one
        << u"KanjiVG の 二 (U+4e8c): 画 1 の id が \"kvg:04e8c-s2\" です"_s;
    QTest::newRow("another character's strokes")
        << QByteArray(R"(<svg><path id="kvg:04e00-s1" d="M1,1L2,2"/></svg>)") << one
        << u"画 1 の id"_s;
    QTest::newRow("no strokes") << QByteArray("<svg></svg>") << QByteArray("[]")
                                << u"画がありません"_s;
    QTest::newRow("start points missing")
        << QByteArray(R"(<svg><path id="kvg:04e8c-s1" d="M1,1L2,2"/></svg>)") << two
        << u"SVG の画は 1、JSON の始点は 2 です"_s;
    QTest::newRow("start point without y")
        << QByteArray(R"(<svg><path id="kvg:04e8c-s1" d="M1,1L2,2"/></svg>)")
        << QByteArray(R"([{"start":{"x":1}}])") << u"画 1 の始点がありません"_s;
    QTest::newRow("broken JSON") << QByteArray(
                                        R"(<svg><path id="kvg:04e8c-s1" d="M1,1L2,2"/></svg>)")
                                 << QByteArray("[{") << u"JSON が読めません"_s;
    // The path element is never closed, so the XML error is reported with its SVG line number.
    QTest::newRow("broken SVG") << QByteArray(R"(<svg><path id="kvg:04e8c-s1" d="M1,1L2,2"></svg>)")
                                << one << u"SVG の 1 行目"_s;
    // The path error is wrapped with the stroke number and its data. "M1,1L2" has 6 characters, so
    // the missing number is reported at 7.
    QTest::newRow("bad path data")
        << QByteArray(R"(<svg><path id="kvg:04e8c-s1" d="M1,1L2"/></svg>)") << one
        << u"画 1: SVG のパス \"M1,1L2\" の 7 文字目: 数がありません"_s;
    QTest::newRow("two pieces in one stroke")
        << QByteArray(R"(<svg><path id="kvg:04e8c-s1" d="M1,1L2,2M3,3L4,4"/></svg>)") << one
        << u"画 1 は一続きの線ではありません"_s;
    QTest::newRow("a stroke of no length")
        << QByteArray(R"(<svg><path id="kvg:04e8c-s1" d="M1,1"/></svg>)") << one
        << u"画 1 は一続きの線ではありません"_s;
}

void TestKanjiData::badKanjiVg()
{
    QFETCH(QByteArray, svg);
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    try {
        KanjiVgReader::read(U'二', svg, json);
        QFAIL("read");
    } catch (const HekiraError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

// KanjiVG's strokes against the Jōyō table's counts, for every grade kanji and kana.
void TestKanjiData::strokesOfEveryCharacter()
{
    // QSKIP marks the test skipped, not failed, when the build has no stroke data.
    if (!StrokeOrder::available()) {
        QSKIP("built without KanjiVG (HEKIRA_KANJIVG): no stroke data to check");
    }
    const QHash<char32_t, int> grades = gradeKanji();
    QCOMPARE(grades.size(), 1026);
    const QList<char32_t> kanaList = kana();
    QCOMPARE(kanaList.size(), 86 + 90);
    QStringList missing;
    QStringList disagree;
    QStringList broken;
    QList<char32_t> characters = grades.keys();
    characters += kanaList;
    for (const char32_t c : characters) {
        if (!StrokeOrder::has(c)) {
            missing << character(c);
            continue;
        }
        const QList<StrokeOrder::Stroke> strokes = StrokeOrder::strokes(c);
        const std::optional<DrillKanji> kanji = DrillKanji::find(c);
        // Counts are compared only where DrillKanji::find knows the character.
        if (kanji && strokes.size() != kanji->strokes) {
            disagree << u"%1 %2/%3"_s.arg(character(c)).arg(strokes.size()).arg(kanji->strokes);
        }
        // A box 10 units larger than StrokeOrder::BoxSize on every side.
        const QRectF box(-10, -10, StrokeOrder::BoxSize + 20, StrokeOrder::BoxSize + 20);
        for (const StrokeOrder::Stroke &stroke : strokes) {
            // Points chain cubics: a start point, then three per cubic, so 4, 7, 10, ... points. A
            // character is listed once for each stroke that is out of shape.
            if (stroke.points.size() < 4 || (stroke.points.size() - 1) % 3 != 0 ||
                !box.contains(stroke.numberAt) || !box.contains(stroke.points.first())) {
                broken << character(c);
            }
        }
        if (strokes.isEmpty()) {
            broken << character(c);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"no strokes for "_s + missing.join(u' ')));
    QVERIFY2(disagree.isEmpty(),
             qPrintable(u"KanjiVG/Jōyō stroke counts differ: "_s + disagree.join(u", "_s)));
    QVERIFY2(broken.isEmpty(), qPrintable(u"strokes out of shape: "_s + broken.join(u' ')));
}

void TestKanjiData::strokesOfOne()
{
    if (!StrokeOrder::available()) {
        QSKIP("built without KanjiVG (HEKIRA_KANJIVG): no stroke data to check");
    }
    // 学's first stroke in KanjiVG: M29.5,17.25c3.5,3,6.5,7.25,7.75,9.75
    const QList<StrokeOrder::Stroke> strokes = StrokeOrder::strokes(U'学');
    QCOMPARE(strokes.size(), 8);
    // The relative c adds to the start: (29.5 + 3.5, 17.25 + 3) = (33, 20.25), then (36, 24.5) and
    // (37.25, 27).
    const QList<QPointF> first{{29.5, 17.25}, {33, 20.25}, {36, 24.5}, {37.25, 27}};
    QCOMPARE(strokes.first().points, first);
    QCOMPARE(strokes.first().numberAt, QPointF(29.5, 17.25));
    QCOMPARE(strokes.last().numberAt, QPointF(15.75, 67.75));
}

void TestKanjiData::noStrokes()
{
    QVERIFY(!StrokeOrder::has(U'😀'));
    try {
        StrokeOrder::strokes(U'😀');
        QFAIL("strokes");
    } catch (const HekiraError &error) {
        // The message depends on whether the build has stroke data; either way the call must
        // throw.
        const QString message = StrokeOrder::available()
                                    ? u"「😀」(U+1F600) の筆順のデータがありません"_s
                                    : u"筆順のデータ (KanjiVG) なしで作られた"_s;
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

// The drill's readings are the primary ones of the ministry's table, and the later
// ones the rest of the Jōyō table's: no reading from anywhere else (KANJIDIC2's 明
// あきら, 太 ふとし) can appear.
void TestKanjiData::readingsAreThePrimaryOnes()
{
    // The headers that JoyoTable::read expects in badReadingsTable_data give the layout. A primary
    // row has 6 fields: kanji, grade, primary on, primary kun, junior high and high school. A Jōyō
    // row has 9, with on at 1, kun at 2 and strokes at 6.
    const QHash<QString, QStringList> primary = tableRows(u"primary_readings.tsv"_s);
    const QHash<QString, QStringList> joyo = tableRows(u"joyo_readings.tsv"_s);
    const QHash<char32_t, int> grades = gradeKanji();
    // The tables are keyed by kanji, so this compares counts of distinct kanji.
    QCOMPARE(DrillKanji::all().size(), joyo.size());
    QStringList wrong;
    for (auto it = grades.cbegin(); it != grades.cend(); ++it) {
        const QString kanji = character(it.key());
        const std::optional<DrillKanji> drill = DrillKanji::find(it.key());
        QVERIFY2(drill, qPrintable(kanji));
        // value() gives an empty list for a missing kanji, which then fails the size check.
        const QStringList &staged = primary.value(kanji);
        const QStringList &table = joyo.value(kanji);
        QVERIFY2(staged.size() == 6 && table.size() == 9, qPrintable(kanji));
        // The later readings are the table's readings minus those taught, in table order. 生's kun
        // い-きる、お-う with い-きる taught leaves お-う.
        const auto later = [](const QStringList &all, const QStringList &taught) {
            QStringList rest = all;
            rest.removeIf([&](const QString &reading) { return taught.contains(reading); });
            return rest;
        };
        if (drill->grade != it.value() || drill->strokes != table[6].toInt() ||
            drill->onReadings != readings(staged[2]) || drill->kunReadings != readings(staged[3]) ||
            drill->laterOnReadings != later(readings(table[1]), drill->onReadings) ||
            drill->laterKunReadings != later(readings(table[2]), drill->kunReadings)) {
            wrong << kanji;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(u"readings not the tables': "_s + wrong.join(u' ')));
}

void TestKanjiData::drillKanji_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<QString>("described");

    // "grade strokes | on | kun | later on | later kun | notes | words | meanings"
    QTest::newRow("kun with okurigana, later readings")
        << u"生"_s
        << u"1 5 | セイ ショウ | い-きる い-かす い-ける う-まれる う-む は-える は-やす なま | "
           u" | お-う き | 芝生 弥生 | 生/い+き/:いき 学/がく+生/せい:がくせい "
           u"生/う+まれ/:うまれ | life genuine"_s;
    // Bracketed readings such as （うわ） and （ショウ） pass through with their brackets.
    QTest::newRow("indented reading in brackets")
        << u"上"_s
        << u"1 3 | ジョウ | うえ （うわ） かみ あ-げる あ-がる のぼ-る | （ショウ） | "
           u"のぼ-せる のぼ-す | 上手 | 上/あ+げ/:あげ 上/あ+げる/:あげる "
           u"上/のぼ+る/:のぼる | above up"_s;
    // With no primary reading the on and kun fields stay empty, and ハン appears only among the
    // later readings.
    QTest::newRow("no primary reading, a note word")
        << u"阪"_s
        << u"4 7 |  |  | ハン |  | 大阪 | 大/おお+阪/さか:おおさか 京/けい+阪/はん:けいはん "
           u"阪/はん+神/しん:はんしん | heights slope"_s;
    // Only one word, 愛媛, comes from the note words. It is one piece for the whole spelling and has
    // no (P) mark, hence the *.
    QTest::newRow("too few words: the note word")
        << u"媛"_s
        << u"4 12 | エン |  |  |  | 愛媛 | 愛媛/えひめ:えひめ* | beautiful woman princess"_s;
    // A grade-7 kanji has no taught readings; its on reading ア is listed only as a later one.
    QTest::newRow("secondary school")
        << u"亜"_s
        << u"7 7 |  |  | ア |  |  | 亜/あ+鉛/えん:あえん 亜/あ+熱/ねっ+帯/たい:あねったい "
           u"東/とう+亜/あ:とうあ | Asia rank next"_s;
}

void TestKanjiData::drillKanji()
{
    QFETCH(QString, kanji);
    QFETCH(QString, described);
    // The key is the first code point of the row's kanji.
    const std::optional<DrillKanji> drill = DrillKanji::find(kanji.toUcs4().first());
    QVERIFY(drill);
    QStringList words;
    for (const DrillKanji::Word &word : drill->words) {
        QStringList pieces;
        for (const DrillKanji::Piece &piece : word.pieces) {
            pieces << piece.text + u'/' + piece.reading;
        }
        // Each word prints as piece/reading pairs joined by +, then : and the reading, with * for
        // a word not marked common.
        words << pieces.join(u'+') + u':' + word.reading + (word.common ? u""_s : u"*"_s);
    }
    const QStringList fields{u"%1 %2"_s.arg(drill->grade).arg(drill->strokes),
                             drill->onReadings.join(u' '),
                             drill->kunReadings.join(u' '),
                             drill->laterOnReadings.join(u' '),
                             drill->laterKunReadings.join(u' '),
                             drill->noteWords.join(u' '),
                             words.join(u' '),
                             drill->meanings.join(u' ')};
    QCOMPARE(fields.join(u" | "_s), described);
}

// Every example word holds its kanji, is a (P) word of EDICT with that reading (or one
// of the Jōyō table's note words), its other kanji are of the same or an earlier
// grade, by KANJIDIC2's grades, and its pieces for the ruby make up word and reading.
void TestKanjiData::exampleWordsOfEveryKanji()
{
    // spelled holds every spelling:reading pair; common holds only those whose glosses end with
    // the (P) marker.
    QSet<QString> common;
    QSet<QString> spelled;
    for (const EdictReader::Entry &entry : EdictReader::readFile(QStringLiteral(HEKIRA_EDICT))) {
        spelled.insert(entry.spelling + u':' + entry.reading);
        if (entry.glosses.endsWith(u"/(P)"_s)) {
            common.insert(entry.spelling + u':' + entry.reading);
        }
    }
    const QHash<char32_t, int> grades = gradeKanji();
    QStringList wrong;
    int withTwo = 0;
    for (auto it = grades.cbegin(); it != grades.cend(); ++it) {
        const std::optional<DrillKanji> drill = DrillKanji::find(it.key());
        QVERIFY(drill);
        // Counts kanji with two or more words, for the check at the end.
        withTwo += drill->words.size() >= 2 ? 1 : 0;
        if (drill->words.size() > 3) {
            wrong << character(it.key()) + u": more than three"_s;
        }
        for (const DrillKanji::Word &word : drill->words) {
            const QString key = word.spelling + u':' + word.reading;
            const QString where = character(it.key()) + u' ' + key;
            if (!word.spelling.contains(character(it.key()))) {
                wrong << where + u": without its kanji"_s;
            }
            // A common word must be a (P) entry. An uncommon one is allowed only if it is one of
            // the kanji's note words and EDICT lists it with that reading.
            if (word.common
                    ? !common.contains(key)
                    : !(drill->noteWords.contains(word.spelling) && spelled.contains(key))) {
                wrong << where + u": not (P) nor a note word in EDICT"_s;
            }
            QString pieces;
            QString pieceReadings;
            for (const DrillKanji::Piece &piece : word.pieces) {
                pieces += piece.text;
                pieceReadings += piece.reading.isEmpty() ? piece.text : piece.reading;
            }
            // A kana piece reads as it is written, in either script (カ国 かこく).
            if (pieces != word.spelling ||
                Kana::hiragana(pieceReadings) != Kana::hiragana(word.reading)) {
                wrong << where + u": pieces "_s + pieces + u' ' + pieceReadings;
            }
            for (const uint c : word.spelling.toUcs4()) {
                const bool kana = (c >= FirstHiragana && c <= LastHiragana) ||
                                  (c >= FirstKatakana && c <= LastKatakana) || c == U'ー' ||
                                  c == U'々';
                // Kana, ー and 々 are skipped. Any other character missing from the grade table gets
                // 99, so a common word with a non-grade kanji is reported as well.
                if (word.common && !kana && grades.value(c, 99) > it.value()) {
                    wrong << where + u": a kanji of a later grade"_s;
                }
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    // Two words at least for nearly every kanji; the few without are grade-4 place names
    // and kanji whose words need a later grade's kanji (貝殻).
    QVERIFY2(withTwo > 1000, qPrintable(QString::number(withTwo)));
}

void TestKanjiData::exampleWordRule_data()
{
    QTest::addColumn<QList<EdictReader::Entry>>("entries");
    QTest::addColumn<QStringList>("taught");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("words");

    // Neither 大学校 nor 学科 appears in the result. After 学校, the two-character 学生, 学力 and 入学 are
    // ordered by reading, がくせい < がくりょく < にゅうがく, and the three-word limit stops before 入学.
    const QList<EdictReader::Entry> many{
        entry(u"大学校"_s, u"だいがっこう"_s, true),
        entry(u"学校"_s, u"がっこう"_s, true),
        entry(u"学"_s, u"がく"_s, true),
        entry(u"学生"_s, u"がくせい"_s, true),
        entry(u"学力"_s, u"がくりょく"_s, true),
        entry(u"入学"_s, u"にゅうがく"_s, true),
        entry(u"学科"_s, u"がっか"_s, true),
    };
    // 学校 is in 大学校; the others in no other headword.
    QTest::newRow("held in other headwords, then shortest, then reading")
        << many << QStringList() << QStringList()
        << u"学校:がっこう 学生:がくせい 学力:がくりょく"_s;
    // 学生's sense is tagged (Buddh) and 学力 is an adverb, so neither is taken. The verb 学ぶ leads,
    // then 学一 and 学入, whose other kanji are grade 1, in reading order.
    QTest::newRow("everyday use, then a noun or verb, then its other kanji of a lower grade")
        << QList<EdictReader::Entry>{
               entry(u"学生"_s, u"がくあ"_s, true, u"(n) (Buddh) word"_s),
               entry(u"学力"_s, u"がくい"_s, true, u"(adv) word"_s),
               entry(u"学一"_s, u"がくう"_s, true),
               entry(u"学入"_s, u"がくえ"_s, true),
               entry(u"学ぶ"_s, u"まなぶ"_s, true, u"(v5b) word"_s),
           }
        << QStringList() << QStringList() << u"学ぶ:まなぶ 学一:がくう 学入:がくえ"_s;
    // Both 学一 and 学び一 read まなびいち; only 学び一, with more kana, is kept. 学生 is left out for its (vulg)
    // sense.
    QTest::newRow("a reading once, spelled with the most kana; no rude word")
        << QList<EdictReader::Entry>{
               entry(u"学一"_s, u"まなびいち"_s, true),
               entry(u"学び一"_s, u"まなびいち"_s, true),
               entry(u"学生"_s, u"がくせい"_s, true, u"(n) word/(2) (vulg) other"_s),
           }
        << QStringList() << QStringList() << u"学び一:まなびいち"_s;

    // Only 入学生力 survives. Among the others are an uncommon word, later-grade kanji (問, 所, 科), (uk)
    // and (iK) tags, full-width letters, and 中, which has no grade.
    QTest::newRow("kept out")
        << QList<EdictReader::Entry>{
               entry(u"学会"_s, u"がっかい"_s, false),
               entry(u"学問所"_s, u"がくもんじょ"_s, true),
               entry(u"五学"_s, u"ごがく"_s, true, u"(n) (1) (uk) word"_s),
               entry(u"六学"_s, u"ろくがく"_s, true, u"(iK) (n) word"_s),
               entry(u"学ＡＢ"_s, u"がくえーびー"_s, true),
               entry(u"学科"_s, u"がっか"_s, true),
               entry(u"学中"_s, u"がくちゅう"_s, true),
               entry(u"学校生力入"_s, u"がっこうせいりょくにゅう"_s, true),
               entry(u"入学生力"_s, u"にゅうがくせいりょく"_s, true),
           }
        << QStringList() << QStringList() << u"入学生力:にゅうがくせいりょく"_s;
    // All entries share one spelling. The uncommon いちがく is passed over, and ひとまなび, the first (P)
    // reading, is kept despite its (uk) second sense; いちまなび is dropped.
    QTest::newRow("a spelling once, its first (P) reading; later senses may be (uk)")
        << QList<EdictReader::Entry>{
               entry(u"一学"_s, u"いちがく"_s, false),
               entry(u"一学"_s, u"ひとまなび"_s, true, u"(n) (1) word/(2) (uk) other"_s),
               entry(u"一学"_s, u"いちまなび"_s, true),
           }
        << QStringList() << QStringList() << u"一学:ひとまなび"_s;
    // 学生 fills one place. The note word 学会 fills another with its (P) reading がっかい rather than
    // がくえ, marked * since it is not taken as a common word. 学外 has no entry.
    QTest::newRow("too few: note words, their reading (P) first")
        << QList<EdictReader::Entry>{
               entry(u"学生"_s, u"がくせい"_s, true),
               entry(u"学会"_s, u"がくえ"_s, false),
               entry(u"学会"_s, u"がっかい"_s, true, u"(n) (1) (uk) word"_s),
               entry(u"学者"_s, u"がくしゃ"_s, false),
           }
        << QStringList() << QStringList{u"学生"_s, u"学外"_s, u"学会"_s, u"学者"_s}
        << u"学生:がくせい 学会:がっかい*"_s;
    // The fixture's splitter splits these words; it leaves 学力 whole.
    QTest::newRow("the kanji read as taught first")
        << QList<EdictReader::Entry>{
               entry(u"学一"_s, u"あいち"_s, true),     entry(u"学力"_s, u"がくりょく"_s, true),
               entry(u"入学"_s, u"にゅうがく"_s, true), entry(u"学校"_s, u"がっこう"_s, true),
               entry(u"学び"_s, u"まなび"_s, true),     entry(u"五学"_s, u"ごがく"_s, true),
           }
        << QStringList{u"ガク"_s, u"まな-ぶ"_s} << QStringList()
        << u"学び:まなび 学校:がっこう 五学:ごがく"_s;
    // The fixture splits 五学 and 入学 がく, 学び まな.
    QTest::newRow("two of one reading at most while another is left")
        << QList<EdictReader::Entry>{
               entry(u"五学"_s, u"ごがく"_s, true),
               entry(u"入学"_s, u"にゅうがく"_s, true),
               entry(u"五入学"_s, u"ごにゅうがく"_s, true),
               entry(u"学び"_s, u"まなび"_s, true, u"(adv) word"_s),
           }
        << QStringList{u"ガク"_s, u"まな-ぶ"_s} << QStringList()
        << u"入学:にゅうがく 五学:ごがく 学び:まなび"_s;
    // 学び reads the taught kun まな-ぶ without its okurigana, まな, and comes first; 学一, whose 学 reads
    // あい, follows.
    QTest::newRow("then the kun without okurigana")
        << QList<EdictReader::Entry>{entry(u"学一"_s, u"あいち"_s, true),
                                     entry(u"学び"_s, u"まなび"_s, true)}
        << QStringList{u"ガク"_s, u"まな-ぶ"_s} << QStringList() << u"学び:まなび 学一:あいち"_s;
}

void TestKanjiData::exampleWordRule()
{
    QFETCH(QList<EdictReader::Entry>, entries);
    QFETCH(QStringList, taught);
    QFETCH(QStringList, notes);
    QFETCH(QString, words);
    const QHash<QString, QList<ExampleWords::Piece>> splits{
        {u"学一"_s, {{u"学"_s, u"あい"_s}, {u"一"_s, u"ち"_s}}},
        {u"入学"_s, {{u"入"_s, u"にゅう"_s}, {u"学"_s, u"がく"_s}}},
        {u"学校"_s, {{u"学"_s, u"がっ"_s}, {u"校"_s, u"こう"_s}}},
        {u"学び"_s, {{u"学"_s, u"まな"_s}, {u"び"_s, QString()}}},
        {u"五学"_s, {{u"五"_s, u"ご"_s}, {u"学"_s, u"がく"_s}}},
    };
    // Spellings missing from the fixture stay whole, as one piece carrying the whole reading.
    const auto split = [&](const QString &spelling, const QString &reading) {
        return splits.value(spelling, {{spelling, reading}});
    };
    // 学 1, 校 1, 生 1, 力 1, 入 1, 五 1, 六 1, 一 1, 活 2, 科 2, 会 2, 問 3, 所 3, 者 3; 中
    // unknown.
    QHash<char32_t, int> grades;
    // A U"..." array includes its terminating 0, which these loops insert as a key; it is removed
    // again below.
    for (const char32_t c : U"学校生力入五六一") {
        grades.insert(c, 1);
    }
    for (const char32_t c : U"活科会") {
        grades.insert(c, 2);
    }
    for (const char32_t c : U"問所者") {
        grades.insert(c, 3);
    }
    grades.remove(0);
    QStringList chosen;
    const ExampleWords examples(entries, grades, split);
    // words takes the kanji, its taught readings and its note words.
    for (const ExampleWords::Word &word : examples.words(U'学', taught, notes)) {
        chosen << word.spelling + u':' + word.reading + (word.common ? u""_s : u"*"_s);
    }
    QCOMPARE(chosen.join(u' '), words);
}

// Every kana's words are (P) words of EDICT written in kana, in its script, that
// begin with it: two or three where any fits, none for the kana no word begins with.
void TestKanjiData::kanaWordsOfEveryKana()
{
    // Holds readings, not spellings: a word counts if it is the reading of any common entry, so a
    // kanji headword's kana reading qualifies.
    QSet<QString> commonInKana;
    for (const EdictReader::Entry &entry : EdictReader::readFile(QStringLiteral(HEKIRA_EDICT))) {
        if (entry.common) {
            commonInKana.insert(entry.reading);
        }
    }
    QStringList wrong;
    int withTwo = 0;
    for (const char32_t k : kana()) {
        const QStringList words = DrillKana::words(k);
        const QString where = character(k) + u' ';
        withTwo += words.size() >= 2 ? 1 : 0;
        if (words.size() > 3) {
            wrong << where + u"more than three"_s;
        }
        // Every hiragana code point lies below every katakana one, so this comparison splits the
        // list.
        const bool hiragana = k <= LastHiragana;
        for (const QString &word : words) {
            if (!word.startsWith(character(k))) {
                wrong << where + word + u": does not begin with its kana"_s;
            }
            if (!commonInKana.contains(word)) {
                wrong << where + word + u": no (P) word of EDICT"_s;
            }
            for (const uint c : word.toUcs4()) {
                // ー is allowed in katakana words only.
                const bool inScript = hiragana
                                          ? c >= FirstHiragana && c <= LastHiragana
                                          : (c >= FirstKatakana && c <= LastKatakana) || c == U'ー';
                if (!inScript) {
                    wrong << where + word + u": not all in its kana"_s;
                }
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    // The array's terminating 0 is skipped; each listed kana must have no words.
    for (const char32_t none : U"ゐゑをんぢづぁっゃヰヱヲンヂヅァッャ") {
        if (none != 0) {
            QVERIFY2(DrillKana::words(none).isEmpty(), qPrintable(character(none)));
        }
    }
    // A kanji is not kana and gets no words.
    QVERIFY(DrillKana::words(U'学').isEmpty());
    // Most of the gojūon's kana, voiced ones too, have two at least.
    QVERIFY2(withTwo > 100, qPrintable(QString::number(withTwo)));
}

// The drill's band of a kana shows its words, each one piece without a reading.
void TestKanjiData::kanaEntryHasItsWords()
{
    if (!StrokeOrder::available()) {
        QSKIP("built without KanjiVG (HEKIRA_KANJIVG): no drill entries");
    }
    KanjiDrillSource source;
    const std::optional<DrillEntry> entry = source.entry(U'う');
    QVERIFY(entry);
    QVERIFY(entry->onReadings.isEmpty() && entry->kunReadings.isEmpty());
    QList<QList<DrillEntry::WordPiece>> words;
    // The expected words: each DrillKana word as a single piece with no reading, in DrillKana's
    // order; う has three.
    for (const QString &word : DrillKana::words(U'う')) {
        words.append({{word, QString()}});
    }
    QCOMPARE(words.size(), 3);
    QCOMPARE(entry->words.size(), words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        QCOMPARE(entry->words[i].size(), 1);
        QCOMPARE(entry->words[i][0].text, words[i][0].text);
        QVERIFY(entry->words[i][0].reading.isEmpty());
    }
    // ん has an entry but, as kanaWordsOfEveryKana requires, no words.
    QVERIFY(source.entry(U'ん')->words.isEmpty());
}

void TestKanjiData::kanaWordRule_data()
{
    QTest::addColumn<QList<EdictReader::Entry>>("entries");
    QTest::addColumn<QString>("kana");
    QTest::addColumn<QString>("words");

    // うさぎ is adj-na as well as a noun and うっか holds a small っ, so both are out. Of the rest, the
    // three-character うちわ and うどん come first in code-point order (ち U+3061 before ど U+3069), then
    // the two-character うし. The four-character うみうし falls past the limit of three.
    QTest::newRow("a noun alone, full-size kana, three characters, two, four, code point")
        << QList<EdictReader::Entry>{
               entry(u"うさぎ"_s, u"うさぎ"_s, true, u"(adj-na,n) word"_s),
               entry(u"うみうし"_s, u"うみうし"_s, true),
               entry(u"うし"_s, u"うし"_s, true),
               entry(u"うっか"_s, u"うっか"_s, true),
               entry(u"うどん"_s, u"うどん"_s, true),
               entry(u"うちわ"_s, u"うちわ"_s, true),
           }
        << u"う"_s << u"うちわ うどん うし"_s;
    // 兎 is (uk), so its reading うさぎ counts as written in kana. 団扇 is (uk) only in a later sense,
    // and うどん is not common.
    QTest::newRow("written in kana: a kana headword, or a (uk) word's reading")
        << QList<EdictReader::Entry>{
               entry(u"兎"_s, u"うさぎ"_s, true, u"(n) (uk) rabbit"_s),
               entry(u"団扇"_s, u"うちわ"_s, true, u"(n) fan/(2) (uk) other"_s),
               entry(u"うどん"_s, u"うどん"_s, false),
           }
        << u"う"_s << u"うさぎ"_s;
    // Of these only うえ survives. The others include a single kana, an adverb, a (col) or (vulg)
    // sense, a gloss starting with a capital, and a word mixing scripts.
    QTest::newRow("kept out")
        << QList<EdictReader::Entry>{
               entry(u"う"_s, u"う"_s, true),
               entry(u"うかうかと"_s, u"うかうかと"_s, true),
               entry(u"うろ"_s, u"うろ"_s, true, u"(adv) word"_s),
               entry(u"うわさ"_s, u"うわさ"_s, true, u"(n) Uwasa"_s),
               entry(u"うまい"_s, u"うまい"_s, true, u"(n) (col) word"_s),
               entry(u"うもう"_s, u"うもう"_s, true, u"(n) word/(2) (vulg) other"_s),
               entry(u"うイス"_s, u"うイス"_s, true),
               entry(u"うえ"_s, u"うえ"_s, true),
           }
        << u"う"_s << u"うえ"_s;
    // ケイト comes before ケーキ: a word with ー sorts after one with a full-size kana in the same place.
    QTest::newRow("katakana, ー after full-size kana")
        << QList<EdictReader::Entry>{entry(u"ケーキ"_s, u"ケーキ"_s, true),
                                     entry(u"ケイト"_s, u"ケイト"_s, true)}
        << u"ケ"_s << u"ケイト ケーキ"_s;
    QTest::newRow("a word a school sheet leaves out")
        << QList<EdictReader::Entry>{entry(u"いじめ"_s, u"いじめ"_s, true),
                                     entry(u"いちご"_s, u"いちご"_s, true)}
        << u"い"_s << u"いちご"_s;
}

void TestKanjiData::kanaWordRule()
{
    QFETCH(QList<EdictReader::Entry>, entries);
    QFETCH(QString, kana);
    QFETCH(QString, words);
    QCOMPARE(KanaWords(entries).words(kana.toUcs4().first()).join(u' '), words);
}

void TestKanjiData::badReadingsTable_data()
{
    QTest::addColumn<QByteArray>("joyo");
    QTest::addColumn<QByteArray>("primary");
    QTest::addColumn<QString>("message");

    const QByteArray joyoHeader = "kanji\ton\tkun\tno\tkyujitai\tallowed_form\tstrokes\tgrade2020\t"
                                  "bikou_words\n";
    const QByteArray primaryHeader =
        "kanji\tgrade2020\tprimary_on\tprimary_kun\tjunior_high\thigh_school\n";
    // In the good row the Jōyō kun are い-きる、お-う. The primary table teaches セイ and い-きる and puts
    // お-う in the last column.
    const QByteArray joyo = joyoHeader + u"生\tセイ\tい-きる、お-う\t0001\t\t\t5\t1\t\n"_s.toUtf8();
    QTest::newRow("good") << joyo << primaryHeader + u"生\t1\tセイ\tい-きる\t\tお-う\n"_s.toUtf8()
                          << QString();
    QTest::newRow("another header")
        << QByteArray("kanji\ton\n") << primaryHeader << u"常用漢字表の 1 行目: 列の名前が"_s;
    QTest::newRow("a column short")
        << joyo << primaryHeader + u"生\t1\tセイ\tい-きる\t\n"_s.toUtf8()
        << u"段階別割り振り表の 2 行目: 列が 6 ではなく 5 あります"_s;
    // A primary reading must be one of the Jōyō row's readings.
    QTest::newRow("reading outside the Jōyō table")
        << joyo << primaryHeader + u"生\t1\tセイ\tな-る\t\t\n"_s.toUtf8()
        << u"読み \"な-る\" は常用漢字表の読み (い-きる、お-う) にありません"_s;
    QTest::newRow("grades differ")
        << joyo << primaryHeader + u"生\t2\tセイ\tい-きる\t\t\n"_s.toUtf8()
        << u"生 の学年が常用漢字表と違います"_s;
    QTest::newRow("not the same kanji") << joyo << primaryHeader + u"王\t1\tオウ\t\t\t\n"_s.toUtf8()
                                        << u"生 が段階別割り振り表にありません"_s;
    QTest::newRow("no grade") << joyoHeader + u"生\tセイ\t\t0001\t\t\t5\t0\t\n"_s.toUtf8()
                              << primaryHeader + u"生\t1\tセイ\t\t\t\n"_s.toUtf8()
                              << u"学年 \"0\" は 1 から 6 か S ではありません"_s;
    QTest::newRow("no strokes") << joyoHeader + u"生\tセイ\t\t0001\t\t\t\t1\t\n"_s.toUtf8()
                                << primaryHeader + u"生\t1\tセイ\t\t\t\n"_s.toUtf8()
                                << u"画数 \"\" が読めません"_s;
    QTest::newRow("two characters") << joyoHeader + u"生生\tセイ\t\t0001\t\t\t5\t1\t\n"_s.toUtf8()
                                    << primaryHeader << u"\"生生\" は一字ではありません"_s;
}

void TestKanjiData::badReadingsTable()
{
    QFETCH(QByteArray, joyo);
    QFETCH(QByteArray, primary);
    QFETCH(QString, message);
    try {
        const QList<JoyoTable::Kanji> kanji = JoyoTable::read(joyo, primary);
        QVERIFY2(message.isEmpty(), "read");
        // The good row's result: 生, grade 1, 5 strokes, the Jōyō on and kun, the taught on and
        // kun, and an empty last list.
        const JoyoTable::Kanji expected{
            U'生', 1, 5, {u"セイ"_s}, {u"い-きる"_s, u"お-う"_s}, {u"セイ"_s}, {u"い-きる"_s}, {}};
        QCOMPARE(kanji, QList<JoyoTable::Kanji>{expected});
    } catch (const HekiraError &error) {
        // A row that throws passes only if it expected a message and the error contains it.
        QVERIFY2(!message.isEmpty() && error.message().contains(message),
                 qPrintable(error.message()));
    }
}

void TestKanjiData::edict()
{
    // EUC-JP bytes; the first line is a header and gives no entry.
    const QByteArray text = eucJp(u"　？？？ /EDICT, header/\n"
                                  "学校 [がっこう] /(n) school/(P)/\n"
                                  "ソフト /(n) soft/\n"
                                  "４° [しど] /\n"_s);
    // Without brackets the headword is its own reading, and the trailing / is dropped from the
    // glosses. Only the (P) entry is common, and a bare / leaves the glosses empty.
    const QList<EdictReader::Entry> expected{
        {u"学校"_s, u"がっこう"_s, u"(n) school/(P)"_s, true},
        {u"ソフト"_s, u"ソフト"_s, u"(n) soft"_s, false},
        {u"４°"_s, u"しど"_s, QString(), false},
    };
    QCOMPARE(EdictReader::read(text), expected);
}

void TestKanjiData::badEdict_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const QByteArray header = eucJp(u"　？？？ /EDICT/\n"_s);
    QTest::newRow("UTF-8") << header + u"学校 [がっこう] /(n) school/\n"_s.toUtf8()
                           << u"EDICT の 2 行目: EUC-JP ではありません"_s;
    QTest::newRow("no glosses")
        << header + eucJp(u"学校 [がっこう]\n"_s)
        << u"EDICT の 2 行目: \"見出し [読み] /意味/\" の形ではありません"_s;
    QTest::newRow("open bracket") << header + eucJp(u"学校 [がっこう /(n) school/\n"_s)
                                  << u"読みの括弧が閉じていません"_s;
    QTest::newRow("two words") << header + eucJp(u"学 校 [がっこう] /(n) school/\n"_s)
                               << u"見出しか読みが一語ではありません"_s;
}

void TestKanjiData::badEdict()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    try {
        EdictReader::read(text);
        QFAIL("read");
    } catch (const HekiraError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void TestKanjiData::aKanjiAloneReadsAsTaught_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readings"); // "start+length:reading", space between

    // The dictionary here reads every kanji as a name would: never taken alone.
    QTest::newRow("明 メイ, not あきら") << u"明"_s << u"0+1:メイ"_s;
    QTest::newRow("太 タイ, not ふとし") << u"太"_s << u"0+1:タイ"_s;
    QTest::newRow("引, which MeCab leaves bare") << u"引"_s << u"0+1:イン"_s;
    QTest::newRow("畑: no on-reading, the kun") << u"畑"_s << u"0+1:はた"_s;
    // The ideographic space before 生 puts it at offset 1; the spaces themselves get no reading.
    QTest::newRow("生: the kun without its okurigana") << u"　生 "_s << u"1+1:セイ"_s;
    // Anything more than a lone kanji keeps the dictionary's reading.
    QTest::newRow("two kanji: the dictionary's") << u"明太"_s << u"0+2:なまえ"_s;
    QTest::newRow("a kanji in a sentence: the dictionary's") << u"明だ"_s << u"0+1:なまえ"_s;
}

void TestKanjiData::aKanjiAloneReadsAsTaught()
{
    QFETCH(QString, text);
    QFETCH(QString, readings);
    // The fake dictionary reads 明太 and 明 as なまえ. SchoolReadingSource passes its readings through,
    // except that a kanji standing alone gets the taught reading.
    FakeReadingSource names({{u"明太"_s, u"なまえ"_s}, {u"明"_s, u"なまえ"_s}});
    SchoolReadingSource school(names);
    QStringList found;
    for (const ReadingSource::Reading &r : school.readings(text)) {
        found << u"%1+%2:%3"_s.arg(r.start).arg(r.length).arg(r.reading);
    }
    QCOMPARE(found.join(u' '), readings);
}

QTEST_GUILESS_MAIN(TestKanjiData)
#include "tst_kanjidata.moc"
