/*
 * Builds the main window's fixed layout from one constant table of controls. Each row gives a
 * control's kind, the area it goes in (the client or a page of the tabs), its object name, its
 * place in pixels, its caption and tip, and for lists a function that makes the items. build()
 * walks the table in order: make() picks a builder by kind, and build() names, tips and places the
 * widget. A Page row adds a tab page to the tab control made earlier and becomes the parent of the
 * rows after it in its area. Captions on buttons and combo boxes are shrunk by fitted() until they
 * fit their width, so they show whole instead of clipped.
 */
#include "windowlayout.h"

#include "colorswatch.h"
#include "gridgeometry.h"
#include "papersize.h"
#include "previewbox.h"
#include "radiogroup.h"
#include "schoolkanji.h"
#include "sheetoption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Pixel size of the client's font, which every control inherits unless its builder sets its own
// font.
constexpr int WindowFacePixels = 15;
// Pixel size of the status line's font, set on a copy of the client's font so only the size
// differs.
constexpr int StatusPixels = 13;

// Picks the builder make() uses for a row; Page rows are not placed but added to the tabs as
// pages.
enum class Kind {
    Bevel,
    Title,
    Status,
    LineEdit,
    PreviewCaption,
    Preview,
    Tabs,
    Page, // a page of the tabs: its area is the one it holds
    Button,
    PrintButton, // with the printer glyph
    PageBox,
    Memo,
    Radio,
    NarrowRadio, // its items end at their text, so that a box beside one stays clear
    NumberBox,
    CheckBox,
    Label,
    Swatch,
    ComboBox,
};

// Where a control goes: the client, or a page of the tabs.
enum class Area { Client, TextTab, FrameTab, SpecialTab, DrillTab, Count };

// One row of the table. A place of zero width or height means the widget is only moved there and
// keeps its own size; Page rows ignore place. items is called only when the widget is built, so
// its texts are translated then, and columns is handed to RadioGroup.
struct Control {
    Kind kind;
    Area area;
    const char *name;
    QRect place;         // a label of no size is moved there and keeps its own size
    const char *caption; // texts in the user's language through WindowLayout::tr()
    const char *tip = nullptr;
    QStringList (*items)() = nullptr;
    int columns = 0;
};

// Index 0 is なし and 1 is あり; radioGroup() selects index 0, so every group built from this list
// starts on なし.
QStringList noYes()
{
    return {WindowLayout::tr("なし"), WindowLayout::tr("あり")};
}

// Translated under the SheetOption context, not WindowLayout, so these captions must be registered
// for translation there.
QStringList patterns()
{
    QStringList items;
    for (const char *caption : PatternCaptions) {
        items << QCoreApplication::translate("SheetOption", caption);
    }
    return items;
}

QStringList directions()
{
    return {WindowLayout::tr("縦書き"), WindowLayout::tr("横書き")};
}

QStringList guideShapes()
{
    return {WindowLayout::tr("十字"), WindowLayout::tr("十字と対角線"), WindowLayout::tr("九マス")};
}

QStringList sheetKinds()
{
    return {WindowLayout::tr("練習帳"), WindowLayout::tr("漢字ドリル")};
}

QStringList tests()
{
    return {WindowLayout::tr("なし"), WindowLayout::tr("書き取り"), WindowLayout::tr("読み")};
}

QStringList drillReadings()
{
    return {WindowLayout::tr("小学校"), WindowLayout::tr("常用漢字表も")};
}

// One item per grade from FirstGrade to LastGrade inclusive, so a range of 1 to 6 gives six items,
// 1年 to 6年. The disambiguation lets this "%1年" be translated apart from the same text in
// drillCharacters().
QStringList grades()
{
    QStringList items;
    for (int grade = SchoolKanji::FirstGrade; grade <= SchoolKanji::LastGrade; ++grade) {
        items << WindowLayout::tr("%1年", "a grade in the narrow box beside 学年別漢字").arg(grade);
    }
    return items;
}

// What a drill takes its characters of: the text lines, a grade's kanji, the kana.
QStringList drillCharacters()
{
    // The order fixes the indices: 0 is the text lines, then one item per grade, then hiragana and
    // katakana. With grades 1 to 6, for example, hiragana is index 7 and katakana index 8.
    QStringList items{WindowLayout::tr("ﾃﾞｰﾀの字")};
    for (int grade = SchoolKanji::FirstGrade; grade <= SchoolKanji::LastGrade; ++grade) {
        items << WindowLayout::tr("%1年").arg(grade);
    }
    return items << WindowLayout::tr("ひらがな") << WindowLayout::tr("カタカナ");
}

