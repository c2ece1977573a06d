#pragma once
// The drill-down views below the pattern tables of every filter window:
// value counts of the merge table and the next-row drill-down that lists,
// for every row sharing the clicked row's pattern key, the row right below.
#include <QList>
#include <QString>
#include <QStringList>

#include "runtime/grid.h"

namespace filter::drilldown {

// Key columns of the merge-table double-click (categories A to D) and of the
// technical-pattern click (all fourteen categories A to N).
const QStringList& mergeKeyColumns();
const QStringList& detailKeyColumns();
// The 22 columns a drill-down copies from the row below a match.
const QStringList& copiedColumns();

// Rebuilds `counts` (columns of dw_tj2) as 13 rows "0出现次数" .. "12出现次数"
// holding, per category and letter-group column, how many rows of `merge`
// have that value. Values without a draw leave their cell empty. A letter
// group adds its three parts as whole numbers (the empty text counts 0); a
// part with no value leaves the draw out of the group.
void valueCounts(const rt::Grid& merge, rt::Grid& counts);

// The row's key columns joined without separator; null when a part is null.
rt::Cell patternKey(const rt::Grid& g, int row, const QStringList& keyColumns);

// Rows right below every candidate row 1 .. n-1 whose key equals the clicked
// row's (compared trimmed, as text); empty when the clicked row's key is null
// (the shared next-row drill-down of runtime/drill_down.h).
QList<int> nextRowMatches(const rt::Grid& source, int clickedRow, const QStringList& keyColumns);

// Appends a copy of each listed source row's `columns` to `target`.
void appendCopies(const rt::Grid& source, const QList<int>& rows, const QStringList& columns,
                  rt::Grid& target);

}  // namespace filter::drilldown
