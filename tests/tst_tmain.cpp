/*
 * Drives the TMain window as a user would. Each case builds a Window holding a temporary home, a
 * settings file, a RecordingPrinter and scripted FakeDialogs, then clicks controls found by object
 * name. It checks what the printer recorded, what the dialogs were asked, the status line and the
 * stored settings. Printed pages are compared as lists of recorded drawing calls, from which
 * linesOnPage reads back the lines each page drew. Some cases instead drive the real Qt dialogs
 * through whenShown, which answers the next modal dialog from a zero-delay timer, or run the
 * command-line program and compare its output with the window's.
 */
#include "colorswatch.h"
#include "commandline.h"
#include "cp932.h"
#include "facetoggle.h"
#include "fakedialogs.h"
#include "fontfacedialog.h"
#include "fontfaces.h"
#include "kanjidrillsource.h"
#include "largepreview.h"
#include "pageengine.h"
#include "previewbox.h"
#include "printcommands.h"
#include "printprogress.h"
#include "qtdialogs.h"
#include "qtprinter.h"
#include "qttranslations.h"
#include "radiogroup.h"
#include "rastersurface.h"
#include "recordingprinter.h"
#include "rotater90.h"
#include "settingsstore.h"
#include "storedsettings.h"
#include "tmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The window with a recording printer and scripted dialogs.
struct Window {
    // Members are initialised in declaration order. The temporary home exists before the settings
    // file inside it, and main is built last from the objects declared before it. Destruction runs
    // in reverse, so main goes first.
    QTemporaryDir home;
    SettingsStore settings{home.filePath(u"settings.ini"_s)};
    RecordingPrinter printer;
    FakeDialogs dialogs;
    KanjiDrillSource drill;
    // The braced argument passes the drill source in its third place and null in the other two.
    TMain main{printer, dialogs, settings, {nullptr, nullptr, &drill}};

    template <typename T = QWidget> T *control(const char *name)
    {
        // Looks the control up by object name among all of main's descendants. Q_ASSERT stops only
        // debug builds, so elsewhere a wrong name becomes a null dereference.
        T *widget = main.findChild<T *>(QLatin1StringView(name));
        Q_ASSERT(widget);
        return widget;
    }
    void click(const char *name) { control<QPushButton>(name)->click(); }
    bool enabled(const char *name) { return control<QPushButton>(name)->isEnabled(); }
    void setLines(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i) {
            // Line i is the single character あ + i, so setLines(3) gives あ, ぃ, い and linesOnPage
            // can turn a drawn character back into its index. Lines join with LF and no final
            // break, and a count of 0 gives an empty memo.
            lines << QString(QChar(u'あ' + i));
        }
        control<QPlainTextEdit>("ExMoji")->setPlainText(lines.join(u'\n'));
    }
    void choose(const char *group, int index) { control<RadioGroup>(group)->setItemIndex(index); }
    // Opens a file holding these bytes with "ﾌｧｲﾙを開く".
    void open(const QByteArray &bytes)
    {
        // Each call rewrites the same lines.txt before setting the name the scripted open dialog
        // gives back. A QVERIFY here only returns from this helper, so the calling test carries on
        // after a failed write.
        QFile file(home.filePath(u"lines.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        dialogs.openName = file.fileName();
        click("btnOpenFile");
    }
    void show()
    {
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
    // Edits the lines through "データの加工": an item of 編集, its count, its width.
    void editLines(int option, int count, int width = 0)
    {
        // The edit dialog is taken as main's first QDialog child, so this relies on it being the
        // only one. It is not modal, so the settings and the BitBtn1 click that applies them run
        // straight through.
        click("btnEditLine");
        auto *dialog = main.findChild<QDialog *>();
        dialog->findChild<RadioGroup *>(u"rgEditOption"_s)->setItemIndex(option);
        dialog->findChild<QScrollBar *>(u"sbLine"_s)->setValue(count);
        dialog->findChild<RadioGroup *>(u"rgMojiNum"_s)->setItemIndex(width);
        dialog->findChild<QPushButton *>(u"BitBtn1"_s)->click();
    }
    // Every page of the lines as print all draws them on a page of the preview's size.
    QList<QByteArrayList> printedPages()
    {
        // Sets the recording printer to the preview's 320 × 441, so pages compare with one another
        // and with preview images. It then gathers the pages of every job, since print all may
        // make one job per page.
        printer.jobs.clear();
        printer.width = 320;
        printer.height = 441;
        click("btnPrint");
        QList<QByteArrayList> pages;
        for (const RecordingPrinter::Job &job : std::as_const(printer.jobs)) {
            pages << job.pages;
        }
        return pages;
    }
    // "prev next print part" as 0/1 flags.
    QString buttons()
    {
        // Four digits for 前頁, 次頁, 全印刷 and 頁印刷 in that order: "0111" means previous off and the
        // other three on.
        return u"%1%2%3%4"_s.arg(int(enabled("btnPrePage")))
            .arg(int(enabled("btnNextPage")))
            .arg(int(enabled("btnPrint")))
            .arg(int(enabled("btnPartPrint")));
    }
};

// The lines a recorded page drew as models: line i of setLines is the one character あ + i.
QList<int> linesOnPage(const QByteArrayList &page)
{
    QList<int> lines;
    for (const QByteArray &call : page) {
        // Only calls drawing black text on no background count as lines. section(-2, -2) takes the
        // text between the last two quotes, and its first character minus あ gives the line: a call
        // drawing う gives 2.
        if (call.contains("color=#000000 bg=none")) {
            lines << QString::fromUtf8(call).section(u'"', -2, -2).at(0).unicode() - u'あ';
        }
    }
    return lines;
}

// The furigana boxes and the options of section "Hekira", in its order.
QList<int> sheetOptions(const SheetSettings &settings)
{
    // The order matches the sheet columns of sheetOptionControls_data and
    // sheetOptionsRestoredAndStored_data.
    return {settings.FuriganaFrame, settings.GuideStyle, settings.TraceStyle,  settings.TraceFade,
            settings.StrokeOrder,   settings.Readings,   settings.ReadingTest, settings.Answers};
}

// The control that has the focus, by its name or that of the nearest named parent
// (a radio item is its group, the tab bar its tab widget).
QString focusName()
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        // Names starting "qt_" belong to Qt's internal widgets, so the walk goes on to the nearest
        // parent with a name of its own.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_s)) {
            return widget->objectName();
        }
    }
    return QString();
}

// Answers the next modal dialog once it shows: `answer` gets it and closes it.
template <typename Dialog> void whenShown(std::function<void(Dialog &)> answer)
{
    // The zero-delay timer fires once an event loop runs, which is the modal dialog's own loop. So
    // whenShown must be called before the call that shows the dialog.
    QTimer::singleShot(0, [answer] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            // Something else is modal: closing it lets its loop return, and QFAIL then records the
            // failure and leaves this lambda.
            if (modal) {
                modal->close();
            }
            QFAIL("the dialog did not show");
        }
        answer(*dialog);
        // A dialog that refused the answer must not keep the test waiting.
        if (dialog->isVisible()) {
            // reject ends the dialog's loop, so the call under test returns.
            dialog->reject();
        }
    });
}

} // namespace

// QTest runs the slots in declaration order, each _data slot filling the rows of the slot after
// it; every case builds its own window and settings.
class TestTMain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buttons_data();
    void buttons();
    void paging_data();
    void paging();
    void pagingThroughTheAnswers();
    void gradeDrillInThreeClicks();
    void randomOrderAsPreviewed();
    void changesArePreviewedAndStored();
    void changeThatCannotBeDrawn();
    void singlePageAfterMultiPageKeepsPrintPage();
    void previewCopiesThePageTurned();
    void previewErrorKeepsState();
    void printAll();
    void printNumberAdvancesPerCommand();
    void printWithoutLines();
    void printFailures_data();
    void printFailures();
    void printToFileIsOneJob();
    void printAllWithoutPageSizeIsOnePage();
    void printPageAndSetup();
    void pdfSave();
    void paperChoice();
    void cancelledSaveKeepsTheFile();
    void printProgress_data();
    void printProgress();
    void progressDialog();
    void largePreview_data();
    void largePreview();
    void largePreviewWindow_data();
    void largePreviewWindow();
    void directionToggle();
    void fontDialogFaceFollowsTheDirection_data();
    void fontDialogFaceFollowsTheDirection();
    void fontDialogOpensOnTheCurrentFace();
    void fontFaceDialog();
    void qtDialogsSpeakJapanese_data();
    void qtDialogsSpeakJapanese();
    void typedFileNames_data();
    void typedFileNames();
    void fixedSizeAndStatusLine_data();
    void fixedSizeAndStatusLine();
    void tabOrder_data();
    void tabOrder();
    void undoAfterEditLine();
    void pageBox_data();
    void pageBox();
    void previewAtTheScreensPixels();
    void restoreAdjustsTheFontToTheDirection_data();
    void restoreAdjustsTheFontToTheDirection();
    void restartKeepsTheOptions();
    void unreadableSettingsLeaveDefaults();
    void colours();
    void openFile_data();
    void openFile();
    void notTextRefused_data();
    void notTextRefused();
    void saveFile_data();
    void saveFile();
    void openAndSaveKeepTheBytes_data();
    void openAndSaveKeepTheBytes();
    void saveAsUtf8();
    void unsavedChangesAsk_data();
    void unsavedChangesAsk();
    void recoveryAfterAKill();
    void windowAndCommandLineAgree();
    void failedSaveKeepsTheFile();
    void clearAfterMultiPagePreview();
    void editLineShowsTheDialog();
    void sheetNotes_data();
    void sheetNotes();
    void gradeKanjiFillTheMemo();
    void sheetOptionControls_data();
    void sheetOptionControls();
    void sheetOptionsRestoredAndStored_data();
    void sheetOptionsRestoredAndStored();
    void guideShapeWaitsForTheGuides();
};

// Runs once before every other slot; the installed translations give the Japanese captions and Qt
// dialog texts checked below.
void TestTMain::initTestCase()
{
    // As main does for the window.
    QtTranslations::install(*QCoreApplication::instance());
}

// Each row gives an object name, its caption, and whether the button is enabled before any
// preview. Only preview, close, printer setup and grade kanji start enabled.
void TestTMain::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("preview") << u"BtnPreview"_s << u"ﾌﾟﾚﾋﾞｭｰ"_s << true;
    QTest::newRow("previous") << u"btnPrePage"_s << u"前頁"_s << false;
    QTest::newRow("next") << u"btnNextPage"_s << u"次頁"_s << false;
    QTest::newRow("print all") << u"btnPrint"_s << u"全印刷"_s << false;
    QTest::newRow("print page") << u"btnPartPrint"_s << u"頁印刷"_s << false;
    QTest::newRow("pdf") << u"btnPdfSave"_s << u"PDF保存"_s << false;
    QTest::newRow("large preview") << u"btnLargePreview"_s << u"拡大"_s << false;
    QTest::newRow("close") << u"BitBtn2"_s << u"終了(&C)"_s << true;
    QTest::newRow("printer setup") << u"btnSetPrn"_s << u"印刷の設定"_s << true;
    QTest::newRow("grade kanji") << u"btnGradeKanji"_s << u"学年別漢字"_s << true;
}

void TestTMain::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    Window window;
    QCOMPARE(window.main.windowTitle(), u"Hekira"_s);
    QCOMPARE(window.main.centralWidget()->size(), QSize(738, 474));
    auto *button = window.main.findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isEnabled(), enabled);
    // Whole in the window and its caption whole on it, over no other control.
    const QRect place(button->mapTo(&window.main, QPoint()), button->size());
    // The button's rectangle, mapped into the window's coordinates, must lie within the central
    // widget.
    QVERIFY(window.main.centralWidget()->rect().contains(place));
    // The & marks a shortcut and is not drawn; the caption must fit with 6 pixels to spare.
    QVERIFY(button->fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) <=
            place.width() - 6);
    for (QWidget *other : window.main.centralWidget()->findChildren<QWidget *>()) {
        const bool control =
            qobject_cast<QAbstractButton *>(other) || qobject_cast<QGroupBox *>(other) ||
            qobject_cast<QAbstractSpinBox *>(other) || qobject_cast<QLineEdit *>(other) ||
            qobject_cast<QComboBox *>(other) || qobject_cast<QPlainTextEdit *>(other);
        // Only controls of the listed kinds that share the button's parent count here.
        if (other != button && control && other->parentWidget() == button->parentWidget()) {
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
        }
    }
}

