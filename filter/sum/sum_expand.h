#pragma once
// Sums back to number items: every ordered pair (or triple) of different
// numbers "01" to "11" whose numbers add up to a sum of the list.
#include <QString>
#include <QStringList>

namespace filter::sum {

// The items of the sums, in their order (a sum listed twice gives its items
// twice), each sum's items in loop order: first number ascending, then the
// second, then the third. The second character of the trimmed sum type
// decides: "二" pairs, "三" triples, anything else no item. A sum read as a
// whole number out of the range of the play gives no item.
QStringList expandSums(const QStringList& sums, const QString& sumType);

}  // namespace filter::sum
