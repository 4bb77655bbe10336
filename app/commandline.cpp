/*
 * Turns the program's arguments into an ExportRequest and builds the help text. parse picks the
 * starting sheet settings (the defaults, or the window's stored settings when "--settings" appears
 * anywhere), settles them once, then walks the arguments in order. A word without "--" becomes the
 * single text file; each "--" word is looked up by findFlag, first in Options and then in
 * SheetOption::all(), given its value from "=..." or the next argument, and applied to the
 * request. The value parsers throw UsageError through badValue, naming what would be valid. After
 * the loop, cross-option checks run, the settings are settled against the start, and the font face
 * is matched to the writing direction.
 */
#include "commandline.h"

#include "cp932.h"
#include "facetoggle.h"
#include "gridgeometry.h"
#include "lineoperations.h"
#include "optionrules.h"
#include "papersize.h"
#include "printnumber.h"
#include "schoolkanji.h"
#include "settingsstore.h"
#include "sheetoption.h"
#include "storedsettings.h"
#include "usageerror.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

// --kana, index = GradeKanji::KanaScript.
const QStringList KanaScripts{u"hiragana"_s, u"katakana"_s};

// Marked [[noreturn]] so that parsers such as paper and encoding may end on this call without a
// return; the UsageError it throws is what main turns into exit code 2.
[[noreturn]] void badValue(const QString &option, const QString &value, const QString &valid)
{
    throw UsageError::badValue(option, value, valid);
}

// Accepts a base-10 integer within the inclusive range low..high. Text that toLongLong cannot
// read, including empty text and values beyond qint64, fails like an out-of-range number. For
// example, "--dpi 50" with 72..2400 is refused with the range in the message. The result is qint64
// so that the full quint32 range of --seed fits before callers narrow it.
qint64 integerIn(const QString &option, const QString &value, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < low || number > high) {
        badValue(
            option, value,
            QCoreApplication::translate("CommandLine", "%1 から %2 までの整数").arg(low).arg(high));
    }
    return number;
}

// The print number as the page reads it, so that a number the page would refuse
// is a mistake of the command line.
QString printNumberText(const QString &value)
{
    // The parse is only a test; its result is discarded.
    try {
        PrintNumber::parse(value);
    } catch (const HekiraError &) {
        badValue(u"--number"_s, value,
                 QCoreApplication::translate("CommandLine",
                                             "%1 から %2 までの整数 (前に空白を置いてもよい)")
                     .arg(std::numeric_limits<qint32>::min())
                     .arg(std::numeric_limits<qint32>::max()));
    }
    // The text is returned as typed, not the parsed number, so the setting keeps exactly what the
    // page will read (leading spaces included, which the message allows).
    return value;
}

// Accepts exactly "#" followed by six hex digits: "#c0c0c0" gives mid(1) = "c0c0c0", which toUInt
// base 16 reads as 0xc0c0c0 before it goes to fromRgb. "#fff" fails the length test.
Color color(const QString &option, const QString &value)
{
    // The length and "#" test runs first; when it fails, toUInt is skipped and rgb is the unused
    // 0.
    bool ok = value.size() == 7 && value.startsWith(u'#');
    const uint rgb = ok ? value.mid(1).toUInt(&ok, 16) : 0;
    if (!ok) {
        badValue(option, value,
                 QCoreApplication::translate("CommandLine", "#RRGGBB (例: #c0c0c0)"));
    }
    return fromRgb(rgb);
}

// Splits on a lowercase 'x' only: "320x441" gives 320 by 441, while "320X441" is one part, leaves
// both flags false and is refused. Each side must lie in 1..20000.
QSize size(const QString &value)
{
    const QStringList parts = value.split(u'x');
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts.size() == 2 ? parts[0].toInt(&okWidth) : 0;
    const int height = parts.size() == 2 ? parts[1].toInt(&okHeight) : 0;
    if (!okWidth || !okHeight || width < 1 || height < 1 || width > 20000 || height > 20000) {
        badValue(u"--size"_s, value,
                 QCoreApplication::translate(
                     "CommandLine", "幅x高さ (1 から 20000 までのピクセル数、例: 320x441)"));
    }
    return QSize(width, height);
}

