#pragma once
// What the number output and number verification windows compute, apart
// from their widgets: the number list of a play type, the production of
// kept items, the condition letters A..J of handed-over items, the check of
// items against draws and the custom-condition counts.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "resources/draw_table.h"
#include "runtime/grid.h"

namespace verify {

// ---- number output ------------------------------------------------------

// Every number item of a play type (trimmed by the caller): ordered pairs
// or triples of different numbers for the direct types, ascending ones for
// the group types; empty for any other text.
QStringList listItems(const QString& playType);

// 2 for the two-number play types, 3 for the three-number ones, 0 else.
int playTypeSize(const QString& playType);

// Category total of a two-number text over the pattern group letters (the
// first five characters of letters; anything but "A".."E" adds nothing).
int categoryTotal(const QString& pairText, const QString& letters);

struct Production {
  bool ran = false;   // false: the play type is none of the eight
  QStringList items;  // kept items in candidate order
  QString text;       // items each followed by "\r\n" (three numbers: "\r\n ")
};

// Keeps each candidate whose score (category total plus the whole-number
// value of its score text, by the analysis's one whole-number rule) equals
// one of the last 70 reference values.
Production produce(const QStringList& candidates, const QString& playType, const QString& letters,
                   const QStringList& references);

// "135" for the letters "ACE": digits of the pattern groups in order.
QString groupDigits(const QString& letters);

// ---- verification -------------------------------------------------------

// The condition letter (0 = A .. 9 = J) of a 1-based item position.
int letterOf(int position);

// The items of the condition letters in letters (exact capitals A..J, any
// other character skipped), in position order, each followed by one blank.
QString confirmNumbers(const QStringList& items, const QString& letters);

// The draw's numbers of a play type as a number item ("03,07"); for the
// group types in ascending order. Empty for other types or a missing number.
QString playTypeNumbers(const QString& playType, const QStringList& numbers);

// An item as it is compared with playTypeNumbers: trimmed, and for the group
// types its numbers sorted ascending.
QString comparedItem(const QString& playType, const QString& item);

// Fills out (grid object dw_tj2 columns) with one row per draw: issue,
// play-type numbers in ls_c6, "1" in the hit column of every condition
// letter with an item that hits, the letter-group marks and "中" in ls_c4.
void fillCheck(rt::Grid& out, const QList<draws::Draw>& draws, const QStringList& items,
               const QString& playType);

// How many of the condition letters of condition hit in a check row.
int conditionCount(const rt::Grid& check, int row, const QString& condition);

// Copies issue, hit columns and ls_c6 of every check row into out and writes
// the counts of the five conditions into ls_b8, ls_b9, ls_c1, ls_c2, ls_c3.
void fillCustom(rt::Grid& out, const rt::Grid& check, const std::array<QString, 5>& conditions);

// The LIKE pattern (escape character "\") of the draws of the same period as
// the shown issue: "%" and its last five characters. nullopt when those are
// not digits: then no draw is of that period.
std::optional<QString> samePeriodPattern(const QString& shownIssue);

// The hit columns of the letters A..J.
extern const char* const kHitColumns[10];

}  // namespace verify
