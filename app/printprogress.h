#pragma once

#include "worksheet.h"

#include <QProgressDialog>
#include <QString>

/// The progress of a command that draws pages, as a dialog that shows once the
/// command takes longer than about half a second, with "キャンセル" to stop it
/// between pages. While it shows, the program's other windows wait.
class PrintProgress : public Worksheet::Progress {
public:
    /// `label` holds %1, the page being drawn, and %2, the pages in all.
    PrintProgress(QWidget *parent, const QString &label);

    bool carryOn(qint32 done, qint32 total) override;

    /// The dialog, for a test to look at or press.
    QProgressDialog &dialog() { return m_dialog; }

private:
    QString m_label;
    QProgressDialog m_dialog;
};