// Which names are accepted is left to PaperSize::named; a refusal lists every name from
// PaperSize::names().
QPageSize::PageSizeId paper(const QString &value)
{
    if (const std::optional<PaperSize> named = PaperSize::named(value)) {
        return named->id;
    }
    badValue(u"--paper"_s, value, PaperSize::names().join(u", "));
}

// Only the exact lowercase words are accepted; TextEncoding::Auto cannot be named here and stays
// the request's default when --encoding is absent.
TextEncoding encoding(const QString &value)
{
    if (value == u"sjis"_s) {
        return TextEncoding::ShiftJis;
    }
    if (value == u"utf8"_s) {
        return TextEncoding::Utf8;
    }
    badValue(u"--encoding"_s, value, u"sjis, utf8"_s);
}

// The rewrites --edit names, and the number each takes after "=".
enum class EditValue { None, Count, Width };
// One row of the --edit table: the name before "=", the line operation it selects, and what kind
// of number it takes.
struct EditName {
    QLatin1StringView name;
    LineOperations::Operation operation;
    EditValue value;
};
// lineEdit scans these rows in order and stops at the first name that matches and has a valid
// value.
constexpr std::array<EditName, 5> EditNames{{
    {"repeat"_L1, LineOperations::Operation::Repeat, EditValue::Count},
    {"blank"_L1, LineOperations::Operation::InsertBlankLines, EditValue::Count},
    {"katakana"_L1, LineOperations::Operation::ToKatakana, EditValue::None},
    {"hiragana"_L1, LineOperations::Operation::ToHiragana, EditValue::None},
    {"wrap"_L1, LineOperations::Operation::Rewrap, EditValue::Width},
}};
// The upper bound for the repeat and blank counts, also printed in the error message.
constexpr int MaxEditCount = 5;

// Checks the number after "=" against the kind of edit. None returns false, so an edit that takes
// no value is refused when "=" is given, e.g. "katakana=1". A width must be one of CellCounts
// exactly.
bool validEditValue(EditValue kind, int amount)
{
    switch (kind) {
    case EditValue::None:
        return false;
    case EditValue::Count:
        return amount >= 1 && amount <= MaxEditCount;
    case EditValue::Width:
        return std::ranges::find(CellCounts, amount) != CellCounts.end();
    }
    // Reached only for a kind outside the enumerators.
    return false;
}

// The name is the text before the first "=", or the whole value. "repeat=3" gives {Repeat, 3};
// "blank=0" or "blank=6" fails the 1..5 range; "wrap=N" passes only when N is in CellCounts.
LineOperations::Edit lineEdit(const QString &value)
{
    const qsizetype equals = value.indexOf(u'=');
    const QStringView name = equals < 0 ? QStringView(value) : QStringView(value).first(equals);
    for (const EditName &edit : EditNames) {
        if (name != edit.name) {
            continue;
        }
        if (edit.value == EditValue::None && equals < 0) {
            return {edit.operation, 0};
        }
        bool ok = false;
        // Without "=" ok stays false, so a bare "repeat" or "wrap" falls through to the error.
        const int amount = equals < 0 ? 0 : value.mid(equals + 1).toInt(&ok);
        if (ok && validEditValue(edit.value, amount)) {
            return {edit.operation, amount};
        }
    }
    // Reached when no row names this edit or its number failed; the message lists every accepted
    // form.
    badValue(u"--edit"_s, value,
             QCoreApplication::translate(
                 "CommandLine",
                 "repeat=N, blank=N (N は 1 から %1), katakana, hiragana, wrap=N (N は %2)")
                 .arg(QString::number(MaxEditCount), cellCountTexts().join(u", ")));
}

// A program option: takesValue tells parse whether to read a value, and apply stores the parsed
// value in the request.
struct Option {
    QLatin1StringView name;
    bool takesValue;
    void (*apply)(ExportRequest &request, const QString &value);
};

