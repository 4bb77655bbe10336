/*
 * Defines the single table of sheet options, one row per option, used by the command line, the
 * settings file and the option controls. A row ties a SheetSettings field to its settings section
 * and key, the number of values it takes and its default, its command-line flag with the value the
 * bare flag sets or TakesValue, a reader that turns a flag's text into the field, a function
 * giving its translated help text, and the object name of its control. Readers throw UsageError
 * with the accepted values listed when the text matches none of them. defaults() builds settings
 * from the rows' defaults.
 */
#include "sheetoption.h"

#include "gridgeometry.h"
#include "strokeordernote.h"
#include "usageerror.h"

using namespace Qt::StringLiterals;

namespace {

// The first options keep the section they always had; ours have a section of their own.
constexpr QStringView Wamo = u"Wamo";
constexpr QStringView Hekira = u"Hekira";

// --pattern: a name, the window's caption or the item's number.
constexpr std::array<QLatin1StringView, 7> PatternNames{
    "practice1"_L1, "practice2"_L1, "practice3"_L1, "practice4"_L1,
    "copy1"_L1,     "copy2"_L1,     "copy3"_L1};

// --guide: the guides' name and caption, the cross line option and the shape.
struct Guide {
    QLatin1StringView name;
    QStringView caption;
    // Assigned to CrossLine; the 0 of none turns the guide lines off.
    int crossLine;
    int style; // -1: the shape stays as it is
};
// The none guide keeps GuideStyle, so settings with GuideStyle 2 given --guide none hold CrossLine
// 0 and GuideStyle 2, and turning the lines on again brings back the nine-part guide.
constexpr std::array<Guide, 4> Guides{{
    {"cross"_L1, u"十字", 1, 0},
    {"diagonal"_L1, u"米字", 1, 1},
    {"nine"_L1, u"九分割", 1, 2},
    {"none"_L1, u"なし", 0, -1},
}};

// --trace-style, index = SheetSettings::TraceStyle.
const QStringList TraceStyles{u"solid"_s, u"outline"_s};
// --test=T, index + 1 = SheetSettings::ReadingTest.
const QStringList Tests{u"writing"_s, u"reading"_s};
// --drill-readings, index = SheetSettings::DrillReadings.
const QStringList DrillReadingNames{u"primary"_s, u"joyo"_s};

void readPattern(SheetSettings &settings, const QString &value)
{
    QStringList valid;
    for (int i = 0; i < int(PatternNames.size()); ++i) {
        const QString caption = QString::fromUtf8(PatternCaptions[i]);
        // A value matches by name, by caption or by index as text, so "copy1" and "4" both set
        // MakingPattern 4.
        if (value == PatternNames[i] || value == caption || value == QString::number(i)) {
            settings.MakingPattern = i;
            return;
        }
        // The list of accepted values grows as each pattern fails to match, so it is complete only
        // when no pattern matched, which is the only time it is thrown.
        valid << u"%1 (%2, %3)"_s.arg(PatternNames[i]).arg(caption).arg(i);
    }
    // The message names the flag, the rejected text and every pattern as "name (caption, index)".
    throw UsageError::badValue(u"--pattern"_s, value, valid.join(u", "));
}

void readCells(SheetSettings &settings, const QString &value)
{
    const QStringList counts = cellCountTexts();
    // The value must equal one of the listed texts exactly, and its position in that list becomes
    // FrameNum.
    const qsizetype index = counts.indexOf(value);
    if (index < 0) {
        throw UsageError::badValue(u"--cells"_s, value, counts.join(u", "));
    }
    settings.FrameNum = int(index);
}

void readGuide(SheetSettings &settings, const QString &value)
{
    QStringList valid;
    for (const Guide &guide : Guides) {
        // Either the name or the caption selects the guide, so "diagonal" and its caption both set
        // CrossLine 1 and GuideStyle 1.
        if (value == guide.name || value == guide.caption) {
            settings.CrossLine = guide.crossLine;
            settings.GuideStyle = guide.style < 0 ? settings.GuideStyle : guide.style;
            return;
        }
        valid << u"%1 (%2)"_s.arg(guide.name).arg(guide.caption);
    }
    throw UsageError::badValue(u"--guide"_s, value, valid.join(u", "));
}

void readTraceStyle(SheetSettings &settings, const QString &value)
{
    // The position of the value in TraceStyles becomes the field, so "outline" gives 1.
    settings.TraceStyle = UsageError::named(u"--trace-style"_s, TraceStyles, value);
}

// Sized by its rows, so that a new option is one row. The rows come in the order of --help.
const auto Options = std::to_array<SheetOption>({
    {&SheetSettings::MakingPattern, Wamo, u"MakingPattern", 7, 0, "--pattern"_L1,
     SheetOption::TakesValue, readPattern,
     [] {
         // Help texts are looked up in the SheetOption context each time the function is called,
         // so they follow whichever translation is installed.
         return QCoreApplication::translate("SheetOption", "  --pattern P           作成パターン: practice1..practice4, copy1..copy3,\n"
                "                        練習１..練習４, 視写１..視写３, または 0..6 (既定 practice1)\n");
     },
     "rgSetup"_L1},
    {&SheetSettings::FrameNum, Wamo, u"FrameNum", int(CellCounts.size()), 0, "--cells"_L1,
     SheetOption::TakesValue, readCells,
     [] {
         // The cell-count texts fill %1 after translation, so a translation must keep %1.
         return QCoreApplication::translate("SheetOption", "  --cells N             一行のマスの数: %1 (既定 4)\n").arg(
             cellCountTexts().join(u", "));
     },
     "rgWakuSize"_L1},
    {&SheetSettings::DocDirection, Wamo, u"DocDirection", 2, 0, "--horizontal"_L1, 1, nullptr,
     [] { return QCoreApplication::translate("SheetOption", "  --horizontal          横書き (既定は縦書き)\n"); }, "rgDirect"_L1},
    {&SheetSettings::FuriganaFrame, Wamo, u"FuriganaFrame", 2, 0, "--furigana"_L1, 1, nullptr,
     [] { return QCoreApplication::translate("SheetOption", "  --furigana            ふりがな枠をつける\n"); }, "rgSideWaku"_L1},
    {&SheetSettings::CrossLine, Wamo, u"CrossLine", 2, 1, "--no-cross"_L1, 0, nullptr,
     [] { return QCoreApplication::translate("SheetOption", "  --no-cross            十字点線を描かない (--guide none と同じ)\n"); },
     "rgCrossLine"_L1},
    {&SheetSettings::GuideStyle, Hekira, u"GuideStyle", 3, 0, "--guide"_L1, SheetOption::TakesValue,
     readGuide,
     [] {
         return QCoreApplication::translate("SheetOption", "  --guide G             マスの点線: cross (十字、既定), diagonal (米字: "
                "十字と対角線),\n"
                "                        nine (九分割: 三等分の線), none (なし)\n");
     },
     "rgGuideStyle"_L1},
    {&SheetSettings::RndLine, Wamo, u"RndLine", 2, 0, "--random"_L1, 1, nullptr,
     [] { return QCoreApplication::translate("SheetOption", "  --random              最初のページの行をランダムな順にする\n"); },
     "rgRandom"_L1},
    {&SheetSettings::DatePrint, Wamo, u"DatePrint", 2, 0, "--date"_L1, 1, nullptr,
     [] { return QCoreApplication::translate("SheetOption", "  --date                月日の欄を印刷する\n"); }, "rgDay"_L1},
    {&SheetSettings::NamePrint, Wamo, u"NamePrint", 2, 1, "--no-name"_L1, 0, nullptr,
     [] { return QCoreApplication::translate("SheetOption", "  --no-name             名前の欄を印刷しない\n"); }, "rgName"_L1},
    {&SheetSettings::TraceFade, Hekira, u"TraceFade", 2, 0, "--trace-fade"_L1, 1, nullptr,
     [] {
         return QCoreApplication::translate("SheetOption", "  --trace-fade          練習の字を一字ごとに薄くする (練習の色から #f0f0f0 まで)\n");
     },
     "chkTraceFade"_L1},
    {&SheetSettings::TraceStyle, Hekira, u"TraceStyle", 2, 0, "--trace-style"_L1,
     SheetOption::TakesValue, readTraceStyle,
     [] {
         return QCoreApplication::translate("SheetOption", "  --trace-style S       練習の字: solid (塗りつぶし、既定), outline (白抜き: 輪郭だけ)\n");
     },
     "chkTraceStyle"_L1},
    {&SheetSettings::StrokeOrder, Hekira, u"StrokeOrder", 2, 0, "--stroke-order"_L1, 1, nullptr,
     [] {
         // %1 is filled with MaxStrokeOrderCells after translation.
         return QCoreApplication::translate("SheetOption", "  --stroke-order        お手本の字を筆順の数字つきで描く (KanjiStrokeOrders)。\n"
                "                        数字が読めるのは A4 で一行 %1 マスまで (それより多いと注意を出す)\n")
                    .arg(MaxStrokeOrderCells);
     },
     "chkStrokeOrder"_L1},
    {&SheetSettings::Readings, Hekira, u"Readings", 2, 0, "--readings"_L1, 1, nullptr,
     [] {
         return QCoreApplication::translate("SheetOption", "  --readings            漢字の読みをふりがな枠に入れる (枠もつく)。読みは MeCab "
                "の辞書\n"
                "                        から。テキストの ｜東京《とうきょう》 や "
                "日本《にっぽん》 の読みが\n"
                "                        辞書より優先される\n");
     },
     "chkReadings"_L1},
    {&SheetSettings::ReadingTest, Hekira, u"ReadingTest", 3, 0, "--test"_L1, 1,
     [](SheetSettings &settings, const QString &value) {
         // The position is shifted by one, so "writing" gives 1 and "reading" gives 2; the bare
         // flag's value 1 is the same writing test, which leaves 0 for no test.
         settings.ReadingTest = UsageError::named(u"--test"_s, Tests, value) + 1;
     },
     [] {
         return QCoreApplication::translate("SheetOption", "  --test[=T]            テスト (--readings も入る): writing (書き取り、既定): "
                "漢字の\n"
                "                        マスを空け、読みだけを残す。reading (読み): "
                "漢字を残し、読みを\n"
                "                        空ける。ドリルでは例の語に番号をつけたテストになる\n");
     },
     "rgReadingTest"_L1},
    {&SheetSettings::Answers, Hekira, u"Answers", 2, 0, "--answers"_L1, 1, nullptr,
     [] {
         return QCoreApplication::translate("SheetOption", "  --answers             "
                "テストのあとに、答えを赤で入れ「こたえ」と書いた解答のページを\n"
                "                        つける (--test も入る)\n");
     },
     "chkAnswers"_L1},
    {&SheetSettings::SheetKind, Hekira, u"SheetKind", 2, 0, "--drill"_L1, 1, nullptr,
     [] {
         return QCoreApplication::translate("SheetOption", "  --drill               行の代わりに漢字ドリル: "
                "テキストの漢字とかなを出てきた順に一字\n"
                "                        一段で、教科書体のお手本、読み "
                "(音はカタカナ、訓はひらがな)、\n"
                "                        画数、一画ずつの筆順、例の語、なぞるマスと書くマス\n");
     },
     "rgSheetKind"_L1},
    {&SheetSettings::DrillReadings, Hekira, u"DrillReadings", 2, 0, "--drill-readings"_L1,
     SheetOption::TakesValue,
     [](SheetSettings &settings, const QString &value) {
         // The position in DrillReadingNames becomes the field, so "primary" gives 0 and "joyo"
         // gives 1.
         settings.DrillReadings =
             UsageError::named(u"--drill-readings"_s, DrillReadingNames, value);
     },
     [] {
         return QCoreApplication::translate("SheetOption", "  --drill-readings R    ドリルの読み: primary (小学校で習う読み、既定), joyo "
                "(中学校\n"
                "                        以降の常用漢字表の読みも、かっこに入れて薄く)\n");
     },
     "rgDrillReadings"_L1},
    {&SheetSettings::Meanings, Hekira, u"Meanings", 2, 0, "--meanings"_L1, 1, nullptr,
     [] {
         return QCoreApplication::translate("SheetOption", "  --meanings            ドリルに漢字の英語の意味 (KANJIDIC2 の最初の二つ) をつける\n");
     },
     "chkMeanings"_L1},
});

} // namespace

// The rows come in --help order, and the span views the static table, which lives as long as the
// program.
std::span<const SheetOption> SheetOption::all()
{
    return Options;
}

SheetSettings SheetOption::defaults()
{
    SheetSettings settings;
    for (const SheetOption &option : Options) {
        // Each row writes its default through its field pointer, so CrossLine and NamePrint start
        // at 1 and every other listed field at 0; fields outside the table keep SheetSettings' own
        // initial values.
        settings.*option.field = option.defaultValue;
    }
    return settings;
}