// The default layout puts 5 lines on a page, as previewErrorKeepsState shows. So 5 lines make one
// page with 頁印刷 off ("0010"), and 6 make pages at 0 and 5. With 12 cells and furigana a page holds
// 11 lines, so 23 lines start pages at 0, 11 and 22.
void TestTMain::paging_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("frameNum");
    QTest::addColumn<int>("furigana");
    // Steps: P preview, N next, B back; each followed by the expected PageTop and buttons.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("exactly one page") << 5 << 0 << 0 << QStringList{u"P 0 0010"_s};
    QTest::newRow("one line more")
        << 6 << 0 << 0 << QStringList{u"P 0 0111"_s, u"N 5 1011"_s, u"B 0 0111"_s};
    QTest::newRow("23 lines, 12 cells, furigana")
        << 23 << 7 << 1
        << QStringList{u"P 0 0111"_s, u"N 11 1111"_s, u"N 22 1011"_s, u"B 11 1111"_s,
                       u"B 0 0111"_s};
}

void TestTMain::paging()
{
    QFETCH(int, lines);
    QFETCH(int, frameNum);
    QFETCH(int, furigana);
    QFETCH(QStringList, steps);
    Window window;
    window.setLines(lines);
    window.choose("rgWakuSize", frameNum);
    window.choose("rgSideWaku", furigana);
    for (const QString &step : steps) {
        const QStringList parts = step.split(u' ');
        // The step's letter picks the button; anything other than P or N goes back a page.
        window.click(parts[0] == u"P"   ? "BtnPreview"
                     : parts[0] == u"N" ? "btnNextPage"
                                        : "btnPrePage");
        QCOMPARE(window.main.pageState().PageTop, parts[1].toInt());
        QCOMPARE(window.buttons(), parts[2]);
    }
    // No step may raise an error dialog.
    QVERIFY(window.dialogs.errors.isEmpty());
}

// 漢字ドリル, 2年, ﾌﾟﾚﾋﾞｭｰ: the grade's 160 kanji, four a page, the text left as it was.
void TestTMain::gradeDrillInThreeClicks()
{
    Window window;
    window.control<QPlainTextEdit>("ExMoji")->setPlainText(u"あいう"_s);
    // Sheet kind item 1 and character item 2 give the drill of the comment above; the memo's own
    // text must stay as typed.
    window.control<RadioGroup>("rgSheetKind")->setItemIndex(1);
    window.control<RadioGroup>("rgDrillCharacters")->setItemIndex(2);
    window.click("BtnPreview");
    QCOMPARE(window.control<QSpinBox>("spnPage")->suffix(), u" / 40 頁"_s);
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), u"あいう"_s);
    // Back on character item 0, the same preview needs only one page.
    window.control<RadioGroup>("rgDrillCharacters")->setItemIndex(0);
    window.click("BtnPreview");
    QCOMPARE(window.control<QSpinBox>("spnPage")->suffix(), u" / 1 頁"_s);
}

// With ランダム on, what is printed is the order the preview showed, however often
// it prints or pages; ﾌﾟﾚﾋﾞｭｰ again draws a new order.
void TestTMain::randomOrderAsPreviewed()
{
    Window window;
    window.setLines(24);
    window.choose("rgWakuSize", 9); // 20 cells: the 24 lines on one page
    window.choose("rgRandom", 1);
    window.printer.width = 320;
    window.printer.height = 441;
    const auto printed = [&] {
        window.printer.jobs.clear();
        window.click("btnPrint");
        return window.printer.jobs.value(0).pages.value(0);
    };
    window.click("BtnPreview");
    const QImage shown = window.main.previewImage();
    const QByteArrayList first = printed();
    // Guards that a page really printed, so the equality after it means something.
    QVERIFY(!first.isEmpty());
    QCOMPARE(printed(), first);
    window.click("BtnPreview");
    QVERIFY(printed() != first); // 24 rows: two orders alike are all but impossible
    QVERIFY(window.main.previewImage() != shown);
}

void TestTMain::changesArePreviewedAndStored()
{
    Window window;
    window.setLines(24);
    window.choose("rgWakuSize", 9); // 20 cells: the 24 lines on one page
    window.choose("rgRandom", 1);
    window.click("BtnPreview");
    // The order captured right after the preview, to compare with the order after the change.
    const QList<int> order = linesOnPage(window.printedPages().value(0));
    // A change is drawn after a pause, in the order shown, and stored without a close.
    const QImage before = window.main.previewImage();
    // Sets cross line to whichever value it does not have, so the change is real whatever the
    // default is.
    window.choose("rgCrossLine", 1 - window.main.sheetSettings().CrossLine);
    // QTRY_VERIFY polls while the event loop runs, giving the delayed redraw time to happen.
    QTRY_VERIFY(window.main.previewImage() != before);
    QCOMPARE(linesOnPage(window.printedPages().value(0)), order);
    const int crossLine = window.main.sheetSettings().CrossLine;
    // A second TMain on the same settings file, built while the first is still open, reads the
    // changed value, which shows it was written at once.
    TMain afterAKill(window.printer, window.dialogs, window.settings);
    QCOMPARE(afterAKill.sheetSettings().CrossLine, crossLine);
    // Printed at once, a change not drawn yet is drawn first: 10 cells page 12 lines.
    window.choose("rgWakuSize", 6);
    const QList<QByteArrayList> pages = window.printedPages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(window.main.pageState().LinesPerPage, 12);
    QCOMPARE(window.control<QSpinBox>("spnPage")->suffix(), u" / 2 頁"_s);
}

void TestTMain::changeThatCannotBeDrawn()
{
    Window window;
    window.setLines(3);
    // chkPrnNum is a RadioGroup here; item 1 turns the print number on.
    window.choose("chkPrnNum", 1);
    window.click("BtnPreview");
    // Typed, it says why in the status line, and no dialog stops the typing.
    QTest::keyClicks(window.control<QLineEdit>("edtPrnNum"), u"x"_s);
    // The typed x went after the field's default 1, giving 1x.
    const QString message = u"'1x' は整数ではありません"_s;
    // Waits for the delayed redraw that reports the fault.
    QTRY_COMPARE(window.main.statusMessage(), message);
    QVERIFY(window.dialogs.errors.isEmpty());
    // A command asks the drawing again, and says why in a dialog; nothing prints.
    window.click("btnPrint");
    QCOMPARE(window.dialogs.errors, QStringList{message});
    QVERIFY(window.printer.jobs.isEmpty());
    // Mended, the message goes.
    QTest::keyClick(window.control<QLineEdit>("edtPrnNum"), Qt::Key_Backspace);
    // Backspace leaves "1" again, and the next redraw clears the message.
    QTRY_COMPARE(window.main.statusMessage(), QString());
}

void TestTMain::pagingThroughTheAnswers()
{
    // 6 lines at 4 a page: two question pages, then their two answer pages.
    Window window;
    window.setLines(6);
    window.control<RadioGroup>("rgReadingTest")->setItemIndex(1);
    // The answers box waits for the reading test, as sheetOptionControls shows, so the test item
    // must be set before the click.
    window.control<QCheckBox>("chkAnswers")->click();
    window.click("BtnPreview");
    QCOMPARE(window.buttons(), u"0111"_s);
    // An answer page starts at the line its question page starts at.
    for (const auto &[page, top, buttons] :
         {std::tuple{1, 4, u"1111"_s}, std::tuple{2, 0, u"1111"_s}, std::tuple{3, 4, u"1011"_s}}) {
        // After the first page the tops run 4, 0, 4, and 次頁 turns off only on the last page.
        window.click("btnNextPage");
        QCOMPARE(window.main.page(), page);
        QCOMPARE(window.main.pageState().PageTop, top);
        QCOMPARE(window.buttons(), buttons);
    }
    QCOMPARE(window.control<QSpinBox>("spnPage")->suffix(), u" / 4 頁"_s);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::singlePageAfterMultiPageKeepsPrintPage()
{
    Window window;
    window.setLines(6);
    window.click("BtnPreview");
    // After a two-page preview, a one-page preview leaves 頁印刷 on ("0011"), unlike a first preview
    // of one page ("0010" in paging_data).
    window.setLines(2);
    window.click("BtnPreview");
    QCOMPARE(window.buttons(), u"0011"_s);
}

void TestTMain::previewCopiesThePageTurned()
{
    Window window;
    window.setLines(3);
    window.click("BtnPreview");
    const QImage page = window.main.previewImage();
    // The box's canvas holds the page turned a quarter turn. Canvas pixel (x, y) is page pixel (y,
    // 440 - x), so canvas (440, 0) is page (0, 0) and canvas (384, 25) is page (25, 56).
    QCOMPARE(page.size(), QSize(320, 441));
    auto *box = window.control<PreviewBox>("PaintBox2");
    const QImage &canvas = box->canvas();
    QCOMPARE(canvas.pixel(440, 0), page.pixel(0, 0));
    QCOMPARE(canvas.pixel(0, 319), page.pixel(319, 440));
    QCOMPARE(canvas.pixel(440 - 56, 25), page.pixel(25, 56)); // the grid's first corner
    QCOMPARE(QColor(page.pixel(25, 56)), QColor(Qt::black));
    QVERIFY(box->showsPicture());
}

void TestTMain::previewErrorKeepsState()
{
    Window window;
    // The bad number is set before any preview, so the failed preview must leave the initial
    // state: all four buttons off, 5 lines a page, top 0.
    window.choose("chkPrnNum", 1);
    window.control<QLineEdit>("edtPrnNum")->setText(u"x1"_s);
    window.setLines(9);
    window.click("BtnPreview");
    QCOMPARE(window.dialogs.errors, QStringList{u"'x1' は整数ではありません"_s});
    QCOMPARE(window.buttons(), u"0000"_s);
    QCOMPARE(window.main.pageState().LinesPerPage, 5);
    QCOMPARE(window.main.pageState().PageTop, 0);
}

void TestTMain::printAll()
{
    // 25 lines at 10 cells: pages at lines 0, 12 and 24, one job each.
    Window window;
    window.setLines(25);
    window.choose("rgWakuSize", 6);
    window.click("BtnPreview");
    window.click("btnNextPage");
    window.click("btnPrint");
    const auto &jobs = window.printer.jobs;
    QCOMPARE(jobs.size(), 3);
    const QList<int> firstLines{0, 12, 24};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(jobs[i].title, u"Hekira"_s);
        QVERIFY(jobs[i].ended);
        QCOMPARE(jobs[i].pages.size(), 1);
        QVERIFY(jobs[i].pages[0].first().startsWith("rect 0 0 638 880")); // scale 2
        QCOMPARE(linesOnPage(jobs[i].pages[0]).value(0), firstLines[i]);
    }
    QCOMPARE(linesOnPage(jobs[2].pages[0]), QList<int>{24});
    QCOMPARE(window.main.pageState().PageTop, 12);
}

void TestTMain::printNumberAdvancesPerCommand()
{
    Window window;
    window.setLines(8);
    window.choose("chkPrnNum", 1);
    auto *number = window.control<QLineEdit>("edtPrnNum");
    number->setText(u"7"_s);
    window.click("BtnPreview");
    // Starting at 7, each print-all command draws one number on every page and then advances it
    // once. So 8 lines on two pages both show （７） and leave 8.
    for (const auto &[drawn, left] : {std::pair{"（７）", u"8"_s}, std::pair{"（８）", u"9"_s}}) {
        window.printer.jobs.clear();
        window.click("btnPrint");
        // 8 lines at 5 a page give two jobs.
        QCOMPARE(window.printer.jobs.size(), 2);
        for (const auto &job : window.printer.jobs) {
            QVERIFY(job.pages[0].join('\n').contains(drawn));
        }
        QCOMPARE(number->text(), left);
    }
}

void TestTMain::printWithoutLines()
{
    Window window;
    window.setLines(3);
    window.click("BtnPreview");
    // With the memo emptied after the preview, print all records no job, yet the number still
    // moves on to 2.
    window.setLines(0);
    window.click("btnPrint");
    QVERIFY(window.printer.jobs.isEmpty());
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"2"_s);
}

void TestTMain::printFailures_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<QString>("message");

    // The first row removes the printer and the second gives a number that is not an integer; both
    // must stop before any job opens.
    QTest::newRow("no printer") << false << u"1"_s << u"デフォルト プリンタが存在しません"_s;
    QTest::newRow("bad number") << true << u"abc"_s << u"'abc' は整数ではありません"_s;
}

