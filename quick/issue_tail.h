#pragma once
// Issue-tail selection of analysis rows: a row is kept when its issue ends
// with a typed text, "023" picking a draw number of every day and "06023" a
// day of the month with its draw number.
#include <QString>

#include <vector>

#include "runtime/grid.h"

namespace quick {

// The last n characters of the trimmed issue, n the length of typed as typed
// (blanks included), equal to the trimmed typed text. No issue never matches.
bool issueTailMatches(const rt::Cell& issue, const QString& typed);

// The rows of a grid of the raw-row layout whose issue matches, each as its
// 23 cells in column order: ls_hm replaced by groupText, a20 without a value,
// and a21 copied only when withA21.
using GridRows = std::vector<std::vector<rt::Cell>>;
GridRows tailRows(const rt::Grid& source, const QString& typed, const QString& groupText,
                  bool withA21);

// Appends the rows after the grid's last row.
void appendRows(rt::Grid& target, const GridRows& rows);

}  // namespace quick
