/*
 * Looks up the readings of one kanji by binary search in a table sorted by code point. Every row's
 * space-separated readings are split at compile time into one flat array, with each row's start
 * index stored beside it, so a lookup returns a span into that array without splitting or
 * allocating.
 */
#include "kanjireadings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct KanjiReadingRow {
    char32_t kanji;
    std::u16string_view readings; ///< separated by spaces
};

#include "kanjireadingtable.inc"

// lower_bound in readings needs the rows in kanji order.
static_assert(std::ranges::is_sorted(KanjiReadingTable, {}, &KanjiReadingRow::kanji));

// The readings of all rows one by one, split at compile time: the search over a
// word's kanji asks for them often.
constexpr std::size_t SoundCount = [] {
    std::size_t count = 0;
    for (const KanjiReadingRow &row : KanjiReadingTable) {
        count += std::size_t(std::ranges::count(row.readings, u' ')) + 1;
    }
    return count;
}();

struct Sounds {
    std::array<std::u16string_view, SoundCount> sounds;
    // Holds one entry past the last row, so row i's sounds run from rowStart[i] up to
    // rowStart[i+1]: a row "a b" starting at 5 gives 5 and 7.
    std::array<std::uint16_t, KanjiReadingTable.size() + 1> rowStart; ///< into sounds
};
// The indices are stored as uint16_t, so the total must fit.
static_assert(SoundCount <= UINT16_MAX);

constexpr Sounds AllSounds = [] {
    Sounds all{};
    std::size_t next = 0;
    for (std::size_t row = 0; row < KanjiReadingTable.size(); ++row) {
        all.rowStart[row] = std::uint16_t(next);
        std::u16string_view rest = KanjiReadingTable[row].readings;
        for (std::size_t space = rest.find(u' '); space != rest.npos; space = rest.find(u' ')) {
            all.sounds[next++] = rest.substr(0, space);
            rest.remove_prefix(space + 1);
        }
        all.sounds[next++] = rest;
    }
    all.rowStart[KanjiReadingTable.size()] = std::uint16_t(next);
    return all;
}();

} // namespace

std::span<const std::u16string_view> KanjiReadings::readings(char32_t kanji)
{
    const auto row =
        std::ranges::lower_bound(KanjiReadingTable, kanji, {}, &KanjiReadingRow::kanji);
    // A kanji that is not in the table gets an empty span.
    if (row == KanjiReadingTable.end() || row->kanji != kanji) {
        return {};
    }
    const auto index = std::size_t(row - KanjiReadingTable.begin());
    return std::span(AllSounds.sounds)
        .subspan(AllSounds.rowStart[index],
                 AllSounds.rowStart[index + 1] - AllSounds.rowStart[index]);
}