void TestTMain::printFailures()
{
    QFETCH(bool, installed);
    QFETCH(QString, numberText);
    QFETCH(QString, message);
    Window window;
    window.setLines(25);
    window.click("BtnPreview");
    window.click("btnNextPage");
    // Set after paging, so the failure is checked at PageTop 5.
    window.printer.installed = installed;
    window.choose("chkPrnNum", 1);
    auto *number = window.control<QLineEdit>("edtPrnNum");
    number->setText(numberText);
    window.click("btnPrint");
    QCOMPARE(window.dialogs.errors, QStringList{message});
    QVERIFY(window.printer.jobs.isEmpty());
    QVERIFY(!window.printer.jobOpen());
    // The failure leaves the page that was turned to, and the number text as it was typed.
    QCOMPARE(window.main.pageState().PageTop, 5);
    QCOMPARE(number->text(), numberText);
    // The printer is usable again.
    window.printer.installed = true;
    number->setText(u"3"_s);
    window.click("btnPrint");
    // 25 lines at 5 a page make five jobs, and the number advances once, to 4.
    QCOMPARE(window.printer.jobs.size(), 5);
    QCOMPARE(number->text(), u"4"_s);
}

void TestTMain::printToFileIsOneJob()
{
    Window window;
    window.dialogs.printsToFile = true;
    window.setLines(11);
    window.click("BtnPreview");
    window.click("btnPrint");
    QCOMPARE(window.printer.jobs.size(), 1);
    QCOMPARE(window.printer.jobs[0].pages.size(), 3);
    QCOMPARE(linesOnPage(window.printer.jobs[0].pages[2]), QList<int>{10});
}

void TestTMain::printAllWithoutPageSizeIsOnePage()
{
    // No valid layout was previewed: one page, rather than a loop that never ends.
    RecordingPrinter printer;
    RandomGenerator random(1);
    // The Worksheet gets two lines and 0 lines a page, as when no valid layout was previewed.
    Worksheet sheet(SheetSettings(), LineList({"\x82\xA0", "\x82\xA2"}), 0, random);
    PrintCommands(printer).printAll(sheet, false);
    QCOMPARE(printer.jobs.size(), 1);
    QCOMPARE(printer.jobs[0].pages.size(), 1);
}

void TestTMain::printPageAndSetup()
{
    Window window;
    window.setLines(11);
    window.click("BtnPreview");
    window.click("btnNextPage");
    window.click("btnPartPrint");
    QCOMPARE(window.printer.jobs.size(), 1);
    QCOMPARE(linesOnPage(window.printer.jobs[0].pages[0]), (QList<int>{5, 6, 7, 8, 9}));
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"2"_s);
    window.click("btnSetPrn");
    // printerSetups counts how often the setup dialog was asked for.
    QCOMPARE(window.dialogs.printerSetups, 1);
}

void TestTMain::pdfSave()
{
    QTemporaryDir dir;
    Window window;
    window.setLines(11);
    window.click("BtnPreview");
    // First 11 lines go to three pages, then no lines to a single page. Each save advances the
    // number, which reads 3 after both.
    for (const auto &[name, lines, pages] :
         {std::tuple{"all.pdf", 11, 3}, std::tuple{"empty.pdf", 0, 1}}) {
        window.dialogs.pdfName = dir.filePath(QLatin1StringView(name));
        window.setLines(lines);
        window.click("btnPdfSave");
        QProcess info;
        // An external PDF tool reports the page count and the title; waitForFinished allows it 30
        // seconds.
        info.start(u"pdfinfo"_s, {window.dialogs.pdfName});
        QVERIFY(info.waitForFinished(30000));
        const QString fields = QString::fromUtf8(info.readAllStandardOutput());
        // The pattern needs the Pages field, spaces, then exactly the expected count followed by a
        // line break.
        QVERIFY2(fields.contains(QRegularExpression(u"Pages: +%1\\n"_s.arg(pages))),
                 qPrintable(fields));
        QVERIFY(fields.contains(u"Hekira"_s));
    }
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"3"_s);
    QVERIFY(window.dialogs.errors.isEmpty());
    // Cancelling the dialog writes nothing and keeps the number.
    window.dialogs.pdfName.clear();
    // An empty pdfName is how the scripted save dialog cancels.
    window.click("btnPdfSave");
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"3"_s);

    // A save that fails says why and leaves the file that stood there.
    const QString old = dir.filePath(u"old.pdf"_s);
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    window.dialogs.pdfName = old;
    window.setLines(11);
    window.choose("chkPrnNum", 1);
    // A bad number stops the first save before any file is touched; the second then aims at a
    // directory that does not exist, so creation fails.
    window.control<QLineEdit>("edtPrnNum")->setText(u"3x"_s);
    window.click("btnPdfSave");
    window.dialogs.pdfName = dir.filePath(u"missing/a.pdf"_s);
    window.control<QLineEdit>("edtPrnNum")->setText(u"3"_s);
    window.click("btnPdfSave");
    QCOMPARE(window.dialogs.errors.size(), 2);
    QCOMPARE(window.dialogs.errors[0], u"'3x' は整数ではありません"_s);
    QVERIFY(window.dialogs.errors[1].startsWith(
        u"ファイル \"%1\" を作成できません。"_s.arg(window.dialogs.pdfName)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    // No partial or extra file is left beside old.pdf, and the number stays 3 through both
    // failures.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{u"all.pdf"_s, u"empty.pdf"_s, u"old.pdf"_s}));
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"3"_s);
}

void TestTMain::paperChoice()
{
    Window window;
    window.setLines(3);
    window.click("BtnPreview");
    // Choosing B4 in the combo box sets the printer's paper for print all and for the PDF.
    window.control<QComboBox>("cbPaper")->setCurrentText(u"B4"_s);
    window.click("btnPrint");
    QCOMPARE(window.printer.paper, QPageSize::JisB4);
    window.dialogs.pdfName = window.home.filePath(u"b4.pdf"_s);
    window.click("btnPdfSave");
    QProcess info;
    info.start(u"pdfinfo"_s, {window.dialogs.pdfName});
    // The page size checked next: B4's 257 × 364 mm is 728.5 × 1031.8 points at 72 points per 25.4
    // mm, hence the patterns 72[89] and 103[12].
    QVERIFY(info.waitForFinished(30000));
    // Upright as the sheet is read: 257 x 364 mm, in points.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(u"Page size: +72[89](\\.\\d+)? x 103[12]"_s)));
    // Stored at once, restored by the window and by --settings.
    TMain restarted(window.printer, window.dialogs, window.settings);
    QCOMPARE(restarted.findChild<QComboBox *>(u"cbPaper"_s)->currentText(), u"B4"_s);
    QCOMPARE(CommandLine::parse({u"hekira"_s, u"--settings"_s}, window.settings).paper,
             QPageSize::JisB4);
    // A drill puts more bands on larger paper: grade 2 in 32 pages on B4, 40 on A4.
    window.choose("rgSheetKind", 1);
    window.choose("rgDrillCharacters", 2);
    window.click("BtnPreview");
    // The drill's page count follows the paper: 32 pages on B4, and 40 again after the delayed
    // redraw on A4.
    QCOMPARE(window.control<QSpinBox>("spnPage")->suffix(), u" / 32 頁"_s);
    window.control<QComboBox>("cbPaper")->setCurrentText(u"A4"_s);
    QTRY_COMPARE(window.control<QSpinBox>("spnPage")->suffix(), u" / 40 頁"_s);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::cancelledSaveKeepsTheFile()
{
    QTemporaryDir dir;
    Window window;
    window.setLines(11);
    window.click("BtnPreview");
    const QString path = dir.filePath(u"sheet.pdf"_s);
    window.dialogs.pdfName = path;
    // The progress list starts with the label template, then one "done/total" ask before each
    // page: 0/3, 1/3, 2/3 for three pages.
    window.click("btnPdfSave");
    // Asked once before each page; the file is written whole and the line says so.
    QCOMPARE(window.dialogs.progress,
             (QStringList{u"保存しています… %1 / %2 頁"_s, u"0/3"_s, u"1/3"_s, u"2/3"_s}));
    QCOMPARE(window.main.statusMessage(),
             u"%1 に 3 頁を保存しました。"_s.arg(QDir::toNativeSeparators(path)));
    // The completed save advances the number from 1 to 2.
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"2"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    QVERIFY(saved.startsWith("%PDF-"));

    // Cancelled on the second page: the file saved before stays, byte for byte.
    window.dialogs.progress.clear();
    // cancelAfter 1 cancels at the second ask; 30 lines make six pages.
    window.dialogs.cancelAfter = 1;
    window.setLines(30);
    window.click("btnPdfSave");
    QCOMPARE(window.dialogs.progress.mid(1), (QStringList{u"0/6"_s, u"1/6"_s}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    // Hidden files are listed too, so no temporary file may be left beside the saved one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"sheet.pdf"_s});
    QCOMPARE(window.main.statusMessage(),
             u"保存を取り消しました。%1 はもとのままです。"_s.arg(QDir::toNativeSeparators(path)));
    // The cancelled save leaves the number at 2.
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), u"2"_s);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::printProgress_data()
{
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<int>("cancelAfter");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QString>("number");

    // all lists the asks for three pages. cancelAfter -1 never cancels, as the status check at the
    // end assumes. A value n cancels at ask n counted from 0, so the pages before it are already
    // out.
    const QStringList all{u"0/3"_s, u"1/3"_s, u"2/3"_s};
    QTest::newRow("a job a page") << false << -1 << all << 3 << u"2"_s;
    QTest::newRow("one job") << true << -1 << all << 1 << u"2"_s;
    // The pages before are out; nothing more goes, and the number stays.
    QTest::newRow("a job a page, cancelled") << false << 2 << all << 2 << u"1"_s;
    // The job is abandoned whole.
    QTest::newRow("one job, cancelled") << true << 1 << all.first(2) << 0 << u"1"_s;
}

void TestTMain::printProgress()
{
    QFETCH(bool, toFile);
    QFETCH(int, cancelAfter);
    QFETCH(QStringList, asked);
    QFETCH(int, jobs);
    QFETCH(QString, number);
    Window window;
    window.dialogs.printsToFile = toFile;
    window.dialogs.cancelAfter = cancelAfter;
    window.setLines(11);
    window.click("BtnPreview");
    window.click("btnPrint");
    // The label template comes first, then the asks.
    QCOMPARE(window.dialogs.progress, QStringList{u"印刷しています… %1 / %2 頁"_s} + asked);
    QCOMPARE(window.printer.jobs.size(), jobs);
    QVERIFY(!window.printer.jobOpen());
    for (const RecordingPrinter::Job &job : std::as_const(window.printer.jobs)) {
        // Every job that opened is ended, whether cancelled or not.
        QVERIFY(job.ended);
    }
    QCOMPARE(window.control<QLineEdit>("edtPrnNum")->text(), number);
    QCOMPARE(window.main.statusMessage(),
             cancelAfter < 0 ? QString() : u"印刷を取り消しました。"_s);
}

void TestTMain::progressDialog()
{
    QWidget parent;
    PrintProgress progress(&parent, u"印刷しています… %1 / %2 頁"_s);
    QProgressDialog &dialog = progress.dialog();
    // The dialog appears only once the work has run for 500 ms.
    QCOMPARE(dialog.minimumDuration(), 500);
    QVERIFY(progress.carryOn(0, 40));
    // carryOn(i, n) shows page i + 1 of n: carryOn(2, 40) gives "3 / 40", with value 2 and maximum
    // 40.
    QVERIFY(progress.carryOn(2, 40));
    QCOMPARE(dialog.labelText(), u"印刷しています… 3 / 40 頁"_s);
    QCOMPARE(dialog.maximum(), 40);
    QCOMPARE(dialog.value(), 2);
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), u"キャンセル"_s);
    cancel->click();
    // After the cancel, the next carryOn returns false so the caller stops.
    QVERIFY(!progress.carryOn(3, 40));
}

void TestTMain::largePreview_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("turned");

    // Vertical writing asks for the large preview turned; horizontal writing does not.
    QTest::newRow("vertical") << 0 << true;
    QTest::newRow("horizontal") << 1 << false;
}

