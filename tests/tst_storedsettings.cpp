/*
 * Checks how StoredSettings reads and writes the sheet's options through a SettingsStore backed by
 * an INI file. Each restore case writes a file whose first section is [Wamo], restores from it and
 * compares the font, sentence, colours and option lists with what it expects. The older options
 * live in [Wamo] and the newer ones in [Hekira], and the two helpers list each group in a fixed
 * order. The store functions are checked by reading the written file back both as text and through
 * restore, and failures come out as a HekiraError whose message names the key.
 */
#include "hekiraerror.h"
#include "settingsstore.h"
#include "storedsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString writeIni(const QTemporaryDir &dir, const QString &values)
{
    // The file is written fresh in the temporary folder; values go after the [Wamo] header and may
    // open further sections themselves.
    const QString path = dir.filePath(u"settings.ini"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write((u"[Wamo]\n"_s + values).toUtf8());
    return path;
}

// The options of section "Wamo", in the order they were always written.
QList<int> wamoOptions(const SheetSettings &s)
{
    // These eight are the [Wamo] options; the tables compare them as one list.
    return {s.MakingPattern, s.FrameNum, s.DocDirection, s.FuriganaFrame,
            s.CrossLine,     s.RndLine,  s.DatePrint,    s.NamePrint};
}

// The options of section "Hekira".
QList<int> newOptions(const SheetSettings &s)
{
    return {s.GuideStyle, s.TraceStyle,  s.TraceFade, s.StrokeOrder,
            s.Readings,   s.ReadingTest, s.Answers};
}

// Settings holding these options, in the orders above.
SheetSettings withOptions(const QList<int> &wamo, const QList<int> &hekira)
{
    // Each list is read by position, so it must hold eight and seven values in the orders of
    // wamoOptions and newOptions.
    SheetSettings s;
    s.MakingPattern = wamo[0];
    s.FrameNum = wamo[1];
    s.DocDirection = wamo[2];
    s.FuriganaFrame = wamo[3];
    s.CrossLine = wamo[4];
    s.RndLine = wamo[5];
    s.DatePrint = wamo[6];
    s.NamePrint = wamo[7];
    s.GuideStyle = hekira[0];
    s.TraceStyle = hekira[1];
    s.TraceFade = hekira[2];
    s.StrokeOrder = hekira[3];
    s.Readings = hekira[4];
    s.ReadingTest = hekira[5];
    s.Answers = hekira[6];
    return s;
}

// All seven newer options at 0.
const QList<int> HekiraOff{0, 0, 0, 0, 0, 0, 0};

} // namespace

class TestStoredSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restore_data();
    void restore();
    void badType();
    void roundTrip();
    void hekiraOptions_data();
    void hekiraOptions();
    void hekiraSectionBesideTheOld();
    void refusedWrite();
};

void TestStoredSettings::restore_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<uint>("copybook");
    QTest::addColumn<uint>("trace");

    const QString font = u"@ＭＳ 明朝"_s;
    const QString sentence = u"◆よく見て、れんしゅうしましょう。"_s;
    // What an empty file gives: CrossLine and NamePrint on, the other six at 0.
    const QList<int> defaults{0, 0, 0, 0, 1, 0, 0, 1};
    // With nothing stored the copybook colour is 0 and the trace colour 0xC0C0C0.
    QTest::newRow("nothing stored") << QString() << font << sentence << defaults << 0u << 0xC0C0C0u;
    // A value past the last item selects the last: FrameNum 15 reads as 9.
    QTest::newRow("FrameNum 15 selects the last item")
        << u"FrameNum=15\n"_s << font << sentence << QList<int>{0, 9, 0, 0, 1, 0, 0, 1} << 0u
        << 0xC0C0C0u;
    // Text that is not a number counts as not stored and gives the default.
    QTest::newRow("CrossLine abc")
        << u"CrossLine=abc\n"_s << font << sentence << defaults << 0u << 0xC0C0C0u;
    // An empty value gives the default as well.
    QTest::newRow("CrossLine empty")
        << u"CrossLine=\n"_s << font << sentence << defaults << 0u << 0xC0C0C0u;
    // Values below -1 count as not stored, so MakingPattern keeps 0 and NamePrint 1.
    QTest::newRow("index below -1 is missing")
        << u"MakingPattern=-5\nNamePrint=-2\n"_s << font << sentence << defaults << 0u << 0xC0C0C0u;
    QTest::newRow("every option") << u"MakingPattern=6\nFrameNum=9\nDocDirection=1\n"
                                     u"FuriganaFrame=1\nCrossLine=0\nRndLine=1\nDatePrint=1\n"
                                     u"NamePrint=0\n"_s
                                  << font << sentence << QList<int>{6, 9, 1, 1, 0, 1, 1, 0} << 0u
                                  << 0xC0C0C0u;
    // The sentence "Error" is taken as not stored, and the default sentence is used.
    QTest::newRow("sentence Error is missing")
        << u"QuestionMes=Error\n"_s << font << sentence << defaults << 0u << 0xC0C0C0u;
    // An empty sentence, unlike a missing one, stays empty.
    QTest::newRow("empty sentence")
        << u"QuestionMes=\n"_s << font << QString() << defaults << 0u << 0xC0C0C0u;
    QTest::newRow("font") << u"WamoUseFont=ＭＳ ゴシック\n"_s << u"ＭＳ ゴシック"_s << sentence
                          << defaults << 0u << 0xC0C0C0u;
    // A trace colour alone is ignored: both colours stay at their defaults.
    QTest::newRow("trace without copybook: both default")
        << u"TraceColor=255\n"_s << font << sentence << defaults << 0u << 0xC0C0C0u;
    // A copybook colour alone is kept, and the trace colour stays silver.
    QTest::newRow("copybook without trace: silver")
        << u"CopybookColor=255\n"_s << font << sentence << defaults << 255u << 0xC0C0C0u;
    QTest::newRow("both colours") << u"CopybookColor=255\nTraceColor=65280\n"_s << font << sentence
                                  << defaults << 255u << 65280u;
}