using enum Kind;
using enum Area;

// In tab order: the sentence, the tabs and what they hold, then the row of commands
// below the preview. One control a row, as a table reads.
// clang-format off
constexpr auto Controls = std::to_array<Control>({
    {Bevel, Client, "", {8, 4, 289, 37}, {}},
    {Title, Client, "", {16, 8, 273, 29}, "Hekira"},
    // The status line takes the free band beside the title, so that a message never
    // changes the window's size.
    {Status, Client, "StatusLine", {304, 4, 425, 37}, {}},
    // Shown over the status line's end while lines are longer than their rows.
    {Button, Client, "btnRewrap", {640, 10, 85, 25}, QT_TRANSLATE_NOOP("WindowLayout", "文字数の変更"),
        QT_TRANSLATE_NOOP("WindowLayout", "マスに入りきらない行を、入る文字数で折り返します (ﾃﾞｰﾀの加工)")},
    {LineEdit, Client, "QstSentence", {8, 48, 457, 23}, {}},
    {PreviewCaption, Client, "", {168, 76, 0, 0}, QT_TRANSLATE_NOOP("WindowLayout", "ﾌﾟﾚﾋﾞｭｰ画面↓")},
    {Bevel, Client, "", {8, 96, 457, 337}, {}},
    {Preview, Client, "PaintBox2", {16, 104, 0, 0}, {}},
    {Tabs, Client, "PageControl1", {472, 48, 257, 385}, {}},

    {Page, TextTab, "", {}, QT_TRANSLATE_NOOP("WindowLayout", "文字入力")},
    {Button, TextTab, "btnOpenFile", {14, 8, 91, 25}, QT_TRANSLATE_NOOP("WindowLayout", "ﾌｧｲﾙを開く")},
    {Button, TextTab, "btnSaveFile", {126, 8, 91, 25}, QT_TRANSLATE_NOOP("WindowLayout", "ﾃﾞｰﾀを保存")},
    {Memo, TextTab, "ExMoji", {8, 40, 225, 257}, {}},
    // Wide enough for its caption; the number box sits inside, beside "あり".
    {NarrowRadio, TextTab, "chkPrnNum", {0, 300, 97, 54}, QT_TRANSLATE_NOOP("WindowLayout", "ﾌﾟﾘﾝﾄ番号"), {}, noYes, 1},
    {NumberBox, TextTab, "edtPrnNum", {58, 332, 35, 19}, "1"},
    {Button, TextTab, "btnEditLine", {104, 320, 65, 25}, QT_TRANSLATE_NOOP("WindowLayout", "ﾃﾞｰﾀを加工")},
    {Button, TextTab, "btnMemoClear", {176, 320, 65, 25}, QT_TRANSLATE_NOOP("WindowLayout", "ﾃﾞｰﾀをｸﾘｱ")},

    {Page, FrameTab, "", {}, QT_TRANSLATE_NOOP("WindowLayout", "枠設定")},
    {Radio, FrameTab, "rgSetup", {4, 2, 237, 87}, QT_TRANSLATE_NOOP("WindowLayout", "作成ﾊﾟﾀｰﾝ"), {}, patterns, 3},
    {Radio, FrameTab, "rgWakuSize", {8, 96, 233, 65}, QT_TRANSLATE_NOOP("WindowLayout", "ﾏｽの数"), {}, cellCountTexts, 4},
    {Radio, FrameTab, "rgDirect", {8, 170, 233, 39}, QT_TRANSLATE_NOOP("WindowLayout", "文字組"),
        QT_TRANSLATE_NOOP("WindowLayout", "ﾌｫﾝﾄは文字組に合わせて縦書き用 (@) と横書き用に自動で切り替わります"), directions, 2},
    {Radio, FrameTab, "rgSideWaku", {8, 218, 233, 39}, QT_TRANSLATE_NOOP("WindowLayout", "ふりがな枠"), {}, noYes, 2},
    {Radio, FrameTab, "rgCrossLine", {8, 264, 233, 41}, QT_TRANSLATE_NOOP("WindowLayout", "十字点線"), {}, noYes, 2},
    {Radio, FrameTab, "rgRandom", {8, 312, 233, 41}, QT_TRANSLATE_NOOP("WindowLayout", "行のランダム指定"), {}, noYes, 2},

    {Page, SpecialTab, "", {}, QT_TRANSLATE_NOOP("WindowLayout", "特殊")},
    {Button, SpecialTab, "btnSetFont", {8, 18, 75, 25}, QT_TRANSLATE_NOOP("WindowLayout", "ﾌｫﾝﾄの設定")},
    {Button, SpecialTab, "btnSetPrn", {96, 18, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "印刷の設定")},
    {ComboBox, SpecialTab, "cbPaper", {178, 18, 63, 25}, {},
        QT_TRANSLATE_NOOP("WindowLayout", "用紙: 印刷とPDF保存の紙 (A4、B5、B4、A3 は同じ形で、ﾌﾟﾚﾋﾞｭｰのとおりに大きさだけ変わります)"),
        PaperSize::names},
    // The two header fields side by side and the colours in one row leave room for
    // the guide and character options below them.
    {Radio, SpecialTab, "rgDay", {8, 50, 113, 41}, QT_TRANSLATE_NOOP("WindowLayout", "月日の印刷"), {}, noYes, 2},
    {Radio, SpecialTab, "rgName", {128, 50, 113, 41}, QT_TRANSLATE_NOOP("WindowLayout", "名前の欄"), {}, noYes, 2},
    {Bevel, SpecialTab, "", {8, 98, 233, 59}, {}},
    {Label, SpecialTab, "", {16, 104, 0, 0}, QT_TRANSLATE_NOOP("WindowLayout", "お手本の色")},
    {Swatch, SpecialTab, "shpCopybook", {16, 122, 60, 25}, {}},
    {Label, SpecialTab, "", {100, 104, 0, 0}, QT_TRANSLATE_NOOP("WindowLayout", "練習の色")},
    {Swatch, SpecialTab, "shpTrace", {100, 122, 60, 25}, {}},
    {Button, SpecialTab, "Button1", {166, 122, 69, 25}, QT_TRANSLATE_NOOP("WindowLayout", "初期設定")},
    // Items fill column by column: 十字 above 十字と対角線, too wide for three columns.
    {Radio, SpecialTab, "rgGuideStyle", {8, 164, 233, 55}, QT_TRANSLATE_NOOP("WindowLayout", "点線の形"),
        QT_TRANSLATE_NOOP("WindowLayout", "マスの点線の形 (十字点線が「あり」のとき)"), guideShapes, 2},
    // Two columns: how the characters are drawn, and the reading sheets.
    {CheckBox, SpecialTab, "chkTraceStyle", {16, 226, 105, 22}, QT_TRANSLATE_NOOP("WindowLayout", "白抜き"),
        QT_TRANSLATE_NOOP("WindowLayout", "なぞる字を輪郭だけで描きます")},
    {CheckBox, SpecialTab, "chkTraceFade", {16, 248, 105, 22}, QT_TRANSLATE_NOOP("WindowLayout", "うすく"),
        QT_TRANSLATE_NOOP("WindowLayout", "なぞる字を一字ごとに薄くします")},
    {CheckBox, SpecialTab, "chkStrokeOrder", {16, 270, 105, 22}, QT_TRANSLATE_NOOP("WindowLayout", "筆順"),
        QT_TRANSLATE_NOOP("WindowLayout", "お手本の字を筆順の数字つきで描きます (読めるのは一行 8 マスまで)")},
    {CheckBox, SpecialTab, "chkReadings", {136, 226, 105, 22}, QT_TRANSLATE_NOOP("WindowLayout", "読み仮名"),
        QT_TRANSLATE_NOOP("WindowLayout", "漢字の読みをふりがな枠に入れます (ふりがな枠をつけます)")},
    {CheckBox, SpecialTab, "chkAnswers", {136, 248, 105, 22}, QT_TRANSLATE_NOOP("WindowLayout", "解答つき"),
        QT_TRANSLATE_NOOP("WindowLayout", "テストのあとに、答えを赤で入れたページをつけます")},
    {ComboBox, SpecialTab, "cbGrade", {8, 300, 65, 25}, {}, {}, grades},
    {Button, SpecialTab, "btnGradeKanji", {80, 300, 89, 25}, QT_TRANSLATE_NOOP("WindowLayout", "学年別漢字"),
        QT_TRANSLATE_NOOP("WindowLayout", "選んだ学年の漢字を一字一行でﾃﾞｰﾀにします (KANJIDIC2, CC BY-SA 3.0)")},

    {Page, DrillTab, "", {}, QT_TRANSLATE_NOOP("WindowLayout", "ドリル")},
    {Radio, DrillTab, "rgSheetKind", {8, 8, 233, 41}, QT_TRANSLATE_NOOP("WindowLayout", "シート"),
        QT_TRANSLATE_NOOP("WindowLayout", "漢字ドリル: 一字一段で、お手本、読み、画数、筆順、例の語、練習のマス"), sheetKinds, 2},
    {Radio, DrillTab, "rgDrillCharacters", {8, 56, 233, 87}, QT_TRANSLATE_NOOP("WindowLayout", "ドリルの字"),
        QT_TRANSLATE_NOOP("WindowLayout", "ドリルにする字: ﾃﾞｰﾀの漢字とかな、学年別漢字 (KANJIDIC2)、五十音のかな"),
        drillCharacters, 3},
    {Radio, DrillTab, "rgDrillReadings", {8, 150, 233, 41}, QT_TRANSLATE_NOOP("WindowLayout", "ドリルの読み"),
        QT_TRANSLATE_NOOP("WindowLayout", "小学校で習う読み、または中学校以降の読み (常用漢字表) もかっこに入れて"),
        drillReadings, 2},
    {CheckBox, DrillTab, "chkMeanings", {16, 198, 217, 22}, QT_TRANSLATE_NOOP("WindowLayout", "英語の意味 (KANJIDIC2)"),
        QT_TRANSLATE_NOOP("WindowLayout", "漢字の英語の意味を二つ、例の語の下に入れます")},
    {Radio, DrillTab, "rgReadingTest", {8, 228, 233, 41}, QT_TRANSLATE_NOOP("WindowLayout", "テスト"),
        QT_TRANSLATE_NOOP("WindowLayout", "書き取り: 漢字のマスを空けて読みを残す。読み: 漢字を残して読みを空ける (ドリルでは例の語)"),
        tests, 3},
    {Label, DrillTab, "", {16, 282, 0, 0}, QT_TRANSLATE_NOOP("WindowLayout", "答えの色")},
    {Swatch, DrillTab, "shpAnswer", {100, 276, 60, 25}, {},
        QT_TRANSLATE_NOOP("WindowLayout", "テストの解答のページで答えを描く色 (初期設定は赤)")},
    {Label, DrillTab, "", {16, 310, 0, 0},
        QT_TRANSLATE_NOOP("WindowLayout", "筆順: KanjiVG、例の語: EDICT\n(どちらも CC BY-SA 3.0)"),
        QT_TRANSLATE_NOOP("WindowLayout", "筆順: KanjiVG (Ulrich Apel ほか, CC BY-SA 3.0)\n"
        "例の語: EDICT、意味と学年: KANJIDIC2 (EDRDG, CC BY-SA 3.0)\n"
        "読み: 常用漢字表 (平成22年内閣告示第2号)、\n"
        "音訓の小・中・高等学校段階別割り振り表 (文部科学省, 平成29年3月)")},

    {Button, Client, "btnPrePage", {16, 440, 41, 25}, QT_TRANSLATE_NOOP("WindowLayout", "前頁")},
    {Button, Client, "btnNextPage", {64, 440, 41, 25}, QT_TRANSLATE_NOOP("WindowLayout", "次頁")},
    // Where the preview is, and a page to go to: a number and Enter, or the arrow keys.
    {PageBox, Client, "spnPage", {112, 440, 81, 25}, {},
        QT_TRANSLATE_NOOP("WindowLayout", "頁の番号を入れて Enter で、その頁に移ります")},
    {Button, Client, "BtnPreview", {200, 440, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "ﾌﾟﾚﾋﾞｭｰ")},
    {PrintButton, Client, "btnPrint", {288, 440, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "全印刷")},
    {PrintButton, Client, "btnPartPrint", {376, 440, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "頁印刷")},
    {Button, Client, "btnPdfSave", {472, 440, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "PDF保存")},
    {Button, Client, "btnLargePreview", {560, 440, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "拡大"),
        QT_TRANSLATE_NOOP("WindowLayout", "プレビューを別のウィンドウに大きく表示します (拡大、縮小、2頁並べて、印刷)")},
    {Button, Client, "BitBtn2", {648, 440, 77, 25}, QT_TRANSLATE_NOOP("WindowLayout", "終了(&C)")},
});
// clang-format on

