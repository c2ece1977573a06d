#pragma once
// The drill-down of a double-click on a raw row: the row after every raw row
// with the clicked row's letter-group key, and the row after every raw row
// whose issue ends with the clicked row's last two characters.
#include "quick/issue_tail.h"

namespace quick {

struct RawFollowers {
  GridRows byKey;   // a15..a19 joined, trimmed at both ends, equal (none when any has no value)
  GridRows byTail;  // the trimmed issue's last two characters equal the clicked one's, trimmed
};

// row is 1-based and within the grid. The keys are compared in place: no
// copy of the grid is made beyond the rows that follow a match.
RawFollowers rawFollowers(const rt::Grid& raw, int row);

}  // namespace quick