// Sized by its rows, so that a new option is one row.
const auto Options = std::to_array<Option>({
    {"--help"_L1, false, [](ExportRequest &r, const QString &) { r.help = true; }},
    {"--version"_L1, false, [](ExportRequest &r, const QString &) { r.version = true; }},
    {"--png"_L1, true, [](ExportRequest &r, const QString &v) { r.pngFile = v; }},
    {"--pdf"_L1, true, [](ExportRequest &r, const QString &v) { r.pdfFile = v; }},
    {"--trace"_L1, true, [](ExportRequest &r, const QString &v) { r.traceFile = v; }},
    {"--preview-png"_L1, true, [](ExportRequest &r, const QString &v) { r.previewPngFile = v; }},
    {"--text-out"_L1, true, [](ExportRequest &r, const QString &v) { r.textOutFile = v; }},
    {"--page"_L1, true,
     [](ExportRequest &r, const QString &v) {
         // Kept 1-based here; exportSheets subtracts one for the page index.
         r.page = int(integerIn(u"--page"_s, v, 1, 100000));
     }},
    {"--all"_L1, false, [](ExportRequest &r, const QString &) { r.allPages = true; }},
    {"--size"_L1, true, [](ExportRequest &r, const QString &v) { r.size = size(v); }},
    {"--paper"_L1, true, [](ExportRequest &r, const QString &v) { r.paper = paper(v); }},
    {"--dpi"_L1, true,
     [](ExportRequest &r, const QString &v) { r.dpi = int(integerIn(u"--dpi"_s, v, 72, 2400)); }},
    {"--encoding"_L1, true, [](ExportRequest &r, const QString &v) { r.encoding = encoding(v); }},
    {"--grade"_L1, true,
     [](ExportRequest &r, const QString &v) {
         // The grade's bounds come from SchoolKanji, so the accepted range follows that table.
         r.grade = int(integerIn(u"--grade"_s, v, SchoolKanji::FirstGrade, SchoolKanji::LastGrade));
     }},
    {"--kana"_L1, true,
     [](ExportRequest &r, const QString &v) {
         r.kana = GradeKanji::KanaScript(UsageError::named(u"--kana"_s, KanaScripts, v));
     }},
    {"--edit"_L1, true, [](ExportRequest &r, const QString &v) { r.edits.append(lineEdit(v)); }},
    {"--seed"_L1, true,
     [](ExportRequest &r, const QString &v) {
         // The range is the full quint32 span, so the cast keeps every accepted value.
         r.seed = quint32(integerIn(u"--seed"_s, v, 0, 0xFFFFFFFF));
     }},
    {"--number"_L1, true,
     [](ExportRequest &r, const QString &v) {
         // Giving a number also turns its printing on.
         r.settings.PrnNumPrint = 1;
         r.settings.PrnNumText = printNumberText(v);
     }},
    {"--sentence"_L1, true,
     [](ExportRequest &r, const QString &v) { r.settings.QuestionMes = Cp932::encode(v); }},
    // The stored options are taken before all others, wherever this stands.
    {"--settings"_L1, false, [](ExportRequest &, const QString &) {}},
    {"--font"_L1, true,
     [](ExportRequest &r, const QString &v) { r.settings.UseFont = Cp932::encode(v); }},
    {"--list-fonts"_L1, false, [](ExportRequest &r, const QString &) { r.listFonts = true; }},
    {"--model-color"_L1, true,
     [](ExportRequest &r, const QString &v) {
         // Each colour option passes its own name so that an error names the flag that was given.
         r.settings.CopybookColor = color(u"--model-color"_s, v);
     }},
    {"--trace-color"_L1, true,
     [](ExportRequest &r, const QString &v) {
         r.settings.TraceColor = color(u"--trace-color"_s, v);
     }},
    {"--answer-color"_L1, true,
     [](ExportRequest &r, const QString &v) {
         r.settings.AnswerColor = color(u"--answer-color"_s, v);
     }},
});

// A flag of the program, or of a sheet option.
struct Flag {
    // findFlag fills exactly one of option and sheetOption; name is the flag as listed, used in
    // messages and in parse's checks.
    QLatin1StringView name;
    bool takesValue;
    const Option *option;
    const SheetOption *sheetOption;

