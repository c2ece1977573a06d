#pragma once
// Month and day analysis of the quick analysis window: the raw rows summed
// per run of consecutive rows of one month (key yyyymm) or one day (yyyymmdd).
#include <array>
#include <vector>

#include "quick/band_trend.h"

namespace quick {

// keyLength 6 for months, 8 for days. One row per run of rows whose issue
// contains the key of the run's first row, in row order; the label is the key.
// The last run counts every row holding its key, wherever it stands.
std::vector<BandRow> monthDayRows(const std::vector<rt::Cell>& issues,
                                  const std::array<std::vector<rt::Cell>, 14>& categories,
                                  int keyLength);

}  // namespace quick
