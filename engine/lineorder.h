#pragma once

#include "randomgenerator.h"

#include <vector>

/// The first page's rows in a random order: row i (0-based) shows line p(i) for
/// a uniformly drawn permutation p of the page's rows, so that every line of the
/// first page appears exactly once, an empty row past the text too.
std::vector<qint32> ShuffleFirstPage(qint32 linesOnPage, RandomGenerator &random);
