#pragma once
// Grid cells of the quick analysis pages read once as numbers. A cell keeps
// what its text was: no value, a plain decimal number ("3", the form every
// builder of the window writes), another text that reads as a whole number
// (" 3", "03"), or a text that is no number ("挣", ""). The pages compute on
// these, never on the texts again.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/grid.h"

namespace quick {

struct NumberCell {
  enum Kind : std::uint8_t { NoValue, Plain, Number, NotNumber };
  std::int32_t value = 0;  // the whole number; 0 unless Plain or Number
  Kind kind = NoValue;

  bool hasValue() const { return kind != NoValue; }
  // The text is exactly the decimal text of v (the one text test).
  bool is(int v) const { return kind == Plain && value == v; }
};

NumberCell numberCell(QStringView text);
// The texts the window writes are one or two digits: read in place.
inline NumberCell numberCell(const rt::Cell& c) {
  if (!c) return {};
  const QString& t = *c;
  const qsizetype n = t.size();
  if (n == 1 || n == 2) {
    const char16_t a = t[0].unicode(), b = n == 2 ? t[1].unicode() : u'0';
    if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' && (n == 1 || a != u'0'))
      return {n == 1 ? std::int32_t(a - u'0') : std::int32_t((a - u'0') * 10 + (b - u'0')),
              NumberCell::Plain};
  }
  return numberCell(QStringView(t));
}

using NumberColumn = std::vector<NumberCell>;
// One column of a grid, row 1 first; empty for a bad column.
NumberColumn numberColumn(const rt::Grid& g, int col);
NumberColumn numberColumn(const rt::Grid& g, const char* col);

// The columns a1..a14 (categories A..N) of a grid of the raw-row layout.
using CategoryColumns = std::array<NumberColumn, 14>;
CategoryColumns categoryColumns(const rt::Grid& g);
// The columns a1..a19 (categories, then letter groups ABC..LMN).
using ValueColumns = std::array<NumberColumn, 19>;
ValueColumns valueColumns(const rt::Grid& g);

}  // namespace quick