// The small glyph of the two print buttons: a sheet coming out of a printer.
QIcon printerGlyph()
{
    // A 16 x 16 pixmap filled transparent, so only the drawn rectangles show on the button.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 6); // the sheet
    painter.setBrush(Qt::gray);
    painter.drawRect(1, 6, 13, 6); // the printer
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 4); // the sheet coming out
    painter.fillRect(11, 8, 2, 1, Qt::green);
    return QIcon(pixmap);
}

// The caption may hold '&' for a keyboard shortcut; it is removed before measuring, since it is
// not drawn. The width left for the text is the place minus 6 for the frame, and on print buttons
// minus the icon width plus 4. For example, a 77-pixel print button with a 16-pixel icon leaves 77
// - 6 - 20 = 51 pixels for the caption.
QWidget *button(const Control &control, QWidget *parent)
{
    const QString caption = WindowLayout::tr(control.caption);
    auto *button = new QPushButton(caption, parent);
    // The printer glyph takes its share of the width beside the caption.
    const int glyph = control.kind == Kind::PrintButton ? button->iconSize().width() + 4 : 0;
    button->setFont(WindowLayout::fitted(button->font(), QString(caption).remove(u'&'),
                                         control.place.width() - 6 - glyph));
    if (control.kind == Kind::PrintButton) {
        button->setIcon(printerGlyph());
    }
    return button;
}