void TestStoredSettings::restore()
{
    QFETCH(QString, ini);
    QFETCH(QString, font);
    QFETCH(QString, sentence);
    QFETCH(QList<int>, options);
    QFETCH(uint, copybook);
    QFETCH(uint, trace);
    const QTemporaryDir dir;
    const StoredSettings stored = StoredSettings::restore(SettingsStore(writeIni(dir, ini)));
    QCOMPARE(stored.useFont, font);
    QCOMPARE(stored.questionMes, sentence);
    QCOMPARE(wamoOptions(stored.sheetSettings()), options);
    QCOMPARE(stored.copybookColor, copybook);
    QCOMPARE(stored.traceColor, trace);
}

void TestStoredSettings::badType()
{
    const QTemporaryDir dir;
    // FrameNum is valid, so the failure comes from TraceColor alone, whose comma makes the INI
    // value a list instead of a number.
    const SettingsStore store(writeIni(dir, u"FrameNum=3\nTraceColor=1, 2\n"_s));
    try {
        StoredSettings::restore(store);
        QFAIL("a list read as a colour");
    } catch (const HekiraError &error) {
        // The message names the key that could not be read.
        QCOMPARE(error.message(), u"'TraceColor' のデータ型が不正です"_s);
    }
}

void TestStoredSettings::roundTrip()
{
    const QTemporaryDir dir;
    // The folders of this path do not exist yet; the file opened below shows that storing makes
    // them.
    const SettingsStore store(dir.filePath(u"config/hekira/settings.ini"_s));
    StoredSettings::storeUseFont(store, u"ＭＳ Ｐゴシック"_s);
    StoredSettings::storeCopybookColor(store, 0x0000FF);
    StoredSettings::storeTraceColor(store, 0xC0C0C0);
    // A sentence holding a comma and double quotes must come back exactly.
    StoredSettings::storeOptions(store, u"よく見て, a \"b\" かきましょう"_s,
                                 withOptions({3, 7, 1, 1, 0, 1, 1, -1}, HekiraOff));
    QFile file(dir.filePath(u"config/hekira/settings.ini"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Colours are written as decimal numbers: 0xC0C0C0 is 12632256.
    QVERIFY(file.readAll().contains("TraceColor=12632256"));
    const StoredSettings stored = StoredSettings::restore(store);
    QCOMPARE(stored.useFont, u"ＭＳ Ｐゴシック"_s);
    QCOMPARE(stored.questionMes, u"よく見て, a \"b\" かきましょう"_s);
    QCOMPARE(stored.copybookColor, Color(0x0000FF));
    QCOMPARE(stored.sheetSettings().FrameNum, 7);
    QCOMPARE(stored.sheetSettings().NamePrint, 1); // -1 stored: not selected, so default
}

void TestStoredSettings::hekiraOptions_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QList<int>>("hekira"); // as newOptions() lists them
    QTest::addColumn<QList<int>>("options");

    const QList<int> off{0, 0, 0, 0, 0, 0, 0};
    const QList<int> defaults{0, 0, 0, 0, 1, 0, 0, 1};
    // A file with no [Hekira] section leaves every newer option at 0; FrameNum 3 and CrossLine 0
    // come from the file.
    QTest::newRow("an older file: every new option off")
        << u"FrameNum=3\nCrossLine=0\n"_s << off << QList<int>{0, 3, 0, 0, 0, 0, 0, 1};
    QTest::newRow("every new option")
        << u"\n[Hekira]\nGuideStyle=2\nTraceStyle=1\nTraceFade=1\nStrokeOrder=1\nReadings=1\n"
           u"ReadingTest=1\nAnswers=1\n"_s
        << QList<int>{2, 1, 1, 1, 1, 1, 1} << defaults;
    // Past the last item gives the last: GuideStyle 7 reads as 2, StrokeOrder 3 as 1 and Answers 2
    // as 1.
    QTest::newRow("past the last item: the last")
        << u"\n[Hekira]\nGuideStyle=7\nStrokeOrder=3\nAnswers=2\n"_s
        << QList<int>{2, 0, 0, 1, 0, 0, 1} << defaults;
    // Text and values below -1 give 0, which for these options is also the default.
    QTest::newRow("not a number, or below -1: off")
        << u"\n[Hekira]\nGuideStyle=x\nTraceFade=-4\n"_s << off << defaults;
    // Newer names found in [Wamo] are not read.
    QTest::newRow("the names in the old section are not ours")
        << u"GuideStyle=1\nStrokeOrder=1\n"_s << off << defaults;
}

void TestStoredSettings::hekiraOptions()
{
    QFETCH(QString, ini);
    QFETCH(QList<int>, hekira);
    QFETCH(QList<int>, options);
    const QTemporaryDir dir;
    const StoredSettings stored = StoredSettings::restore(SettingsStore(writeIni(dir, ini)));
    QCOMPARE(newOptions(stored.sheetSettings()), hekira);
    QCOMPARE(wamoOptions(stored.sheetSettings()), options);
}

void TestStoredSettings::hekiraSectionBesideTheOld()
{
    // The old section is written as it always was; the new options go in a section
    // of their own.
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(u"settings.ini"_s));
    StoredSettings::storeOptions(store, u"か"_s,
                                 withOptions({3, 7, 1, 1, 0, 1, 1, 0}, {1, 1, 0, 1, 1, 0, 0}));
    QFile file(dir.filePath(u"settings.ini"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray both = file.readAll();
    // Keys come out in alphabetical order within each section, and the sentence is stored in
    // [Wamo] with the old options.
    QVERIFY2(both.contains("[Wamo]\nCrossLine=0\nDatePrint=1\nDocDirection=1\nFrameNum=7\n"
                           "FuriganaFrame=1\nMakingPattern=3\nNamePrint=0\nQuestionMes=か\n"
                           "RndLine=1\n"),
             both.constData());
    // [Hekira] also gets DrillReadings, Meanings and SheetKind, written as 0 though newOptions
    // does not list them.
    QVERIFY2(both.contains("[Hekira]\nAnswers=0\nDrillReadings=0\nGuideStyle=1\nMeanings=0\n"
                           "ReadingTest=0\nReadings=1\nSheetKind=0\nStrokeOrder=1\nTraceFade=0\n"
                           "TraceStyle=1\n"),
             both.constData());
    // Reading back gives the same lists that were stored.
    const StoredSettings stored = StoredSettings::restore(store);
    QCOMPARE(newOptions(stored.sheetSettings()), (QList<int>{1, 1, 0, 1, 1, 0, 0}));
    QCOMPARE(wamoOptions(stored.sheetSettings()), (QList<int>{3, 7, 1, 1, 0, 1, 1, 0}));
}

void TestStoredSettings::refusedWrite()
{
    QTemporaryDir dir;
    // A file named hekira takes the place of the folder the path needs, so storing cannot write.
    QFile blocker(dir.filePath(u"hekira"_s)); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SettingsStore store(dir.filePath(u"hekira/settings.ini"_s));
    try {
        StoredSettings::storeOptions(store, u"x"_s, SheetSettings());
        QFAIL("written");
    } catch (const HekiraError &error) {
        // The error names QuestionMes as the setting that failed.
        QCOMPARE(error.message(), u"'QuestionMes' の設定に失敗しました"_s);
    }
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication.
QTEST_GUILESS_MAIN(TestStoredSettings)
#include "tst_storedsettings.moc"
