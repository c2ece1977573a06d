#include "runtime/grid.h"

#include "runtime/grid_object.h"
#include "runtime/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace rt {

namespace {

// A row may end before its last column (see appendRetrievedRow): the cells
// past its end hold no value.
const Cell kNoValue;
inline const Cell& cellAt(const std::vector<Cell>& cells, int c0) {
  return size_t(c0) < cells.size() ? cells[size_t(c0)] : kNoValue;
}

// A whole number in decimal text without blanks, when it fits 64 bits.
std::optional<qint64> toWhole(QStringView s) {
  qsizetype i = 0;
  const bool neg = !s.isEmpty() && s[0] == QLatin1Char('-');
  if (!s.isEmpty() && (neg || s[0] == QLatin1Char('+'))) ++i;
  if (i == s.size()) return std::nullopt;
  // Accumulated negative, so that the smallest 64-bit number fits too.
  qint64 v = 0;
  for (qsizetype j = i; j < s.size(); ++j) {
    const char16_t ch = s[j].unicode();
    if (ch < u'0' || ch > u'9' || __builtin_mul_overflow(v, 10, &v) ||
        __builtin_sub_overflow(v, qint64(ch - u'0'), &v))
      return std::nullopt;
  }
  if (neg) return v;
  if (v == std::numeric_limits<qint64>::min()) return std::nullopt;
  return -v;
}

// Numbers as the scripts write them: decimal text, blanks around allowed.
// Whole numbers, by far the most common, take a fast path.
std::optional<double> toNumber(QStringView s) {
  s = s.trimmed();
  if (s.isEmpty()) return std::nullopt;
  if (const std::optional<qint64> w = toWhole(s)) return double(*w);
  bool ok = false;
  const double d = s.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

// A number as a sort key. A double keeps 53 bits, so whole numbers beyond
// 2^53 (the chat's 64-bit sequence numbers, whole or read with a scale's
// decimals) would compare equal to their neighbours; and comparing some
// pairs exactly and the rest as doubles is no order at all (2^53 + 1 would
// equal 2^53 written as a decimal, which equals 2^53, yet 2^53 < 2^53 + 1).
// A long double of 64 bits holds every whole number of 64 bits exactly, and
// each text is read into it as the nearest long double to its decimal value
// (the value itself wherever a long double holds it), so that every pair
// compares by its exact value under one rule.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "the sort keys need a long double that holds every 64-bit number exactly");
using SortNumber = long double;

// The powers of ten a short decimal needs; a long double holds each exactly.
constexpr int kExactPowers = 20;
constexpr std::array<SortNumber, kExactPowers> kPowersOfTen = [] {
  std::array<SortNumber, kExactPowers> p{};
  SortNumber x = 1;
  for (SortNumber& e : p) {
    e = x;
    x *= 10;
  }
  return p;
}();

// Up to 19 digits with or without a point after a sign, as decimals mostly
// come: digits and power both exact, so their one division rounds to the
// nearest long double. Every such text counts as a number. Nothing for any
// other text.
std::optional<SortNumber> shortDecimal(QStringView s) {
  qsizetype i = 0;
  const bool negative = !s.isEmpty() && s[0] == QLatin1Char('-');
  if (!s.isEmpty() && (negative || s[0] == QLatin1Char('+'))) ++i;
  quint64 digits = 0;
  int count = 0, scale = -1;
  for (; i < s.size(); ++i) {
    const char16_t ch = s[i].unicode();
    if (ch == u'.' && scale < 0) {
      scale = 0;
    } else if (ch >= u'0' && ch <= u'9' && count < 19) {
      digits = digits * 10 + quint64(ch - u'0');
      ++count;
      if (scale >= 0) ++scale;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const SortNumber v = SortNumber(digits) / kPowersOfTen[size_t(std::max(scale, 0))];
  return negative ? -v : v;
}

// The nearest long double to a number's decimal text, any number of digits
// and an exponent, whatever the locale: the point is always '.'. Nothing
// when the text is no such number.
std::optional<SortNumber> longDecimal(QStringView s) {
  if (!s.isEmpty() && s[0] == QLatin1Char('+')) s = s.sliced(1);
  QByteArray latin(s.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i].unicode() > 0x7f) return std::nullopt;
    latin[i] = char(s[i].unicode());
  }
  SortNumber v = 0;
  const auto [end, ec] = std::from_chars(latin.cbegin(), latin.cend(), v);
  if (ec != std::errc() || end != latin.cend() || !std::isfinite(v)) return std::nullopt;
  return v;
}

SortNumber toSortNumber(QStringView s) {
  s = s.trimmed();
  if (const std::optional<qint64> w = toWhole(s)) return SortNumber(*w);
  if (const std::optional<SortNumber> x = shortDecimal(s)) return *x;
  const std::optional<double> d = toNumber(s);
  if (!d) return 0;
  return longDecimal(s).value_or(SortNumber(*d));
}

int compareNumbers(SortNumber x, SortNumber y) { return x < y ? -1 : (y < x ? 1 : 0); }

}  // namespace

Grid::Grid(QList<Column> cols, QObject* parent) : QObject(parent), cols_(std::move(cols)) {}

Grid::~Grid() = default;

// ---------------------------------------------------------------- columns

void Grid::setColumns(QList<Column> cols) {
  beginReset();
  cols_ = std::move(cols);
  rows_.clear();
  deleted_.clear();
  filtered_.clear();
  current_ = 0;
  firstVisible_ = 0;
  endReset();
}

int Grid::columnIndex(QStringView name) const {
  const QStringView n = name.trimmed();
  for (int i = 0; i < cols_.size(); ++i)
    if (cols_[i].name.compare(n, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}

QString Grid::columnName(int col) const { return validCol(col) ? cols_[col - 1].name : QString(); }

void Grid::setObject(const GridObject& obj) {
  object_ = &obj;  // before the reset, so views rebuild from the new object
  setColumns(obj.columns);
  setSort(obj.sort);
}

// ---------------------------------------------------------------- rows

Grid::Row Grid::newRow() const {
  Row r;
  r.cells.resize(cols_.size());
  r.status = RowStatus::New;
  return r;
}

int Grid::insertRow(int before) {
  if (before < 0 || before > rowCount() + 1) return -1;
  const int at = before == 0 ? rowCount() + 1 : before;
  if (!inBulk()) emit rowsAboutToBeInserted(at, 1);
  rows_.insert(rows_.begin() + (at - 1), newRow());
  if (current_ >= at) ++current_;
  if (inBulk())
    bulkDirty_ = true;
  else
    emit rowsInserted(at, 1);
  return at;
}

int Grid::deleteRow(int row) {
  if (row == 0) row = current_;  // 0 names the current row
  if (!validRow(row)) return -1;
  if (!inBulk()) emit rowsAboutToBeRemoved(row, 1);
  Row r = std::move(rows_[row - 1]);
  rows_.erase(rows_.begin() + (row - 1));
  // Rows the program created itself never reached the database: nothing to delete there.
  if (r.status == RowStatus::NotModified || r.status == RowStatus::DataModified)
    deleted_.push_back(std::move(r));
  const int before = current_;
  if (current_ > row || current_ > rowCount()) --current_;
  if (inBulk())
    bulkDirty_ = true;
  else
    emit rowsRemoved(row, 1);
  if (current_ != before && !inBulk()) emit currentRowChanged(current_);
  return 1;
}

int Grid::reset() {
  beginReset();
  rows_.clear();
  deleted_.clear();
  filtered_.clear();
  current_ = 0;
  firstVisible_ = 0;
  endReset();
  return 1;
}

int Grid::appendRetrievedRow(std::vector<Cell> cells) {
  // A short row is kept short: the cells past its end read as null, and
  // big in-memory tables that fill only their first columns stay small.
  if (cells.size() > size_t(cols_.size())) cells.resize(size_t(cols_.size()));
  const int at = rowCount() + 1;
  if (!inBulk()) emit rowsAboutToBeInserted(at, 1);
  rows_.push_back(Row{std::move(cells), {}, RowStatus::NotModified});
  if (inBulk())
    bulkDirty_ = true;
  else
    emit rowsInserted(at, 1);
  return at;
}

// ---------------------------------------------------------------- cells

Cell Grid::item(int row, int col) const {
  if (!validRow(row) || !validCol(col)) return std::nullopt;
  return cellAt(rows_[row - 1].cells, col - 1);
}

Cell Grid::item(int row, QStringView col) const { return item(row, columnIndex(col)); }

QString Grid::text(int row, int col) const {
  if (!validRow(row) || !validCol(col)) return {};
  const Cell& c = cellAt(rows_[row - 1].cells, col - 1);
  return c ? *c : QString();
}

QString Grid::text(int row, QStringView col) const { return text(row, columnIndex(col)); }

int Grid::setItem(int row, int col, Cell v) {
  if (!validRow(row) || !validCol(col)) return -1;
  Row& r = rows_[row - 1];
  switch (r.status) {
    case RowStatus::NotModified:
      r.orig = r.cells;  // keep the retrieved key for the update
      r.orig.resize(cols_.size());
      r.status = RowStatus::DataModified;
      break;
    case RowStatus::New: r.status = RowStatus::NewModified; break;
    default: break;
  }
  if (r.cells.size() < size_t(cols_.size())) r.cells.resize(size_t(cols_.size()));
  r.cells[col - 1] = std::move(v);
  if (inBulk())
    bulkDirty_ = true;
  else
    emit cellChanged(row, col);
  return 1;
}

int Grid::setItem(int row, QStringView col, Cell v) {
  return setItem(row, columnIndex(col), std::move(v));
}

QStringList Grid::column(QStringView col) const {
  QStringList out;
  column(columnIndex(col), out);
  return out;
}

int Grid::column(int col, QStringList& out) const {
  out.clear();
  if (!validCol(col)) return -1;
  out.reserve(rowCount());
  for (const Row& r : rows_) {
    const Cell& c = cellAt(r.cells, col - 1);
    out.push_back(c ? *c : QString());
  }
  return 1;
}

int Grid::setColumn(QStringView col, const QStringList& values) {
  const int c = columnIndex(col);
  if (c == 0) return -1;
  BulkUpdate bulk(*this);
  for (int k = 0; k < values.size(); ++k) {
    const int row = k + 1;
    if (row > rowCount()) insertRow(0);
    setItem(row, c, values[k]);
  }
  return 1;
}

// ---------------------------------------------------------------- status

RowStatus Grid::rowStatus(int row) const {
  return validRow(row) ? rows_[row - 1].status : RowStatus::NotModified;
}

void Grid::setRowStatus(int row, RowStatus s) {
  if (!validRow(row)) return;
  Row& r = rows_[row - 1];
  if (s == RowStatus::NotModified) r.orig.clear();
  if (s == RowStatus::DataModified && r.orig.empty()) {
    r.orig = r.cells;
    r.orig.resize(cols_.size());
  }
  r.status = s;
}

Cell Grid::deletedItem(int row, int col) const {
  if (row < 1 || row > deletedCount() || !validCol(col)) return std::nullopt;
  return cellAt(deleted_[row - 1].cells, col - 1);
}

RowStatus Grid::deletedStatus(int row) const {
  if (row < 1 || row > deletedCount()) return RowStatus::NotModified;
  return deleted_[row - 1].status;
}

Cell Grid::originalItem(int row, int col) const {
  if (!validRow(row) || !validCol(col)) return std::nullopt;
  const Row& r = rows_[row - 1];
  return r.orig.empty() ? cellAt(r.cells, col - 1) : cellAt(r.orig, col - 1);
}

Cell Grid::deletedOriginalItem(int row, int col) const {
  if (row < 1 || row > deletedCount() || !validCol(col)) return std::nullopt;
  const Row& r = deleted_[row - 1];
  return r.orig.empty() ? cellAt(r.cells, col - 1) : cellAt(r.orig, col - 1);
}

void Grid::resetUpdate() {
  for (Row& r : rows_) {
    r.status = RowStatus::NotModified;
    r.orig.clear();
  }
  for (Row& r : filtered_) {
    r.status = RowStatus::NotModified;
    r.orig.clear();
  }
  deleted_.clear();
}

// ---------------------------------------------------------------- sort

int Grid::setSort(const QString& sortText) {
  // Items are "column [A|D]", separated by commas or blanks; "#n" names a
  // column by number. A direction may follow its column after a comma ("#2,A").
  std::vector<SortKey> keys;
  QString text = sortText;
  text.replace(QLatin1Char(','), QLatin1Char(' '));
  const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  bool lastHasDir = true;
  for (const QString& t : tokens) {
    const bool isDir = t.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 ||
                       t.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    if (isDir && !lastHasDir) {
      keys.back().desc = t.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
      lastHasDir = true;
      continue;
    }
    int col = 0;
    if (t.startsWith(QLatin1Char('#'))) {
      bool ok = false;
      col = t.mid(1).toInt(&ok);
      if (!ok || !validCol(col)) col = 0;
    } else {
      col = columnIndex(t);
    }
    if (col == 0) {
      sortSpec_ = sortText;
      sortKeys_.clear();
      sortValid_ = false;
      return -1;
    }
    keys.push_back({col - 1, false});
    lastHasDir = false;
  }
  sortSpec_ = sortText;
  sortKeys_ = std::move(keys);
  sortValid_ = true;
  return 1;
}

int Grid::sort() {
  if (!sortValid_) return -1;
  if (sortKeys_.empty() || rows_.size() < 2) return 1;
  const size_t n = rows_.size();

  // Each key's values are gathered once into a flat array, so that the
  // comparisons touch no nested containers: numbers parsed once, texts
  // compared in place. No value sorts before every value.
  struct Key {
    bool number;
    bool desc;
    std::vector<SortNumber> num;   // -inf for no value
    std::vector<QStringView> txt;  // texts in place
    std::vector<char> null;        // no value
  };
  std::vector<Key> keys;
  keys.reserve(sortKeys_.size());
  for (const SortKey& sk : sortKeys_) {
    Key k{cols_[sk.col].type == ColType::Number, sk.desc, {}, {}, {}};
    if (k.number) {
      k.num.resize(n);
      for (size_t i = 0; i < n; ++i) {
        const Cell& c = cellAt(rows_[i].cells, sk.col);
        k.num[i] = c ? toSortNumber(*c) : -std::numeric_limits<SortNumber>::infinity();
      }
    } else {
      k.txt.resize(n);
      k.null.resize(n);
      for (size_t i = 0; i < n; ++i) {
        const Cell& c = cellAt(rows_[i].cells, sk.col);
        if (c)
          k.txt[i] = QStringView(*c);
        else
          k.null[i] = 1;
      }
    }
    keys.push_back(std::move(k));
  }

  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  const Key* kb = keys.data();
  const Key* ke = kb + keys.size();
  std::stable_sort(order.begin(), order.end(), [kb, ke](int a, int b) {
    for (const Key* k = kb; k != ke; ++k) {
      int cmp;
      if (k->number) {
        cmp = compareNumbers(k->num[a], k->num[b]);
      } else {
        const char xn = k->null[a], yn = k->null[b];
        if (xn || yn)
          cmp = yn - xn;
        else
          cmp = k->txt[a].compare(k->txt[b], Qt::CaseSensitive);
      }
      if (cmp != 0) return k->desc ? cmp > 0 : cmp < 0;
    }
    return false;
  });

  beginReset();
  std::vector<Row> sorted;
  sorted.reserve(n);
  for (int i : order) sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
  endReset();
  return 1;
}

// ---------------------------------------------------------------- filter

int Grid::setFilter(RowPredicate keep) {
  filter_ = std::move(keep);
  return 1;
}

int Grid::filter() {
  beginReset();
  for (Row& r : filtered_) rows_.push_back(std::move(r));
  filtered_.clear();
  if (filter_) {
    std::vector<char> keep(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) keep[i] = filter_(*this, int(i) + 1) ? 1 : 0;
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (keep[i])
        kept.push_back(std::move(rows_[i]));
      else
        filtered_.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(kept);
  }
  clampCurrent();
  endReset();
  return 1;
}

// ---------------------------------------------------------------- find

int Grid::find(const RowPredicate& pred, int start, int end) const {
  if (!pred || start < 1 || end < 1) return -1;
  const int n = rowCount();
  if (start <= end) {
    for (int r = start; r <= std::min(end, n); ++r)
      if (pred(*this, r)) return r;
  } else {
    for (int r = std::min(start, n); r >= end; --r)
      if (pred(*this, r)) return r;
  }
  return 0;
}

// ---------------------------------------------------------------- current row / scrolling

void Grid::clampCurrent() {
  if (current_ > rowCount()) current_ = rowCount();
  if (firstVisible_ > rowCount()) firstVisible_ = rowCount();
}

int Grid::setCurrentRow(int row) {
  if (!validRow(row)) return -1;
  if (row != current_) {
    current_ = row;
    emit currentRowChanged(row);
  }
  return 1;
}

int Grid::scrollToRow(int row) {
  if (row < 1) return -1;
  if (rowCount() == 0) return 1;  // nothing to show; the grid stays as it is
  const int target = std::min(row, rowCount());
  setCurrentRow(target);
  firstVisible_ = target;
  emit scrollRequested(target);
  return 1;
}

void Grid::setFirstVisibleRow(int row) {
  firstVisible_ = std::clamp(row, rowCount() > 0 ? 1 : 0, rowCount());
}

// ---------------------------------------------------------------- bulk updates

void Grid::beginReset() {
  if (inBulk()) {
    bulkDirty_ = true;
    return;
  }
  emit modelAboutToReset();
}

void Grid::endReset() {
  if (inBulk()) return;
  emit modelReset();
}

Grid::BulkUpdate::BulkUpdate(Grid& g) : g_(g) {
  // Views are told before anything changes, so they never look at rows
  // they have not been told about.
  if (g_.bulkDepth_++ == 0) {
    g_.bulkDirty_ = false;
    g_.bulkCurrent_ = g_.current_;
    emit g_.modelAboutToReset();
  }
}

Grid::BulkUpdate::~BulkUpdate() {
  if (--g_.bulkDepth_ == 0) {
    g_.bulkDirty_ = false;
    g_.clampCurrent();
    emit g_.modelReset();
    if (g_.current_ != g_.bulkCurrent_) emit g_.currentRowChanged(g_.current_);
  }
}

// ---------------------------------------------------------------- import

int Grid::importLines(const QString& text, int startLine) {
  if (startLine < 1 || cols_.isEmpty()) return -1;
  QStringView all(text);
  if (all.startsWith(QChar(0xFEFF))) all = all.mid(1);
  QList<QStringView> lines = all.split(QLatin1Char('\n'));
  // A final line break ends the last line; it does not start an empty one.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  if (startLine > lines.size()) return -1;

  std::vector<Row> added;
  for (qsizetype i = startLine - 1; i < lines.size(); ++i) {
    QStringView line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.isEmpty()) continue;
    Row r = newRow();
    r.status = RowStatus::NewModified;
    const QList<QStringView> fields = line.split(QLatin1Char('\t'));
    const qsizetype nf = std::min<qsizetype>(fields.size(), cols_.size());
    for (qsizetype f = 0; f < nf; ++f) {
      QString v = fields[f].toString();
      v.remove(QLatin1Char('\r'));
      // A number column takes only numbers; a bad line stops the import untouched.
      if (cols_[f].type == ColType::Number && !v.trimmed().isEmpty() && !toNumber(v)) return -4;
      r.cells[f] = std::move(v);
    }
    added.push_back(std::move(r));
  }
  if (added.empty()) return -1;

  BulkUpdate bulk(*this);
  bulkDirty_ = true;
  for (Row& r : added) rows_.push_back(std::move(r));
  return int(added.size());
}

int Grid::importString(const QString& text, int startLine) { return importLines(text, startLine); }

// ---------------------------------------------------------------- export

QString Grid::toText(bool headings) const {
  QString out;
  const auto line = [&out](const QStringList& fields) {
    out += fields.join(QLatin1Char('\t'));
    out += QLatin1String("\r\n");
  };
  if (headings) {
    QStringList names;
    for (const Column& c : cols_) names << c.name;
    line(names);
  }
  QStringList fields;
  for (const Row& r : rows_) {
    fields.clear();
    for (int c = 0; c < columnCount(); ++c) {
      const Cell& v = cellAt(r.cells, c);
      fields << (v ? *v : QString());
    }
    line(fields);
  }
  return out;
}

int Grid::saveAsText(const QString& path, bool headings) const {
  return writeFile(path, toText(headings).toUtf8()) ? 1 : -1;
}

int Grid::saveAsXlsx(const QString& path, bool headings) const {
  // The workbook is built in a temporary file and then written over path in
  // one step, so that a failure keeps the old file.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return -1;
  const QString built = scratch.filePath(QStringLiteral("book.xlsx"));
  const QByteArray file = QFile::encodeName(built);
  lxw_workbook* wb = workbook_new(file.constData());
  if (!wb) return -1;
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  if (!ws) {
    workbook_close(wb);
    return -1;
  }
  bool ok = true;
  lxw_row_t xr = 0;
  if (headings) {
    for (int c = 0; c < columnCount(); ++c) {
      const QByteArray v = cols_[c].name.toUtf8();
      ok = ok &&
           worksheet_write_string(ws, xr, lxw_col_t(c), v.constData(), nullptr) == LXW_NO_ERROR;
    }
    ++xr;
  }
  // Every cell is written as text, as the grid holds it; no value leaves the cell empty.
  for (const Row& r : rows_) {
    for (size_t c = 0; c < r.cells.size(); ++c) {
      if (!r.cells[c] || r.cells[c]->isEmpty()) continue;
      const QByteArray v = r.cells[c]->toUtf8();
      ok = ok &&
           worksheet_write_string(ws, xr, lxw_col_t(c), v.constData(), nullptr) == LXW_NO_ERROR;
    }
    ++xr;
  }
  const lxw_error closed = workbook_close(wb);
  if (!ok || closed != LXW_NO_ERROR) return -1;
  const std::optional<QByteArray> bytes = readFile(built);
  return bytes && writeFile(path, *bytes) ? 1 : -1;
}

}  // namespace rt