// Each group starts with its first item selected. For NarrowRadio, each item's width is capped at
// its size hint, so its clickable area ends at its text and a control placed beside it is not
// covered.
QWidget *radioGroup(const Control &control, QWidget *parent)
{
    auto *group =
        new RadioGroup(WindowLayout::tr(control.caption), control.items(), control.columns, parent);
    group->setItemIndex(0);
    if (control.kind == Kind::NarrowRadio) {
        for (int i = 0; i < group->itemCount(); ++i) {
            QRadioButton *item = group->item(i);
            item->setMaximumWidth(item->sizeHint().width());
        }
    }
    return group;
}

// With no wrapping, each line of the memo stays one line of text however long it is. Both scroll
// bars are always shown.
QWidget *memo(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A tab cannot be a character of a sheet: Tab moves on to the next control.
    memo->setTabChangesFocus(true);
    return memo;
}

// Word wrap lets the title break into lines inside its 273 x 29 place instead of being clipped.
QWidget *title(const Control &control, QWidget *parent)
{
    auto *title = new QLabel(WindowLayout::tr(control.caption), parent);
    title->setWordWrap(true);
    title->setStyleSheet(u"color: purple; font-size: 22px; font-weight: bold;"_s);
    return title;
}

// The status line is a Client control, so parent->font() is the client's font; only the pixel size
// changes.
QWidget *statusLine(QWidget *parent)
{
    auto *status = new QLabel(parent);
    QFont font = parent->font();
    font.setPixelSize(StatusPixels);
    status->setFont(font);
    return status;
}

