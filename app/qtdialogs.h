#pragma once

#include "dialogs.h"

#include <QColor>
#include <QCoreApplication>

class QPrinter;

/// The dialogs as the desktop shows them.
class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    /// The dialogs set up the printer the program prints on.
    explicit QtDialogs(QPrinter &printer);

    QString openTextFileName(QWidget *parent) override;
    TextSaveTarget saveTextFile(QWidget *parent) override;
    QString savePdfFileName(QWidget *parent) override;
    std::optional<QString> chooseFontFace(QWidget *parent, const QString &current) override;
    std::optional<Color> chooseColor(QWidget *parent) override;
    UnsavedAnswer askToSave(QWidget *parent) override;
    bool askToRecover(QWidget *parent) override;
    void showError(QWidget *parent, const QString &message) override;
    void setupPrinter(QWidget *parent) override;
    bool printerPrintsToFile() const override;
    std::unique_ptr<Worksheet::Progress> pageProgress(QWidget *parent,
                                                      const QString &label) override;
    /// Shown over the printer the dialogs set up.
    bool showLargePreview(QWidget *parent, bool turned,
                          const std::function<void()> &drawPages) override;

private:
    QPrinter &m_printer;
    QColor m_color = Qt::black;
};
