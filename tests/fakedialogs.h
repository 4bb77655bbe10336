#pragma once

#include "dialogs.h"

#include <QStringList>

// Dialogs answered by the test: each answer is set before the click that asks.
class FakeDialogs : public Dialogs {
public:
    QString openName;
    QString saveName;
    bool saveUtf8 = false;
    QString pdfName;
    std::optional<QString> fontFace;
    QStringList fontFacesOpenedOn; // what each font dialog opened on
    std::optional<Color> color;
    QStringList errors;
    bool printsToFile = false;
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Discard;
    int unsavedQuestions = 0;
    bool recover = false;
    int recoverQuestions = 0;
    int printerSetups = 0;
    // The progress of each command that draws pages: its label, then every page
    // asked about as "done/total". It stops the command once `cancelAfter` pages
    // are done.
    QStringList progress;
    int cancelAfter = -1;
    // Each large preview, true when turned; it draws its pages, then asks to print
    // when `printFromLargePreview`.
    QList<bool> largePreviews;
    bool printFromLargePreview = false;

    QString openTextFileName(QWidget *) override { return openName; }
    TextSaveTarget saveTextFile(QWidget *) override { return {saveName, saveUtf8}; }
    QString savePdfFileName(QWidget *) override { return pdfName; }
    std::optional<QString> chooseFontFace(QWidget *, const QString &current) override
    {
        fontFacesOpenedOn << current;
        return fontFace;
    }
    std::optional<Color> chooseColor(QWidget *) override { return color; }
    UnsavedAnswer askToSave(QWidget *) override
    {
        ++unsavedQuestions;
        return unsavedAnswer;
    }
    bool askToRecover(QWidget *) override
    {
        ++recoverQuestions;
        return recover;
    }
    void showError(QWidget *, const QString &message) override { errors << message; }
    void setupPrinter(QWidget *) override { ++printerSetups; }
    bool printerPrintsToFile() const override { return printsToFile; }
    std::unique_ptr<Worksheet::Progress> pageProgress(QWidget *, const QString &label) override
    {
        progress << label;
        return std::make_unique<Progress>(*this);
    }
    bool showLargePreview(QWidget *, bool turned, const std::function<void()> &drawPages) override
    {
        largePreviews << turned;
        drawPages();
        return printFromLargePreview;
    }

private:
    class Progress : public Worksheet::Progress {
    public:
        explicit Progress(FakeDialogs &dialogs) : m_dialogs(dialogs) {}
        bool carryOn(qint32 done, qint32 total) override
        {
            m_dialogs.progress << QStringLiteral("%1/%2").arg(done).arg(total);
            return done != m_dialogs.cancelAfter;
        }

    private:
        FakeDialogs &m_dialogs;
    };
};
