#include "tmain.h"

#include "colorswatch.h"
#include "cp932.h"
#include "dialogs.h"
#include "facetoggle.h"
#include "gradekanji.h"
#include "hekiraerror.h"
#include "imageoutput.h"
#include "memolines.h"
#include "optionpanel.h"
#include "outputfile.h"
#include "pdfoutput.h"
#include "previewbox.h"
#include "printcommands.h"
#include "printer.h"
#include "radiogroup.h"
#include "rotater90.h"
#include "schoolkanji.h"
#include "settingsstore.h"
#include "storedsettings.h"
#include "textfile.h"
#include "tfeditline.h"
#include "windowlayout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Beyond this a text is no longer a worksheet's, and the editor would crawl.
constexpr qsizetype MemoLimitBytes = 16 * 1024 * 1024;
constexpr QSize PreviewPage(DrawScale::ReferenceWidth, DrawScale::ReferenceHeight);
constexpr int SpinBoxFrame = 8; // what a spin box's frame and margins take of its width

// How a text file is written, as the status bar names it.
QString formName(const TextDocument &document)
{
    if (document.encoding() != TextEncoding::Utf8) {
        return u"Shift_JIS"_s;
    }
    return document.hasBom() ? u"UTF-8 (BOM 付き)"_s : u"UTF-8"_s;
}

} // namespace

TMain::TMain(Printer &printer, Dialogs &dialogs, const SettingsStore &settings, QWidget *parent)
    : QMainWindow(parent), m_printer(printer), m_dialogs(dialogs), m_settings(settings),
      m_random(RandomGenerator::clockSeed()), m_previewImage(PreviewPage, QImage::Format_RGB32),
      m_useFont(SheetSettings().UseFont)
{
    m_previewImage.fill(Qt::white);
    WindowLayout::build(*this);
    m_questionSentence = control<QLineEdit>("QstSentence");
    m_statusLine = control<QLabel>("StatusLine");
    m_previewBox = control<PreviewBox>("PaintBox2");
    m_prePage = control<QPushButton>("btnPrePage");
    m_nextPage = control<QPushButton>("btnNextPage");
    m_pageNum = control<QSpinBox>("spnPage");
    m_print = control<QPushButton>("btnPrint");
    m_partPrint = control<QPushButton>("btnPartPrint");
    m_pdfSave = control<QPushButton>("btnPdfSave");
    m_exMoji = control<QPlainTextEdit>("ExMoji");
    m_prnNumPrint = control<RadioGroup>("chkPrnNum");
    m_prnNum = control<QLineEdit>("edtPrnNum");
    m_direct = control<RadioGroup>("rgDirect");
    m_copybook = control<ColorSwatch>("shpCopybook");
    m_trace = control<ColorSwatch>("shpTrace");
    m_memoLines = std::make_unique<MemoLines>(*m_exMoji);
    m_options = new OptionPanel(this);
    for (QPushButton *pageButton : {m_prePage, m_nextPage, m_print, m_partPrint, m_pdfSave}) {
        pageButton->setEnabled(false);
    }
    clearPagePosition();
    connectHandlers();
    restoreSettings();
    // Created once, after the window, so that it keeps its state between uses.
    m_editLine = new TFEditLine(*m_memoLines, this);
    connect(m_editLine, &QDialog::finished, this, &TMain::lineEditorClosed);
}

TMain::~TMain() = default;

template <typename T> T *TMain::control(const char *name) const
{
    return findChild<T *>(QLatin1StringView(name));
}

void TMain::connectHandlers()
{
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
    });
    for (const auto &[name, handler] : buttons) {
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
    }
    connect(control<QPushButton>("BitBtn2"), &QPushButton::clicked, this, &QWidget::close);
    connect(m_copybook, &ColorSwatch::pressed, this, &TMain::chooseModelColour);
    connect(m_trace, &ColorSwatch::pressed, this, &TMain::chooseTraceColour);
    connect(m_direct, &RadioGroup::itemIndexChanged, this, &TMain::followDirection);
    connect(m_pageNum, &QSpinBox::valueChanged, this, &TMain::goToPage);
    connect(m_previewBox, &PreviewBox::aboutToPaint, this, &TMain::repaintPreview);
}

void TMain::restoreSettings()
{
    StoredSettings stored;
    try {
        stored = StoredSettings::restore(m_settings);
    } catch (const HekiraError &error) {
        // The window still comes up, with the defaults.
        m_dialogs.showError(this, error.message());
    }
    m_useFont = Cp932::encode(stored.useFont);
    m_faceChosen = stored.useFontStored;
    m_questionSentence->setText(stored.questionMes);
    // The direction toggles the face as it is shown, as a click would.
    m_options->show(stored.options);
    m_copybook->setColor(stored.copybookColor);
    m_trace->setColor(stored.traceColor);
    m_printNumber = m_prnNum->text().toInt();
}

void TMain::storeSettings()
{
    StoredSettings::storeAtClose(m_settings, m_questionSentence->text(),
                                 m_options->read(SheetSettings()));
}