// Its row has a zero-size place, so build() only moves it. adjustSize() sizes the label to its
// text in this 13-pixel font; without it the label would keep a size unrelated to the font.
QWidget *previewCaption(const Control &control, QWidget *parent)
{
    auto *label = new QLabel(WindowLayout::tr(control.caption), parent);
    QFont font(u"ＭＳ 明朝"_s);
    font.setPixelSize(13);
    label->setFont(font);
    label->setStyleSheet(u"color: teal;"_s);
    label->adjustSize();
    return label;
}

// The edit-field width comes from the style for a box the size of this row's place. Each fitted()
// call starts from the font the previous item left, so the final font fits the widest item. For
// example, if one item needs 14 pixels and another 12, the box ends at 12.
QWidget *comboBox(const Control &control, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->addItems(control.items());
    // Every item shows whole in the box's field, as a button's caption does.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(), control.place.size());
    const int field =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    QFont font = box->font();
    for (int i = 0; i < box->count(); ++i) {
        font = WindowLayout::fitted(font, box->itemText(i), field);
    }
    box->setFont(font);
    return box;
}

// A sunken panel behind other controls. It is made before the controls that sit on it, and later
// siblings are drawn above earlier ones, so it stays behind them.
QWidget *bevel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

// Dispatches on the row's kind. LineEdit and NumberBox both become a QLineEdit whose initial text
// is the translated caption, so the print number box starts at "1".
QWidget *make(const Control &control, QWidget *parent)
{
    switch (control.kind) {
    case Kind::Bevel:
        return bevel(parent);
    case Kind::Title:
        return title(control, parent);
    case Kind::Status:
        return statusLine(parent);
    case Kind::LineEdit:
    case Kind::NumberBox:
        return new QLineEdit(WindowLayout::tr(control.caption), parent);
    case Kind::PreviewCaption:
        return previewCaption(control, parent);
    case Kind::Preview:
        return new PreviewBox(parent);
    // Scroll buttons are turned off so every tab caption stays in view.
    case Kind::Tabs: {
        // Every tab's caption in view: no scroll buttons to tab through.
        auto *tabs = new QTabWidget(parent);
        tabs->setUsesScrollButtons(false);
        return tabs;
    }
    case Kind::Page:
        return new QWidget(parent);
    case Kind::Button:
    case Kind::PrintButton:
        return button(control, parent);
    case Kind::PageBox:
        return WindowLayout::pageBox(parent);
    case Kind::Memo:
        return memo(parent);
    case Kind::Radio:
    case Kind::NarrowRadio:
        return radioGroup(control, parent);
    case Kind::CheckBox:
        return new QCheckBox(WindowLayout::tr(control.caption), parent);
    case Kind::Label:
        return new QLabel(WindowLayout::tr(control.caption), parent);
    case Kind::Swatch:
        return new ColorSwatch(Color(), parent);
    case Kind::ComboBox:
        return comboBox(control, parent);
    }
    return nullptr;
}

} // namespace

