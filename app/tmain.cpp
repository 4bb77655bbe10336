/*
 * Runs the worksheet program's main window. The constructor finds the controls that WindowLayout
 * builds by their object names, wires buttons and change signals, restores the stored settings and
 * offers to recover text left unsaved. Each change to an option, the sentence, the paper or the
 * memo restarts a single-shot timer; when it fires, drawChange keeps a recovery copy of the text,
 * stores the options and, once a preview exists, redraws the page. Commands first call
 * drawPendingChange so that they act on the current sheet, then build a Worksheet through
 * worksheet(), which replays the random generator of the last preview. guarded turns a HekiraError
 * into an error dialog.
 */
#include "tmain.h"

#include "colorswatch.h"
#include "cp932.h"
#include "dialogs.h"
#include "facetoggle.h"
#include "gradekanji.h"
#include "gridgeometry.h"
#include "hekiraerror.h"
#include "memolines.h"
#include "optionpanel.h"
#include "papersize.h"
#include "pdfoutput.h"
#include "practicepattern.h"
#include "previewbox.h"
#include "previewpane.h"
#include "printcommands.h"
#include "printer.h"
#include "radiogroup.h"
#include "schoolkanji.h"
#include "settingsstore.h"
#include "storedsettings.h"
#include "strokeordernote.h"
#include "textfilecommands.h"
#include "tfeditline.h"
#include "windowlayout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <array>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Long enough to let a word be typed, short enough to feel at once.
constexpr int ChangePauseMs = 300;

} // namespace

// The recovery copy lives beside the settings file as recovery.txt. Both generators start from the
// clock: m_random seeds each new preview, and m_shownRandom holds the seed the last preview used.
// m_useFont is only a start value until restoreSettings replaces it.
TMain::TMain(Printer &printer, Dialogs &dialogs, const SettingsStore &settings,
             SheetServices services, QWidget *parent)
    : QMainWindow(parent), m_printer(printer), m_dialogs(dialogs), m_settings(settings),
      m_recovery(QFileInfo(settings.path()).dir().filePath(u"recovery.txt"_s)),
      m_services(services), m_random(RandomGenerator::clockSeed()),
      m_shownRandom(RandomGenerator::clockSeed()), m_useFont(SheetSettings().UseFont)
{
    // Every control below is looked up by the object name that build gives it, so build must run
    // first; a name that is not found leaves a null pointer.
    WindowLayout::build(*this);
    m_questionSentence = control<QLineEdit>("QstSentence");
    m_statusLine = control<QLabel>("StatusLine");
    m_print = control<QPushButton>("btnPrint");
    m_partPrint = control<QPushButton>("btnPartPrint");
    m_pdfSave = control<QPushButton>("btnPdfSave");
    m_rewrap = control<QPushButton>("btnRewrap");
    // Shown again by showSheetNotes only when lines are cut and a narrower wrap would fit them.
    m_rewrap->hide();
    // Kept so that showSheetNotes can give the status line its full width back after shrinking it
    // for the rewrap button.
    m_statusWidth = m_statusLine->width();
    m_largePreview = control<QPushButton>("btnLargePreview");
    m_exMoji = control<QPlainTextEdit>("ExMoji");
    m_prnNumPrint = control<RadioGroup>("chkPrnNum");
    m_prnNum = control<QLineEdit>("edtPrnNum");
    m_direct = control<RadioGroup>("rgDirect");
    m_drillCharacters = control<RadioGroup>("rgDrillCharacters");
    m_copybook = control<ColorSwatch>("shpCopybook");
    m_trace = control<ColorSwatch>("shpTrace");
    m_answer = control<ColorSwatch>("shpAnswer");
    m_paper = control<QComboBox>("cbPaper");
    m_memoLines = std::make_unique<MemoLines>(*m_exMoji);
    m_options = new OptionPanel(this);
    m_preview = new PreviewPane(this, m_faces);
    // Disabled until a first preview succeeds; from then on, m_print's enabled state is the test
    // for whether a preview exists, used by drawChange and repaintPreview.
    for (QPushButton *printButton : {m_print, m_partPrint, m_pdfSave, m_largePreview}) {
        printButton->setEnabled(false);
    }
    // Handlers come before restoreSettings so that restoring the direction reaches
    // followDirection. Change signals come after it, so that filling in the stored values neither
    // marks options to store nor starts the timer.
    connectHandlers();
    restoreSettings();
    connectChanges();
    // Created once, after the window, so that it keeps its state between uses.
    m_editLine = new TFEditLine(*m_memoLines, this);
    connect(m_editLine, &QDialog::finished, this, &TMain::lineEditorClosed);
    offerRecovery();
}

