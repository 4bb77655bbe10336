#include "storedsettings.h"

#include "cp932.h"
#include "sheetoption.h"

namespace {

const QString Section = QStringLiteral("Wamo");
// What the program added: the answer colour beside the options of SheetOption::all().
const QString HekiraSection = QStringLiteral("Hekira");
const QString AnswerColorKey = QStringLiteral("AnswerColor");
const QString PaperKey = QStringLiteral("Paper");
// A text read with this default was not stored.
const QString MissingText = QStringLiteral("Error");

} // namespace

SheetSettings StoredSettings::sheetSettings() const
{
    SheetSettings settings = options;
    settings.QuestionMes = Cp932::encode(questionMes);
    settings.UseFont = Cp932::encode(useFont);
    settings.CopybookColor = copybookColor;
    settings.TraceColor = traceColor;
    settings.AnswerColor = answerColor;
    return settings;
}

StoredSettings StoredSettings::restore(const SettingsStore &store)
{
    const QString font = store.readText(Section, QStringLiteral("WamoUseFont"), MissingText);
    const int copybook =
        store.readInteger(Section, QStringLiteral("CopybookColor"), SettingsStore::MissingValue);
    const int trace =
        store.readInteger(Section, QStringLiteral("TraceColor"), SettingsStore::MissingValue);
    const QString sentence = store.readText(Section, QStringLiteral("QuestionMes"), MissingText);
    const int answer =
        store.readInteger(HekiraSection, AnswerColorKey, SettingsStore::MissingValue);
    const std::optional<PaperSize> paper =
        PaperSize::named(store.readText(HekiraSection, PaperKey, MissingText));

    StoredSettings settings;
    // Each option is settled as it is read (a throw returns nothing all the same): one
    // past the last item is the last, one below 0 missing (below -1 would leave a group
    // with no item, and a page with no layout).
    for (const SheetOption &option : SheetOption::all()) {
        const int value = store.readInteger(option.section.toString(), option.key.toString(),
                                            SettingsStore::MissingValue);
        if (value >= 0) {
            settings.options.*option.field = qMin(value, option.items - 1);
        }
    }
    if (font != MissingText) {
        settings.useFont = font;
    }
    if (sentence != MissingText) {
        settings.questionMes = sentence;
    }
    if (paper) {
        settings.paper = paper->name;
    }
    if (answer != SettingsStore::MissingValue) {
        settings.answerColor = static_cast<Color>(answer);
    }
    // A missing model colour resets both: they were always stored as a pair.
    if (copybook != SettingsStore::MissingValue) {
        settings.copybookColor = static_cast<Color>(copybook);
        if (trace != SettingsStore::MissingValue) {
            settings.traceColor = static_cast<Color>(trace);
        }
    }
    return settings;
}

void StoredSettings::storeOptions(const SettingsStore &store, const QString &questionMes,
                                  const SheetSettings &options)
{
    store.writeText(Section, QStringLiteral("QuestionMes"), questionMes);
    for (const SheetOption &option : SheetOption::all()) {
        store.writeInteger(option.section.toString(), option.key.toString(), options.*option.field);
    }
}

void StoredSettings::storeUseFont(const SettingsStore &store, const QString &face)
{
    store.writeText(Section, QStringLiteral("WamoUseFont"), face);
}

void StoredSettings::storeCopybookColor(const SettingsStore &store, Color color)
{
    store.writeInteger(Section, QStringLiteral("CopybookColor"), static_cast<int>(color));
}

void StoredSettings::storeTraceColor(const SettingsStore &store, Color color)
{
    store.writeInteger(Section, QStringLiteral("TraceColor"), static_cast<int>(color));
}

void StoredSettings::storeAnswerColor(const SettingsStore &store, Color color)
{
    store.writeInteger(HekiraSection, AnswerColorKey, static_cast<int>(color));
}

void StoredSettings::storePaper(const SettingsStore &store, const QString &paper)
{
    store.writeText(HekiraSection, PaperKey, paper);
}
