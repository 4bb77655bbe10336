#pragma once

#include "color.h"
#include "papersize.h"
#include "settingsstore.h"
#include "sheetoption.h"
#include "sheetsettings.h"

#include <QString>

/// The options that survive a restart, as the settings file keeps them in its
/// section "Wamo": the font face, the two colours, the instruction sentence and
/// the sheet options of that section; and in its section "Hekira" the sheet options
/// the program added, so that the first section stays as it always was. Which
/// sheet option goes where is SheetOption::all()'s.
struct StoredSettings {
    QString useFont = SheetSettings::DefaultUseFont.toString();
    QString questionMes = SheetSettings::DefaultQuestionMes.toString();
    Color copybookColor = 0x000000;
    Color traceColor = 0xC0C0C0;
    Color answerColor = SheetSettings().AnswerColor; ///< in section "Hekira"
    /// A name of PaperSize::all(), in section "Hekira"; another name reads as A4.
    QString paper = PaperSize::all().front().name;
    /// The sheet options as read: those of SheetOption::all(), the rest their defaults.
    SheetSettings options = SheetOption::defaults();

    /// The sheet options these settings give, the rest as at start-up.
    SheetSettings sheetSettings() const;

    /// Reads every value of both sections, then settles each: a missing value takes
    /// its default, an index past the last item selects the last one, and an index
    /// below -1 counts as missing. A value that is not text throws HekiraError;
    /// nothing is settled then.
    static StoredSettings restore(const SettingsStore &store);
    /// Writes the sentence and every sheet option of SheetOption::all(), as the
    /// window does when they change and at close.
    static void storeOptions(const SettingsStore &store, const QString &questionMes,
                             const SheetSettings &options);
    static void storeUseFont(const SettingsStore &store, const QString &face);
    static void storeCopybookColor(const SettingsStore &store, Color color);
    static void storeTraceColor(const SettingsStore &store, Color color);
    static void storeAnswerColor(const SettingsStore &store, Color color);
    static void storePaper(const SettingsStore &store, const QString &paper);
};