TMain::~TMain() = default;

qint32 TMain::page() const
{
    return m_preview->page();
}

const QImage &TMain::previewImage() const
{
    return m_preview->image();
}

// findChild searches all descendants. It returns null when no child has that name or the child is
// not a T.
template <typename T> T *TMain::control(const char *name) const
{
    return findChild<T *>(QLatin1StringView(name));
}

void TMain::connectHandlers()
{
    // Object names of the buttons paired with the member each click calls.
    const auto buttons = std::to_array<std::pair<const char *, void (TMain::*)()>>({
        {"btnOpenFile", &TMain::openTextFile},
        {"btnSaveFile", &TMain::saveTextFile},
        {"btnEditLine", &TMain::showLineEditor},
        {"btnMemoClear", &TMain::clearText},
        {"btnSetFont", &TMain::chooseFace},
        {"btnSetPrn", &TMain::setUpPrinter},
        {"Button1", &TMain::resetColours},
        {"btnGradeKanji", &TMain::fillGradeKanji},
        {"btnPrePage", &TMain::previousPage},
        {"btnNextPage", &TMain::nextPage},
        {"BtnPreview", &TMain::preview},
        {"btnPrint", &TMain::printAll},
        {"btnPartPrint", &TMain::printShownPage},
        {"btnPdfSave", &TMain::savePdf},
        {"btnRewrap", &TMain::offerRewrap},
        {"btnLargePreview", &TMain::showLargePreview},
    });
    for (const auto &[name, handler] : buttons) {
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
    }
    // Closing goes through closeEvent, which asks about unsaved text first.
    connect(control<QPushButton>("BitBtn2"), &QPushButton::clicked, this, &QWidget::close);
    connect(m_copybook, &ColorSwatch::pressed, this, &TMain::chooseModelColour);
    connect(m_trace, &ColorSwatch::pressed, this, &TMain::chooseTraceColour);
    connect(m_answer, &ColorSwatch::pressed, this, &TMain::chooseAnswerColour);
    connect(m_direct, &RadioGroup::itemIndexChanged, this, &TMain::followDirection);
    // The spin box counts pages from 1; goToPage turns this into the 0-based page.
    connect(control<QSpinBox>("spnPage"), &QSpinBox::valueChanged, this, &TMain::goToPage);
    connect(control<PreviewBox>("PaintBox2"), &PreviewBox::aboutToPaint, this,
            &TMain::repaintPreview);
}

void TMain::connectChanges()
{
    // Single-shot and restarted by every change, so a burst of typing draws once, 300 ms after the
    // last key. A timeout shows errors in the status line rather than in a dialog.
    m_changeTimer = new QTimer(this);
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(ChangePauseMs);
    connect(m_changeTimer, &QTimer::timeout, this, [this] { drawChange(ErrorShown::InStatus); });
    // The panel, the sentence and the paper are written to the settings file; the memo text goes
    // to the recovery copy; the drill characters and the print-number controls only redraw.
    connect(m_options, &OptionPanel::changed, this, &TMain::storedOptionChanged);
    connect(m_questionSentence, &QLineEdit::textChanged, this, &TMain::storedOptionChanged);
    connect(m_paper, &QComboBox::currentIndexChanged, this, &TMain::storedOptionChanged);
    connect(m_exMoji, &QPlainTextEdit::textChanged, this, &TMain::textChanged);
    connect(m_drillCharacters, &RadioGroup::itemIndexChanged, this, &TMain::sheetChanged);
    connect(m_prnNumPrint, &RadioGroup::itemIndexChanged, this, &TMain::sheetChanged);
    // textEdited reports only the user's edits, so print() writing the advanced number back does
    // not start a redraw.
    connect(m_prnNum, &QLineEdit::textEdited, this, &TMain::sheetChanged);
}

