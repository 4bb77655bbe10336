#pragma once

#include "drillsource.h"

/// The drill's characters from the tables built into the program: the strokes of
/// KanjiVG, and for a Jōyō kanji the readings its school stage teaches, the later
/// ones, example words and meanings (DrillKanji); for a kana, words in kana that
/// begin with it (DrillKana).
class KanjiDrillSource : public DrillSource {
public:
    /// Throws HekiraError when the program was built without stroke data.
    std::optional<DrillEntry> entry(char32_t character) override;
};