void TestTMain::largePreview()
{
    QFETCH(int, direction);
    QFETCH(bool, turned);
    Window window;
    window.setLines(24);
    window.choose("rgDirect", direction);
    window.choose("rgRandom", 1);
    window.choose("chkPrnNum", 1);
    window.click("BtnPreview");
    QVERIFY(window.enabled("btnLargePreview"));
    const QString shownPages = window.control<QSpinBox>("spnPage")->suffix();
    // The pages as printed at the default number, before the number is changed.
    const QList<QByteArrayList> printed = window.printedPages();
    auto *number = window.control<QLineEdit>("edtPrnNum");
    number->setText(u"5"_s);
    // printedPages prints, which advances the number to 6, so the next line puts it back to 5 for
    // the large preview.
    const QList<QByteArrayList> numberFive = window.printedPages();
    number->setText(u"5"_s);

    // Every page of the sheet as the preview pages it and print all prints it: the
    // same random order, the same print number, which it leaves as it was, on the
    // paper chosen.
    window.printer.jobs.clear();
    window.control<QComboBox>("cbPaper")->setCurrentText(u"B5"_s);
    // The large preview records one job holding every page, drawn with number 5 and leaving the
    // number there.
    window.click("btnLargePreview");
    QCOMPARE(window.printer.paper, QPageSize::JisB5);
    QCOMPARE(window.dialogs.largePreviews, QList<bool>{turned});
    QCOMPARE(window.printer.jobs.size(), 1);
    const QList<QByteArrayList> previewed = window.printer.jobs[0].pages;
    // Its page count matches the suffix the page box showed.
    QCOMPARE(u" / %1 頁"_s.arg(previewed.size()), shownPages);
    QCOMPARE(previewed, numberFive);
    QVERIFY(previewed != printed); // the number drawn differs
    QCOMPARE(number->text(), u"5"_s);

    // Printing from it prints as print all does, and advances the number.
    window.dialogs.printFromLargePreview = true;
    window.printer.jobs.clear();
    window.click("btnLargePreview");
    // Printing from it adds one job per page after the preview's own job, as print all does, and
    // advances the number once.
    QCOMPARE(window.printer.jobs.size(), 1 + previewed.size());
    QList<QByteArrayList> fromPreview;
    for (const RecordingPrinter::Job &job : window.printer.jobs.mid(1)) {
        fromPreview << job.pages;
    }
    QCOMPARE(fromPreview, previewed);
    QCOMPARE(number->text(), u"6"_s);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::largePreviewWindow_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("landscape");

    QTest::newRow("vertical") << 0 << true;
    QTest::newRow("horizontal") << 1 << false;
}

void TestTMain::largePreviewWindow()
{
    QFETCH(int, direction);
    QFETCH(bool, landscape);
    const auto paper = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The Qt dialog over a printer that writes a PDF, drawn through it as the window
    // draws: the pages of the sheet, on paper turned as the sheet is read.
    QtPrinter printer;
    QTemporaryDir dir;
    // The PDF name gives the printer an output file; its absence at the end shows the dialog
    // printed nothing itself.
    printer.qprinter().setOutputFileName(dir.filePath(u"unused.pdf"_s));
    QtDialogs dialogs(printer.qprinter());
    SheetSettings settings;
    settings.DocDirection = direction;
    // The face is adjusted to the direction, as the window does.
    settings.UseFont = faceForDirection(settings.UseFont, direction);
    RandomGenerator random(1);
    Worksheet sheet(settings,
                    LineList({"\x82\xA0", "\x82\xA2", "\x82\xA4", "\x82\xA6", "\x82\xA8",
                              "\x82\xA9", "\x82\xAB"}),
                    random);
    int drawn = 0;
    QSize pageSize;
    // The callback counts each draw and records the page size while it draws every page of the
    // sheet.
    LargePreview preview(
        printer.qprinter(), landscape,
        [&] {
            ++drawn;
            pageSize = printer.pageSize();
            sheet.write(printer, 0, sheet.pageCount());
        },
        dialogs);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Waits until the dialog has drawn all of the sheet's pages.
    QTRY_COMPARE(preview.pageCount(), sheet.pageCount());
    QVERIFY(drawn > 0);
    QCOMPARE(printer.qprinter().pageLayout().orientation(), paper);
    // The portrait page the sheet is drawn on, whichever way the paper lies.
    QVERIFY(pageSize.height() > pageSize.width());
    QCOMPARE(preview.findChild<QSpinBox *>(u"page"_s)->suffix(), u" / 2 頁"_s);
    preview.findChild<QAction *>(u"next"_s)->trigger();
    QCOMPARE(preview.findChild<QSpinBox *>(u"page"_s)->value(), 2);
    // Print accepts the dialog and leaves the printing to the caller.
    preview.findChild<QAction *>(u"print"_s)->trigger();
    QCOMPARE(preview.result(), int(QDialog::Accepted));
    QVERIFY(!QFile::exists(dir.filePath(u"unused.pdf"_s))); // printing is the window's
}

void TestTMain::directionToggle()
{
    Window window;
    // Decodes the stored CP932 face to compare it as text. Vertical writing (item 0) puts "@"
    // before the face; horizontal writing drops it.
    const auto useFont = [&] { return Cp932::decode(window.main.sheetSettings().UseFont); };
    QCOMPARE(useFont(), u"@ＭＳ 明朝"_s);
    window.choose("rgDirect", 1);
    QCOMPARE(useFont(), u"ＭＳ 明朝"_s);
    window.choose("rgDirect", 1); // already selected: nothing happens
    QCOMPARE(useFont(), u"ＭＳ 明朝"_s);
    window.choose("rgDirect", 0);
    QCOMPARE(useFont(), u"@ＭＳ 明朝"_s);
    // An empty face becomes "@" in vertical writing.
    window.dialogs.fontFace = QString();
    // The scripted font dialog now returns an empty face; a trip to horizontal and back leaves
    // just "@".
    window.click("btnSetFont");
    window.choose("rgDirect", 1);
    window.choose("rgDirect", 0);
    QCOMPARE(useFont(), u"@"_s);
}

void TestTMain::fontDialogFaceFollowsTheDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("useFont");

    // In vertical writing the chosen face gains "@" unless it already has one; in horizontal
    // writing it loses it.
    QTest::newRow("vertical writing takes the vertical face")
        << 0 << u"ＭＳ ゴシック"_s << u"@ＭＳ ゴシック"_s;
    QTest::newRow("a vertical face stays") << 0 << u"@IPAGothic"_s << u"@IPAGothic"_s;
    QTest::newRow("horizontal writing drops the @") << 1 << u"@ＭＳ Ｐ明朝"_s << u"ＭＳ Ｐ明朝"_s;
    QTest::newRow("a horizontal face stays") << 1 << u"IPAMincho"_s << u"IPAMincho"_s;
}

void TestTMain::fontDialogFaceFollowsTheDirection()
{
    QFETCH(int, direction);
    QFETCH(QString, chosen);
    QFETCH(QString, useFont);
    QTemporaryDir home;
    const SettingsStore settings(home.filePath(u"settings.ini"_s));
    RecordingPrinter printer;
    FakeDialogs dialogs;
    {
        TMain main(printer, dialogs, settings);
        main.findChild<RadioGroup *>(u"rgDirect"_s)->setItemIndex(direction);
        dialogs.fontFace = chosen;
        main.findChild<QPushButton *>(u"btnSetFont"_s)->click();
        QCOMPARE(main.sheetSettings().UseFont, Cp932::encode(useFont));
        // Stored as text under Wamo/WamoUseFont; the default "Error" makes a missing key fail the
        // comparison.
        QCOMPARE(settings.readText(u"Wamo"_s, u"WamoUseFont"_s, u"Error"_s), useFont);
        // Cancelling changes nothing.
        dialogs.fontFace.reset();
        // A reset optional gives the scripted font dialog no answer, as a cancel.
        main.findChild<QPushButton *>(u"btnSetFont"_s)->click();
        QCOMPARE(main.sheetSettings().UseFont, Cp932::encode(useFont));
        // Closing stores the settings before the restart below.
        main.close();
    }
    // After a restart too.
    TMain restarted(printer, dialogs, settings);
    QCOMPARE(restarted.sheetSettings().UseFont, Cp932::encode(useFont));
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTMain::fontDialogOpensOnTheCurrentFace()
{
    QTemporaryDir home;
    const SettingsStore settings(home.filePath(u"settings.ini"_s));
    RecordingPrinter printer;
    FakeDialogs dialogs;
    {
        // On the sheet's face without its "@"; OK on it changes nothing.
        TMain main(printer, dialogs, settings);
        main.findChild<QPushButton *>(u"btnSetFont"_s)->click();
        dialogs.fontFace = u"ＭＳ ゴシック"_s;
        main.findChild<QPushButton *>(u"btnSetFont"_s)->click();
        main.findChild<QPushButton *>(u"btnSetFont"_s)->click();
        main.findChild<RadioGroup *>(u"rgDirect"_s)->setItemIndex(1);
        dialogs.fontFace.reset();
        main.findChild<QPushButton *>(u"btnSetFont"_s)->click();
        // Of the four clicks, the first two open on the initial face, the second choosing the new
        // one. The last two open on that new face, the last in horizontal writing. None of the
        // recorded faces carries "@".
        QCOMPARE(dialogs.fontFacesOpenedOn, (QStringList{u"ＭＳ 明朝"_s, u"ＭＳ 明朝"_s,
                                                         u"ＭＳ ゴシック"_s, u"ＭＳ ゴシック"_s}));
        main.close();
    }
    // After a restart, on the stored face as the direction has it.
    dialogs.fontFacesOpenedOn.clear();
    TMain restarted(printer, dialogs, settings);
    restarted.findChild<QPushButton *>(u"btnSetFont"_s)->click();
    // Restarted, the dialog opens on the stored face as the stored direction gives it.
    QCOMPARE(dialogs.fontFacesOpenedOn, QStringList{u"ＭＳ ゴシック"_s});
}

void TestTMain::fontFaceDialog()
{
    // The list is the one --list-fonts prints, each face in its own font.
    FontFaceDialog dialog(u"@IPAMincho"_s);
    // The list widget is found by its object name.
    auto *faces = dialog.findChild<QListWidget *>(u"lstFace"_s);
    QStringList listed;
    for (int row = 0; row < faces->count(); ++row) {
        listed << faces->item(row)->text();
    }
    QCOMPARE(listed, FontFaces::choices());
    QVERIFY(listed.contains(u"@ＭＳ Ｐゴシック"_s));
    // Each item is drawn in a font of its own face.
    QCOMPARE(faces->item(int(listed.indexOf(u"IPAPGothic"_s)))->font().family(), u"IPAPGothic"_s);
    QCOMPARE(dialog.face(), u"@IPAMincho"_s);
    QCOMPARE(faces->currentItem()->text(), u"@IPAMincho"_s);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"キャンセル"_s);
    // A face that is not in the list selects nothing, and OK waits for a choice.
    FontFaceDialog unknown(u"Nowhere Sans"_s);
    // An unknown face gives an empty face() and a disabled OK.
    QCOMPARE(unknown.face(), QString());
    QVERIFY(!unknown.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());

    // Shown by the desktop's dialogs: OK gives the selected face, Cancel none.
    QPrinter printer;
    QtDialogs qtDialogs(printer);
    // Queued before chooseFontFace, so it runs inside that call's modal loop. The dialog must open
    // on the face passed in, and choosing the vertical face with OK returns it.
    whenShown<FontFaceDialog>([](FontFaceDialog &shown) {
        auto *list = shown.findChild<QListWidget *>(u"lstFace"_s);
        QCOMPARE(list->currentItem()->text(), u"ＭＳ Ｐゴシック"_s);
        list->setCurrentRow(int(FontFaces::choices().indexOf(u"@IPAPGothic"_s)));
        shown.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(qtDialogs.chooseFontFace(nullptr, u"ＭＳ Ｐゴシック"_s), u"@IPAPGothic"_s);
    // Rejecting returns an empty optional.
    whenShown<FontFaceDialog>([](FontFaceDialog &shown) { shown.reject(); });
    QCOMPARE(qtDialogs.chooseFontFace(nullptr, u"ＭＳ Ｐゴシック"_s), std::nullopt);
}

void TestTMain::qtDialogsSpeakJapanese_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("japanese");

    QTest::newRow("buttons of boxes and dialogs")
        << u"QPlatformTheme"_s << u"Cancel"_s << u"キャンセル"_s;
    QTest::newRow("file dialog") << u"QFileDialog"_s << u"File &name:"_s << u"ファイル名(&N):"_s;
    QTest::newRow("print dialog") << u"QPrintDialog"_s << u"Print"_s << u"印刷"_s;
    QTest::newRow("colour dialog") << u"QColorDialog"_s << u"&Red:"_s << u"赤(&R):"_s;
    QTest::newRow("memo menu") << u"QWidgetTextControl"_s << u"&Undo"_s << u"元に戻す(&U)"_s;
}

void TestTMain::qtDialogsSpeakJapanese()
{
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(QString, japanese);
    // translate looks the context and source text up in the translators initTestCase installed;
    // each row samples one Qt catalogue.
    QCOMPARE(
        QCoreApplication::translate(context.toLatin1().constData(), text.toLatin1().constData()),
        japanese);
}

void TestTMain::typedFileNames_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");

    // Both notes and notes.txt exist. Opening takes the name as typed, while saving adds .txt only
    // to a name without an extension.
    QTest::newRow("open a name without .txt") << false << u"notes"_s << u"notes"_s;
    QTest::newRow("open a name with .txt") << false << u"notes.txt"_s << u"notes.txt"_s;
    QTest::newRow("save a name without an extension") << true << u"lines"_s << u"lines.txt"_s;
    QTest::newRow("save a name with one") << true << u"lines.csv"_s << u"lines.csv"_s;
}

