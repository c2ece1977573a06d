#pragma once
// The sums of the sum window: which drawn numbers a sum type adds up, the
// two-digit sum text of a draw, and the list of every sum of a sum type.
// The pattern tables, the number list, the filter run and the verification
// of the sum window all form their sums here.
#include <QString>
#include <QStringList>

#include "filter/patterns.h"

namespace filter::sum {

// The items of ddlb_7, in list order: sum types 1 to 4.
inline const QStringList kSumTypes = {QStringLiteral("前二和值"), QStringLiteral("后二和值"),
                                      QStringLiteral("前三和值"), QStringLiteral("后三和值")};

// The sum type of ddlb_7's text, trimmed and compared exactly: 1 "前二和值"
// (numbers 1 + 2), 2 "后二和值" (4 + 5), 3 "前三和值" (1 + 2 + 3), 4 "后三和值"
// (3 + 4 + 5), 0 for any other text (nothing is added up).
int sumTypeOf(const QString& listText);

// A sum written with two digits: "0" in front of values up to 9.
QString sumText(int sum);

// The sum text of a draw's five number texts (in draw order) under a sum
// type: the named numbers read as whole numbers (a text that is no number
// counts 0) and added; "00" for sum type 0. A named number without value
// (the null text, or missing) gives the empty text: such a draw has no sum.
QString drawSumText(const QStringList& numbers, int sumType);

// The same for the rows of a draw grid (ls_a1 .. ls_a5), as the pattern
// tables take the item of a row.
DrawItemFn drawSums(int sumType);

// Every sum of a sum type in ascending order, as sum texts: "03" to "21"
// when the second character of the trimmed text is "二", else "03" to "30"
// (the three-number range starts at 3 too).
QStringList sumList(const QString& sumTypeText);

}  // namespace filter::sum
