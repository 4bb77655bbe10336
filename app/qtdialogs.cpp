/*
 * Shows the program's dialogs through Qt's file, colour, print and message dialogs, plus the
 * program's own font, progress and large-preview dialogs. Every file choice goes through
 * fileName(), which returns the path and the filter it was chosen under; saveTextFile() uses that
 * filter to tell a UTF-8 save from the default one. The printer given to the constructor is the
 * one the print dialog sets up, the file-output check reads and the large preview draws on, and
 * m_color carries the last chosen colour into the next colour dialog.
 */
#include "qtdialogs.h"

#include "fontfacedialog.h"
#include "largepreview.h"
#include "printprogress.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Translated where they are shown.
constexpr const char *TextFilter = QT_TRANSLATE_NOOP("QtDialogs", "ﾃｷｽﾄ形式(*.txt)");
// Offered only when saving, and listed last; saveTextFile() compares the chosen filter with this
// text after tr(), so both sides of the comparison see the same translation.
constexpr const char *Utf8TextFilter = QT_TRANSLATE_NOOP("QtDialogs", "ﾃｷｽﾄ形式 UTF-8(*.txt)");
constexpr const char *AllFilesFilter = QT_TRANSLATE_NOOP("QtDialogs", "すべてのﾌｧｲﾙ(*.*)");

// The chosen file and the filter it was chosen under; no file when cancelled. A
// name typed without an extension gets `suffix` when saving; a file to open is
// taken by the name as typed.
std::pair<QString, QString> fileName(QWidget *parent, QFileDialog::AcceptMode mode,
                                     const QStringList &filters, const QString &suffix)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(filters);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // With the suffix "txt", a name typed as "sheet" is saved as "sheet.txt".
        dialog.setDefaultSuffix(suffix);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // value(0) yields an empty path rather than failing when no file is selected.
    return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

} // namespace

QtDialogs::QtDialogs(QPrinter &printer) : m_printer(printer)
{
}

QString QtDialogs::openTextFileName(QWidget *parent)
{
    return fileName(parent, QFileDialog::AcceptOpen, {tr(TextFilter), tr(AllFilesFilter)},
                    QString())
        .first;
}

Dialogs::TextSaveTarget QtDialogs::saveTextFile(QWidget *parent)
{
    const auto [path, filter] =
        fileName(parent, QFileDialog::AcceptSave,
                 {tr(TextFilter), tr(AllFilesFilter), tr(Utf8TextFilter)}, u"txt"_s);
    // A cancelled dialog leaves an empty filter, so the UTF-8 flag is false then.
    return {path, filter == tr(Utf8TextFilter)};
}

QString QtDialogs::savePdfFileName(QWidget *parent)
{
    return fileName(parent, QFileDialog::AcceptSave, {tr("PDF形式(*.pdf)"), tr(AllFilesFilter)},
                    u"pdf"_s)
        .first;
}

std::optional<QString> QtDialogs::chooseFontFace(QWidget *parent, const QString &current)
{
    FontFaceDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.face();
}

std::optional<Color> QtDialogs::chooseColor(QWidget *parent)
{
    // Cancelling returns an invalid colour, which leaves m_color unchanged.
    const QColor color = QColorDialog::getColor(m_color, parent);
    if (!color.isValid()) {
        return std::nullopt;
    }
    m_color = color;
    return fromRgb(color.rgb());
}

Dialogs::UnsavedAnswer QtDialogs::askToSave(QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, u"Hekira"_s, tr("ﾃﾞｰﾀが変更されています。保存しますか?"),
                    QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(tr("保存する"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("保存しない"), QMessageBox::DestructiveRole);
    box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedAnswer::Save;
    }
    // Anything but the save or discard button, the cancel button included, counts as Cancel.
    return box.clickedButton() == discard ? UnsavedAnswer::Discard : UnsavedAnswer::Cancel;
}

bool QtDialogs::askToRecover(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, u"Hekira"_s,
                    tr("前回、保存されずに終わったﾃﾞｰﾀがあります。元に戻しますか?"),
                    QMessageBox::NoButton, parent);
    QPushButton *recover = box.addButton(tr("元に戻す"), QMessageBox::AcceptRole);
    box.addButton(tr("破棄する"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    return box.clickedButton() == recover;
}

void QtDialogs::showError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, u"Hekira"_s, message);
}

void QtDialogs::setupPrinter(QWidget *parent)
{
    QPrintDialog dialog(&m_printer, parent);
    dialog.exec();
}

bool QtDialogs::printerPrintsToFile() const
{
    // A printer set to print to a file has a non-empty output file name.
    return !m_printer.outputFileName().isEmpty();
}

std::unique_ptr<Worksheet::Progress> QtDialogs::pageProgress(QWidget *parent, const QString &label)
{
    // The caller owns the returned progress dialog.
    return std::make_unique<PrintProgress>(parent, label);
}

bool QtDialogs::showLargePreview(QWidget *parent, bool turned,
                                 const std::function<void()> &drawPages)
{
    // The preview draws through drawPages on the shared printer and is handed these dialogs as
    // well.
    LargePreview preview(m_printer, turned, drawPages, *this, parent);
    return preview.exec() == QDialog::Accepted;
}