// The face name build() gives the client's font, which every control inherits.
QString WindowLayout::windowFace()
{
    return u"ＭＳ Ｐゴシック"_s;
}

// Lowers the pixel size one step at a time until the text's advance fits the width, stopping at 9,
// so a very long text may still overflow at 9. For example, a caption 80 pixels wide at 15 pixels
// in a 71-pixel field comes down to about 13. A font sized in points has pixelSize() -1, so the
// loop does not run and the font is returned unchanged.
QFont WindowLayout::fitted(QFont font, const QString &text, int width)
{
    // Some texts are wider than their controls in this face: a smaller size keeps
    // them whole rather than clipped.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Without keyboard tracking, the box emits its value only when Enter is pressed, an arrow key
// steps it or focus leaves. Typing "12" therefore does not first jump to page 1.
QSpinBox *WindowLayout::pageBox(QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignCenter);
    box->setKeyboardTracking(false);
    return box;
}

// The table order is a precondition. The Tabs row must come before any Page row, because tabs is
// null until then. Each Page row must come before the controls of its area, whose entry in areas
// is null until the page is made.
void WindowLayout::build(QMainWindow &window)
{
    window.setWindowTitle(u"Hekira"_s);
    auto *client = new QWidget(&window);
    // The client and, below, the window both take ClientSize, so the window cannot be resized.
    client->setFixedSize(ClientSize);
    QFont font(windowFace());
    font.setPixelSize(WindowFacePixels);
    client->setFont(font);
    window.setCentralWidget(client);

    // Only the Client entry is set here; each tab area's entry is filled when its Page row is
    // built.
    std::array<QWidget *, size_t(Area::Count)> areas{client};
    QTabWidget *tabs = nullptr;
    for (const Control &control : Controls) {
        if (control.kind == Kind::Page) {
            // Made in the client, so that it has the window's font from the start.
            QWidget *page = make(control, client);
            tabs->addTab(page, tr(control.caption));
            areas[size_t(control.area)] = page;
            continue;
        }
        QWidget *widget = make(control, areas[size_t(control.area)]);
        // The table's name becomes the object name, so findChild() can look the control up by it,
        // as the last line of this method does for the memo. Decorative rows have empty names.
        widget->setObjectName(QLatin1StringView(control.name));
        widget->setToolTip(tr(control.tip));
        // An empty place (zero width or height, as for labels) only moves the widget and keeps its
        // own size; any other place sets both position and size.
        if (control.place.isEmpty()) {
            widget->move(control.place.topLeft());
        } else {
            widget->setGeometry(control.place);
        }
        // Kept so that the Page rows after it can add their pages to it.
        if (control.kind == Kind::Tabs) {
            tabs = static_cast<QTabWidget *>(widget);
        }
    }

    window.setFixedSize(ClientSize);
    // Centres the window on the primary screen's available area by moving its centre onto the
    // area's centre. With no primary screen, the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    // The memo starts with the focus, so typing goes into the text lines at once. This relies on
    // the table holding a control named ExMoji.
    client->findChild<QPlainTextEdit *>(u"ExMoji"_s)->setFocus();
}