    /// Whether it may be given a value with "=" though it needs none.
    bool optionalValue() const { return sheetOption && !takesValue && sheetOption->readValue; }

    // A program option applies itself. A sheet option reads its value when it takes one or when
    // "=" supplied one (a null value means there was no "=" part); a bare flag stores its
    // flagValue in the settings member that field points to.
    void apply(ExportRequest &request, const QString &value) const
    {
        if (option) {
            option->apply(request, value);
        } else if (takesValue || !value.isNull()) {
            sheetOption->readValue(request.settings, value);
        } else {
            request.settings.*sheetOption->field = sheetOption->flagValue;
        }
    }
};

// Matches the whole name exactly, program options first, so a sheet option sharing a program
// option's name would never be reached. A sheet option takes a value when its flagValue is the
// SheetOption::TakesValue marker. The valid list is used only when nothing matches, by which time
// it holds every name.
Flag findFlag(const QString &name)
{
    QStringList valid;
    for (const Option &option : Options) {
        if (name == option.name) {
            return {option.name, option.takesValue, &option, nullptr};
        }
        valid << option.name;
    }
    for (const SheetOption &option : SheetOption::all()) {
        if (name == option.flag) {
            return {option.flag, option.flagValue == SheetOption::TakesValue, nullptr, &option};
        }
        valid << option.flag;
    }
    throw UsageError(QCoreApplication::translate(
                         "CommandLine", "不明なオプション \"%1\" です。使えるオプション: %2")
                         .arg(name, valid.join(u", ")));
}

} // namespace

