/*
 * Checks two ways of grouping rows by their issue. The tail tests compare the end of an issue with
 * a typed text and copy the matching rows to another grid; the month and day test cuts issues to
 * their first 6 or 8 characters and sums the categories over each run of equal keys.
 */
#include <gtest/gtest.h>

#include "quick/grid_objects.h"
#include "quick/issue_tail.h"
#include "quick/month_day.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

TEST(QuickIssueTail, TailOfTheTrimmedIssueAgainstTheTrimmedText) {
  // The typed text's full length, blanks included, sets how much of the issue's end is taken; that
  // end is then compared with the trimmed text. "023 " takes "6023", which differs from "023". "
  // 023" also asks for four characters, but the issue "023" has only three and matches whole.
  const struct {
    const char* issue;
    const char* typed;
    bool match;
  } cases[] = {
      {"20140506023", "023", true},   {"20140506023", "06023", true},
      {"20140506023", "23", true},    {"20140506023", "123", false},
      {" 20140506023 ", "023", true},  // the issue is trimmed
      {"20140506023", "023 ", false},  // one character longer per blank
      {"20140506023", "   ", false},  {"023", "0023", false},
      {"023", " 023", true},  // shorter issues: the whole issue
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        quick::issueTailMatches(rt::Cell(QString::fromUtf8(c.issue)), QString::fromUtf8(c.typed)),
        c.match)
        << c.issue << "/" << c.typed;
  EXPECT_FALSE(quick::issueTailMatches(rt::Cell(), "023"));
}

TEST(QuickIssueTail, RowsCopiedWithTheGroupTextAndWithoutA20) {
  rt::Grid src(quick::dw_qyhsfx().columns);
  const char* issues[] = {"20140506023", "20140506024", "20140507023"};
  for (int r = 1; r <= 3; ++r) {
    // Row 0 appends, so the new row is row r, which the next lines fill.
    src.insertRow(0);
    src.setItem(r, "ls_issue", QString::fromLatin1(issues[r - 1]));
    src.setItem(r, "ls_hm", QStringLiteral("9"));
    src.setItem(r, "a1", QString::number(r));
    src.setItem(r, "a20", QStringLiteral("x"));
    src.setItem(r, "a21", QString::number(100 + r));
  }
  for (bool withA21 : {true, false}) {
    rt::Grid dst(quick::dw_qyhsfx().columns);
    // Rows 1 and 3 end in 023, so source row 3 becomes row 2 of the copy.
    quick::appendRows(dst, quick::tailRows(src, "023", "13", withA21));
    ASSERT_EQ(dst.rowCount(), 2);
    EXPECT_EQ(dst.text(2, "ls_issue"), "20140507023");
    EXPECT_EQ(dst.text(2, "a1"), "3");
    EXPECT_EQ(dst.text(1, "ls_hm"), "13");
    EXPECT_FALSE(dst.item(1, "a20").has_value());
    EXPECT_FALSE(dst.item(1, "a2").has_value());
    // Without the flag a21 is left with no value, not with an empty text.
    EXPECT_EQ(dst.item(1, "a21"), withA21 ? rt::Cell("101") : rt::Cell());
  }
}

TEST(QuickMonthDay, OneRowPerRunTheLastCountingEveryRowOfItsKey) {
  // Newest first; a row of the first day appended at the end.
  const std::vector<rt::Cell> issues = {rt::Cell("20140506002"), rt::Cell("20140506001"),
                                        rt::Cell("20140505002"), rt::Cell("20140505001"),
                                        rt::Cell("20140506003")};
  std::array<std::vector<rt::Cell>, 14> cats;
  for (auto& c : cats) c = {rt::Cell("1"), rt::Cell("2"), rt::Cell("3"), rt::Cell(), rt::Cell("5")};
  cats[13][0] = rt::Cell("挣");  // no number: adds nothing

  // Eight characters make day keys, in three runs: rows 1 and 2, rows 3 and 4, and row 5. The
  // first adds 1 + 2; the second adds 3 and a missing cell.
  const auto days = quick::monthDayRows(issues, cats, 8);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].label, "20140506");
  EXPECT_EQ(days[0].counts[0], 3);
  EXPECT_EQ(days[0].counts[13], 2);
  EXPECT_EQ(days[1].label, "20140505");
  EXPECT_EQ(days[1].counts[0], 3);
  EXPECT_EQ(days[2].label, "20140506");
  EXPECT_EQ(days[2].counts[0], 1 + 2 + 5);  // the appended row's day, all of its rows

  // All five rows share the month, so its one run adds 1 + 2 + 3 + 5 = 11.
  const auto months = quick::monthDayRows(issues, cats, 6);
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months[0].label, "201405");
  EXPECT_EQ(months[0].counts[0], 11);
  EXPECT_TRUE(quick::monthDayRows({}, cats, 6).empty());
}

}  // namespace