void TestTMain::typedFileNames()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QTemporaryDir dir;
    for (const QString &name : {u"notes"_s, u"notes.txt"_s}) {
        // Opening with WriteOnly creates each empty file; the QFile closes it at the end of the
        // loop body.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QPrinter printer;
    QtDialogs dialogs(printer);
    // Queued before the dialog call, so it answers the file dialog once it shows.
    whenShown<QFileDialog>([&](QFileDialog &shown) {
        shown.setDirectory(dir.path());
        shown.selectFile(typed);
        static_cast<QDialog &>(shown).accept(); // as the dialog's own button does
    });
    // The save dialog returns an object whose path is compared, the open dialog a plain name.
    const QString path =
        save ? dialogs.saveTextFile(nullptr).path : dialogs.openTextFileName(nullptr);
    QCOMPARE(path, dir.filePath(taken));
}

void TestTMain::fixedSizeAndStatusLine_data()
{
    // Steps: O open, S save, P PDF save, C clear, E edit the lines, R print all;
    // each followed by whether a message holds after it.
    QTest::addColumn<QStringList>("steps");

    // A saved PDF says where it went, in place of the file's message.
    QTest::newRow("open, then PDF, then clear") << QStringList{u"O 1"_s, u"P 1"_s, u"C 0"_s};
    QTest::newRow("save, then clear") << QStringList{u"S 1"_s, u"C 0"_s};
    // M opens a name that does not exist; its error leaves no message in the line.
    QTest::newRow("open, then a file that is not there") << QStringList{u"O 1"_s, u"M 0"_s};
    QTest::newRow("open, then edit the lines") << QStringList{u"O 1"_s, u"E 0"_s};
    QTest::newRow("save, then print all") << QStringList{u"S 1"_s, u"R 0"_s};
}

void TestTMain::fixedSizeAndStatusLine()
{
    QFETCH(QStringList, steps);
    Window window;
    window.show();
    const QSize size(738, 474);
    // Minimum and maximum both equal the size, so the window cannot be resized.
    QCOMPARE(window.main.size(), size);
    QCOMPARE(window.main.minimumSize(), size);
    QCOMPARE(window.main.maximumSize(), size);
    QFile file(window.home.filePath(u"lines.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Cp932::encode(u"あい\r\nかき\r\n"));
    file.close();
    auto *line = window.control<QLabel>("StatusLine");
    for (const QString &step : steps) {
        switch (step.at(0).unicode()) {
        case u'O':
            window.dialogs.openName = file.fileName();
            window.click("btnOpenFile");
            break;
        case u'M':
            window.dialogs.openName = window.home.filePath(u"missing.txt"_s);
            window.click("btnOpenFile");
            break;
        case u'S':
            window.dialogs.saveName = window.home.filePath(u"saved.txt"_s);
            window.click("btnSaveFile");
            break;
        case u'P':
            window.dialogs.pdfName = window.home.filePath(u"sheet.pdf"_s);
            window.click("BtnPreview");
            window.click("btnPdfSave");
            break;
        case u'C':
            window.click("btnMemoClear");
            break;
        case u'E':
            window.editLines(0, 1);
            break;
        case u'R':
            window.click("BtnPreview");
            window.click("btnPrint");
            break;
        }
        // The step's last digit says whether a message should be showing after it.
        const bool holds = step.endsWith(u'1');
        QCOMPARE(!window.main.statusMessage().isEmpty(), holds);
        QCOMPARE(!line->text().isEmpty(), holds);
        // The message shows inside the window, which keeps its size.
        QVERIFY(
            window.main.rect().contains(QRect(line->mapTo(&window.main, QPoint()), line->size())));
        // The tooltip holds the whole message, however much of it the label shows.
        QCOMPARE(line->toolTip(), window.main.statusMessage());
        // processEvents lets pending layout work run before the size is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(window.main.size(), size);
    }
    // Messages use the StatusLine label, and the window has no QStatusBar.
    QVERIFY(!window.main.findChild<QStatusBar *>());
    // Only the missing file raises an error dialog.
    QCOMPARE(window.dialogs.errors.size(), steps.contains(u"M 0"_s) ? 1 : 0);
}

void TestTMain::tabOrder_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("order");

    // Disabled buttons drop out of the order. Each list ends on ExMoji, so Tab goes all the way
    // round and back to the memo.
    const QStringList memoTab{u"chkPrnNum"_s, u"edtPrnNum"_s, u"btnEditLine"_s, u"btnMemoClear"_s};
    const QStringList top{u"QstSentence"_s, u"PageControl1"_s, u"btnOpenFile"_s, u"btnSaveFile"_s,
                          u"ExMoji"_s};
    QTest::newRow("before a preview")
        << 0 << memoTab + QStringList{u"BtnPreview"_s, u"BitBtn2"_s} + top;
    QTest::newRow("on the second of three pages")
        << 12
        << memoTab + QStringList{u"btnPrePage"_s, u"btnNextPage"_s,     u"spnPage"_s,
                                 u"BtnPreview"_s, u"btnPrint"_s,        u"btnPartPrint"_s,
                                 u"btnPdfSave"_s, u"btnLargePreview"_s, u"BitBtn2"_s} +
               top;
}

void TestTMain::tabOrder()
{
    QFETCH(int, lines);
    QFETCH(QStringList, order);
    Window window;
    window.setLines(lines);
    // Twelve lines at 5 a page make three pages; on the second, both 前頁 and 次頁 are enabled.
    if (lines > 0) {
        window.click("BtnPreview");
        window.click("btnNextPage");
    }
    window.show();
    // The window starts in the memo, and Tab goes through the controls row by row.
    QCOMPARE(focusName(), u"ExMoji"_s);
    const QString memo = window.control<QPlainTextEdit>("ExMoji")->toPlainText();
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The Tab is sent to whichever widget holds the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, order);
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), memo); // no tab in it
}