// arguments[0] is the program's own name, which the loop skips by starting at 1.
ExportRequest CommandLine::parse(const QStringList &arguments, const SettingsStore &stored)
{
    ExportRequest request;
    request.settings = SheetOption::defaults();
    // contains looks for the exact word "--settings", so the stored settings form the base
    // wherever it stands; "--settings=x" does not match here and is later refused as taking no
    // value.
    if (arguments.contains(u"--settings"_s)) {
        const StoredSettings restored = StoredSettings::restore(stored);
        request.settings = restored.sheetSettings();
        // A stored paper name that PaperSize does not know falls back to the first entry of
        // PaperSize::all().
        request.paper = PaperSize::named(restored.paper).value_or(PaperSize::all().front()).id;
    }
    // The options as they start, so that the rules see which flags turned which on.
    const SheetSettings start = settleOptions(request.settings).settings;
    // start is kept for the second settleOptions call, which compares against it.
    request.settings = start;
    bool fontGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Any word not starting with "--" is the text file, "-" for standard input included; a
        // second one is refused.
        if (!argument.startsWith(u"--"_s)) {
            if (!request.textFile.isEmpty()) {
                throw UsageError(
                    QCoreApplication::translate("CommandLine",
                                                "テキストファイルは一つだけ指定できます: \"%1\"")
                        .arg(argument));
            }
            request.textFile = argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        // The flag is looked up by the part before "=", so "--page=3" finds "--page".
        const Flag flag = findFlag(equals < 0 ? argument : argument.first(equals));
        QString value;
        // A value comes from "=" first, else from the next argument, which is consumed whatever it
        // begins with; for example, "--png --pdf" makes "--pdf" the PNG file name.
        if (flag.takesValue && equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (flag.takesValue && i + 1 < arguments.size()) {
            value = arguments[++i];
        } else if (flag.takesValue) {
            throw UsageError(QCoreApplication::translate(
                                 "CommandLine", "%1 には値が必要です。--help を参照してください。")
                                 .arg(flag.name));
        } else if (equals >= 0 && flag.optionalValue()) {
            value = argument.mid(equals + 1);
        } else if (equals >= 0) {
            throw UsageError(
                QCoreApplication::translate("CommandLine", "%1 は値をとりません。").arg(flag.name));
        }
        fontGiven = fontGiven || flag.name == "--font"_L1;
        // Every flag except --encoding and --help marks the request as carrying sheet options;
        // main refuses such a request when it asks for no output.
        request.sheetOptions =
            request.sheetOptions || (flag.name != "--encoding"_L1 && flag.name != "--help"_L1);
        // Options apply in order, so a later repeat overwrites an earlier one, except --edit,
        // which appends.
        flag.apply(request, value);
    }
    // Checked after the loop so that the order of the arguments does not matter.
    if (request.grade != 0 && !request.textFile.isEmpty()) {
        throw UsageError(QCoreApplication::translate(
                             "CommandLine",
                             "--grade では行を学年別漢字から作るので、テキストファイル \"%1\" "
                             "は指定できません。")
                             .arg(request.textFile));
    }
    if (request.kana && (request.grade != 0 || !request.textFile.isEmpty())) {
        throw UsageError(QCoreApplication::translate(
            "CommandLine", "--kana では行を五十音のかなから作るので、--grade やテキストファイル"
                           "は指定できません。"));
    }
    // Settling against start lets the rules tell which options the command line changed from where
    // the settings began.
    request.settings = settleOptions(request.settings, start).settings;
    // The face follows the direction as the window's toggle keeps it: the toggle runs
    // when the direction changes from the one the window starts with. A face given
    // without its "@" is drawn in its vertical forms in vertical writing, as the
    // window's font dialog gives it.
    const bool vertical = request.settings.DocDirection == 0;
    // Two cases change the face. Without --font, it is toggled when the direction differs from the
    // default one. With --font in vertical writing (DocDirection 0), a face lacking a leading '@'
    // is converted.
    if ((!fontGiven && request.settings.DocDirection != SheetOption::defaults().DocDirection) ||
        (fontGiven && vertical && !request.settings.UseFont.startsWith('@'))) {
        request.settings.UseFont =
            faceForDirection(request.settings.UseFont, request.settings.DocDirection);
    }
    return request;
}

// Each section is translated separately and the sections are joined with blank lines between them.
// The sheet options' help fills %1 of the sheet section. The default face is shown as
// DefaultUseFont for vertical writing and with its first character dropped for horizontal writing.
QString CommandLine::usage()
{
    // Each sheet option supplies its own help lines, in the order of SheetOption::all().
    QString sheetOptions;
    for (const SheetOption &option : SheetOption::all()) {
        sheetOptions += option.help();
    }
    // A message a section, so that a change to one asks for one new translation.
    const QStringList sections{
        QCoreApplication::translate("CommandLine",
                                    R"(使い方: hekira [オプション] [テキストファイル|-]

テキストの各行を一行のマス目にして、書き取り練習用のワークシートを作ります。
出力オプションを指定すると、ウィンドウを開かずにファイルへ書き出します。
テキストファイルに - を指定すると標準入力から読みます。
)"),
        QCoreApplication::translate("CommandLine", R"(出力:
  --png FILE            一ページを PNG 画像に書き出す (縦長のページのまま)
  --pdf FILE            全ページを一つの PDF に書き出す (文書タイトル "Hekira")
  --trace FILE|-        描画命令を一行ずつ書き出す (- は標準出力)
  --preview-png FILE    プレビュー画面と同じ、右に90度回した 441x320 の画像を書き出す
  --text-out FILE|-     (--edit で加工した) 行をテキストファイルに書き出す (- は標準出力)。
                        読んだファイルと同じ文字コードと改行で書き、変わらない行は
                        そのままのバイトで書く (ファイルがなければ Shift_JIS と CR LF)
  --page N              --png と --trace で描くページ (1 から、既定 1)
  --all                 --trace で全ページを書き出す
  --size WxH            デバイスピクセルでのページの大きさ
                        (既定: --trace は 320x441、--png は 2480x3508)
  --paper A4|B5|B4|A3|Letter   --pdf の用紙 (既定 A4)。ドリルは B4 で 5 字、A3 で 6 字
                        を一ページに並べる
  --dpi D               --pdf の解像度 (既定 600)
)"),
        QCoreApplication::translate("CommandLine", R"(テキスト:
  --encoding sjis|utf8  文字コードを指定する (既定: 自動判別。UTF-8 の BOM があるか、
                        UTF-8 として読むと仮名・漢字・全角文字が多ければ UTF-8、
                        それ以外は Shift_JIS)
  --grade N             テキストの代わりに、第 N 学年 (1 から 6) の学年別漢字を
                        学年別漢字配当表の順 (読みの五十音順) に一字一行で使う。
                        テキストファイルとは一緒に指定できない
)"),
        QCoreApplication::translate(
            "CommandLine", R"(行の加工 (何度でも指定でき、指定した順に、読んだ行を描く前に加工する):
  --edit repeat=N       各行をさらに N 回くり返す (N は 1 から 5)
  --edit blank=N        各行のあとに空白行を N 行入れる (N は 1 から 5)
  --edit katakana       ひらがなをカタカナにする
  --edit hiragana       カタカナをひらがなにする
  --edit wrap=N         N 文字ごとに行を分ける (N は %1)。
                        空の行はなくなる。半角文字は半文字と数える
)")
            .arg(cellCountTexts().join(u", ")),
        QCoreApplication::translate("CommandLine", R"(シートの設定:
%1  --seed N              乱数の種 (0 から 4294967295、既定は時計から)
  --number N            プリント番号 N を印刷する (-2147483648 から 2147483647 までの整数)
  --sentence TEXT       問題文 (既定 "%2")
  --font FACE           書体 (既定: 縦書きは "%3"、横書きは "%4")。縦書きでは "@" の
                        ない書体も縦書き用 ("@" 付き) になる
  --list-fonts          選べる書体を一行に一つずつ表示する (縦書き用の "@" 付きも)
  --settings            ウィンドウが保存した設定 (~/.config/hekira/settings.ini) から始める (用紙も)
                        (ほかのオプションはその上に重ねて効く)
  --model-color #RRGGBB お手本の色 (既定 #000000)
  --trace-color #RRGGBB 練習の色 (既定 #c0c0c0)
  --answer-color #RRGGBB
                        テストの解答のページの答えの色 (既定 #ff0000)
)")
            .arg(sheetOptions, SheetSettings::DefaultQuestionMes, SheetSettings::DefaultUseFont,
                 SheetSettings::DefaultUseFont.sliced(1)),
        QCoreApplication::translate(
            "CommandLine", R"(漢字ドリル (--drill, --drill-readings, --meanings は上のシートの設定):
  --kana K              テキストの代わりに五十音のかな: hiragana, katakana
)"),
        QCoreApplication::translate("CommandLine", R"(その他:
  --help                この説明を表示する
  --version             バージョンを表示する
)"),
        QCoreApplication::translate(
            "CommandLine",
            R"(書き出すファイルは、書き終えてから元のファイルと置き換えます。書けなかったときは
元のファイルがそのまま残ります。
)"),
        QCoreApplication::translate(
            "CommandLine",
            R"(終了コード: 0 成功、1 ファイルや番号の誤り (書き込めない場合も)、2 オプションの誤り
)"),
        QCoreApplication::translate(
            "CommandLine",
            R"(学年別漢字と漢字ごとの読みは KANJIDIC2 によります。KANJIDIC2 は Electronic
Dictionary Research and Development Group (EDRDG) の著作物で、クリエイティブ・
コモンズ 表示 - 継承 3.0 (CC BY-SA 3.0) のもとで使っています:
https://www.edrdg.org/edrdg/licence.html
語の読みは MeCab と IPA 辞書 (mecab-ipadic) によります。
漢字ドリルの筆順は KanjiVG (Ulrich Apel and contributors, CC BY-SA 3.0)、例の語は
EDICT (EDRDG, CC BY-SA 3.0)、意味は KANJIDIC2、読みは「常用漢字表 (平成22年内閣告示
第2号)」と「音訓の小・中・高等学校段階別割り振り表 (文部科学省, 平成29年3月)」に
よります。名前などの Shift_JIS にない字は IPAmj明朝 (IPA フォントライセンス) で描きます。
)"),
    };
    return sections.join(u'\n');
}