void TMain::closeEvent(QCloseEvent *event)
{
    guarded([this] { storeSettings(); });
    m_editLine->hide();
    QMainWindow::closeEvent(event);
}

SheetSettings TMain::sheetSettings() const
{
    SheetSettings settings = m_options->read(SheetSettings());
    settings.PrnNumPrint = m_prnNumPrint->itemIndex();
    settings.PrintNumber = m_printNumber;
    settings.PrnNumText = m_prnNum->text();
    settings.QuestionMes = Cp932::encode(m_questionSentence->text());
    settings.UseFont = m_useFont;
    settings.CopybookColor = m_copybook->color();
    settings.TraceColor = m_trace->color();
    return settings;
}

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
    m_statusMessage = message;
    // A long path gives way in its middle; the whole message is the tooltip.
    m_statusLine->setText(
        m_statusLine->fontMetrics().elidedText(message, Qt::ElideMiddle, m_statusLine->width()));
    m_statusLine->setToolTip(message);
}

Worksheet TMain::worksheet()
{
    return Worksheet(sheetSettings(), m_memoLines->pageLines(), m_pageState.LinesPerPage, m_random);
}

void TMain::showPage(qint32 page)
{
    Worksheet sheet = worksheet();
    m_page = page;
    m_pageState.PageTop = sheet.pageTop(page);
    // The same page at more pixels on a screen that has more, so that it is as sharp
    // as the text beside it.
    const qreal ratio = m_previewBox->devicePixelRatioF();
    ImageOutput output((QSizeF(PreviewPage) * ratio).toSize(), m_faces);
    try {
        sheet.write(output, page, 1);
    } catch (...) {
        m_printNumber = sheet.settings().PrintNumber;
        throw;
    }
    m_printNumber = sheet.settings().PrintNumber;
    m_previewImage = output.image();
    m_previewImage.setDevicePixelRatio(ratio);
    m_previewBox->fitCanvas(m_previewImage);
    RotateR90(m_previewImage, m_previewBox->canvas());
    m_previewBox->copied();
    m_pageCount = sheet.pageCount();
    showPagePosition();
    m_prePage->setEnabled(page > 0);
    m_nextPage->setEnabled(page + 1 < m_pageCount);
}

void TMain::showPagePosition()
{
    const qint32 shown = m_page + 1;
    const QString total = u" / %1 頁"_s.arg(m_pageCount);
    const QSignalBlocker blocker(m_pageNum);
    // A text cut short since the preview still shows where the page is.
    m_pageNum->setRange(1, qMax(m_pageCount, shown));
    m_pageNum->setSuffix(total);
    m_pageNum->setValue(shown);
    m_pageNum->setFont(WindowLayout::fitted(centralWidget()->font(),
                                            QString::number(m_pageNum->maximum()) + total,
                                            m_pageNum->width() - SpinBoxFrame));
}

void TMain::clearPagePosition()
{
    const QSignalBlocker blocker(m_pageNum);
    m_pageNum->setEnabled(false);
    m_pageNum->setSuffix(QString());
    m_pageNum->setRange(0, 0);
    m_pageNum->clear();
}

void TMain::setPrintEnabled(bool enabled)
{
    m_print->setEnabled(enabled);
    m_pdfSave->setEnabled(enabled);
    m_previewBox->update();
}

template <typename Command> void TMain::print(Command command)
{
    Worksheet sheet = worksheet();
    try {
        command(sheet);
    } catch (...) {
        m_printNumber = sheet.settings().PrintNumber;
        throw;
    }
    SheetSettings settings = sheet.settings();
    PrintCommands::advancePrintNumber(settings);
    m_printNumber = settings.PrintNumber;
    m_prnNum->setText(settings.PrnNumText);
}

void TMain::openFile(const QString &path, TextEncoding encoding)
{
    showStatus(QString());
    const QByteArray bytes = TextFile::read(path);
    if (bytes.size() > MemoLimitBytes) {
        throw HekiraError(u"文字列の大きさがメモの制限を越えました"_s);
    }
    m_memoLines->setDocument(TextDocument::fromBytes(bytes, encoding));
    showStatus(u"\"%1\" を %2 で読みました。"_s.arg(path, formName(m_memoLines->document())));
}

void TMain::preview()
{
    guarded([this] {
        const qint32 linesPerPage = Worksheet::linesPerPageFor(sheetSettings());
        if (linesPerPage > 0) {
            m_pageState.LinesPerPage = linesPerPage;
        }
        showPage(0);
        setPrintEnabled(true);
        const bool more = m_pageCount > 1;
        m_pageNum->setEnabled(more);
        if (more) {
            m_partPrint->setEnabled(true);
        }
    });
}

void TMain::nextPage()
{
    guarded([this] { showPage(m_page + 1); });
}

void TMain::previousPage()
{
    guarded([this] { showPage(qMax(0, m_page - 1)); });
}

void TMain::goToPage(int number)
{
    guarded([this, number] { showPage(number - 1); });
}