void TestTMain::undoAfterEditLine()
{
    Window window;
    window.show();
    auto *memo = window.control<QPlainTextEdit>("ExMoji");
    memo->setPlainText(u"あい\nかき"_s);
    window.click("BtnPreview");
    const QList<QByteArrayList> typed = window.printedPages();
    // Option 1 with a count of 2 inserts two blank lines after each line.
    window.editLines(1, 2); // two blank lines after each
    const QString withBlanks = memo->toPlainText();
    const QList<QByteArrayList> blanks = window.printedPages();
    QCOMPARE(withBlanks, u"あい\n\n\nかき\n\n"_s);
    window.control<QPushButton>("btnEditLine")->setFocus();
    // Focus is moved off the memo first, so the check below shows that the edit puts it back.
    window.editLines(2, 1); // to katakana
    QCOMPARE(memo->toPlainText(), u"アイ\n\n\nカキ\n\n"_s);
    // Focus is back in the memo, where Ctrl+Z takes each rewrite back whole.
    QTRY_COMPARE(focusName(), u"ExMoji"_s);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), withBlanks);
    QCOMPARE(window.printedPages(), blanks);
    // They are the program's blank lines again, which a re-wrap keeps (it drops empty
    // lines); it changes nothing here, so it is no step to take back.
    window.editLines(4, 1, 0);
    QCOMPARE(memo->toPlainText(), withBlanks);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), u"あい\nかき"_s);
    QCOMPARE(window.printedPages(), typed);

    // A file's lines come back byte for byte: the first code of 纊, a stray byte.
    const QByteArray bytes("\xED\x40\x82\xA0\x82\r\n\x82\xA2\r\n");
    QFile file(window.home.filePath(u"lines.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    window.dialogs.openName = file.fileName();
    window.click("btnOpenFile");
    // Katakana changes あ and い but not 纊 or the stray byte, which shows as the replacement
    // character.
    window.editLines(2, 1);
    QCOMPARE(memo->toPlainText(), u"纊ア\uFFFD\nイ\n"_s);
    // After the undo, saving must write the file's original bytes, so the undo restores the lines'
    // bytes and not just their text.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    window.dialogs.saveName = window.home.filePath(u"saved.txt"_s);
    window.click("btnSaveFile");
    QFile saved(window.dialogs.saveName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::pageBox_data()
{
    QTest::addColumn<int>("lines");
    // Steps: P preview, N next, B back, J<n> jump to page n, C clear; each followed by
    // the box's text and whether it is enabled, PageTop and the buttons.
    QTest::addColumn<QStringList>("steps");

    // Each step gives the action, the box text, whether the box is enabled, PageTop and the
    // buttons. The box is enabled only with more than one page. With 23 lines at 5 a page, jumping
    // to page n sets PageTop to (n - 1) × 5: page 3 gives 10, page 5 gives 20.
    QTest::newRow("one page") << 5 << QStringList{u"P|1 / 1 頁|0|0|0010"_s, u"C||0|0|0000"_s};
    QTest::newRow("jumps in 23 lines")
        << 23 << QStringList{u"P|1 / 5 頁|1|0|0111"_s,  u"J3|3 / 5 頁|1|10|1111"_s,
                             u"N|4 / 5 頁|1|15|1111"_s, u"J5|5 / 5 頁|1|20|1011"_s,
                             u"B|4 / 5 頁|1|15|1111"_s, u"J1|1 / 5 頁|1|0|0111"_s,
                             u"C||0|0|0000"_s};
}

void TestTMain::pageBox()
{
    QFETCH(int, lines);
    QFETCH(QStringList, steps);
    Window window;
    window.setLines(lines);
    auto *box = window.control<QSpinBox>("spnPage");
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->text(), QString());
    for (const QString &step : steps) {
        const QStringList parts = step.split(u'|');
        switch (parts[0].at(0).unicode()) {
        case u'P':
            window.click("BtnPreview");
            break;
        case u'N':
            window.click("btnNextPage");
            break;
        case u'B':
            window.click("btnPrePage");
            break;
        case u'J':
            // Setting the value jumps straight to that page.
            box->setValue(parts[0].mid(1).toInt());
            break;
        case u'C':
            window.click("btnMemoClear");
            break;
        }
        QCOMPARE(box->text(), parts[1]);
        QCOMPARE(box->isEnabled(), parts[2] == u"1");
        // PageTop is not checked after a clear.
        if (parts[0] != u"C") {
            QCOMPARE(window.main.pageState().PageTop, parts[3].toInt());
        }
        QCOMPARE(window.buttons(), parts[4]);
    }
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::previewAtTheScreensPixels()
{
    // Run at QT_SCALE_FACTOR=1.5 too: the page is drawn at the screen's pixels, the
    // same layout at a larger scale, and shown at that ratio.
    Window window;
    window.show();
    auto *box = window.control<PreviewBox>("PaintBox2");
    const qreal ratio = box->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        // Under a set scale factor, the box's pixel ratio must be that factor.
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    window.setLines(3);
    window.click("BtnPreview");
    const QImage page = window.main.previewImage();
    // At ratio 1.5 the page is 480 × 661.5, which toSize rounds to 480 × 662.
    QCOMPARE(page.size(), (QSizeF(320, 441) * ratio).toSize());
    QCOMPARE(page.devicePixelRatio(), ratio);
    // The page the engine draws at that size; the grid's first corner moves with the scale.
    RandomGenerator random(1);
    PageEngine engine(random);
    RasterSurface drawn(page.width(), page.height());
    SheetSettings settings = window.main.sheetSettings();
    // The engine gets the same three lines setLines(3) typed, あ, ぃ and い, with the window's
    // settings and page state.
    engine.MakePrint(drawn, page.width(), page.height(), settings,
                     {CellLine(Cp932::encode(u"あ"), CellLine::Marks::AsText),
                      CellLine(Cp932::encode(u"ぃ"), CellLine::Marks::AsText),
                      CellLine(Cp932::encode(u"い"), CellLine::Marks::AsText)},
                     window.main.pageState());
    QImage expected = drawn.image();
    expected.setDevicePixelRatio(ratio);
    QCOMPARE(page, expected);
    // The grid's first corner at (25, 56), scaled by the ratio, must be black.
    QCOMPARE(QColor(page.pixel(qRound(25 * ratio), qRound(56 * ratio))), QColor(Qt::black));
    const QImage &canvas = box->canvas();
    QCOMPARE(canvas.size(), page.size().transposed());
    QCOMPARE(canvas.devicePixelRatio(), ratio);
    // The canvas must equal the page turned a quarter by RotateR90 at the same ratio.
    QImage turned(canvas.size(), QImage::Format_RGB32);
    turned.setDevicePixelRatio(ratio);
    RotateR90(page, turned);
    QCOMPARE(canvas, turned);
    // The picture fills the box on the screen, to the pixel.
    QVERIFY(qAbs(canvas.width() / ratio - box->width()) < 1);
    QVERIFY(qAbs(canvas.height() / ratio - box->height()) < 1);
}

void TestTMain::restoreAdjustsTheFontToTheDirection_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("useFont");

    // Each row gives the stored direction text, the stored face, the direction item expected and
    // the face after restore. A horizontal direction drops a stored "@"; a vertical one adds none
    // to a face stored without it. A stored 5 selects horizontal.
    QTest::newRow("horizontal drops @") << u"1"_s << u"@ＭＳ 明朝"_s << 1 << u"ＭＳ 明朝"_s;
    QTest::newRow("vertical adds nothing") << u"0"_s << u"ＭＳ 明朝"_s << 0 << u"ＭＳ 明朝"_s;
    QTest::newRow("5 is horizontal") << u"5"_s << u"@ＭＳ ゴシック"_s << 1 << u"ＭＳ ゴシック"_s;
}

void TestTMain::restoreAdjustsTheFontToTheDirection()
{
    QFETCH(QString, direction);
    QFETCH(QString, stored);
    QFETCH(int, selected);
    QFETCH(QString, useFont);
    QTemporaryDir home;
    const SettingsStore settings(home.filePath(u"settings.ini"_s));
    // Written before the window is built, so its constructor restores them.
    settings.writeText(u"Wamo"_s, u"DocDirection"_s, direction);
    settings.writeText(u"Wamo"_s, u"WamoUseFont"_s, stored);
    RecordingPrinter printer;
    FakeDialogs dialogs;
    TMain main(printer, dialogs, settings);
    QCOMPARE(main.sheetSettings().DocDirection, selected);
    QCOMPARE(main.sheetSettings().UseFont, Cp932::encode(useFont));
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTMain::restartKeepsTheOptions()
{
    QTemporaryDir home;
    // The settings file sits in a directory that does not exist yet.
    const QString path = home.filePath(u"hekira/settings.ini"_s);
    const SettingsStore settings(path);
    RecordingPrinter printer;
    FakeDialogs dialogs;
    {
        TMain main(printer, dialogs, settings);
        QVERIFY(!QFile::exists(path)); // nothing written at start-up
        const std::array<std::pair<const char *, int>, 8> choices{{{"rgSetup", 5},
                                                                   {"rgWakuSize", 8},
                                                                   {"rgDirect", 1},
                                                                   {"rgSideWaku", 1},
                                                                   {"rgCrossLine", 0},
                                                                   {"rgRandom", 1},
                                                                   {"rgDay", 1},
                                                                   {"rgName", 0}}};
        for (const auto &[name, index] : choices) {
            main.findChild<RadioGroup *>(QLatin1StringView(name))->setItemIndex(index);
        }
        main.findChild<QLineEdit *>(u"QstSentence"_s)->setText(u"ていねいに かこう。"_s);
        main.findChild<QLineEdit *>(u"edtPrnNum"_s)->setText(u"5"_s);
        main.findChild<RadioGroup *>(u"chkPrnNum"_s)->setItemIndex(1);
        // Closing stores the options.
        main.close();
    }
    TMain restarted(printer, dialogs, settings);
    const SheetSettings restored = restarted.sheetSettings();
    QCOMPARE(restored.MakingPattern, 5);
    QCOMPARE(restored.FrameNum, 8);
    QCOMPARE(restored.DocDirection, 1);
    QCOMPARE(restored.FuriganaFrame, 1);
    QCOMPARE(restored.CrossLine, 0);
    QCOMPARE(restored.RndLine, 1);
    QCOMPARE(restored.DatePrint, 1);
    QCOMPARE(restored.NamePrint, 0);
    QCOMPARE(Cp932::decode(restored.QuestionMes), u"ていねいに かこう。"_s);
    // Horizontal writing leaves the default face without its "@".
    QCOMPARE(restored.UseFont, Cp932::encode(u"ＭＳ 明朝"));
    // The print number and its option are never stored.
    QCOMPARE(restored.PrnNumPrint, 0);
    QCOMPARE(restored.PrnNumText, u"1"_s);
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTMain::unreadableSettingsLeaveDefaults()
{
    QTemporaryDir home;
    QFile file(home.filePath(u"settings.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // FrameNum holds two values rather than one integer. The error names the key, FrameNum falls
    // back to 0, and the face given in the same file is not taken either.
    file.write("[Wamo]\nWamoUseFont=ＭＳ ゴシック\nFrameNum=1, 2\n");
    file.close();
    const SettingsStore settings(file.fileName());
    RecordingPrinter printer;
    FakeDialogs dialogs;
    TMain main(printer, dialogs, settings);
    QCOMPARE(dialogs.errors, QStringList{u"'FrameNum' のデータ型が不正です"_s});
    QCOMPARE(main.sheetSettings().FrameNum, 0);
    QCOMPARE(main.sheetSettings().UseFont, Cp932::encode(u"@ＭＳ 明朝"));
    main.findChild<QPlainTextEdit *>(u"ExMoji"_s)->setPlainText(u"あ"_s);
    main.findChild<QPushButton *>(u"BtnPreview"_s)->click();
    // The defaults still give a layout that previews and prints.
    QVERIFY(main.findChild<QPushButton *>(u"btnPrint"_s)->isEnabled());
}

void TestTMain::colours()
{
    Window window;
    auto *copybook = window.control<ColorSwatch>("shpCopybook");
    auto *trace = window.control<ColorSwatch>("shpTrace");
    // The scripted colour dialog returns this value; a right click on the copybook swatch and a
    // left click on the trace swatch both open it.
    window.dialogs.color = 0x0000FF;
    QTest::mousePress(copybook, Qt::RightButton);
    QCOMPARE(window.main.sheetSettings().CopybookColor, Color(0x0000FF));
    window.dialogs.color = 0x00FF00;
    QTest::mousePress(trace, Qt::LeftButton);
    QCOMPARE(window.main.sheetSettings().TraceColor, Color(0x00FF00));
    // Colours are stored as decimal integers: 0x0000FF is 255, 0x00FF00 is 65280.
    QCOMPARE(window.settings.readText(u"Wamo"_s, u"CopybookColor"_s, {}), u"255"_s);
    QCOMPARE(window.settings.readText(u"Wamo"_s, u"TraceColor"_s, {}), u"65280"_s);
    // A reset optional is a cancelled colour dialog and changes nothing.
    window.dialogs.color.reset();
    QTest::mousePress(trace, Qt::LeftButton);
    QCOMPARE(window.main.sheetSettings().TraceColor, Color(0x00FF00));
    // Button1 restores the default colours, 0 and 0xC0C0C0; the latter is stored as 12632256.
    window.click("Button1");
    QCOMPARE(window.main.sheetSettings().CopybookColor, Color(0));
    QCOMPARE(window.main.sheetSettings().TraceColor, Color(0xC0C0C0));
    QCOMPARE(trace->color(), Color(0xC0C0C0));
    QCOMPARE(window.settings.readText(u"Wamo"_s, u"TraceColor"_s, {}), u"12632256"_s);
}

void TestTMain::openFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("memo");

    // Whatever breaks the file used, the memo shows LF, and a final break shows as a trailing LF.
    // "\n\r" is two breaks, so an empty line lies between them.
    const QString lines = u"あい\nかき\n"_s;
    QTest::newRow("CR LF, Shift_JIS") << Cp932::encode(u"あい\r\nかき\r\n") << lines;
    QTest::newRow("LF") << Cp932::encode(u"あい\nかき\n") << lines;
    QTest::newRow("CR") << Cp932::encode(u"あい\rかき\r") << lines;
    QTest::newRow("LF CR is two breaks") << Cp932::encode(u"あい\n\rかき") << u"あい\n\nかき"_s;
    QTest::newRow("UTF-8") << u"あい\r\nかき\r\n"_s.toUtf8() << lines;
    QTest::newRow("UTF-8 with BOM, beyond Shift_JIS")
        << QByteArray("\xEF\xBB\xBF") + u"𠮷野家\n"_s.toUtf8() << u"𠮷野家\n"_s;
}

void TestTMain::openFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, memo);
    Window window;
    window.open(bytes);
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), memo);
    QVERIFY(!window.enabled("btnPrint")); // opening changes no button
    // A file that cannot be opened leaves the text as it was.
    window.dialogs.openName = window.home.filePath(u"missing.txt"_s);
    window.click("btnOpenFile");
    QCOMPARE(window.dialogs.errors.size(), 1);
    // The error starts with the quoted path; the rest of the message is not checked.
    QVERIFY(window.dialogs.errors[0].startsWith(
        u"ファイル \"%1\" は開けません。"_s.arg(window.dialogs.openName)));
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), memo);
}

void TestTMain::notTextRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The explicit byte counts keep the embedded zeros in each literal.
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    QTest::newRow("PDF without a zero byte") << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE\x42\x30\x44\x30", 6);
    QTest::newRow("a zero byte after a line") << QByteArray("\x82\xA0\r\n\0tail", 9);
    QTest::newRow("control codes") << QByteArray("\x82\xA0\x01\x02\x03");
}

void TestTMain::notTextRefused()
{
    QFETCH(QByteArray, bytes);
    Window window;
    // A text file is opened first, so the refusal can be seen to leave its text in place.
    window.open(Cp932::encode(u"あい\r\n"));
    window.open(bytes);
    QCOMPARE(window.dialogs.errors.size(), 1);
    QCOMPARE(
        window.dialogs.errors[0],
        u"ファイル \"%1\" はテキスト (Shift_JIS か UTF-8) ではないため、開きませんでした。"_s.arg(
            window.dialogs.openName));
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), u"あい\n"_s);
}

void TestTMain::saveFile_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shiftJis");

    // LF in the memo becomes CR LF, and a final break is written only when one was typed. Text
    // beyond Shift_JIS is saved as UTF-8 with a BOM, and the status message names UTF-8.
    QTest::newRow("final break kept")
        << u"あい\nかき\n"_s << Cp932::encode(u"あい\r\nかき\r\n") << true;
    QTest::newRow("no final break added")
        << u"あい\nかき"_s << Cp932::encode(u"あい\r\nかき") << true;
    QTest::newRow("beyond Shift_JIS: UTF-8 with BOM")
        << u"𠮷野家\nあ"_s << QByteArray("\xEF\xBB\xBF") + u"𠮷野家\r\nあ"_s.toUtf8() << false;
}

void TestTMain::saveFile()
{
    QFETCH(QString, memo);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shiftJis);
    Window window;
    window.control<QPlainTextEdit>("ExMoji")->setPlainText(memo);
    window.dialogs.saveName = window.home.filePath(u"saved.txt"_s);
    window.click("btnSaveFile");
    QFile file(window.dialogs.saveName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(window.main.statusMessage().contains(u"UTF-8"_s), !shiftJis);
    // What was saved opens as it was typed.
    window.control<QPlainTextEdit>("ExMoji")->clear();
    window.dialogs.openName = window.dialogs.saveName;
    window.click("btnOpenFile");
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), memo);
}