void TMain::restoreSettings()
{
    // Default-constructed, so a restore that throws leaves every value at its default.
    StoredSettings stored;
    try {
        stored = StoredSettings::restore(m_settings);
    } catch (const HekiraError &error) {
        // The window still comes up, with the defaults.
        m_dialogs.showError(this, error.message());
    }
    // The face is held as CP932 bytes, as SheetSettings carries it.
    m_useFont = Cp932::encode(stored.useFont);
    m_questionSentence->setText(stored.questionMes);
    // The direction toggles the face as it is shown, as a click would.
    m_options->show(stored.options);
    m_copybook->setColor(stored.copybookColor);
    m_trace->setColor(stored.traceColor);
    m_answer->setColor(stored.answerColor);
    m_paper->setCurrentText(stored.paper);
    // toInt gives 0 when the field does not hold a number.
    m_printNumber = m_prnNum->text().toInt();
}

void TMain::storeSettings()
{
    // The panel is read onto default settings, so anything it does not show is written as its
    // default. The font and the colours are not written here; they are stored as they are chosen.
    StoredSettings::storeOptions(m_settings, m_questionSentence->text(),
                                 m_options->read(SheetSettings()));
    StoredSettings::storePaper(m_settings, m_paper->currentText());
}

void TMain::offerRecovery()
{
    // Holds the bytes of a recovery copy left by an earlier run, if there is one.
    const std::optional<QByteArray> left = m_recovery.left();
    if (!left) {
        return;
    }
    // Declining deletes the copy, so the question is not asked again at the next start.
    if (!m_dialogs.askToRecover(this)) {
        m_recovery.remove();
        return;
    }
    // Still unsaved: the question comes again at close.
    m_memoLines->setDocument(TextDocument::fromBytes(*left));
    showStatus(tr("保存されていなかったﾃﾞｰﾀを元に戻しました。"));
}

bool TMain::unsavedChanges() const
{
    // An empty memo has nothing to lose, even when it is marked modified.
    return m_exMoji->document()->isModified() && !m_exMoji->document()->isEmpty();
}

