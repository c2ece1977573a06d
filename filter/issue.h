#pragma once
// Issue numbers of the filter windows: yyyymmddNNN, the draw date followed by
// the day's draw number (at most 78 draws a day). Every window that steps an
// issue or works out the next one uses these functions.
#include <QString>

namespace filter {

inline constexpr int kDrawsPerDay = 78;

// The issue one draw later: the next draw of the day, or draw 001 of the next
// calendar day after draw 078 (a draw number above 78 also ends the day).
// Month and year ends follow the calendar. A text that is not eleven digits
// with a real date comes back unchanged, blanks around it trimmed.
QString stepIssueForward(const QString& issue);

// The issue one draw earlier: draw 078 of the previous calendar day before
// draw 001 (or 000). Same rules for texts that are no issue.
QString stepIssueBack(const QString& issue);

// The issue of the draw after the newest stored one: its draw number plus one,
// carried into the next day when that would be draw 079. Empty when the
// newest issue is not eleven digits (no draw stored, or a broken row).
QString nextIssueAfter(const QString& newestIssue);

}  // namespace filter
