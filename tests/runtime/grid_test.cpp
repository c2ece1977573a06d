/*
 * Checks rt::Grid on its own, without a database. The helpers build columns, fill rows through
 * insertRow and setItem, and read a column back with null shown as "<null>"; many tests then run a
 * table of cases through them and compare return codes as well as content. The number sorting
 * tests share one ranked list of values, which serves as the expected order. Rows and columns
 * count from 1 throughout. Files are written under relative names, and the locale test changes
 * settings of the whole process, which it puts back before its final check.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <ctime>

#include "runtime/grid.h"
#include "runtime/textfile.h"
#include "support/test_env.h"
#include "support/sheet_reader.h"

using rt::Cell;
using rt::ColType;
using rt::Column;
using rt::Grid;
using rt::RowStatus;

namespace {

Column col(const QString& name, ColType type = ColType::Text) {
  Column c;
  c.name = name;
  c.type = type;
  return c;
}

QList<Column> textCols(const QStringList& names) {
  QList<Column> cols;
  for (const QString& n : names) {
    Column c;
    c.name = n;
    cols.push_back(c);
  }
  return cols;
}

// Column `col` of every row, null shown as "<null>" so the two stay apart.
QStringList cells(const Grid& g, int col) {
  QStringList out;
  for (int r = 1; r <= g.rowCount(); ++r) {
    const Cell c = g.item(r, col);
    out << (c ? *c : QStringLiteral("<null>"));
  }
  return out;
}

// A file imported as the program's readers import one: read whole, then
// decoded.
int importFile(Grid& g, const QString& path, int startLine = 1) {
  const std::optional<QByteArray> bytes = rt::readFile(path);
  // -2 stands for a file that could not be read, apart from the -1 and -4 that importString itself
  // returns in the tests below.
  return bytes ? g.importString(rt::decodeText(*bytes), startLine) : -2;
}

// The counterpart of cells: the text "<null>" becomes a real null, so it cannot be used as an
// ordinary value. Rows made this way are new rows to the grid, unlike those from
// appendRetrievedRow.
void fill(Grid& g, const QList<QStringList>& rows) {
  for (const QStringList& row : rows) {
    const int r = g.insertRow(0);
    for (int c = 0; c < row.size(); ++c)
      g.setItem(r, c + 1, row[c] == "<null>" ? Cell() : Cell(row[c]));
  }
}

// A failed ASSERT only leaves this helper, not the calling test. The file is closed when f goes
// out of scope, so the bytes are written out by the time the caller reads them.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

using sheet::zipMember;

}  // namespace

TEST(Grid, InsertDeleteResetAndRowNumbers) {
  Grid g(textCols({"a", "b"}));
  // One operation with the return code and the content of column a expected after it.
  struct Step {
    const char* what;
    std::function<int(Grid&)> op;
    int rc;
    QStringList columnA;  // after the step
  };
  // The steps run in order on one grid, each starting from what the last one left, so moving or
  // adding one changes what the later ones expect. Deleting row 0 without a current row works as a
  // case only because no earlier step sets one.
  const std::vector<Step> steps = {
      {"append to empty",
       [](Grid& g) {
         // insertRow(0) appends, and returns the number of the new row.
         int r = g.insertRow(0);
         g.setItem(r, 1, QString("x"));
         return r;
       },
       1,
       {"x"}},
      {"append",
       [](Grid& g) {
         int r = g.insertRow(0);
         // The column was declared as "a": names are found regardless of case.
         g.setItem(r, "A", QString("y"));
         return r;
       },
       2,
       {"x", "y"}},
      {"insert before 1",
       [](Grid& g) {
         int r = g.insertRow(1);
         g.setItem(r, "a", QString("w"));
         return r;
       },
       1,
       {"w", "x", "y"}},
      {"insert before rowCount+1 appends",
       [](Grid& g) { return g.insertRow(4); },
       4,
       {"w", "x", "y", "<null>"}},
      {"insert far beyond", [](Grid& g) { return g.insertRow(9); }, -1, {"w", "x", "y", "<null>"}},
      {"insert negative", [](Grid& g) { return g.insertRow(-1); }, -1, {"w", "x", "y", "<null>"}},
      {"delete middle", [](Grid& g) { return g.deleteRow(2); }, 1, {"w", "y", "<null>"}},
      {"delete row 0 without a current row",
       [](Grid& g) { return g.deleteRow(0); },
       -1,
       {"w", "y", "<null>"}},
      {"delete row 0 is the current row",
       [](Grid& g) {
         // Row 3 is the last one. Once it is deleted the current row has to move to 2, which the
         // next step reads.
         g.setCurrentRow(3);
         return g.deleteRow(0);
       },
       1,
       {"w", "y"}},
      {"current row follows the end", [](Grid& g) { return g.currentRow(); }, 2, {"w", "y"}},
      {"delete past end", [](Grid& g) { return g.deleteRow(4); }, -1, {"w", "y"}},
      {"bad column", [](Grid& g) { return g.setItem(1, "nope", QString("z")); }, -1, {"w", "y"}},
      {"column 0", [](Grid& g) { return g.setItem(1, 0, QString("z")); }, -1, {"w", "y"}},
      {"reset", [](Grid& g) { return g.reset(); }, 1, {}},
  };
  // Content is compared after the refused steps too, so an operation that returns -1 must also
  // leave the rows as they were.
  for (const Step& s : steps) {
    EXPECT_EQ(s.op(g), s.rc) << s.what;
    EXPECT_EQ(cells(g, 1), s.columnA) << s.what;
    EXPECT_EQ(g.rowCount(), s.columnA.size()) << s.what;
  }
}

TEST(Grid, NullAndEmptyTextStayApart) {
  Grid g(textCols({"a", "b"}));
  const int r = g.insertRow(0);
  EXPECT_FALSE(g.item(r, 1).has_value());
  g.setItem(r, 1, QString(""));
  ASSERT_TRUE(g.item(r, 1).has_value());
  EXPECT_TRUE(g.item(r, 1)->isEmpty());
  EXPECT_FALSE(g.item(r, "b").has_value());
  // text and column turn null into empty text; code that needs to tell the two apart has to use
  // item.
  EXPECT_EQ(g.text(r, "b"), "");
  EXPECT_EQ(g.column(u"b"), QStringList{""});
  g.setItem(r, 1, std::nullopt);
  EXPECT_FALSE(g.item(r, 1).has_value());
  // Row 5 does not exist, and reading it looks just like reading a null, with no error given.
  EXPECT_FALSE(g.item(5, 1).has_value());
  EXPECT_EQ(g.text(5, 1), "");
}

// Follows the states an update to the database relies on: which rows changed, what they held when
// read, and which were deleted.
TEST(Grid, StatusTrackingAndDeleteBuffer) {
  Grid g(textCols({"k", "v"}));
  g.appendRetrievedRow({QString("1"), QString("one")});
  g.appendRetrievedRow({QString("2")});  // short row padded with null
  EXPECT_FALSE(g.item(2, 2).has_value());
  EXPECT_EQ(g.rowStatus(1), RowStatus::NotModified);

  g.setItem(1, "k", QString("10"));
  EXPECT_EQ(g.rowStatus(1), RowStatus::DataModified);
  // The value as it was read, which is what still finds the row in the database after its key has
  // been edited.
  EXPECT_EQ(g.originalItem(1, 1), Cell("1"));
  g.setItem(1, "k", QString("11"));
  EXPECT_EQ(g.originalItem(1, 1), Cell("1")) << "the original survives a second edit";

  const int n = g.insertRow(0);
  EXPECT_EQ(g.rowStatus(n), RowStatus::New);
  g.setItem(n, 1, QString("3"));
  EXPECT_EQ(g.rowStatus(n), RowStatus::NewModified);

  EXPECT_EQ(g.deleteRow(n), 1);  // never saved: nothing to delete in the database
  EXPECT_EQ(g.deletedCount(), 0);
  // This row came from a retrieve, so it moves to the delete buffer with both its edited key 11
  // and its original 1; the table still knows it as 1.
  EXPECT_EQ(g.deleteRow(1), 1);
  ASSERT_EQ(g.deletedCount(), 1);
  EXPECT_EQ(g.deletedItem(1, 1), Cell("11"));
  EXPECT_EQ(g.deletedOriginalItem(1, 1), Cell("1"));
  EXPECT_EQ(g.deletedStatus(1), RowStatus::DataModified);

  // Marks everything as saved: the delete buffer is emptied and the current values become the new
  // starting point.
  g.resetUpdate();
  EXPECT_EQ(g.deletedCount(), 0);
  EXPECT_EQ(g.rowStatus(1), RowStatus::NotModified);
  // Row 1 is now the former row 2, whose v was padded with null, so null is the original expected
  // below.
  g.setItem(1, 2, QString("two"));
  EXPECT_EQ(g.originalItem(1, 2), Cell()) << "original taken afresh after a save";

  // reset drops rows outright, without passing them to the delete buffer.
  g.reset();
  EXPECT_EQ(g.rowCount(), 0);
  EXPECT_EQ(g.deletedCount(), 0);
}

TEST(Grid, SortSpecs) {
  struct Case {
    const char* sortText;
    int rc;
    QStringList expectA;  // column a after the sort
  };
  // a: text, n: number; rows are (a, n)
  const QList<QStringList> rows = {{"b", "10"}, {"a", "9"},   {"c", "<null>"},
                                   {"b", "2"},  {"乙", "-1"}, {"10", "9"}};
  // A key is a column name or # with its number; A or D may stand before or after it, split by a
  // blank or a comma, and ascending is assumed when it is missing. An empty text is valid and
  // keeps the order, while an unknown name or #3 of two columns is refused. In "n A" the two rows
  // with 9 stay as they came in, a before 10, and 10 follows 2, which a comparison as text would
  // reverse.
  const std::vector<Case> cases = {
      {"a A", 1, {"10", "a", "b", "b", "c", "乙"}},
      {"a D", 1, {"乙", "c", "b", "b", "a", "10"}},
      {"n A",
       1,
       {"c", "乙", "b", "a", "10", "b"}},  // null first, then numeric order, ties keep order
      {"n D", 1, {"b", "a", "10", "b", "乙", "c"}},
      {"#2 A", 1, {"c", "乙", "b", "a", "10", "b"}},
      {"#2,A", 1, {"c", "乙", "b", "a", "10", "b"}},
      {"a A, n D", 1, {"10", "a", "b", "b", "c", "乙"}},
      {"A a, #2 A", 1, {"10", "a", "b", "b", "c", "乙"}},
      {"a", 1, {"10", "a", "b", "b", "c", "乙"}},
      {"", 1, {"b", "a", "c", "b", "乙", "10"}},
      {"zz A", -1, {"b", "a", "c", "b", "乙", "10"}},
      {"#3 A", -1, {"b", "a", "c", "b", "乙", "10"}},
  };
  for (const Case& c : cases) {
    // A fresh grid for each case, so no order or sort text carries over from the one before.
    Grid g({col("a"), col("n", ColType::Number)});
    fill(g, rows);
    const int rc = g.setSort(c.sortText);
    EXPECT_EQ(rc, c.rc) << c.sortText;
    // After a refused sort text sort fails as well, and the rows keep their places.
    EXPECT_EQ(g.sort(), c.rc) << c.sortText;
    EXPECT_EQ(cells(g, 1), c.expectA) << c.sortText;
  }
  // Ties on the first key are broken by the second one.
  Grid g({col("a"), col("n", ColType::Number)});
  fill(g, rows);
  g.setSort("a A, n D");
  g.sort();
  // Checked on column n, because in column a the two b rows look alike: "n D" puts the 10 before
  // the 2.
  EXPECT_EQ(cells(g, 2), (QStringList{"9", "9", "10", "2", "<null>", "-1"}));
}

// Whole numbers sort by their exact value over the whole 64-bit range, where
// a double holds neighbours beyond 2^53 as one; other numbers keep their
// places among them, and texts that are no number count as 0.
TEST(Grid, NumbersSortByTheirExactValue) {
  struct Case {
    QStringList in;
    QStringList ascending;
  };
  // Blanks around a number and a leading plus are accepted, and the cell keeps its text as
  // written: " 0 " comes back with its blanks.
  const std::vector<Case> cases = {
      {{"9223372036854775807", "1", "9223372036854775806"},
       {"1", "9223372036854775806", "9223372036854775807"}},
      {{"9007199254740993", "9007199254740992", "1"},
       {"1", "9007199254740992", "9007199254740993"}},
      {{"-9223372036854775807", "-9223372036854775808", " 0 ", "+3"},
       {"-9223372036854775808", "-9223372036854775807", " 0 ", "+3"}},
      {{"2.5", "3", "-0.5", "x", "<null>", "2"}, {"<null>", "-0.5", "x", "2", "2.5", "3"}},
      // Beyond 64 bits a number is placed by its nearest double.
      {{"99999999999999999999", "9223372036854775807", "1e30"},
       {"9223372036854775807", "99999999999999999999", "1e30"}},
  };
  for (const Case& c : cases) {
    Grid g({col("n", ColType::Number)});
    QList<QStringList> rows;
    for (const QString& v : c.in) rows << QStringList{v};
    fill(g, rows);
    ASSERT_EQ(g.setSort("n A"), 1);
    g.sort();
    // Joined into one text so that a failure prints both orders in full.
    EXPECT_EQ(cells(g, 1).join('|').toStdString(), c.ascending.join('|').toStdString());
    g.setSort("n D");
    g.sort();
    // Reversing the ascending order is right only while no case holds two equal values: a stable
    // sort keeps equal ones in their incoming order in both directions.
    QStringList descending = c.ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(cells(g, 1).join('|').toStdString(), descending.join('|').toStdString());
  }
}

// Numbers that a double cannot tell apart but their exact values can. Each
// value with its place in the order of the exact values (equal values share
// one); those beyond 64 bits are doubles exactly, and those written with
// decimals are told apart as far as a long double holds them.
struct ExactValue {
  // Looked up as written by exactRank, blanks and sign included, so "0.1" and "0.10" need an entry
  // each.
  const char* text;
  // Only the order and equality of ranks matter: "5" and "5.00" share 13, and "x" shares 5 with
  // "0" because it counts as 0. A value placed between two others means renumbering those after
  // it.
  int rank;
};
// clang-format off
const ExactValue kExactValues[] = {
    {"<null>", 0},
    {"-9223372036854775808", 1},
    {"-9223372036854775808.0", 1},
    {"-9223372036854775807", 2},
    {"-0.5", 3},
    {"-0.05", 4},
    {"x", 5},
    {"0", 5},
    {"0.00", 5},
    {"0.09999999999999999998", 6},
    {"0.1", 7},
    {"0.10", 7},
    {"0.10000000000000000002", 8},
    {"1", 9}, {"2", 10}, {"3", 11}, {"4", 12}, {"5", 13},
    {"5.00", 13},
    {"5.50", 14},
    {"6", 15},
    {"9007199254740992", 16},
    {"9007199254740992.0", 16},
    {"9007199254740992.00", 16},
    {"9007199254740992.50", 17},
    {"9.0071992547409925e15", 17},
    {"9007199254740993", 18},
    {"9007199254740993.00", 18},
    {" 18014398509481984 ", 19},
    {"1.8014398509481984e16", 19},
    {"+18014398509481985", 20},
    {"4611686018427387904", 21},
    {"4.611686018427387904e18", 21},
    {"4611686018427387905", 22},
    {"9223372036854775806", 23},
    {"9223372036854775807", 24},
    {"9223372036854775808", 25},
};
// Triples of which each value is as near the next as a double can say: a
// comparison by doubles finds some of them equal and others not.
const char* const kExactTriples[][3] = {
    {"9007199254740993", "9007199254740992.0", "9007199254740992"},
    {"9223372036854775807", "9223372036854775808", "9223372036854775806"},
    {"-9223372036854775807", "-9223372036854775808.0", "-9223372036854775808"},
    {"4611686018427387905", "4.611686018427387904e18", "4611686018427387904"},
    {"+18014398509481985", "1.8014398509481984e16", " 18014398509481984 "},
    {"9007199254740993.00", "9007199254740992.50", "9007199254740992.00"},
    {"9007199254740993", "9.0071992547409925e15", "9007199254740992"},
    {"0.10000000000000000002", "0.1", "0.09999999999999999998"},
};
// clang-format on

int exactRank(const QString& text) {
  for (const ExactValue& v : kExactValues)
    if (text == QLatin1String(v.text)) return v.rank;
  // A text without an entry is recorded as a failure, and the test goes on with a rank below all
  // others.
  ADD_FAILURE() << "no rank for " << text.toStdString();
  return -1;
}

TEST(Grid, NumbersNearerThanADoubleSortByTheirExactValue) {
  // These need entries in kExactValues too, since every value in the sorted grid is looked up
  // there.
  const QStringList small = {"1", "2", "3", "4", "5", "6"};
  for (const auto& triple : kExactTriples) {
    // next_permutation walks through all six orders only when it starts from the ascending one,
    // and the do loop tests that one before moving on. Eight triples in six orders and two
    // directions make 96 sorts.
    std::array<int, 3> perm = {0, 1, 2};
    do {
      QStringList in = small;
      for (int i : perm) in << triple[i];
      for (const bool desc : {false, true}) {
        SCOPED_TRACE(in.join('|').toStdString() + (desc ? " D" : " A"));
        Grid g({col("n", ColType::Number), col("at", ColType::Number)});
        QList<QStringList> rows;
        // The second column records where each value came in, which is what shows whether equal
        // values kept their order.
        for (int i = 0; i < in.size(); ++i) rows << QStringList{in[i], QString::number(i)};
        fill(g, rows);
        ASSERT_EQ(g.setSort(desc ? "n D" : "n A"), 1);
        ASSERT_EQ(g.sort(), 1);
        ASSERT_EQ(g.rowCount(), in.size());
        // By the exact value, and equal values in the order they came in.
        for (int r = 2; r <= g.rowCount(); ++r) {
          const QString x = g.text(r - 1, 1), y = g.text(r, 1);
          const int before = exactRank(x), after = exactRank(y);
          const std::string rows = x.toStdString() + " before " + y.toStdString();
          // Equal values must stay in incoming order under D as well. "4.611686018427387904e18"
          // and "4611686018427387904" share rank 21, so whichever came in first has to remain
          // first.
          if (before == after)
            EXPECT_LT(g.text(r - 1, 2).toInt(), g.text(r, 2).toInt()) << rows;
          else
            EXPECT_TRUE(desc ? before > after : before < after) << rows;
        }
      }
    } while (std::next_permutation(perm.begin(), perm.end()));
  }
}

// The sort's comparison of two numbers, read off the order it gives two rows:
// a stable sort moves the second before the first only when it is smaller.
TEST(Grid, NumbersCompareInAStrictWeakOrder) {
  const int n = int(std::size(kExactValues));
  // smaller[a][b] tells whether the grid places value a before value b. It is filled once with a
  // sort of two rows for every pair, and the checks below only read it.
  std::vector<std::vector<char>> smaller(size_t(n), std::vector<char>(size_t(n), 0));
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      Grid g({col("n", ColType::Number), col("at")});
      // Value b goes in first and a second, so "second" on top means a is smaller than b; on a tie
      // "first" stays on top.
      fill(g, {{kExactValues[b].text, "first"}, {kExactValues[a].text, "second"}});
      ASSERT_EQ(g.setSort("n A"), 1);
      ASSERT_EQ(g.sort(), 1);
      smaller[size_t(a)][size_t(b)] = g.text(1, 2) == "second";
    }
  auto lt = [&](int a, int b) { return smaller[size_t(a)][size_t(b)] != 0; };
  // Two values are equivalent when neither is smaller, the sense in which the standard sorts treat
  // elements as equal.
  auto eq = [&](int a, int b) { return !lt(a, b) && !lt(b, a); };
  auto name = [&](int a) { return QStringLiteral("'%1'").arg(kExactValues[a].text); };
  QStringList broken;
  for (int a = 0; a < n; ++a) {
    if (lt(a, a)) broken << name(a) + " < itself";
    for (int b = 0; b < n; ++b) {
      // Holds the grid's answer for each pair, in both directions, against the ranks.
      if (lt(a, b) != (kExactValues[a].rank < kExactValues[b].rank))
        broken << name(a) + (lt(a, b) ? " < " : " not < ") + name(b);
      for (int c = 0; c < n; ++c) {
        // Without this property a standard sort has no defined result.
        if (lt(a, b) && lt(b, c) && !lt(a, c))
          broken << name(a) + " < " + name(b) + " < " + name(c) + " yet not " + name(a) + " < " +
                        name(c);
        // The property that mixing exact and double comparisons breaks: by doubles
        // 9007199254740993 equals "9007199254740992.0", which equals 9007199254740992, yet as
        // whole numbers the outer two differ.
        if (eq(a, b) && eq(b, c) && !eq(a, c))
          broken << name(a) + " ~ " + name(b) + " ~ " + name(c) + " yet not " + name(a) + " ~ " +
                        name(c);
      }
    }
  }
  // Shows at most 20 violations but counts them all; empty text means there are none.
  EXPECT_EQ(broken.mid(0, 20).join('\n').toStdString(), "") << broken.size() << " in all";
}

// Under a locale whose decimal mark is a comma, in C and in Qt alike, a
// number's point is still its point: the decimals sort as they do anywhere.
TEST(Grid, DecimalsSortAlikeInEveryLocale) {
  QTemporaryDir made;
  ASSERT_TRUE(made.isValid());
  const QByteArray oldLocPath = qgetenv("LOCPATH");
  // Kept as a copy, since later setlocale calls may overwrite the returned text.
  const std::string oldNumeric = std::setlocale(LC_NUMERIC, nullptr);
  // A null result means the locale is not installed, and the current one then stays in force.
  bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  if (!comma) {
    // The machine has none: one is made for the test.
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", made.filePath("de_DE.UTF-8")});
    // The GNU C library looks for compiled locales in this directory, so it has to be set before
    // setlocale is tried again.
    qputenv("LOCPATH", made.path().toLocal8Bit());
    comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  }
  ASSERT_TRUE(comma) << "no locale with a decimal comma could be made";
  // Shows that the comma is really in force: strtold stops at the point and gives 1. A sort that
  // read numbers this way would take 1.5 and 1.25 both for 1 and leave them in incoming order, 1.5
  // first.
  ASSERT_EQ(std::strtold("1.5", nullptr), 1.0L) << "the C library reads a comma here";
  const QLocale oldQt;
  // Qt keeps a default locale of its own, which setlocale does not change.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

  Grid g({col("n", ColType::Number)});
  // 9.0071992547409925e15 is 9007199254740992.5, so it belongs between the values ending in 92.00
  // and 93.00, closer together than doubles can separate.
  fill(g, {{"9007199254740993.00"},
           {"1.5"},
           {"9.0071992547409925e15"},
           {"1,75"},
           {"-0.05"},
           {"9007199254740992.00"},
           {"1.25"}});
  ASSERT_EQ(g.setSort("n A"), 1);
  ASSERT_EQ(g.sort(), 1);
  // Taken while both locales are still German; they are put back before the result is compared.
  const QStringList sorted = cells(g, 1);

  std::setlocale(LC_NUMERIC, oldNumeric.c_str());
  // A null array means the variable was not set at all, so it has to be removed rather than set to
  // empty text.
  if (oldLocPath.isNull())
    qunsetenv("LOCPATH");
  else
    qputenv("LOCPATH", oldLocPath);
  QLocale::setDefault(oldQt);
  // "1,75" is no number here: it sorts as 0.
  EXPECT_EQ(sorted.join('|').toStdString(),
            "-0.05|1,75|1.25|1.5|9007199254740992.00|9.0071992547409925e15|9007199254740993.00");
}

TEST(Grid, FilterAndRestore) {
  Grid g(textCols({"a"}));
  fill(g, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  // Puts the current row on a number that no longer exists once the filter leaves three rows; it
  // has to be brought back into range.
  g.setCurrentRow(5);
  g.setFilter([](const Grid& gr, int row) { return gr.text(row, 1).toInt() % 2 == 1; });
  EXPECT_EQ(g.filter(), 1);
  EXPECT_EQ(cells(g, 1), (QStringList{"1", "3", "5"}));
  EXPECT_EQ(g.filteredCount(), 2);
  EXPECT_LE(g.currentRow(), g.rowCount());

  // A new filter sees every row again, also those filtered out before.
  g.setFilter([](const Grid& gr, int row) { return gr.text(row, 1).toInt() > 3; });
  g.filter();
  // 5 stands before 4 because the rows still showing (1, 3, 5) come before those filtered out
  // earlier (2, 4).
  EXPECT_EQ(cells(g, 1), (QStringList{"5", "4"}));
  EXPECT_EQ(g.filteredCount(), 3);

  // An empty function removes the filter and brings all rows back.
  g.setFilter({});
  g.filter();
  EXPECT_EQ(g.rowCount(), 5);
  EXPECT_EQ(g.filteredCount(), 0);
  // The rows return in the order the filters left them, not their first one, so they are sorted
  // before the comparison.
  g.setSort("a A");
  g.sort();
  EXPECT_EQ(cells(g, 1), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST(Grid, FindForwardsAndBackwards) {
  Grid g(textCols({"a"}));
  fill(g, {{"x"}, {"y"}, {"x"}, {"z"}, {"x"}});
  const auto isX = [](const Grid& gr, int row) { return gr.text(row, 1) == "x"; };
  struct Case {
    // expect is the row found, 0 when none matches and -1 when the range is refused.
    int start, end, expect;
  };
  // A start above the end searches backwards: 4 to 1 finds row 3. Ends beyond the last row are cut
  // to it, so 99 down to 4 begins at row 5, while 6 to 9 covers no row and gives 0. A row number
  // of 0 at either end is an error.
  const std::vector<Case> cases = {
      {1, 5, 1}, {2, 5, 3},  {4, 5, 5},  {4, 4, 0}, {5, 1, 5},  {4, 1, 3},
      {2, 2, 0}, {2, 99, 3}, {99, 4, 5}, {6, 9, 0}, {0, 5, -1}, {1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(g.find(isX, c.start, c.end), c.expect) << c.start << ".." << c.end;
  EXPECT_EQ(g.find({}, 1, 5), -1);
}

TEST(Grid, WholeColumnTransfer) {
  Grid g(textCols({"a", "b", "c"}));
  // On an empty grid the values create the rows they need, with null in the other columns.
  EXPECT_EQ(g.setColumn(u"b", {"1", "2", "3"}), 1);
  ASSERT_EQ(g.rowCount(), 3);
  EXPECT_EQ(cells(g, 2), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(cells(g, 1), (QStringList{"<null>", "<null>", "<null>"}));

  EXPECT_EQ(g.setColumn(u"A", {"x", "y", "z"}), 1);  // as many rows: set in place
  EXPECT_EQ(g.rowCount(), 3);
  EXPECT_EQ(g.column(u"a"), (QStringList{"x", "y", "z"}));

  EXPECT_EQ(g.setColumn(u"c", {"p"}), 1);  // fewer values: only those rows change
  EXPECT_EQ(cells(g, 3), (QStringList{"p", "<null>", "<null>"}));

  EXPECT_EQ(g.setColumn(u"a", {"1", "2", "3", "4"}), 1);  // more values: rows appended
  EXPECT_EQ(cells(g, 2), (QStringList{"1", "2", "3", "<null>"}));

  EXPECT_EQ(g.setColumn(u"nope", {"1"}), -1);
  EXPECT_TRUE(g.column(u"nope").isEmpty());

  Grid copy(textCols({"a", "b", "c"}));
  copy.setColumn(u"b", g.column(u"b"));
  // Passing a column through a list of texts loses its nulls: row 4 was null in g and is empty
  // text in the copy.
  EXPECT_EQ(copy.column(u"b"), (QStringList{"1", "2", "3", ""}));
}

TEST(Grid, ScrollToRow) {
  struct Case {
    int rows, target, rc, current;
  };
  // Row numbers below 1 are refused, while one past the end is taken as the last row. An empty
  // grid returns 1 although nothing happens.
  const std::vector<Case> cases = {
      {0, 3, 1, 0},                                  // no rows: nothing changes
      {5, 3, 1, 3},  {5, 5, 1, 5},   {5, 99, 1, 5},  // beyond the end: the last row
      {5, 0, -1, 0}, {5, -2, -1, 0},
  };
  for (const Case& c : cases) {
    Grid g(textCols({"a"}));
    for (int i = 0; i < c.rows; ++i) g.insertRow(0);
    QSignalSpy scrolled(&g, &Grid::scrollRequested);
    EXPECT_EQ(g.scrollToRow(c.target), c.rc) << c.rows << "/" << c.target;
    EXPECT_EQ(g.currentRow(), c.current) << c.rows << "/" << c.target;
    // The signal goes out once when a row becomes current, and not at all on an empty grid or a
    // refused number. It carries the row actually reached, so 5 for a target of 99.
    EXPECT_EQ(scrolled.size(), c.current ? 1 : 0);
    if (c.current) {
      EXPECT_EQ(scrolled.at(0).at(0).toInt(), c.current);
    }
  }
}

TEST(Grid, ImportTabSeparated) {
  struct Case {
    const char* what;
    QString text;
    int startLine;
    int rc;
    QList<QStringList> rows;  // a, b per row after the import
  };
  const std::vector<Case> cases = {
      {"basic", "1\tx\n2\ty\n", 1, 2, {{"0", "old"}, {"1", "x"}, {"2", "y"}}},
      {"start line skips heading", "a\tb\r\n1\tx\r\n", 2, 1, {{"0", "old"}, {"1", "x"}}},
      {"missing field is null, extra ignored",
       "1\n2\ty\tz\n",
       1,
       2,
       {{"0", "old"}, {"1", "<null>"}, {"2", "y"}}},
      {"empty field is empty text", "\tx\n", 1, 1, {{"0", "old"}, {"", "x"}}},
      {"no final line break", "3\tq", 1, 1, {{"0", "old"}, {"3", "q"}}},
      {"start line past end", "1\tx\n", 2, -1, {{"0", "old"}}},
      {"start line 0", "1\tx\n", 0, -1, {{"0", "old"}}},
      {"empty text", "", 1, -1, {{"0", "old"}}},
      {"not a number", "1\tx\nq\ty\n", 1, -4, {{"0", "old"}}},
  };
  for (const Case& c : cases) {
    Grid g({col("a", ColType::Number), col("b")});
    // A row already there shows that an import appends, and that a failed one adds nothing: in the
    // last case the good first line is not kept either.
    fill(g, {{"0", "old"}});
    EXPECT_EQ(g.importString(c.text, c.startLine), c.rc) << c.what;
    QList<QStringList> got;
    for (int r = 1; r <= g.rowCount(); ++r) {
      const Cell a = g.item(r, 1), b = g.item(r, 2);
      got.push_back({a ? *a : "<null>", b ? *b : "<null>"});
    }
    EXPECT_EQ(got, c.rows) << c.what;
  }
}

TEST(Grid, ImportFileEncodings) {
  const QString text = QStringLiteral("20240101001\t前二\n20240101002\t后三\n");
  writeFile("utf8.txt", text.toUtf8());
  QStringEncoder gb("GB18030");
  // Encoders beyond the built-in ones depend on how Qt was built and on the system, so the test
  // stops here when GB18030 is not available.
  ASSERT_TRUE(gb.isValid());
  const QByteArray gbBytes = gb.encode(text);
  // If both encodings gave the same bytes, the GB file would prove nothing about telling them
  // apart.
  ASSERT_NE(gbBytes, text.toUtf8());
  writeFile("gb.txt", gbBytes);
  // The mark has to be dropped on reading; left in, it would become part of the first issue, which
  // the loop checks.
  writeFile("bom.txt", "\xEF\xBB\xBF" + text.toUtf8());

  for (const char* file : {"utf8.txt", "gb.txt", "bom.txt"}) {
    Grid g(textCols({"issue", "name"}));
    EXPECT_EQ(importFile(g, file), 2) << file;
    EXPECT_EQ(g.column(u"name"), (QStringList{"前二", "后三"})) << file;
    EXPECT_EQ(g.text(1, 1), "20240101001") << file;
  }
}

TEST(Grid, SaveAsTextRoundTrip) {
  Grid g(textCols({"issue", "name", "note"}));
  fill(g, {{"1", "前二", "<null>"}, {"2", "", "a b,c"}});
  ASSERT_EQ(g.saveAsText("out.txt"), 1);
  // Null and empty text are written alike, as nothing between the separators, and lines end in
  // \r\n.
  EXPECT_EQ(testenv::readBytes("out.txt"), QString("1\t前二\t\r\n2\t\ta b,c\r\n").toUtf8());

  ASSERT_EQ(g.saveAsText("head.txt", true), 1);
  Grid back(textCols({"issue", "name", "note"}));
  EXPECT_EQ(importFile(back, "head.txt", 2), 2);
  // Compared through column, which shows null as empty text: the null note of row 1 comes back
  // from the file as an empty field, so item would differ here.
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(back.column(back.columnName(c)), g.column(g.columnName(c)));
  EXPECT_TRUE(testenv::readBytes("head.txt").startsWith("issue\tname\tnote\r\n"));

  EXPECT_EQ(g.saveAsText(testenv::workDir() + "/no/such/dir/x.txt"), -1);
}

TEST(Grid, SaveAsXlsxWritesWorkbook) {
  Grid g(textCols({"issue", "a1"}));
  fill(g, {{"20240101001", "前二"}, {"20240101002", "<null>"}});
  ASSERT_EQ(g.saveAsXlsx("out.xlsx"), 1);
  const QByteArray zip = testenv::readBytes("out.xlsx");
  // An xlsx workbook is a zip archive, whose first two bytes are PK.
  ASSERT_TRUE(zip.startsWith("PK"));
  const auto types = zipMember(zip, "[Content_Types].xml");
  ASSERT_TRUE(types.has_value());
  EXPECT_TRUE(types->contains("worksheet"));
  const auto sheet = zipMember(zip, "xl/worksheets/sheet1.xml");
  const auto strings = zipMember(zip, "xl/sharedStrings.xml");
  ASSERT_TRUE(sheet && strings);
  // Texts sit in the shared strings part, and the sheet's cells point to them with t="s". An issue
  // number stored this way stays text and is not turned into a number by the spreadsheet program.
  EXPECT_TRUE(strings->contains("20240101001"));
  EXPECT_TRUE(strings->contains(QString("前二").toUtf8()));
  EXPECT_TRUE(sheet->contains("t=\"s\"")) << "values are text cells";
  EXPECT_FALSE(strings->contains("issue")) << "no heading row unless asked";

  ASSERT_EQ(g.saveAsXlsx("head.xlsx", true), 1);
  EXPECT_TRUE(
      zipMember(testenv::readBytes("head.xlsx"), "xl/sharedStrings.xml")->contains("issue"));

  EXPECT_EQ(g.saveAsXlsx(testenv::workDir() + "/no/such/dir/x.xlsx"), -1);
}

// Views depend on these signals: single edits are announced one by one, a bulk update as one model
// reset.
TEST(Grid, ChangeSignals) {
  Grid g(textCols({"a", "b"}));
  QSignalSpy cell(&g, &Grid::cellChanged);
  QSignalSpy inserted(&g, &Grid::rowsInserted);
  QSignalSpy aboutReset(&g, &Grid::modelAboutToReset);
  QSignalSpy reset(&g, &Grid::modelReset);

  g.insertRow(0);
  g.setItem(1, 2, QString("x"));
  ASSERT_EQ(inserted.size(), 1);
  ASSERT_EQ(cell.size(), 1);
  EXPECT_EQ(cell.at(0).at(0).toInt(), 1);
  EXPECT_EQ(cell.at(0).at(1).toInt(), 2);

  {
    // The constructor announces the reset and the end of the block completes it, so the braces
    // decide when modelReset arrives. In between, neither the edits nor the sort send signals of
    // their own.
    Grid::BulkUpdate bulk(g);
    for (int i = 0; i < 1000; ++i) g.setItem(g.insertRow(0), 1, QString::number(i));
    g.setSort("a D");
    g.sort();
    EXPECT_EQ(aboutReset.size(), 1);
    EXPECT_EQ(reset.size(), 0);
  }
  EXPECT_EQ(reset.size(), 1);
  // Still the one signal each from before the block.
  EXPECT_EQ(cell.size(), 1);
  EXPECT_EQ(inserted.size(), 1);
  EXPECT_EQ(g.rowCount(), 1001);
}

// CPU time of this thread: the suite runs many binaries at once, and wall
// time would measure the machine's load rather than the grid.
static qint64 threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // Seconds and nanoseconds joined into whole milliseconds, the rest cut off: 2 s and 345678901 ns
  // give 2345.
  return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

TEST(Grid, LargeHistoryIsFast) {
  QList<Column> cols;
  for (int c = 0; c < 20; ++c)
    cols.push_back(col(QString("c%1").arg(c), c == 1 ? ColType::Number : ColType::Text));
  Grid g(cols);
  qint64 t0 = threadCpuMs();
  {
    // Keeps 100000 appended rows from sending a signal each, which would be measured as part of
    // the load.
    Grid::BulkUpdate bulk(g);
    for (int r = 0; r < 100000; ++r) {
      std::vector<Cell> row(20);
      // 7919 shares no factor with 100000, so the issues are all different and arrive scattered,
      // which gives the sort real work.
      row[0] = QString::number(20240000000LL + (r * 7919) % 100000);
      // Takes 1000 different values, each 100 times, so the second sort key c0 has ties to break.
      row[1] = QString::number((r * 31) % 1000);
      for (int c = 2; c < 20; ++c)
        row[c] = QString::number((r + c) % 11 + 1).rightJustified(2, '0');
      g.appendRetrievedRow(std::move(row));
    }
  }
  const qint64 load = threadCpuMs() - t0;
  t0 = threadCpuMs();
  g.setSort("c1 D, c0 A");
  g.sort();
  const qint64 sorted = threadCpuMs() - t0;
  t0 = threadCpuMs();
  // Column 3 is row[2], which is "05" when r % 11 is 2: 9091 of the 100000 rows stay.
  g.setFilter([](const Grid& gr, int row) { return gr.text(row, 3) == "05"; });
  g.filter();
  const qint64 filtered = threadCpuMs() - t0;
  EXPECT_EQ(g.rowCount() + g.filteredCount(), 100000);
  // The 100 rows with 999 have r values 1000 apart, and as 1000 and 11 share no factor some of
  // them pass the filter. 999 on top thus shows that filtering kept the sorted order.
  EXPECT_EQ(g.text(1, 2), "999");
  std::printf("load %lld sort %lld filter %lld\n", (long long)load, (long long)sorted,
              (long long)filtered);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
  // Timings mean something only in an optimised build without sanitizers.
  EXPECT_LT(load, 1000);
  EXPECT_LT(sorted, 500);
  EXPECT_LT(filtered, 300);
#endif
}
