#pragma once
// Band-trend analysis of the quick analysis window: raw rows cut into bands
// of N consecutive draws, per band and category the rows whose value meets a
// comparison; and the money view that marks the counts above break-even.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "runtime/grid.h"

namespace quick {

// "大于", "小于", "等于", "不等于", "大于等于", "小于等于"; Unknown counts nothing.
enum class Comparison { Greater, Less, Equal, NotEqual, GreaterEqual, LessEqual, Unknown };
Comparison comparisonOf(const QString& text);

// Whether a category value meets the comparison against the threshold;
// a value or threshold without a value never does.
bool meets(const rt::Cell& value, Comparison cmp, const rt::Cell& threshold);

struct BandRow {
  QString label;                 // band number, a blank, the last 7 characters of its last issue
  std::array<int, 14> counts{};  // per category A..N
  // ABC, DEF, GHI, JKL, LMN; L counts in JKL and LMN.
  std::array<int, 5> sums() const;
};

// issues and the 14 category columns of the raw rows, in row order. No
// bands for a band length below 1 (the walk could not advance).
std::vector<BandRow> bandRows(const QStringList& issues,
                              const std::array<std::vector<rt::Cell>, 14>& categories, int length,
                              Comparison cmp, const rt::Cell& threshold);

// Replaces a grid of the raw-row layout by the band rows, groupText in ls_hm.
void writeBandRows(rt::Grid& analysis, const std::vector<BandRow>& bands, const QString& groupText);

// A text read as a whole number: 0 for empty text or text that is no number.
int numberOf(const QString& text);

// Hits that the stake of bets × 2 over periods draws buys back at amount,
// rounded half up; amount must be greater than 0.
int breakEven(int periods, int amount, int bets);

// Writes the marker over every count in a1..a14 greater than limit; returns
// how many cells were marked. Cells that are no number read as 0.
int markEarnings(rt::Grid& analysis, int limit);

}  // namespace quick
