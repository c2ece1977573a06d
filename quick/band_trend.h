#pragma once
// Band-trend analysis of the quick analysis window: raw rows cut into bands
// of N consecutive draws, per band and category the rows whose value meets a
// comparison; and the money view that marks the counts above break-even.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

#include "quick/number_cells.h"
#include "runtime/grid.h"

namespace quick {

// "大于", "小于", "等于", "不等于", "大于等于", "小于等于"; Unknown counts nothing.
enum class Comparison { Greater, Less, Equal, NotEqual, GreaterEqual, LessEqual, Unknown };
Comparison comparisonOf(const QString& text);

// Whether a category value meets the comparison against the threshold;
// a value or threshold without a value never does. "等于" compares the
// texts, the others the whole numbers (a text that is no number reads 0).
bool meets(const rt::Cell& value, Comparison cmp, const rt::Cell& threshold);
// The same over cells read as numbers. "等于" can be told from numbers only
// for a threshold in plain decimal form; for any other it holds for no cell
// (bandTrend then compares the texts).
bool meets(const NumberCell& value, Comparison cmp, const NumberCell& threshold);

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

std::vector<BandRow> bandRows(const QStringList& issues, const CategoryColumns& categories,
                              int length, Comparison cmp, const rt::Cell& threshold);

// The bands of a grid of the raw-row layout (ls_issue, a1..a14), each column
// read once.
std::vector<BandRow> bandTrend(const rt::Grid& raw, int length, Comparison cmp,
                               const rt::Cell& threshold);

// Replaces a grid of the raw-row layout by the band rows, groupText in ls_hm.
void writeBandRows(rt::Grid& analysis, const std::vector<BandRow>& bands, const QString& groupText);

// A text read as a whole number: 0 for empty text or text that is no number.
int numberOf(const QString& text);
// The same in 64 bits, for amounts and bet counts.
std::int64_t numberOf64(const QString& text);

// Hits that the stake of bets × 2 over periods draws buys back at amount,
// rounded half up, in whole numbers (no rounding of large values, no
// wrapping: a quotient beyond 64 bits gives the largest 64-bit number); all
// three must be greater than 0.
std::int64_t breakEven(std::int64_t periods, std::int64_t amount, std::int64_t bets);

// Writes the marker over every count in a1..a14 greater than limit; returns
// how many cells were marked. Cells that are no number read as 0.
int markEarnings(rt::Grid& analysis, std::int64_t limit);

}  // namespace quick
