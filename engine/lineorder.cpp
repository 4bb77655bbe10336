/*
 * Draws each row's line uniformly from the rows not yet taken, by drawing again on a taken number,
 * which makes every permutation equally likely. A count of zero or less gives an empty vector.
 */
#include "lineorder.h"

std::vector<qint32> ShuffleFirstPage(qint32 linesOnPage, RandomGenerator &random)
{
    // Rejection draws: a row number already taken is drawn again.
    std::vector<bool> used(static_cast<size_t>(qMax(linesOnPage, 0)), false);
    std::vector<qint32> permutation;
    permutation.reserve(used.size());
    for (qint32 i = 0; i < linesOnPage; ++i) {
        qint32 r = random.next(linesOnPage);
        while (used[static_cast<size_t>(r)]) {
            r = random.next(linesOnPage);
        }
        used[static_cast<size_t>(r)] = true;
        permutation.push_back(r);
    }
    return permutation;
}
