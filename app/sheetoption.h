#pragma once

#include "sheetsettings.h"

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <array>
#include <span>

/// One sheet option, declared once: its field, where the settings file keeps it,
/// its values and default, its command-line flag with its help, and the window
/// control that shows it. The settings file, the command line and the window all
/// go through SheetOption::all(); CONTRIBUTING.md has the steps to add one.
struct SheetOption {
    /// A flag's `flagValue` when the flag takes a value, read by `readValue`.
    static constexpr int TakesValue = -1;

    int SheetSettings::*field;
    QStringView section; ///< of the settings file: "Wamo" keeps the first options, "Hekira" ours
    QStringView key;
    int items; ///< values 0 .. items - 1: radio items, or off and on
    int defaultValue;
    QLatin1StringView flag;
    int flagValue; ///< what the flag sets, or TakesValue
    /// Sets the option from the flag's value; throws UsageError naming the valid values.
    /// With a flagValue too, the value is optional: given as --flag=value.
    void (*readValue)(SheetSettings &settings, const QString &value);
    /// The flag's lines of --help, its name first.
    QString (*help)();
    /// The object name of the window's control: a RadioGroup, or a QCheckBox for on and off.
    QLatin1StringView control;

    static std::span<const SheetOption> all();
    /// The settings with every option at its default, the rest as SheetSettings has it.
    static SheetSettings defaults();
};

/// The items of 作成ﾊﾟﾀｰﾝ, as --pattern names them; the window shows them translated.
inline constexpr std::array<const char *, 7> PatternCaptions{
    QT_TRANSLATE_NOOP("SheetOption", "練習１"), QT_TRANSLATE_NOOP("SheetOption", "練習２"),
    QT_TRANSLATE_NOOP("SheetOption", "練習３"), QT_TRANSLATE_NOOP("SheetOption", "練習４"),
    QT_TRANSLATE_NOOP("SheetOption", "視写１"), QT_TRANSLATE_NOOP("SheetOption", "視写２"),
    QT_TRANSLATE_NOOP("SheetOption", "視写３")};
