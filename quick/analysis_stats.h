#pragma once
// Statistics over the analysis grid after the money view has marked it:
// per category the rows marked "挣" with the runs of unmarked rows between
// them, per letter group the rows holding each value 0..14. A cell without a
// value ends every run but counts for nothing.
#include <QString>

#include <array>
#include <vector>

#include "quick/gap_stats.h"
#include "quick/number_cells.h"
#include "runtime/grid.h"

namespace quick {

// The marker the money view writes over a category count.
extern const QString kMarker;

// The cells of a1..a19 of a grid of the raw-row layout, each column in row order.
using CellColumns = std::array<std::vector<rt::Cell>, 19>;
CellColumns cellColumns(const rt::Grid& rows);

// Walks one column: a cell equal to text is a hit, a cell without a value
// ends the running gap without a hit, any other cell lengthens it.
GapStats cellGaps(const std::vector<rt::Cell>& column, const QString& text);

// Rebuilds a grid of the statistics layout: nothing when the columns are
// empty, else 19 rows. Rows "A".."N": cell 0 the marked rows and their gaps,
// cell 1 the other rows (cells without a value among them), cells 2..4 empty
// counts. Rows "ABC".."LMN": values 0..14. choice goes into the first column.
void fillAnalysisStatistics(rt::Grid& stats, const CellColumns& columns, const QString& choice);

// Walks one column read as numbers: a cell whose text is exactly the
// decimal text of value is a hit, a cell without a value ends the running
// gap without a hit, any other cell lengthens it.
GapStats numberGaps(const NumberColumn& column, int value);

// Rebuilds a grid of the statistics layout over analysis rows (the issue-tail
// selection): nothing when the columns are empty, else 19 rows, "A".."N"
// with the values 0 to 4 and "ABC".."LMN" with 0 to 14, each value counted
// and its gaps walked by numberGaps. choice goes into the first column.
void fillRowStatistics(rt::Grid& stats, const ValueColumns& columns, const QString& choice);

}  // namespace quick
