/*
 * Finds a kana's drill words in the compiled-in KanaRecords table by binary search and splits its
 * "、"-joined list into a QStringList.
 */
#include "drillkana.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct KanaRecord {
    char32_t kana;
    std::u16string_view words; ///< "うさぎ、うちわ、うどん"
};

#include "kanatable.inc"

// words() relies on this ordering for lower_bound.
static_assert(std::ranges::is_sorted(KanaRecords, {}, &KanaRecord::kana));

} // namespace

QStringList DrillKana::words(char32_t kana)
{
    const auto found = std::ranges::lower_bound(KanaRecords, kana, {}, &KanaRecord::kana);
    if (found == KanaRecords.end() || found->kana != kana) {
        return {};
    }
    return QStringView(found->words).toString().split(u'、', Qt::SkipEmptyParts);
}
