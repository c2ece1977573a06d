#include "filter/patterns.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "filter/grid_objects.h"
#include "runtime/grid.h"

namespace filter {

namespace {
constexpr const char* kGroupLetters[5] = {"A", "B", "C", "D", "E"};

int catIndex(const rt::Grid& g, int k) { return g.columnIndex(kCategoryColumns[k]); }

// Cells of a small number hold a static text: a table of thousands of rows
// then neither allocates nor counts references per flag.
const QString kSmallNumbers[16] = {
    QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),
    QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),
    QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15")};

inline QString smallNumber(int n) {
  return n >= 0 && n < 16 ? kSmallNumbers[n] : QString::number(n);
}

inline QString flagCell(const QString& flags, int k) {
  if (k >= flags.size()) return QString();
  const char16_t c = flags.at(k).unicode();
  if (c >= u'0' && c <= u'9') return kSmallNumbers[c - u'0'];
  return QString(QChar(c));
}

// The cell read as a whole number, as the platform's conversion reads it
// (blanks allowed, anything else 0).
int cellValue(const QString& c) {
  if (c.isEmpty()) return 0;
  if (c.size() == 1) {
    const QChar ch = c.at(0);
    return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0;
  }
  return c.trimmed().toShort();
}
}  // namespace

void buildPatternTables(const rt::Grid& history, const DrawItemFn& itemOf,
                        const ClassifyFn& classify, const std::array<rt::Grid*, 5>& tables) {
  for (rt::Grid* t : tables) t->reset();
  const int n = history.rowCount();
  if (n <= 0) return;
  const int issueCol = history.columnIndex("ls_issue");

  // Rows are made whole and appended: the tables are in-memory results, and
  // a cell-by-cell fill of thousands of draws would signal every write.
  // A row ends at its last written cell; the columns after it read as null.
  struct Layout {
    int width, issue, cats[14];
  };
  std::array<Layout, 5> lay;
  for (int p = 0; p < 5; ++p) {
    lay[p].issue = tables[p]->columnIndex("ls_issue") - 1;
    lay[p].width = lay[p].issue + 1;
    for (int k = 0; k < 14; ++k) {
      lay[p].cats[k] = catIndex(*tables[p], k) - 1;
      lay[p].width = std::max(lay[p].width, lay[p].cats[k] + 1);
    }
  }
  // A history holds few distinct items (110 pairs): each is classified once
  // per group, which the classifiers' purity allows.
  using FlagCells = std::array<std::array<QString, 14>, 5>;
  std::vector<FlagCells> distinct;
  QHash<QString, int> known;
  std::vector<int> flagsOf(static_cast<size_t>(n));
  std::vector<rt::Cell> issues(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) {
    issues[size_t(r - 1)] = history.item(r, issueCol);
    const QString item = itemOf(history, r);
    auto it = known.constFind(item);
    if (it == known.constEnd()) {
      FlagCells f;
      for (int p = 0; p < 5; ++p) {
        const QString flags = classify(item, kGroupLetters[p]);
        for (int k = 0; k < 14; ++k) f[p][k] = flagCell(flags, k);
      }
      distinct.push_back(std::move(f));
      it = known.insert(item, int(distinct.size()) - 1);
    }
    flagsOf[size_t(r - 1)] = *it;
  }
  // One table after the other, so that each table's rows lie together in
  // memory for the reads and the reset that follow.
  for (int p = 0; p < 5; ++p) {
    rt::Grid::BulkUpdate bulk(*tables[p]);
    for (int r = 1; r <= n; ++r) {
      const std::array<QString, 14>& f = distinct[size_t(flagsOf[size_t(r - 1)])][p];
      std::vector<rt::Cell> cells(lay[p].width);
      if (lay[p].issue >= 0) cells[lay[p].issue] = issues[size_t(r - 1)];
      for (int k = 0; k < 14; ++k)
        if (lay[p].cats[k] >= 0) cells[lay[p].cats[k]] = f[k];
      tables[p]->appendRetrievedRow(std::move(cells));
    }
  }
}

bool mergePatternTables(const std::array<const rt::Grid*, 5>& tables,
                        const std::array<bool, 5>& ticked, rt::Grid& out) {
  out.reset();
  const rt::Grid& first = *tables[0];
  const int n = first.rowCount();
  if (n <= 0) return false;
  const int outIssue = out.columnIndex("ls_issue") - 1;
  int width = outIssue + 1;
  const int inIssue = first.columnIndex("ls_issue");
  int outCat[14], inCat[5][14];
  for (int k = 0; k < 14; ++k) {
    outCat[k] = catIndex(out, k) - 1;
    width = std::max(width, outCat[k] + 1);
    for (int p = 0; p < 5; ++p) inCat[p][k] = catIndex(*tables[p], k);
  }
  // Summed table by table: each one is read front to back in one sweep.
  std::vector<std::array<int, 14>> total(static_cast<size_t>(n), std::array<int, 14>{});
  for (int p = 0; p < 5; ++p) {
    if (!ticked[p]) continue;
    const rt::Grid& t = *tables[p];
    for (int r = 1; r <= n; ++r) {
      std::array<int, 14>& sums = total[size_t(r - 1)];
      for (int k = 0; k < 14; ++k) sums[k] += cellValue(t.text(r, inCat[p][k]));
    }
  }
  rt::Grid::BulkUpdate bulk(out);
  for (int r = 1; r <= n; ++r) {
    const std::array<int, 14>& sums = total[size_t(r - 1)];
    std::vector<rt::Cell> cells(width);
    if (outIssue >= 0) cells[outIssue] = first.item(r, inIssue);
    for (int k = 0; k < 14; ++k)
      if (outCat[k] >= 0) cells[outCat[k]] = smallNumber(sums[k]);
    out.appendRetrievedRow(std::move(cells));
  }
  return true;
}

}  // namespace filter
