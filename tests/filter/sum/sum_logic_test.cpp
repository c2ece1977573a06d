// The sums, the sum list and the formula lookups of the sum window.
#include <gtest/gtest.h>

#include <numeric>

#include "filter/sum/formula.h"
#include "filter/sum/sum_text.h"
#include "runtime/grid.h"
#include "runtime/grid_object.h"

namespace {

TEST(SumText, EachSumTypeAddsItsNumbers) {
  struct Case {
    QStringList numbers;
    int type;
    const char* text;
  };
  const QStringList d = {"01", "02", "03", "10", "11"};
  const Case cases[] = {
      {d, 1, "03"},
      {d, 2, "21"},
      {d, 3, "06"},
      {d, 4, "24"},
      {{"03", "07", "01", "11", "05"}, 1, "10"},
      {{"04", "05", "01", "02", "03"}, 1, "09"},
      {{"01", "02", "09", "10", "11"}, 4, "30"},
      // Numbers are added as numbers: blanks around them do not matter,
      // a text that is no number counts 0.
      {{" 4", "x", "01", "02", "03"}, 1, "04"},
      {{"", "", "01", "02", "03"}, 1, "00"},
      // No sum type: nothing is added.
      {d, 0, "00"},
      {d, 7, "00"},
      // A number without value leaves the draw without a sum, but only
      // where the sum type names it.
      {{QString(), "02", "03", "04", "05"}, 1, ""},
      {{QString(), "02", "03", "04", "05"}, 2, "09"},
      {{"01", "02", QString(), "04", "05"}, 4, ""},
      {{"01", "02"}, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numbers.join(' ').toStdString() + " / " + std::to_string(c.type));
    EXPECT_EQ(filter::sum::drawSumText(c.numbers, c.type), c.text);
  }
}

TEST(SumText, SumTypeByTrimmedListText) {
  EXPECT_EQ(filter::sum::sumTypeOf("前二和值"), 1);
  EXPECT_EQ(filter::sum::sumTypeOf(" 后二和值 "), 2);
  EXPECT_EQ(filter::sum::sumTypeOf("前三和值"), 3);
  EXPECT_EQ(filter::sum::sumTypeOf("后三和值"), 4);
  EXPECT_EQ(filter::sum::sumTypeOf(""), 0);
  EXPECT_EQ(filter::sum::sumTypeOf("前二"), 0);
  EXPECT_EQ(filter::sum::sumTypeOf("前二和值x"), 0);
}

TEST(SumText, EachRowOfADrawGrid) {
  rt::Grid g;
  QList<rt::Column> cols;
  for (const char* n : {"ls_issue", "ls_a1", "ls_a2", "ls_a3", "ls_a4", "ls_a5"}) {
    rt::Column c;
    c.name = n;
    cols << c;
  }
  g.setColumns(cols);
  const QList<QStringList> rows = {{"03", "07", "01", "11", "05"}, {"09", "10", "11", "", "x"}};
  for (const QStringList& r : rows) {
    const int n = g.insertRow(0);
    for (int k = 0; k < 5; ++k) g.setItem(n, k + 2, r[k]);
  }
  const int partial = g.insertRow(0);
  g.setItem(partial, "ls_a1", QString("01"));
  g.setItem(partial, "ls_a2", QString("02"));
  struct Case {
    int type;
    const char* sums[3];
  };
  // Row 3 has no ls_a3 to ls_a5: no sum where they are named.
  const Case cases[] = {{1, {"10", "19", "03"}},
                        {2, {"16", "00", ""}},
                        {3, {"11", "30", ""}},
                        {4, {"17", "11", ""}},
                        {0, {"00", "00", "00"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    filter::DrawItemFn sums = filter::sum::drawSums(c.type);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(sums(g, r), c.sums[r - 1]) << r;
  }
}

TEST(SumText, TwoDigits) {
  EXPECT_EQ(filter::sum::sumText(0), "00");
  EXPECT_EQ(filter::sum::sumText(3), "03");
  EXPECT_EQ(filter::sum::sumText(9), "09");
  EXPECT_EQ(filter::sum::sumText(10), "10");
  EXPECT_EQ(filter::sum::sumText(30), "30");
}

TEST(SumList, TwoOrThreeNumbersBySecondCharacter) {
  QStringList two, three;
  for (int s = 3; s <= 21; ++s) two << QString::asprintf("%02d", s);
  for (int s = 3; s <= 30; ++s) three << QString::asprintf("%02d", s);
  ASSERT_EQ(two.size(), 19);
  ASSERT_EQ(three.size(), 28);
  EXPECT_EQ(filter::sum::sumList("前二和值"), two);
  EXPECT_EQ(filter::sum::sumList(" 后二和值 "), two);
  EXPECT_EQ(filter::sum::sumList("前三和值"), three);
  EXPECT_EQ(filter::sum::sumList("后三和值"), three);
  // Anything without "二" in second place lists the three-number sums.
  EXPECT_EQ(filter::sum::sumList(""), three);
  EXPECT_EQ(filter::sum::sumList("二"), three);
  EXPECT_EQ(filter::sum::sumList("x二"), two);
  const QStringList l = filter::sum::sumList("后三和值");
  EXPECT_EQ(l[6], "09");
  EXPECT_EQ(l[7], "10");
}

TEST(FormulaView, TextByGroupAndColumn) {
  struct Case {
    int group, column;
    const char* text;
  };
  const Case cases[] = {
      {0, 2, "05892"},
      {1, 2, "14780"},
      {2, 13, "03567"},
      {2, 22, "[1-0123489][2-5][3-67]"},
      {2, 20, "[0-058][1-6][2-1249][3-3]"},
      {0, 18, "[0-36][1-45][2-12789][3-0]"},
      {3, 18, "01346"},
      {4, 18, "012378"},
      {4, 15, "12679"},
      {1, 22, "[0-2][1-04578][2-16][3-39]"},
      // 形态3 writes its category sets in ascending digit order here.
      {2, 2, "01245"},
      {0, 1, ""},
      {0, 16, ""},
      {0, 17, ""},
      {0, 23, ""},
      {0, 25, ""},
      {0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.column));
    EXPECT_EQ(filter::sum::columnFormula(c.group, c.column), c.text);
  }
}

TEST(FormulaView, EveryCategoryTextIsFiveDifferentDigits) {
  for (int g = 0; g < 5; ++g)
    for (int col = 2; col <= 15; ++col) {
      const QString t = filter::sum::columnFormula(g, col);
      ASSERT_EQ(t.size(), 5) << g << " " << col;
      for (QChar ch : t) EXPECT_EQ(t.count(ch), 1) << g << " " << col;
    }
}

TEST(FormulaDigits, CountsOverTheTickedGroups) {
  using Counts = std::array<int, 10>;
  struct Case {
    int column;
    std::array<bool, 4> ticked;
    Counts counts;
  };
  const Case cases[] = {
      // 05892 14780 24501
      {2, {true, true, true, false}, {3, 2, 2, 0, 2, 2, 0, 1, 2, 1}},
      // ... and 12463
      {2, {true, true, true, true}, {3, 3, 3, 1, 3, 2, 1, 1, 2, 1}},
      // L, M, N of 形态1 and 形态2: six sets
      {22, {true, true, false, false}, {2, 3, 3, 4, 2, 3, 5, 3, 2, 3}},
      // 形态4 counts only with all three others.
      {22, {true, true, false, true}, {2, 3, 3, 4, 2, 3, 5, 3, 2, 3}},
      // Too few ticks, or a column without formula: nothing joined.
      {2, {true, false, false, false}, {}},
      {2, {false, false, false, true}, {}},
      {1, {true, true, true, true}, {}},
      {16, {true, true, true, true}, {}},
      {23, {true, true, true, true}, {}},
      {0, {true, true, true, true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(filter::sum::formulaDigitCounts(c.column, c.ticked), c.counts);
  }
  // A letter group joins its three categories of both groups: 30 digits.
  const Counts abc = filter::sum::formulaDigitCounts(18, {true, false, true, false});
  EXPECT_EQ(std::accumulate(abc.begin(), abc.end(), 0), 30);
}

TEST(FormulaDigits, TableSortedByCountKeepsDigitOrder) {
  rt::Grid g;
  g.setObject(filter::sum::dw_2m());
  filter::sum::writeDigitTable(g, {3, 3, 3, 1, 3, 2, 1, 1, 2, 1});
  ASSERT_EQ(g.rowCount(), 10);
  QStringList digits, counts;
  for (int r = 1; r <= 10; ++r) {
    digits << g.text(r, "a1");
    counts << g.text(r, "a2");
  }
  EXPECT_EQ(digits, QStringList({"3", "6", "7", "9", "5", "8", "0", "1", "2", "4"}));
  EXPECT_EQ(counts, QStringList({"1", "1", "1", "1", "2", "2", "3", "3", "3", "3"}));
  // A second table replaces the first; counts of 10 and more sort as numbers.
  filter::sum::writeDigitTable(g, {10, 9, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(g.rowCount(), 10);
  EXPECT_EQ(g.text(9, "a1"), "1");
  EXPECT_EQ(g.text(10, "a1"), "0");
}

}  // namespace
