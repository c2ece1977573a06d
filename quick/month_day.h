#pragma once
// Month and day analysis of the quick analysis window: the raw rows summed
// per run of consecutive rows of one month (key yyyymm) or one day (yyyymmdd).
#include <array>
#include <vector>

#include "quick/band_trend.h"
#include "quick/number_cells.h"

namespace quick {

// keyLength 6 for months, 8 for days. One row per run of rows whose issue
// begins with the key of the run's first row, in row order; the label is
// the key. The last run counts every row holding its key, wherever it stands.
// A cell that is no number adds nothing.
std::vector<BandRow> monthDayRows(const std::vector<rt::Cell>& issues,
                                  const std::array<std::vector<rt::Cell>, 14>& categories,
                                  int keyLength);
std::vector<BandRow> monthDayRows(const std::vector<rt::Cell>& issues,
                                  const CategoryColumns& categories, int keyLength);

// The month or day rows of a grid of the raw-row layout, each column read once.
std::vector<BandRow> monthDay(const rt::Grid& raw, int keyLength);

}  // namespace quick