void TestTMain::openAndSaveKeepTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("form");

    // Each row gives the bytes, the memo they show, and the form the status message names between
    // spaces. Saving without a change must write the same bytes back.
    QTest::newRow("Shift_JIS: two codes of 纊, a stray byte, CR and LF, no final break")
        << QByteArray("\xED\x40\xFA\x5C\r\x82\xA0\x82\n\x82\xA2") << u"纊纊\nあ\uFFFD\nい"_s
        << u"Shift_JIS"_s;
    QTest::newRow("half-width katakana read as Shift_JIS")
        << QByteArray("\xC8\xBA\xCE\xBC\r\n") << u"ﾈｺﾎｼ\n"_s << u"Shift_JIS"_s;
    QTest::newRow("UTF-8 without a byte-order mark")
        << u"ねこ\nいぬ\n"_s.toUtf8() << u"ねこ\nいぬ\n"_s << u"UTF-8"_s;
    QTest::newRow("UTF-8 with a byte-order mark, beyond Shift_JIS")
        << QByteArray("\xEF\xBB\xBF") + u"😀〜\r\n"_s.toUtf8() << u"😀〜\n"_s
        << u"UTF-8 (BOM 付き)"_s;
}

void TestTMain::openAndSaveKeepTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, memo);
    QFETCH(QString, form);
    Window window;
    window.open(bytes);
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), memo);
    QVERIFY(window.main.statusMessage().contains(u" %1 "_s.arg(form)));
    window.dialogs.saveName = window.home.filePath(u"saved.txt"_s);
    window.click("btnSaveFile");
    QFile saved(window.dialogs.saveName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::saveAsUtf8()
{
    Window window;
    window.control<QPlainTextEdit>("ExMoji")->setPlainText(u"あ\nい"_s);
    window.dialogs.saveName = window.home.filePath(u"saved.txt"_s);
    // The save dialog's UTF-8 choice, for text that fits Shift_JIS: a BOM, CR LF breaks, no final
    // break.
    window.dialogs.saveUtf8 = true;
    window.click("btnSaveFile");
    QFile saved(window.dialogs.saveName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("\xEF\xBB\xBF") + u"あ\r\nい"_s.toUtf8());
}

void TestTMain::unsavedChangesAsk_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Dialogs::UnsavedAnswer>("answer");
    QTest::addColumn<bool>("replaced"); // the window closed, or the memo replaced

    using enum Dialogs::UnsavedAnswer;
    // Every command meets every answer: Save and Discard let the command go on, Cancel stops it.
    for (const QString &command : {u"close"_s, u"open"_s, u"grade kanji"_s}) {
        QTest::addRow("%s, save", qPrintable(command)) << command << Save << true;
        QTest::addRow("%s, do not save", qPrintable(command)) << command << Discard << true;
        QTest::addRow("%s, cancel", qPrintable(command)) << command << Cancel << false;
    }
}

void TestTMain::unsavedChangesAsk()
{
    QFETCH(QString, command);
    QFETCH(Dialogs::UnsavedAnswer, answer);
    QFETCH(bool, replaced);
    Window window;
    window.show();
    const auto run = [&] {
        if (command == u"close") {
            window.click("BitBtn2"); // 終了
        } else if (command == u"open") {
            window.click("btnOpenFile");
        } else {
            window.click("btnGradeKanji");
        }
    };
    auto *memo = window.control<QPlainTextEdit>("ExMoji");
    // A file just opened, or a text just saved, is closed or replaced unasked.
    window.open(Cp932::encode(u"あい\r\n"));
    // Opening clears the modified state. Cancel is set so that an unexpected question would stop
    // the command and show up in the checks.
    window.dialogs.unsavedAnswer = Dialogs::UnsavedAnswer::Cancel;
    // Grade item 1, so grade kanji has kanji to put into the memo.
    window.control<QComboBox>("cbGrade")->setCurrentIndex(1);
    // Close is skipped here since it would end the window. Each other command runs without asking,
    // and a fresh open resets the state again.
    if (command != u"close") {
        run();
        QCOMPARE(window.dialogs.unsavedQuestions, 0);
        window.open(Cp932::encode(u"あい\r\n"));
    }
    memo->insertPlainText(u"かき"_s); // as typed
    const QString typed = memo->toPlainText();
    window.dialogs.unsavedAnswer = answer;
    window.dialogs.saveName = window.home.filePath(u"typed.txt"_s);
    run();
    // Typed text makes the command ask exactly once.
    QCOMPARE(window.dialogs.unsavedQuestions, 1);
    QCOMPARE(command == u"close" ? !window.main.isVisible() : memo->toPlainText() != typed,
             replaced);
    // Only Save writes typed.txt.
    QCOMPARE(QFile::exists(window.dialogs.saveName), answer == Dialogs::UnsavedAnswer::Save);
    // A cancelled save dialog stops the command too.
    if (answer == Dialogs::UnsavedAnswer::Cancel) {
        window.dialogs.unsavedAnswer = Dialogs::UnsavedAnswer::Save;
        // An empty save name is a cancelled save dialog.
        window.dialogs.saveName.clear();
        run();
        QCOMPARE(memo->toPlainText(), typed);
        QVERIFY(window.main.isVisible());
    }
}

void TestTMain::recoveryAfterAKill()
{
    QTemporaryDir home;
    const SettingsStore settings(home.filePath(u"hekira/settings.ini"_s));
    const QString recovery = home.filePath(u"hekira/recovery.txt"_s);
    RecordingPrinter printer;
    FakeDialogs dialogs;
    // The scripted dialogs accept any offer of a recovered copy.
    dialogs.recover = true;
    {
        TMain killed(printer, dialogs, settings);
        auto *memo = killed.findChild<QPlainTextEdit *>(u"ExMoji"_s);
        memo->insertPlainText(u"なつやすみ\n😀"_s); // as typed
        // Waits until typing has written the recovery copy; on failure the status message is
        // reported.
        QTRY_VERIFY2(QFile::exists(recovery), qPrintable(killed.statusMessage()));
        // A second window at the same time neither offers nor takes the copy.
        TMain second(printer, dialogs, settings);
        QCOMPARE(dialogs.recoverQuestions, 0);
        QVERIFY(second.findChild<QPlainTextEdit *>(u"ExMoji"_s)->toPlainText().isEmpty());
    } // gone without closing, as a kill leaves it
    // A kill leaves its lock behind, held by a process that no longer runs.
    QFile lock(recovery + u".lock"_s);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("999999\nhekira\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    {
        TMain restarted(printer, dialogs, settings);
        // With the stale lock, the restart offers the copy once and restores the typed text.
        QCOMPARE(dialogs.recoverQuestions, 1);
        QCOMPARE(restarted.findChild<QPlainTextEdit *>(u"ExMoji"_s)->toPlainText(),
                 u"なつやすみ\n😀"_s);
        // Still unsaved: given up at close, the copy goes.
        restarted.close();
        QCOMPARE(dialogs.unsavedQuestions, 1);
        QVERIFY(!QFile::exists(recovery));
    }
    dialogs.recover = false;
    TMain clean(printer, dialogs, settings);
    // The copy is gone, so a window built without recovery is offered nothing: the count stays at
    // 1.
    QCOMPARE(dialogs.recoverQuestions, 1);
}

void TestTMain::windowAndCommandLineAgree()
{
    // The same text, options and operations give the same lines and the same pages
    // in the window and on the command line; blank lines survive a re-wrap in both,
    // which counts half-width characters, a character CP932 lacks and a mark's base
    // as the cells they fill.
    QTemporaryDir dir;
    QFile text(dir.filePath(u"lines.txt"_s));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // The file is UTF-8 without a BOM, with CR LF breaks, half-width katakana, a character CP932
    // lacks and ruby marks.
    text.write(u"あいうえおかきく\r\nけこ\r\n3びきのﾌﾞﾀ abc\r\n𠮷野｜家《いえ》\r\n"_s.toUtf8());
    text.close();

    Window window;
    window.dialogs.openName = text.fileName();
    window.click("btnOpenFile");
    window.choose("rgSetup", 1); // 練習２
    window.editLines(1, 1);      // a blank line after each
    window.editLines(4, 1, 0);   // re-wrapped at 4 characters
    window.dialogs.saveName = dir.filePath(u"window.txt"_s);
    window.click("btnSaveFile");
    window.click("BtnPreview");
    window.printer.width = 320;
    // Printed at the preview's size, to match the command line's trace.
    window.printer.height = 441;
    window.click("btnPrint");

    QProcess cli;
    // HEKIRA_EXECUTABLE is the program's path, given at build time. The arguments ask for the same
    // pattern and edits and write the edited lines to cli.txt. The drawing calls are read from
    // standard output.
    cli.start(QStringLiteral(HEKIRA_EXECUTABLE),
              {u"--pattern"_s, u"practice2"_s, u"--edit"_s, u"blank=1"_s, u"--edit"_s, u"wrap=4"_s,
               u"--text-out"_s, dir.filePath(u"cli.txt"_s), u"--trace"_s, u"-"_s, u"--all"_s,
               text.fileName()});
    // The command line gets up to 60 seconds.
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);

    QFile windowLines(window.dialogs.saveName);
    QFile cliLines(dir.filePath(u"cli.txt"_s));
    QVERIFY(windowLines.open(QIODevice::ReadOnly) && cliLines.open(QIODevice::ReadOnly));
    const QByteArray lines = windowLines.readAll();
    // あいうえ, おかきく, blank, けこ, blank, 3びきの, ﾌﾞﾀ a, bc, blank, 𠮷野｜家《いえ》, blank
    QCOMPARE(lines.count("\r\n"), 11);
    QVERIFY(lines.contains(u"\r\nﾌﾞﾀ a\r\nbc\r\n"_s.toUtf8()));
    QCOMPARE(cliLines.readAll(), lines);

    QByteArrayList windowPages;
    for (const RecordingPrinter::Job &job : window.printer.jobs) {
        QCOMPARE(job.pages.size(), 1);
        // Each window job is given the header line "page 320 441 1" so the list matches the
        // command line's output.
        windowPages << "page 320 441 1" << job.pages[0];
    }
    QCOMPARE(window.printer.jobs.size(), 3); // 11 lines, 5 a page
    QByteArrayList cliPages = cli.readAllStandardOutput().split('\n');
    // The output ends in LF, so split leaves an empty last item.
    cliPages.removeLast();
    QCOMPARE(cliPages, windowPages);
}

void TestTMain::failedSaveKeepsTheFile()
{
    Window window;
    window.control<QPlainTextEdit>("ExMoji")->setPlainText(u"あ"_s);
    // The directory does not exist, so the file cannot be created.
    window.dialogs.saveName = window.home.filePath(u"missing/saved.txt"_s);
    window.click("btnSaveFile");
    QCOMPARE(window.dialogs.errors.size(), 1);
    QVERIFY(window.dialogs.errors[0].startsWith(
        u"ファイル \"%1\" を作成できません。"_s.arg(window.dialogs.saveName)));
}

void TestTMain::clearAfterMultiPagePreview()
{
    Window window;
    window.setLines(12);
    window.click("BtnPreview");
    window.click("btnNextPage");
    auto *box = window.control<PreviewBox>("PaintBox2");
    box->canvas().fill(Qt::red); // what an older picture left, to the last row and column
    window.click("btnMemoClear");
    // Clearing turns off every page button and PDF save and empties the memo.
    QCOMPARE(window.buttons(), u"0000"_s);
    QVERIFY(!window.enabled("btnPdfSave"));
    QVERIFY(window.control<QPlainTextEdit>("ExMoji")->toPlainText().isEmpty());
    // The preview shows the header and the empty grid of the page still at PageTop.
    QCOMPARE(window.main.pageState().PageTop, 5);
    const QImage page = window.main.previewImage();
    QCOMPARE(QColor(page.pixel(25, 56)), QColor(Qt::black));
    RandomGenerator random(1);
    PageEngine engine(random);
    RasterSurface empty(page.width(), page.height());
    SheetSettings settings = window.main.sheetSettings();
    // The expected page is the engine drawing no lines with the same settings and page state.
    engine.MakePrint(empty, page.width(), page.height(), settings, {}, window.main.pageState());
    QCOMPARE(page, empty.image());
    // The box shows that blank page, every pixel of it drawn afresh.
    QImage turned(page.height(), page.width(), QImage::Format_RGB32);
    RotateR90(page, turned);
    QCOMPARE(box->canvas(), turned);
    QVERIFY(box->showsPicture());
    box->grab(); // a repaint now leaves the box blank
    QVERIFY(!box->showsPicture());
}

