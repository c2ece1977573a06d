/*
 * Looks up the digit-set text of a clicked column and tallies how often each digit occurs in the
 * sets of the ticked groups. The tally reduces the column to categories and the ticks to groups,
 * then walks the digit sets. writeDigitTable puts the resulting ten counts into a grid with
 * columns a1 and a2, the ones dw_2m describes. Click texts and tallied sets are separate tables,
 * so a change to one does not reach the other.
 */
#include "filter/sum/formula.h"

#include "runtime/grid.h"
#include "runtime/grid_object.h"

namespace filter::sum {

namespace {

// The texts a click shows, per group, for columns 2..15 (categories A..N)
// and then 18..22 (ABC, DEF, GHI, JKL, LMN).
const char* const kColumnTexts[5][19] = {
    {"05892", "17890", "21470", "63457", "13890", "12790", "12358", "02394", "15697", "56783",
     "34692", "24685", "25607", "23671", "[0-36][1-45][2-12789][3-0]", "[1-24568][2-01379]",
     "[1-04678][2-12359]", "[0-01][1-79][2-23458][3-6]", "[0-9][1-01348][2-57][3-26]"},
    {"14780", "16803", "26701", "45703", "25684", "12309", "23457", "13560", "12495", "48903",
     "15792", "37891", "34691", "35906", "[0-59][1-234][2-678][3-01]", "[1-16789][2-02345]",
     "[0-8][1-0679][2-1234][3-5]", "[0-6][1-0245][2-1378][3-9]", "[0-2][1-04578][2-16][3-39]"},
    {"01245", "12358", "01368", "04589", "13459", "02378", "13479", "12379", "23467", "45689",
     "02679", "03567", "12467", "56789", "[0-79][1-46][2-02358][3-1]", "[0-6][1-127][2-034589]",
     "[0-058][1-6][2-1249][3-3]", "[0-1][1-2348][2-0579][3-6]", "[1-0123489][2-5][3-67]"},
    {"12463", "13405", "35607", "23609", "45708", "13590", "25790", "17902", "12584", "23486",
     "16785", "46891", "28903", "37892", "01346", "045689", "02579", "124689", "1234789"},
    {"48903", "37902", "35781", "14786", "13504", "56792", "14560", "13697", "24598", "24705",
     "12890", "26804", "23465", "12679", "012378", "0145678", "3469", "0124589", "0124689"},
};

// The formula sets the digit table joins, per group 形态1..形态4 and
// category A..N. 形态3 writes its sets in another digit order than the
// click texts; only the digits count here.
const char* const kDigitSets[4][14] = {
    {"05892", "17890", "21470", "63457", "13890", "12790", "12358", "02394", "15697", "56783",
     "34692", "24685", "25607", "23671"},
    {"14780", "16803", "26701", "45703", "25684", "12309", "23457", "13560", "12495", "48903",
     "15792", "37891", "34691", "35906"},
    {"24501", "12583", "13806", "48905", "13594", "23780", "34791", "12793", "23467", "45689",
     "26907", "56703", "14672", "67895"},
    {"12463", "13405", "35607", "23609", "45708", "13590", "25790", "17902", "12584", "23486",
     "16785", "46891", "28903", "37892"},
};

// Categories (0 = A .. 13 = N) of a column, in joining order; none for a
// column without formula.
QList<int> categoriesOf(int column) {
  // Columns 16 and 17 lie between the single and the combined columns and end in the empty
  // default.
  if (column >= 2 && column <= 15) return {column - 2};
  switch (column) {
    case 18: return {0, 1, 2};
    case 19: return {3, 4, 5};
    case 20: return {6, 7, 8};
    case 21: return {9, 10, 11};
    // Category 11 (L) is in this column and in JKL, so its sets are tallied under both.
    case 22: return {11, 12, 13};
    default: return {};
  }
}

}  // namespace

QString columnFormula(int group, int column) {
  if (group < 0 || group > 4) return QString();
  int k = -1;
  if (column >= 2 && column <= 15) k = column - 2;
  // The combined texts follow the fourteen single ones in each row: column 18 gives index 14,
  // column 22 the last, 18.
  if (column >= 18 && column <= 22) k = column - 18 + 14;
  return k < 0 ? QString() : QString::fromLatin1(kColumnTexts[group][k]);
}

std::array<int, 10> formulaDigitCounts(int column, const std::array<bool, 4>& ticked) {
  std::array<int, 10> counts{};
  const QList<int> cats = categoriesOf(column);
  if (cats.isEmpty()) return counts;
  // Later tests replace earlier ones: the last that holds decides.
  QList<int> groups;
  if (ticked[0] && ticked[1]) groups = {0, 1};
  if (ticked[0] && ticked[2]) groups = {0, 2};
  if (ticked[1] && ticked[2]) groups = {1, 2};
  if (ticked[0] && ticked[1] && ticked[2]) groups = {0, 1, 2};
  // The fourth tick matters only on top of the other three: ticks 1, 2 and 4 tally groups 0 and 1
  // alone. With a single tick no test holds and all counts stay 0.
  if (ticked[0] && ticked[1] && ticked[2] && ticked[3]) groups = {0, 1, 2, 3};
  // Column 2 with the first two ticks reads "05892" and "14780": 0 and 8 count twice, 3 and 6 not
  // at all, the rest once. The characters index the array directly, so the sets must hold nothing
  // but digits.
  for (int c : cats)
    for (int g : groups)
      for (const char* p = kDigitSets[g][c]; *p; ++p) ++counts[size_t(*p - '0')];
  return counts;
}

void writeDigitTable(rt::Grid& dw_2m, const std::array<int, 10>& counts) {
  // Without the reset a second call would add ten more rows to the old ones.
  dw_2m.reset();
  for (int d = 0; d < 10; ++d) {
    const int row = dw_2m.insertRow(0);
    dw_2m.setItem(row, "a1", QString::number(d));
    dw_2m.setItem(row, "a2", QString::number(counts[size_t(d)]));
  }
  // Orders the rows by the second column, the count, instead of by digit.
  dw_2m.setSort(QStringLiteral("#2,A"));
  dw_2m.sort();
}

// Built on the first call and shared by all later ones, so the reference stays valid.
const rt::GridObject& dw_2m() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_2m");
    rt::Column a1;
    a1.name = QStringLiteral("a1");
    a1.header = QStringLiteral("A1");
    a1.width = 250;
    rt::Column a2 = a1;
    a2.name = QStringLiteral("a2");
    a2.header = QStringLiteral("A2");
    // Numeric, so that counts compare by value: column 18 with all four ticks counts digit 0 ten
    // times, and as text "10" would sort before "9".
    a2.type = rt::ColType::Number;
    o.columns = {a1, a2};
    return o;
  }();
  return obj;
}

}  // namespace filter::sum
