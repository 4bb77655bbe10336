#include "optionrules.h"

#include <array>

namespace {

enum class Tie {
    Brings, // the option on turns its need on
    Drops,  // the option is off without its need
    Idles,  // the option keeps its value, but does nothing without its need
};

struct Rule {
    int SheetSettings::*option;
    int SheetSettings::*need;
    Tie tie;
};

// In the order a need turned off cascades down: boxes, readings, test, answers.
constexpr std::array<Rule, 4> Rules{{
    {&SheetSettings::Readings, &SheetSettings::FuriganaFrame, Tie::Brings},
    {&SheetSettings::ReadingTest, &SheetSettings::Readings, Tie::Brings},
    {&SheetSettings::Answers, &SheetSettings::ReadingTest, Tie::Drops},
    {&SheetSettings::GuideStyle, &SheetSettings::CrossLine, Tie::Idles},
}};

constexpr int DrillTestPattern = 4;    // 視写１: models only
constexpr int DrillTestCellsIndex = 4; // 8 cells: "１２３　" and a word of four

// An option is on at any of its values past off (0) and none (-1): a test is on as a
// writing test (1) and as a reading test (2). A need brought on takes 1.
bool on(const SheetSettings &settings, int SheetSettings::*option)
{
    return settings.*option >= 1;
}

// One rule applied; whether it changed an option.
bool apply(const Rule &rule, SheetSettings &settings, const std::optional<SheetSettings> &before)
{
    if (rule.tie == Tie::Idles || !on(settings, rule.option) || on(settings, rule.need)) {
        return false;
    }
    const bool needTurnedOff = before && on(*before, rule.need);
    const bool optionTurnedOn = before && !on(*before, rule.option);
    const bool brings = rule.tie == Tie::Brings ? !needTurnedOff : optionTurnedOn;
    if (brings) {
        settings.*rule.need = 1;
    } else {
        settings.*rule.option = 0;
    }
    return true;
}

} // namespace

SettledOptions settleOptions(SheetSettings settings, const std::optional<SheetSettings> &before)
{
    // Until nothing changes: a need brought on may have a need of its own. Each pass
    // turns at least one option to its settled value, so the rules bound the passes.
    for (size_t pass = 0; pass <= Rules.size(); ++pass) {
        bool changed = false;
        for (const Rule &rule : Rules) {
            changed = apply(rule, settings, before) || changed;
        }
        if (!changed) {
            break;
        }
    }
    // A drill's test is a row of numbered words to read or write whole: every cell a
    // model, and cells enough for a number, a space and a word.
    const bool drillTest = settings.SheetKind == 1 && on(settings, &SheetSettings::ReadingTest);
    if (drillTest) {
        settings.MakingPattern = DrillTestPattern;
        settings.FrameNum = qMax(settings.FrameNum, DrillTestCellsIndex);
    }
    SettledOptions settled{settings, {}};
    if (drillTest) {
        settled.idle.append(&SheetSettings::MakingPattern);
    }
    for (const Rule &rule : Rules) {
        if (rule.tie != Tie::Brings && !on(settings, rule.need)) {
            settled.idle.append(rule.option);
        }
    }
    return settled;
}