void TestTMain::editLineShowsTheDialog()
{
    Window window;
    // The dialog exists, hidden, from construction on; it is the first QDialog child that
    // editLines relies on.
    auto *dialog = window.main.findChild<QDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"データの加工"_s);
    QVERIFY(!dialog->isVisible());
    window.click("btnEditLine");
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
}

void TestTMain::sheetNotes_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("cells"); // the item of ﾏｽの数
    QTest::addColumn<bool>("strokeOrder");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("wrapped"); // the lines after 文字数の変更; empty: not offered

    // Each row gives the pattern item, the cell-count item, stroke order, the note expected after
    // the preview and the memo after the offered re-wrap. The ten-character first line overflows 8
    // cells. Pattern 3 re-wraps at 8 a line and pattern 0 at 4, half the row. At 6 cells, with 3 a
    // row, no re-wrap is offered.
    const QString cut = u"1 行がマスに入りきらず、はみ出た字は印刷されません。"_s;
    QTest::newRow("練習４, 8 cells: the whole row")
        << 3 << 4 << false << cut << u"あいうえおかきく\nけこ\nさし"_s;
    QTest::newRow("練習１, 8 cells: half the row")
        << 0 << 4 << false << cut << u"あいうえ\nおかきく\nけこ\nさし"_s;
    QTest::newRow("練習１, 6 cells: 3 a row, no width of 3") << 0 << 2 << false << cut << QString();
    QTest::newRow("視写１, 20 cells: everything fits") << 4 << 9 << false << QString() << QString();
    QTest::newRow("stroke order at 10 cells")
        << 4 << 6 << true
        << u"一行 10 マスでは筆順の数字が小さくて読めません。A4 で読めるのは一行 8 マスまでです。"_s
        << QString();
}

void TestTMain::sheetNotes()
{
    QFETCH(int, pattern);
    QFETCH(int, cells);
    QFETCH(bool, strokeOrder);
    QFETCH(QString, note);
    QFETCH(QString, wrapped);
    Window window;
    window.show();
    window.control<QPlainTextEdit>("ExMoji")->setPlainText(u"あいうえおかきくけこ\nさし"_s);
    window.choose("rgSetup", pattern);
    window.choose("rgWakuSize", cells);
    window.control<QCheckBox>("chkStrokeOrder")->setChecked(strokeOrder);
    window.click("BtnPreview");
    QCOMPARE(window.main.statusMessage(), note);
    auto *rewrap = window.control<QPushButton>("btnRewrap");
    // The re-wrap button is visible only while a re-wrap is offered.
    QCOMPARE(rewrap->isVisible(), !wrapped.isEmpty());
    if (wrapped.isEmpty()) {
        return;
    }
    // It opens the edit dialog set for that width, and BitBtn1 applies it.
    rewrap->click();
    auto *dialog = window.main.findChild<QDialog *>();
    QVERIFY(dialog->isVisible());
    dialog->findChild<QPushButton *>(u"BitBtn1"_s)->click();
    QCOMPARE(window.control<QPlainTextEdit>("ExMoji")->toPlainText(), wrapped);
    // Drawn again after the pause: nothing is cut now, and the note goes.
    QTRY_VERIFY(!rewrap->isVisible());
    QCOMPARE(window.main.statusMessage(), QString());
}

void TestTMain::gradeKanjiFillTheMemo()
{
    Window window;
    window.setLines(3);
    auto *memo = window.control<QPlainTextEdit>("ExMoji");
    const QString typed = memo->toPlainText();
    auto *grade = window.control<QComboBox>("cbGrade");
    // Six grades are listed, with the first selected.
    QCOMPARE(grade->count(), 6);
    QCOMPARE(grade->currentText(), u"1年"_s);
    // Grade item 1 is the grade of 160 kanji.
    grade->setCurrentIndex(1);
    window.click("btnGradeKanji");
    // 160 kanji, one a line, and the break after the last as a new text has it.
    const QString text = memo->toPlainText();
    QCOMPARE(text.count(u'\n'), 160);
    QVERIFY(text.startsWith(u"引\n羽\n"_s));
    QVERIFY(text.endsWith(u"理\n話\n"_s));
    window.click("BtnPreview");
    QCOMPARE(window.buttons(), u"0111"_s);
    // One undo step gives back what was typed.
    memo->undo();
    QCOMPARE(memo->toPlainText(), typed);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::sheetOptionControls_data()
{
    // Steps: a check box clicked, or a radio group set to an item ("name=index").
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("sheet"); // as sheetOptions() lists them
    QTest::addColumn<bool>("answersEnabled");

    // The rows show the links between options. 読み仮名 turns the furigana boxes on. A reading test
    // checks 読み仮名 and enables 解答つき, which stays off without a test. Turning the test off clears
    // 解答つき, turning 読み仮名 off ends the test, and turning the boxes off clears the readings.
    QTest::newRow("点線 十字と対角線")
        << QStringList{u"rgGuideStyle=1"_s} << QList<int>{0, 1, 0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("点線 九マス") << QStringList{u"rgGuideStyle=2"_s}
                                 << QList<int>{0, 2, 0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("白抜き") << QStringList{u"chkTraceStyle"_s} << QList<int>{0, 0, 1, 0, 0, 0, 0, 0}
                            << false;
    QTest::newRow("うすく") << QStringList{u"chkTraceFade"_s} << QList<int>{0, 0, 0, 1, 0, 0, 0, 0}
                            << false;
    QTest::newRow("筆順") << QStringList{u"chkStrokeOrder"_s} << QList<int>{0, 0, 0, 0, 1, 0, 0, 0}
                          << false;
    QTest::newRow("読み仮名 turns the boxes on")
        << QStringList{u"chkReadings"_s} << QList<int>{1, 0, 0, 0, 0, 1, 0, 0} << false;
    QTest::newRow("書き取り checks 読み仮名 and allows 解答つき")
        << QStringList{u"rgReadingTest=1"_s} << QList<int>{1, 0, 0, 0, 0, 1, 1, 0} << true;
    QTest::newRow("読み, the reading test")
        << QStringList{u"rgReadingTest=2"_s} << QList<int>{1, 0, 0, 0, 0, 1, 2, 0} << true;
    QTest::newRow("解答つき waits for the test")
        << QStringList{u"chkAnswers"_s} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("解答つき with the test") << QStringList{u"rgReadingTest=1"_s, u"chkAnswers"_s}
                                            << QList<int>{1, 0, 0, 0, 0, 1, 1, 1} << true;
    QTest::newRow("the test off takes 解答つき off")
        << QStringList{u"rgReadingTest=1"_s, u"chkAnswers"_s, u"rgReadingTest=0"_s}
        << QList<int>{1, 0, 0, 0, 0, 1, 0, 0} << false;
    QTest::newRow("読み仮名 off ends the test")
        << QStringList{u"rgReadingTest=1"_s, u"chkAnswers"_s, u"chkReadings"_s}
        << QList<int>{1, 0, 0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("boxes off take the readings off")
        << QStringList{u"rgReadingTest=1"_s, u"rgSideWaku=0"_s}
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("boxes on check no reading")
        << QStringList{u"rgSideWaku=1"_s} << QList<int>{1, 0, 0, 0, 0, 0, 0, 0} << false;
}

void TestTMain::sheetOptionControls()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, sheet);
    QFETCH(bool, answersEnabled);
    Window window;
    window.control<QPlainTextEdit>("ExMoji")->setPlainText(u"あ漢\n字"_s);
    for (const QString &step : steps) {
        const QStringList parts = step.split(u'=');
        // "name=index" sets a radio group; a plain name clicks a check box.
        if (parts.size() == 2) {
            window.control<RadioGroup>(qPrintable(parts[0]))->setItemIndex(parts[1].toInt());
        } else {
            window.control<QCheckBox>(qPrintable(step))->click();
        }
    }
    QCOMPARE(sheetOptions(window.main.sheetSettings()), sheet);
    QCOMPARE(window.control<QCheckBox>("chkAnswers")->isEnabled(), answersEnabled);

    // The pages printed are those the engine draws with these options.
    SheetSettings expected;
    expected.FuriganaFrame = sheet[0];
    expected.GuideStyle = sheet[1];
    expected.TraceStyle = sheet[2];
    expected.TraceFade = sheet[3];
    expected.StrokeOrder = sheet[4];
    expected.Readings = sheet[5];
    expected.ReadingTest = sheet[6];
    expected.Answers = sheet[7];
    RecordingPrinter printer;
    printer.width = 320;
    printer.height = 441;
    RandomGenerator random(1);
    // The expected pages are drawn straight from a Worksheet with only these options set, at the
    // preview's size; printedPages must give the same calls.
    Worksheet drawn(expected, LineList({Cp932::encode(u"あ漢"), Cp932::encode(u"字")}),
                    Worksheet::linesPerPageFor(expected), random);
    PrintCommands(printer).printAll(drawn, false);
    window.click("BtnPreview");
    QList<QByteArrayList> pages;
    for (const RecordingPrinter::Job &job : std::as_const(printer.jobs)) {
        pages << job.pages;
    }
    QCOMPARE(window.printedPages(), pages);
    QVERIFY(window.dialogs.errors.isEmpty());
}

void TestTMain::sheetOptionsRestoredAndStored_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QList<int>>("restored"); // as sheetOptions() lists them

    // Restoring applies the same links: readings turn the boxes on, a test checks the readings,
    // and answers without a test stay off.
    QTest::newRow("nothing stored: every option off")
        << QByteArray() << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("every option") << QByteArray("[Wamo]\nFuriganaFrame=1\n[Hekira]\nGuideStyle=2\n"
                                                "TraceStyle=1\nTraceFade=1\nStrokeOrder=1\n"
                                                "Readings=1\nReadingTest=1\nAnswers=1\n")
                                  << QList<int>{1, 2, 1, 1, 1, 1, 1, 1};
    QTest::newRow("readings turn the boxes on")
        << QByteArray("[Wamo]\nFuriganaFrame=0\n[Hekira]\nReadings=1\n")
        << QList<int>{1, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("a test checks the readings")
        << QByteArray("[Hekira]\nReadingTest=1\n") << QList<int>{1, 0, 0, 0, 0, 1, 1, 0};
    QTest::newRow("answers without the test stay off")
        << QByteArray("[Hekira]\nAnswers=1\n") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
}

void TestTMain::sheetOptionsRestoredAndStored()
{
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, restored);
    QTemporaryDir home;
    QFile file(home.filePath(u"settings.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    const SettingsStore settings(file.fileName());
    RecordingPrinter printer;
    FakeDialogs dialogs;
    TMain main(printer, dialogs, settings);
    QCOMPARE(sheetOptions(main.sheetSettings()), restored);
    // What the controls hold at close is stored, a change included.
    main.findChild<QCheckBox *>(u"chkTraceFade"_s)->click();
    // The click flipped TraceFade, index 3 of sheetOptions; closing stores what the controls hold.
    main.close();
    QList<int> closed = restored;
    closed[3] = 1 - closed[3];
    // Read back from the settings file alone, without a window.
    const StoredSettings stored = StoredSettings::restore(settings);
    QCOMPARE(sheetOptions(stored.sheetSettings()), closed);
    QVERIFY(dialogs.errors.isEmpty());
}

void TestTMain::guideShapeWaitsForTheGuides()
{
    // Greyed while there are no guides to shape, the shape kept for when they return.
    Window window;
    // With cross line at item 0 the shape group is disabled, but its value 2 stays in the settings
    // and is in force again when the guides return.
    auto *shape = window.control<RadioGroup>("rgGuideStyle");
    window.choose("rgGuideStyle", 2);
    window.choose("rgCrossLine", 0);
    QVERIFY(!shape->isEnabled());
    QCOMPARE(window.main.sheetSettings().GuideStyle, 2);
    window.choose("rgCrossLine", 1);
    QVERIFY(shape->isEnabled());
    QCOMPARE(window.main.sheetSettings().GuideStyle, 2);
}

// QTEST_MAIN builds a QApplication, which the widgets in these cases need.
QTEST_MAIN(TestTMain)
#include "tst_tmain.moc"
