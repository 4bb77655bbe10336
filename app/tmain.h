#pragma once

#include "fontfaces.h"
#include "linelist.h"
#include "pagestate.h"
#include "randomgenerator.h"
#include "recoveryfile.h"
#include "sheetsettings.h"
#include "textdocument.h"
#include "worksheet.h"

#include <QMainWindow>
#include <QPageSize>
#include <memory>

class ColorSwatch;
class Dialogs;
class MemoLines;
class OptionPanel;
class SettingsStore;
class TFEditLine;
class PreviewPane;
class Printer;
class QLabel;
class QLineEdit;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class RadioGroup;

/// The main window: the text lines, the sheet options, the preview with its
/// paging, and the print commands. WindowLayout makes its controls, OptionPanel
/// shows the sheet options; this class holds what the controls do.
class TMain : public QMainWindow {
    Q_OBJECT

public:
    /// Restores the stored settings while it is created; stores them when it closes.
    /// `services` read the kanji of sheets with readings and make drills; they must
    /// outlive the window. The window's own faces find the faces of characters
    /// CP932 lacks.
    TMain(Printer &printer, Dialogs &dialogs, const SettingsStore &settings,
          SheetServices services = {}, QWidget *parent = nullptr);
    ~TMain() override;

    /// Replaces the text lines with a file's, as "ﾌｧｲﾙを開く" does, asking first to
    /// save unsaved changes.
    void openFile(const QString &path, TextEncoding encoding = TextEncoding::Auto);
    /// The sheet options as the controls hold them now.
    SheetSettings sheetSettings() const;
    /// The page the preview shows: the paging step of the last preview, and the
    /// first line of the page.
    const PageState &pageState() const { return m_pageState; }
    /// The page the preview shows, from 0.
    qint32 page() const;
    /// The page last drawn for the preview, portrait, in the screen's pixels: its
    /// devicePixelRatio() is the screen's, its size 320 x 441 times that.
    const QImage &previewImage() const;
    /// The message the status line shows, whole; empty when none holds.
    const QString &statusMessage() const { return m_statusMessage; }

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void openTextFile();
    void saveTextFile();
    void clearText();
    void showLineEditor();
    void lineEditorClosed(int result);
    void fillGradeKanji();
    void chooseFace();
    void followDirection(int direction);
    void chooseModelColour();
    void chooseTraceColour();
    void chooseAnswerColour();
    void resetColours();
    void preview();
    void nextPage();
    void previousPage();
    void goToPage(int number);
    void printAll();
    void printShownPage();
    void savePdf();
    void showLargePreview();
    void setUpPrinter();
    void repaintPreview();
    /// Something the sheet draws changed: drawn after a pause.
    void sheetChanged();
    /// An option the settings file keeps changed (the sentence and paper too): stored
    /// and drawn after a pause.
    void storedOptionChanged();
    /// The memo's text changed: kept in the recovery copy and drawn after a pause.
    void textChanged();

private:
    template <typename T> T *control(const char *name) const;
    void connectHandlers();
    /// Every change of what the sheet draws is stored and previewed after a pause.
    void connectChanges();
    void restoreSettings();
    void storeSettings();
    /// Offers back what a window that ended without saving left.
    void offerRecovery();
    /// Whether the memo holds text typed since it was opened or saved.
    bool unsavedChanges() const;
    /// Asks whether to save unsaved changes before they are replaced; false when
    /// the user stops, or the save was not made.
    bool mayReplaceText();
    /// Replaces the text lines with a file's, unasked.
    void loadFile(const QString &path, TextEncoding encoding);
    /// "ﾃﾞｰﾀを保存": false when nothing was saved.
    bool saveText();
    /// The memo now holds what a file holds, or what nothing needs to keep.
    void markSaved();
    /// Keeps the unsaved memo in the recovery file, or removes it.
    void keepRecovery();
    /// The lines as a worksheet with the options as the controls hold them now,
    /// paged by the last preview.
    Worksheet worksheet();
    /// The lines a sheet of these options draws: the memo's, or a drill's characters.
    LineList sheetLines(const SheetSettings &settings) const;
    /// Pages the sheet as its options give and shows one of its pages.
    void drawPreview(qint32 page);
    /// Draws a change the preview does not show yet, so that nothing prints an older
    /// sheet than the one shown; false when drawing it failed (and said so).
    bool drawPendingChange();
    /// Where a change that cannot be drawn says why: after a pause in typing, in the
    /// status line, not in a dialog that stops the typing; before a command, in a dialog.
    enum class ErrorShown { InStatus, InDialog };
    /// Stores the options and draws them in the preview, if one is shown.
    bool drawChange(ErrorShown shown);
    /// Shows a page of the worksheet in the preview, and takes back the print number.
    void showPage(qint32 page);
    void showPage(Worksheet &sheet, qint32 page);
    void setPrintEnabled(bool enabled);
    /// Says in the status line what the sheet cannot draw as the text asks: lines
    /// longer than their rows, stroke numbers too small to read.
    void showSheetNotes(const Worksheet &sheet);
    /// "文字数の変更": the line editor set to wrap the lines to fit their rows.
    void offerRewrap();
    /// The paper "用紙" names, for printing and PDF.
    QPageSize::PageSizeId paper() const;
    /// Shows a message in the status line; an empty one clears it.
    void showStatus(const QString &message);
    /// Runs one command that draws pages, then takes back the print number, advanced
    /// when the command succeeds; false, and the number kept, when it was cancelled.
    template <typename Command> bool print(Command command);
    /// Runs a handler; an error ends it and is shown, the window stays usable.
    template <typename Handler> void guarded(Handler handler);
    /// Asks for a colour, shows it in the swatch and stores it at once.
    void chooseColour(ColorSwatch *swatch, void (*store)(const SettingsStore &, Color));

    Printer &m_printer;
    Dialogs &m_dialogs;
    const SettingsStore &m_settings;
    RecoveryFile m_recovery;
    SheetServices m_services;
    RandomGenerator m_random;
    RandomGenerator m_shownRandom; ///< as the last preview started: its order
    RandomGenerator m_sheetRandom; ///< the worksheet's, a copy of m_shownRandom
    FontFaces m_faces;
    PageState m_pageState;
    QString m_statusMessage;
    QString m_sheetNote; ///< what showSheetNotes() last said
    int m_statusWidth = 0;
    QTimer *m_changeTimer = nullptr;
    bool m_optionsToStore = false; ///< since the last drawn change
    bool m_textToKeep = false;     ///< since the last drawn change
    qint32 m_printNumber = 1;
    QByteArray m_useFont;
    /// Whether the face was chosen, in the dialog or before a restart: the dialog
    /// then opens on it.

    OptionPanel *m_options = nullptr;
    PreviewPane *m_preview = nullptr;
    std::unique_ptr<MemoLines> m_memoLines;
    TFEditLine *m_editLine = nullptr;
    QLineEdit *m_questionSentence = nullptr;
    QLabel *m_statusLine = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_partPrint = nullptr;
    QPushButton *m_pdfSave = nullptr;
    QPushButton *m_rewrap = nullptr;
    QPushButton *m_largePreview = nullptr;
    QPlainTextEdit *m_exMoji = nullptr;
    RadioGroup *m_prnNumPrint = nullptr;
    QLineEdit *m_prnNum = nullptr;
    RadioGroup *m_direct = nullptr;
    RadioGroup *m_drillCharacters = nullptr;
    ColorSwatch *m_copybook = nullptr;
    ColorSwatch *m_trace = nullptr;
    ColorSwatch *m_answer = nullptr;
    QComboBox *m_paper = nullptr;
};
