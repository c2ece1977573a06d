/*
 * Turns cell texts into numbers, one cell, one column or a block of columns from a1 on, and keeps
 * beside each number what kind of text it came from.
 */
#include "quick/number_cells.h"

namespace quick {

NumberCell numberCell(QStringView text) {
  // The plain form is decided without conversion: it is what every cell the
  // window writes holds.
  const qsizetype n = text.size();
  // At most nine digits, so v cannot overflow (999999999 fits 32 bits). A leading zero is left to
  // the conversion below, "0" alone being plain, so that a Plain value has just one text.
  if (n >= 1 && n <= 9 && (n == 1 || text[0] != u'0')) {
    std::int32_t v = 0;
    qsizetype i = 0;
    for (; i < n; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') break;
      v = v * 10 + std::int32_t(c - u'0');
    }
    if (i == n) return {v, NumberCell::Plain};
  }
  bool ok = false;
  // " 3" and "03" both arrive here and give 3 as Number; a number too large for int fails and
  // gives 0 as NotNumber.
  const int v = text.trimmed().toInt(&ok);
  return ok ? NumberCell{v, NumberCell::Number} : NumberCell{0, NumberCell::NotNumber};
}

NumberColumn numberColumn(const rt::Grid& g, int col) {
  NumberColumn out;
  if (col < 1 || col > g.columnCount()) return out;
  out.reserve(size_t(g.rowCount()));
  g.forEachInColumn(col, [&](const rt::Cell& c) { out.push_back(numberCell(c)); });
  return out;
}

NumberColumn numberColumn(const rt::Grid& g, const char* col) {
  return numberColumn(g, g.columnIndex(col));
}

namespace {
// Row by row: a row's cells lie together, the rows do not.
template <size_t N>
std::array<NumberColumn, N> firstValueColumns(const rt::Grid& g) {
  std::array<NumberColumn, N> cols;
  const int a1 = g.columnIndex("a1");
  // The N columns are read side by side from a1; if a1 is missing or the block would pass the last
  // column, all of them stay empty.
  if (a1 == 0 || a1 + int(N) - 1 > g.columnCount()) return cols;
  const size_t n = size_t(g.rowCount());
  for (NumberColumn& c : cols) c.resize(n);
  g.forEachRow([&](int r, const rt::Grid::RowCells& cells) {
    for (size_t k = 0; k < N; ++k) cols[k][size_t(r - 1)] = numberCell(cells(a1 + int(k)));
  });
  return cols;
}
}  // namespace

CategoryColumns categoryColumns(const rt::Grid& g) { return firstValueColumns<14>(g); }
ValueColumns valueColumns(const rt::Grid& g) { return firstValueColumns<19>(g); }

}  // namespace quick