void TMain::printAll()
{
    showStatus(QString());
    guarded([this] {
        print([this](Worksheet &sheet) {
            PrintCommands(m_printer).printAll(sheet, m_dialogs.printerPrintsToFile());
        });
    });
}

void TMain::printShownPage()
{
    showStatus(QString());
    guarded([this] {
        print([this](Worksheet &sheet) { PrintCommands(m_printer).printPage(sheet, m_page); });
    });
}

void TMain::savePdf()
{
    guarded([this] {
        const QString fileName = m_dialogs.savePdfFileName(this);
        if (fileName.isEmpty()) {
            return;
        }
        showStatus(QString());
        PdfOutput pdf(fileName, u"Hekira"_s);
        // Every page, and an empty text still saves a sheet.
        print([&pdf](Worksheet &sheet) { sheet.write(pdf, 0, sheet.pageCount()); });
    });
}

void TMain::setUpPrinter()
{
    guarded([this] { m_dialogs.setupPrinter(this); });
}

void TMain::repaintPreview()
{
    // While print all is enabled the box shows the last page, copied again.
    const bool showing = m_print->isEnabled();
    if (showing) {
        RotateR90(m_previewImage, m_previewBox->canvas());
    }
    m_previewBox->setShowing(showing);
}

void TMain::openTextFile()
{
    guarded([this] {
        const QString path = m_dialogs.openTextFileName(this);
        if (!path.isEmpty()) {
            openFile(path);
        }
    });
}

void TMain::saveTextFile()
{
    guarded([this] {
        const Dialogs::TextSaveTarget target = m_dialogs.saveTextFile(this);
        if (target.path.isEmpty()) {
            return;
        }
        showStatus(QString());
        const bool fits = m_memoLines->document().fitsEncoding();
        if (!fits || (target.utf8 && m_memoLines->document().encoding() != TextEncoding::Utf8)) {
            // A byte-order mark makes a UTF-8 file read back as UTF-8 whatever it holds.
            m_memoLines->setEncoding(TextEncoding::Utf8, true);
        }
        OutputFile file(target.path);
        file.open();
        file.write(m_memoLines->document().toBytes());
        file.commit();
        showStatus(
            fits ? u"\"%1\" に %2 で保存しました。"_s.arg(target.path,
                                                          formName(m_memoLines->document()))
                 : u"Shift_JIS で表せない文字があるため、\"%1\" に UTF-8 で保存しました。"_s.arg(
                       target.path));
    });
}

void TMain::clearText()
{
    showStatus(QString());
    m_memoLines->setDocument(TextDocument()); // new text is Shift_JIS again
    setPrintEnabled(false);
    m_partPrint->setEnabled(false);
    // The page shown stays, with no lines on it.
    guarded([this] { showPage(m_page); });
    m_prePage->setEnabled(false);
    m_nextPage->setEnabled(false);
    clearPagePosition();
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
        showStatus(QString()); // the lines are no longer those of the file
    }
    // Back in the memo, where Ctrl+Z takes the rewrite back.
    activateWindow();
    m_exMoji->setFocus();
}

void TMain::fillGradeKanji()
{
    guarded([this] {
        const int grade = control<QComboBox>("cbGrade")->currentIndex() + SchoolKanji::FirstGrade;
        m_memoLines->setDocument(GradeKanji::document(grade));
        showStatus(
            u"%1年の漢字 %2 字を入れました (KANJIDIC2, EDRDG, CC BY-SA 3.0)。"_s.arg(grade).arg(
                GradeKanji::kanji(grade).size()));
    });
}

void TMain::chooseFace()
{
    guarded([this] {
        const std::optional<QString> face = m_dialogs.chooseFontFace(
            this, m_faceChosen ? Cp932::decode(m_useFont) : WindowLayout::windowFace());
        if (face) {
            // In step with the direction as the toggle keeps it, and stored so, so that
            // the face is upright after a restart too.
            m_useFont = faceForDirection(Cp932::encode(*face), m_direct->itemIndex());
            m_faceChosen = true;
            StoredSettings::storeUseFont(m_settings, Cp932::decode(m_useFont));
        }
    });
}

void TMain::followDirection(int direction)
{
    m_useFont = faceForDirection(m_useFont, direction);
}

void TMain::chooseModelColour()
{
    guarded([this] {
        if (const std::optional<Color> color = m_dialogs.chooseColor(this)) {
            m_copybook->setColor(*color);
            StoredSettings::storeCopybookColor(m_settings, *color);
        }
    });
}

void TMain::chooseTraceColour()
{
    guarded([this] {
        if (const std::optional<Color> color = m_dialogs.chooseColor(this)) {
            m_trace->setColor(*color);
            StoredSettings::storeTraceColor(m_settings, *color);
        }
    });
}

void TMain::resetColours()
{
    const StoredSettings defaults;
    m_copybook->setColor(defaults.copybookColor);
    m_trace->setColor(defaults.traceColor);
    guarded([&] {
        StoredSettings::storeCopybookColor(m_settings, defaults.copybookColor);
        StoredSettings::storeTraceColor(m_settings, defaults.traceColor);
    });
}
