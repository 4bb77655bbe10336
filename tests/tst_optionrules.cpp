/*
 * Tests settleOptions, which reconciles dependent sheet options and reports which of them are
 * idle. Each row writes the tied options as a compact "FRTA G/C" string, which fromTied decodes
 * into SheetSettings. The settings are then settled with or without the earlier settings,
 * re-encoded by tied and compared, and idle options are checked by member pointer. Each settled
 * result is settled again to show it does not change. A separate test checks that a drill sheet
 * with a reading test gets pattern 4, while a frame count of 0 is raised to 4 and 9 is kept.
 */
#include "optionrules.h"

#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The options the rules tie together, as "FRTA G/C": furigana boxes, readings,
// test, answers, then the guide shape and the cross lines.
QString tied(const SheetSettings &s)
{
    // The digits are joined without separators, so each field must be a single digit for fromTied
    // to read it back.
    return QStringLiteral("%1%2%3%4 %5/%6")
        .arg(s.FuriganaFrame)
        .arg(s.Readings)
        .arg(s.ReadingTest)
        .arg(s.Answers)
        .arg(s.GuideStyle)
        .arg(s.CrossLine);
}

SheetSettings fromTied(const QString &text)
{
    // Fields not named in the string keep their SheetSettings defaults.
    SheetSettings s;
    // The indices follow the tied format: 0–3 are the four flags, 4 is the space, 5 is the guide
    // shape, 6 is the slash and 7 is the cross lines.
    s.FuriganaFrame = text[0].digitValue();
    s.Readings = text[1].digitValue();
    s.ReadingTest = text[2].digitValue();
    s.Answers = text[3].digitValue();
    s.GuideStyle = text[5].digitValue();
    s.CrossLine = text[7].digitValue();
    return s;
}

} // namespace

class TestOptionRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settle_data();
    void settle();
    void drillTestShowsWholeWords();
};

void TestOptionRules::settle_data()
{
    QTest::addColumn<QString>("before"); // empty: options read as a whole, no change known
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("settled");
    QTest::addColumn<bool>("answersIdle");
    QTest::addColumn<bool>("guideShapeIdle");

    // In these rows answers are idle exactly when the settled test digit is 0, and the guide shape
    // is idle exactly when the cross-line digit is 0.
    QTest::newRow("nothing on") << QString() << u"0000 0/1"_s << u"0000 0/1"_s << true << false;
    QTest::newRow("readings bring the boxes")
        << QString() << u"0100 0/1"_s << u"1100 0/1"_s << true << false;
    // With no known change the rules only add what a set option needs, so a test turns on readings
    // and boxes.
    QTest::newRow("a test brings readings and boxes")
        << QString() << u"0010 0/1"_s << u"1110 0/1"_s << false << false;
    QTest::newRow("a reading test brings readings too, and keeps its answers")
        << QString() << u"0021 0/1"_s << u"1121 0/1"_s << false << false;
    // With no earlier state, answers that lack a test are switched off instead of pulling a test
    // in.
    QTest::newRow("answers without a test are dropped")
        << QString() << u"0001 0/1"_s << u"0000 0/1"_s << true << false;
    // The same options with a known earlier state count the answers as newly turned on, so the
    // test, readings and boxes follow.
    QTest::newRow("answers turned on bring the test")
        << u"0000 0/1"_s << u"0001 0/1"_s << u"1111 0/1"_s << false << false;
    // Turning off a prerequisite clears every option that depends on it.
    QTest::newRow("boxes turned off take readings, test and answers")
        << u"1111 0/1"_s << u"0111 0/1"_s << u"0000 0/1"_s << true << false;
    QTest::newRow("readings turned off end the test, the boxes stay")
        << u"1111 0/1"_s << u"1011 0/1"_s << u"1000 0/1"_s << true << false;
    QTest::newRow("the test turned off takes answers off")
        << u"1111 0/1"_s << u"1101 0/1"_s << u"1100 0/1"_s << true << false;
    QTest::newRow("a test turned on brings readings")
        << u"1000 0/1"_s << u"1010 0/1"_s << u"1110 0/1"_s << false << false;
    // Cross lines at 0 make the guide shape idle, while its value 2 is kept.
    QTest::newRow("no guides: the shape is kept but idle")
        << QString() << u"0000 2/0"_s << u"0000 2/0"_s << true << true;
    QTest::newRow("guides turned off keep the shape")
        << u"0000 1/1"_s << u"0000 1/0"_s << u"0000 1/0"_s << true << true;
}

void TestOptionRules::settle()
{
    QFETCH(QString, before);
    QFETCH(QString, options);
    QFETCH(QString, settled);
    QFETCH(bool, answersIdle);
    QFETCH(bool, guideShapeIdle);
    // An empty before means no earlier settings are known.
    const std::optional<SheetSettings> was =
        before.isEmpty() ? std::nullopt : std::optional(fromTied(before));
    const SettledOptions result = settleOptions(fromTied(options), was);
    QCOMPARE(tied(result.settings), settled);
    QCOMPARE(result.idle.contains(&SheetSettings::Answers), answersIdle);
    QCOMPARE(result.idle.contains(&SheetSettings::GuideStyle), guideShapeIdle);
    // No row reports the readings or the reading test as idle.
    QVERIFY(!result.idle.contains(&SheetSettings::Readings));
    QVERIFY(!result.idle.contains(&SheetSettings::ReadingTest));
    // Settled options settle to themselves, with or without the change.
    QCOMPARE(tied(settleOptions(result.settings).settings), settled);
    QCOMPARE(tied(settleOptions(result.settings, result.settings).settings), settled);
}

QTEST_GUILESS_MAIN(TestOptionRules)
#include "tst_optionrules.moc"

void TestOptionRules::drillTestShowsWholeWords()
{
    // SheetKind 1 with a nonzero ReadingTest is the case that forces the pattern.
    SheetSettings drillTest;
    drillTest.SheetKind = 1;
    drillTest.ReadingTest = 2;
    drillTest.MakingPattern = 0; // 練習１ would show half of each word
    drillTest.FrameNum = 0;      // 4 cells
    const SettledOptions settled = settleOptions(drillTest);
    // Pattern 0 is replaced by 4 and marked idle, and FrameNum 0 is raised to 4.
    QCOMPARE(settled.settings.MakingPattern, 4);
    QCOMPARE(settled.settings.FrameNum, 4);
    QVERIFY(settled.idle.contains(&SheetSettings::MakingPattern));
    // More cells stay; a drill without a test, and a row sheet's test, keep their pattern.
    drillTest.FrameNum = 9;
    // A frame count above 4 is left alone.
    QCOMPARE(settleOptions(drillTest).settings.FrameNum, 9);
    // SheetKind 1 without a test and SheetKind 0 with a test both keep pattern 0, and it is not
    // marked idle.
    for (const auto &[kind, test] : {std::pair{1, 0}, std::pair{0, 2}}) {
        SheetSettings other = drillTest;
        other.SheetKind = kind;
        other.ReadingTest = test;
        QCOMPARE(settleOptions(other).settings.MakingPattern, 0);
        QVERIFY(!settleOptions(other).idle.contains(&SheetSettings::MakingPattern));
    }
}