// True when the text may be replaced: nothing is unsaved, the user saved, or the user discarded. A
// cancelled save dialog or Cancel gives false; a failing save throws to the caller.
bool TMain::mayReplaceText()
{
    if (!unsavedChanges()) {
        return true;
    }
    switch (m_dialogs.askToSave(this)) {
    case Dialogs::UnsavedAnswer::Save:
        return saveText();
    case Dialogs::UnsavedAnswer::Discard:
        return true;
    case Dialogs::UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

// The text now matches a file, or was made by a click, so there is no copy to recover.
void TMain::markSaved()
{
    m_exMoji->document()->setModified(false);
    m_recovery.remove();
}

// Writes the whole memo into a local copy of the document. When the text does not fit its
// encoding, the copy is written as UTF-8 with a byte-order mark; the memo's own encoding is left
// unchanged.
void TMain::keepRecovery()
{
    if (!unsavedChanges()) {
        m_recovery.remove();
        return;
    }
    TextDocument document = m_memoLines->document();
    if (!document.fitsEncoding()) {
        document.setEncoding(TextEncoding::Utf8, true);
    }
    try {
        m_recovery.keep(document.toBytes());
    } catch (const HekiraError &error) {
        // Said once a pause in the status line: a dialog would stop the typing.
        showStatus(error.message());
    }
}

void TMain::closeEvent(QCloseEvent *event)
{
    // When the question throws, closing stays false and the window stays open.
    bool closing = false;
    guarded([this, &closing] { closing = mayReplaceText(); });
    if (!closing) {
        event->ignore();
        return;
    }
    // A pending change must not draw or write a recovery copy after the user has chosen to save or
    // discard.
    m_changeTimer->stop();
    m_recovery.remove();
    guarded([this] { storeSettings(); });
    m_editLine->hide();
    QMainWindow::closeEvent(event);
}

SheetSettings TMain::sheetSettings() const
{
    // Adds the values held outside the option panel. The print number comes from m_printNumber,
    // which drawing and printing keep up to date, not from the field's text.
    SheetSettings settings = m_options->read(SheetSettings());
    settings.PrnNumPrint = m_prnNumPrint->itemIndex();
    settings.PrintNumber = m_printNumber;
    settings.PrnNumText = m_prnNum->text();
    settings.QuestionMes = Cp932::encode(m_questionSentence->text());
    settings.UseFont = m_useFont;
    settings.CopybookColor = m_copybook->color();
    settings.TraceColor = m_trace->color();
    settings.AnswerColor = m_answer->color();
    settings.PaperWidth = PaperSize::widthMillimetres(paper());
    return settings;
}

// Only HekiraError is caught; any other exception passes through.
template <typename Handler> void TMain::guarded(Handler handler)
{
    try {
        handler();
    } catch (const HekiraError &error) {
        m_dialogs.showError(this, error.message());
    }
}

void TMain::showStatus(const QString &message)
{
    // The full message is kept so that showSheetNotes can tell whether the status line still shows
    // its own note.
    m_statusMessage = message;
    // A long path gives way in its middle; the whole message is the tooltip.
    m_statusLine->setText(
        m_statusLine->fontMetrics().elidedText(message, Qt::ElideMiddle, m_statusLine->width()));
    m_statusLine->setToolTip(message);
}

Worksheet TMain::worksheet()
{
    SheetServices services = m_services;
    // The faces belong to this window, whatever services came in.
    services.faces = &m_faces;
    const SheetSettings settings = sheetSettings();
    // Every page from the generator as the last preview found it: the order it showed
    // is the order printed and saved.
    m_sheetRandom = m_shownRandom;
    // The generator is passed as a member, so each call restarts from the same state. Lines per
    // page are the value drawPreview last accepted.
    return Worksheet(settings, sheetLines(settings), m_pageState.LinesPerPage, m_sheetRandom,
                     services);
}

LineList TMain::sheetLines(const SheetSettings &settings) const
{
    // A drill takes a grade's kanji or the kana where "ドリルの字" names them, so
    // that a grade's drill is ドリル, the grade and ﾌﾟﾚﾋﾞｭｰ; the text stays as typed.
    const int characters = m_drillCharacters->itemIndex();
    // Item 0 of the drill characters, or any sheet kind but 1, uses the memo. Items 1 to LastGrade
    // pick that grade's kanji, LastGrade + 1 picks hiragana, and any item past it picks katakana.
    if (settings.SheetKind != 1 || characters <= 0) {
        return m_memoLines->pageLines();
    }
    if (characters <= SchoolKanji::LastGrade) {
        return GradeKanji::document(characters).pageLines();
    }
    return GradeKanji::kanaDocument(characters == SchoolKanji::LastGrade + 1
                                        ? GradeKanji::KanaScript::Hiragana
                                        : GradeKanji::KanaScript::Katakana)
        .pageLines();
}

void TMain::showPage(qint32 page)
{
    Worksheet sheet = worksheet();
    showPage(sheet, page);
}

void TMain::showPage(Worksheet &sheet, qint32 page)
{
    // The page's top is recorded before drawing starts.
    m_pageState.PageTop = sheet.pageTop(page);
    try {
        m_preview->show(sheet, page);
    } catch (...) {
        // Copied back even when drawing throws, so that the number follows whatever the sheet's
        // settings hold after drawing.
        m_printNumber = sheet.settings().PrintNumber;
        throw;
    }
    m_printNumber = sheet.settings().PrintNumber;
    showSheetNotes(sheet);
}

// The shown-page button is not handled here: drawPreview enables it only when there is more than
// one page. The box is repainted so that repaintPreview sees the new state.
void TMain::setPrintEnabled(bool enabled)
{
    m_print->setEnabled(enabled);
    m_pdfSave->setEnabled(enabled);
    m_largePreview->setEnabled(enabled);
    control<PreviewBox>("PaintBox2")->update();
}

template <typename Command> bool TMain::print(Command command)
{
    Worksheet sheet = worksheet();
    bool done = false;
    try {
        // The command returns false when the user cancels. The number is then only copied back,
        // not advanced.
        done = command(sheet);
    } catch (...) {
        m_printNumber = sheet.settings().PrintNumber;
        throw;
    }
    m_printNumber = sheet.settings().PrintNumber;
    if (!done) {
        return false;
    }
    SheetSettings settings = sheet.settings();
    PrintCommands::advancePrintNumber(settings);
    m_printNumber = settings.PrintNumber;
    // The advanced text is written back to the field, so the next sheet starts from it.
    m_prnNum->setText(settings.PrnNumText);
    return true;
}

void TMain::openFile(const QString &path, TextEncoding encoding)
{
    if (mayReplaceText()) {
        loadFile(path, encoding);
    }
}

// The status is cleared first; if open throws, the empty line stays. A file just read counts as
// saved.
void TMain::loadFile(const QString &path, TextEncoding encoding)
{
    showStatus(QString()); // a file that cannot be read leaves no older file's message
    showStatus(TextFileCommands::open(*m_memoLines, path, encoding));
    markSaved();
}

void TMain::preview()
{
    m_changeTimer->stop(); // the change is drawn now
    // A new order for each preview, drawn from the program's generator.
    m_shownRandom = RandomGenerator(quint32(m_random.next(std::numeric_limits<qint32>::max())));
    guarded([this] {
        // Printing is enabled only when the first page draws without an error.
        drawPreview(0);
        setPrintEnabled(true);
    });
}

void TMain::drawPreview(qint32 page)
{
    const qint32 linesPerPage = Worksheet::linesPerPageFor(sheetSettings());
    // A value of 0 or less keeps the previous number of lines per page.
    if (linesPerPage > 0) {
        m_pageState.LinesPerPage = linesPerPage;
    }
    Worksheet sheet = worksheet();
    // A change that leaves fewer pages shows the last of them.
    showPage(sheet, qMin(page, qMax(0, sheet.pageCount() - 1)));
    const bool more = m_preview->pageCount() > 1;
    control<QSpinBox>("spnPage")->setEnabled(more);
    if (more) {
        m_partPrint->setEnabled(true);
    }
}

namespace {

// The item of "文字数指定" that wraps lines to fit the rows of these options: the
// widest that fits, or -1 when even the narrowest does not.
int rewrapWidth(const SheetSettings &settings)
{
    // The frame number's cell count sets a row's capacity; the result is the largest item of the
    // cell-count list that fits it.
    return CellCountIndexAtMost(PatternRowCapacity(settings, CellCountAt(settings.FrameNum)));
}

} // namespace

void TMain::showSheetNotes(const Worksheet &sheet)
{
    QStringList notes;
    const qint32 cut = sheet.linesCut();
    if (cut > 0) {
        notes << tr("%n 行がマスに入りきらず、はみ出た字は印刷されません。", nullptr, cut);
    }
    if (const QString note = StrokeOrderNote(sheet.settings()); !note.isEmpty()) {
        notes << note;
    }
    // The button is offered only when lines are cut and some narrower width would fit them.
    const bool rewrap = cut > 0 && rewrapWidth(sheet.settings()) >= 0;
    m_rewrap->setVisible(rewrap);
    // With the rewrap button, the status line ends 4 pixels before it: a button at x 500 and a
    // line at x 8 give a width of 488.
    m_statusLine->resize(rewrap ? m_rewrap->x() - m_statusLine->x() - 4 : m_statusWidth,
                         m_statusLine->height());
    // A message of another command stays until the sheet has something to say.
    const QString note = notes.join(u' ');
    // A note replaces the status; an empty note clears it only when the status still shows the
    // previous note.
    if (!note.isEmpty() || m_statusMessage == m_sheetNote) {
        showStatus(note);
    }
    m_sheetNote = note;
}

void TMain::offerRewrap()
{
    // The line editor opens with the widest fitting wrap already chosen.
    m_editLine->chooseRewrap(rewrapWidth(sheetSettings()));
    showLineEditor();
}

void TMain::sheetChanged()
{
    m_changeTimer->start();
}

void TMain::storedOptionChanged()
{
    // Marks the options to be written when the timer fires.
    m_optionsToStore = true;
    sheetChanged();
}

void TMain::textChanged()
{
    m_textToKeep = true;
    sheetChanged();
}

// True when nothing was pending or the pending change drew. False stops the calling command,
// because an error was just shown in a dialog.
bool TMain::drawPendingChange()
{
    if (!m_changeTimer->isActive()) {
        return true;
    }
    m_changeTimer->stop();
    return drawChange(ErrorShown::InDialog);
}

bool TMain::drawChange(ErrorShown shown)
{
    // The settings file and the recovery copy are written only for what changed: typing
    // in the memo stores no option, a click on an option copies no text.
    if (std::exchange(m_textToKeep, false)) {
        // Outside the try, as keepRecovery reports its own errors.
        keepRecovery();
    }
    try {
        // The flag is cleared before writing, so a failed write is not tried again until the next
        // change.
        if (std::exchange(m_optionsToStore, false)) {
            storeSettings();
        }
        // Until a first preview, nothing is shown that could be out of date.
        if (m_print->isEnabled()) {
            drawPreview(m_preview->page());
        }
    } catch (const HekiraError &error) {
        if (shown == ErrorShown::InDialog) {
            m_dialogs.showError(this, error.message());
        } else {
            // Goes, as a note on the sheet does, once the sheet can be drawn again.
            showStatus(error.message());
            // Stored as the sheet's note, so that the next drawn sheet replaces it.
            m_sheetNote = error.message();
        }
        return false;
    }
    return true;
}

void TMain::nextPage()
{
    if (drawPendingChange()) {
        guarded([this] { showPage(m_preview->page() + 1); });
    }
}

void TMain::previousPage()
{
    if (drawPendingChange()) {
        guarded([this] { showPage(qMax(0, m_preview->page() - 1)); });
    }
}

void TMain::goToPage(int number)
{
    if (drawPendingChange()) {
        guarded([this, number] { showPage(number - 1); });
    }
}

void TMain::printAll()
{
    showStatus(QString());
    if (!drawPendingChange()) {
        return;
    }
    guarded([this] {
        // A progress dialog whose text takes the page and the page count.
        const auto progress = m_dialogs.pageProgress(this, tr("印刷しています… %1 / %2 頁"));
        const bool printed = print([&](Worksheet &sheet) {
            // The printer takes the window's paper before every print.
            m_printer.setPaper(paper());
            return PrintCommands(m_printer).printAll(sheet, m_dialogs.printerPrintsToFile(),
                                                     progress.get());
        });
        if (!printed) {
            showStatus(tr("印刷を取り消しました。"));
        }
    });
}

void TMain::printShownPage()
{
    showStatus(QString());
    if (!drawPendingChange()) {
        return;
    }
    guarded([this] {
        print([this](Worksheet &sheet) {
            m_printer.setPaper(paper());
            PrintCommands(m_printer).printPage(sheet, m_preview->page());
            // Always counts as done, so a printed page advances the print number.
            return true;
        });
    });
}

void TMain::savePdf()
{
    if (!drawPendingChange()) {
        return;
    }
    guarded([this] {
        const QString fileName = m_dialogs.savePdfFileName(this);
        // An empty name means the dialog was cancelled; the status line stays as it was.
        if (fileName.isEmpty()) {
            return;
        }
        showStatus(QString());
        PdfOutput pdf(fileName, u"Hekira"_s, paper());
        const auto progress = m_dialogs.pageProgress(this, tr("保存しています… %1 / %2 頁"));
        qint32 pages = 0;
        // Every page, and an empty text still saves a sheet.
        const bool saved = print([&](Worksheet &sheet) {
            // Kept outside the command for the message below.
            pages = sheet.pageCount();
            return sheet.write(pdf, 0, pages, progress.get());
        });
        const QString shown = QDir::toNativeSeparators(fileName);
        showStatus(saved ? tr("%1 に %n 頁を保存しました。", nullptr, pages).arg(shown)
                         : tr("保存を取り消しました。%1 はもとのままです。").arg(shown));
    });
}

void TMain::showLargePreview()
{
    if (!drawPendingChange()) {
        return;
    }
    guarded([this] {
        m_printer.setPaper(paper());
        // As the PDF and the preview box show it: on its side when in a vertical face.
        const bool turned = sheetSettings().UseFont.startsWith('@');
        // The dialog calls this to draw every page onto the printer. It returns true when the user
        // asks to print from it.
        const bool print = m_dialogs.showLargePreview(this, turned, [this] {
            Worksheet sheet = worksheet();
            sheet.write(m_printer, 0, sheet.pageCount());
        });
        if (print) {
            // printAll checks for a pending change again; there is none now.
            printAll();
        }
    });
}

QPageSize::PageSizeId TMain::paper() const
{
    // When no item is selected, currentIndex is -1; it is clamped to 0, the first size of
    // PaperSize::all().
    return PaperSize::all()[size_t(qMax(0, m_paper->currentIndex()))].id;
}

void TMain::setUpPrinter()
{
    guarded([this] { m_dialogs.setupPrinter(this); });
}

void TMain::repaintPreview()
{
    // While print all is enabled the box shows the last page, copied again.
    m_preview->repaint(m_print->isEnabled());
}

void TMain::openTextFile()
{
    guarded([this] {
        if (!mayReplaceText()) {
            return;
        }
        const QString path = m_dialogs.openTextFileName(this);
        if (!path.isEmpty()) {
            // A file chosen in the dialog has its encoding detected; openFile takes the one it is
            // given.
            loadFile(path, TextEncoding::Auto);
        }
    });
}

void TMain::saveTextFile()
{
    guarded([this] { saveText(); });
}

bool TMain::saveText()
{
    // A cancelled dialog leaves an empty path and gives false, so mayReplaceText keeps the text. A
    // failing write throws before markSaved, so the text stays unsaved.
    const Dialogs::TextSaveTarget target = m_dialogs.saveTextFile(this);
    if (target.path.isEmpty()) {
        return false;
    }
    showStatus(QString()); // nor one that cannot be written
    showStatus(TextFileCommands::save(*m_memoLines, target));
    markSaved();
    return true;
}

void TMain::clearText()
{
    showStatus(QString());
    m_memoLines->setDocument(TextDocument()); // new text is Shift_JIS again
    // The old preview no longer matches the empty memo, so printing waits for a new preview.
    setPrintEnabled(false);
    m_partPrint->setEnabled(false);
    // The page shown stays, with no lines on it.
    guarded([this] { showPage(m_preview->page()); });
    m_preview->clear();
}

void TMain::showLineEditor()
{
    m_editLine->show();
    m_editLine->raise();
    m_editLine->activateWindow();
}

void TMain::lineEditorClosed(int result)
{
    if (result == QDialog::Accepted) {
        // Clears the file message that was on the status line.
        showStatus(QString()); // the lines are no longer those of the file
    }
    // Back in the memo, where Ctrl+Z takes the rewrite back.
    activateWindow();
    m_exMoji->setFocus();
}

void TMain::fillGradeKanji()
{
    guarded([this] {
        if (!mayReplaceText()) {
            return;
        }
        // The combo box lists grades from FirstGrade, so its index is offset by it.
        const int grade = control<QComboBox>("cbGrade")->currentIndex() + SchoolKanji::FirstGrade;
        m_memoLines->setDocument(GradeKanji::document(grade));
        markSaved(); // made again by a click: nothing typed to keep
        showStatus(tr("%1年の漢字 %2 字を入れました (KANJIDIC2, EDRDG, CC BY-SA 3.0)。")
                       .arg(grade)
                       .arg(GradeKanji::kanji(grade).size()));
    });
}

void TMain::chooseFace()
{
    guarded([this] {
        // On the sheet's face as the list names it, without the "@" of its vertical forms.
        const QString shown = Cp932::decode(faceForDirection(m_useFont, 1));
        const std::optional<QString> face = m_dialogs.chooseFontFace(this, shown);
        // Cancelling, or choosing the face already in use, changes and stores nothing.
        if (face && *face != shown) {
            // In step with the direction as the toggle keeps it, and stored so, so that
            // the face is upright after a restart too.
            m_useFont = faceForDirection(Cp932::encode(*face), m_direct->itemIndex());
            StoredSettings::storeUseFont(m_settings, Cp932::decode(m_useFont));
            sheetChanged();
        }
    });
}

void TMain::followDirection(int direction)
{
    // Connected before restoreSettings, so the restored direction also sets the face.
    m_useFont = faceForDirection(m_useFont, direction);
}

void TMain::chooseColour(ColorSwatch *swatch, void (*store)(const SettingsStore &, Color))
{
    guarded([&] {
        // No colour means the dialog was cancelled. A chosen colour is stored at once through the
        // given function, not by storeSettings.
        if (const std::optional<Color> color = m_dialogs.chooseColor(this)) {
            swatch->setColor(*color);
            store(m_settings, *color);
            sheetChanged();
        }
    });
}

void TMain::chooseModelColour()
{
    chooseColour(m_copybook, &StoredSettings::storeCopybookColor);
}

void TMain::chooseTraceColour()
{
    chooseColour(m_trace, &StoredSettings::storeTraceColor);
}

void TMain::chooseAnswerColour()
{
    chooseColour(m_answer, &StoredSettings::storeAnswerColor);
}

void TMain::resetColours()
{
    // The defaults of StoredSettings's members, the same ones a first start uses.
    const StoredSettings defaults;
    m_copybook->setColor(defaults.copybookColor);
    m_trace->setColor(defaults.traceColor);
    m_answer->setColor(defaults.answerColor);
    // The swatches take the defaults even when storing them fails.
    guarded([&] {
        StoredSettings::storeCopybookColor(m_settings, defaults.copybookColor);
        StoredSettings::storeTraceColor(m_settings, defaults.traceColor);
        StoredSettings::storeAnswerColor(m_settings, defaults.answerColor);
    });
    sheetChanged();
}
