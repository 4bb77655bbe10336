#pragma once

#include "sheetsettings.h"

#include <QList>
#include <optional>

/// The sheet options as the rules that tie them together leave them.
struct SettledOptions {
    SheetSettings settings;
    /// The options that do nothing as the others stand: a window greys their controls.
    QList<int SheetSettings::*> idle;
};

/// The one place for the rules that tie the sheet options together: readings turn
/// the furigana boxes on, a test needs readings, answers need a test, a guide shape
/// needs the guides on; a drill's test draws every cell as a model, in 8 cells or more. `before` is
/// the options as they were before one of them was changed, and tells which way a rule goes: a
/// needed option turned off takes off what needs it, an option turned on brings what it needs.
/// Without it, a test and readings bring what they need, and answers without a test are dropped.
SettledOptions settleOptions(SheetSettings settings,
                             const std::optional<SheetSettings> &before = std::nullopt);
