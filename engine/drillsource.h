#pragma once

#include "drillentry.h"

#include <optional>

/// Where a kanji drill finds what it shows of a character: tables built into the
/// program, a small fixed set in tests.
class DrillSource {
public:
    virtual ~DrillSource() = default;

    /// What the drill shows of a kanji or kana; nothing for a character it has no
    /// strokes of. Throws HekiraError, with the reason, when it has none at all.
    virtual std::optional<DrillEntry> entry(char32_t character) = 0;
};
