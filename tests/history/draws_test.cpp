// Draw rules apart from the window: typed lines, draw files, result pages.
#include <gtest/gtest.h>

#include "history/draws.h"
#include "support/test_env.h"

using DrawRecord = draws::Draw;
using history::ScratchRow;

namespace {

// Feeds literal text to the history functions and compares what they return, with no window or
// table involved. The cases follow a draw's way in: issue arithmetic, typed and imported lines,
// then the page address, the cut between two markers, the rows read from a page and the final
// check that turns a row into a draw. Malformed input is expected to give empty text, an empty
// optional, false or a line number, depending on the function.
TEST(Draws, NextIssueIsTheLastPlusOne) {
  // The issue is treated as one whole number, so 20140506999 runs over into 20140507000, whose
  // draw part is 000. Blanks are trimmed, and empty, non-numeric or negative text gives an empty
  // result.
  const std::pair<QString, QString> cases[] = {{"20140506078", "20140506079"},
                                               {"20140506999", "20140507000"},
                                               {" 7 ", "8"},
                                               {"", ""},
                                               {"2014x", ""},
                                               {"-5", ""}};
  for (const auto& [last, next] : cases) EXPECT_EQ(history::nextIssue(last), next) << last;
}

// Two characters are taken at offsets 0, 3, 6, 9 and 12, whatever separates them. In "1 2 3" the 2
// sits at offset 2, a separator's place, and is lost: offset 0 gives "1 " and offset 3 gives " 3".
TEST(Draws, TypedLineGivesTheCharactersAtFixedPlaces) {
  const std::pair<QString, QStringList> cases[] = {
      {"01 02 03 04 05", {"01", "02", "03", "04", "05"}},
      {"01,02,03,04,05", {"01", "02", "03", "04", "05"}},
      {"01 02", {"01", "02", "", "", ""}},
      {"1 2 3", {"1 ", " 3", "", "", ""}},
      {"", {"", "", "", "", ""}}};
  for (const auto& [line, numbers] : cases) EXPECT_EQ(history::typedNumbers(line), numbers) << line;
}

// After trimming, the issue is characters 0 to 7 plus 9 to 11, and character 8 is dropped unseen.
// Without the hyphen, 20140822001 therefore loses a digit and becomes 2014082201. Each of the
// first five characters of the second column is one number, so "01 02" gives 0, 1, empty, 0, 2.
TEST(Draws, TwoColumnLinesConvertByPosition) {
  struct Case {
    QString issue, draw;
    DrawRecord want;
  };
  const Case cases[] = {
      {"20140822-001", "12345", {"20140822001", {"1", "2", "3", "4", "5"}}},
      {" 20140822-001 ", " 12345678 ", {"20140822001", {"1", "2", "3", "4", "5"}}},
      {"20140822-001", "01 02 03 04 05", {"20140822001", {"0", "1", "", "0", "2"}}},
      {"20140822001", "123", {"2014082201", {"1", "2", "3", "", ""}}},
      {"20140822-0015", "", {"20140822001", {"", "", "", "", ""}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(history::convertTwoColumn(c.issue, c.draw), c.want) << c.issue;
  // One number in any place is enough for an entry to fit. An entry with none, or with an empty or
  // non-numeric issue, does not.
  EXPECT_TRUE(history::twoColumnEntryFits({"20140822001", {"", "", "3", "", ""}}));
  EXPECT_FALSE(history::twoColumnEntryFits({"20140822001", {"", "", "", "", ""}}));
  EXPECT_FALSE(history::twoColumnEntryFits({"", {"1", "2", "3", "4", "5"}}));
  EXPECT_FALSE(history::twoColumnEntryFits({"2014中文", {"1", "2", "3", "4", "5"}}));
}

TEST(Draws, AppendingKeepsOnlyIssuesAboveTheLast) {
  const QList<DrawRecord> entries = {
      {"20140822009", {}}, {"20140822011", {}}, {"20140822012", {}}, {"20140822012", {}}};
  const auto fresh = history::newerThan(entries, QString("20140822010"));
  // Both entries for 012 remain: newerThan compares with the last issue only and does not remove
  // duplicates within the list.
  ASSERT_EQ(fresh.size(), 3);
  EXPECT_EQ(fresh[0].issue, "20140822011");
  EXPECT_EQ(history::newerThan(entries, std::nullopt), entries);
  // A last issue that is no number counts as 0.
  EXPECT_EQ(history::newerThan(entries, QString("abc")).size(), 4);
}

// This tests the shape of a line, not the draw: exactly five tabs, a numeric issue that is not too
// long, and numbers of at most two characters. A ten-digit issue passes here although checkDraw
// refuses it, and number columns may be empty.
TEST(Draws, SixColumnLinesMustFitTheTable) {
  const std::pair<QString, bool> cases[] = {{"20140506023\t01\t05\t07\t10\t11", true},
                                            {"2014082201\t1\t2\t3\t4\t5", true},
                                            {"20140506023\t01\t\t\t\t", true},
                                            {"20140506023\t01\t05\t07\t10", false},
                                            {"20140506023\t01\t05\t07\t10\t11\t12", false},
                                            {"20140506023 01 05 07 10 11", false},
                                            {"\t01\t05\t07\t10\t11", false},
                                            {"201405060231234\t01\t05\t07\t10\t11", false},
                                            {"20140506023\t001\t05\t07\t10\t11", false},
                                            {"2014050602x\t01\t05\t07\t10\t11", false},
                                            {"20140506023\t中文\t05\t07\t10\t11", false}};
  for (const auto& [line, fits] : cases) EXPECT_EQ(history::sixColumnLineFits(line), fits) << line;

  const QString file =
      "20140506021\t01\t02\t03\t04\t05\r\nbad\r\n\r\n20140506023\t01\t02\t03\t04\t05\r\n";
  EXPECT_EQ(history::firstBadSixColumnLine(file, 1), 2);
  EXPECT_EQ(history::firstBadSixColumnLine(file, 3), 0);
}

// The base address may end with a slash or not; exactly one stands before the path either way.
// Game 1 selects dlc and game 2 selects syy.
TEST(Draws, PageAddressEndsWithTheDay) {
  EXPECT_EQ(history::pageAddress("http://h:8/", "1", "20140506"),
            "http://h:8/info/award/index.php?mod=kuaicai&loty_name=dlc&qihao=20140506");
  EXPECT_EQ(history::pageAddress("https://h", "2", "20140506"),
            "https://h/info/award/index.php?mod=kuaicai&loty_name=syy&qihao=20140506");
}

TEST(Draws, PageCutRunsFromTheHeaderCellToTheRulesLink) {
  const QString start = QString::fromUtf8(history::kStartMarker);
  const QString end1 = history::endMarker("1");
  EXPECT_EQ(end1, ">江西11选5玩法介绍</a>");
  EXPECT_EQ(history::endMarker("2"), ">十一运夺金玩法介绍</a>");
  // The cut includes the start marker but stops before the end marker. If either is missing the
  // result is empty, not the rest of the page.
  EXPECT_EQ(history::pageCut("x" + start + "rows" + end1 + "y", end1), start + "rows");
  EXPECT_EQ(history::pageCut("x" + start + "rows", end1), "");
  EXPECT_EQ(history::pageCut("rows" + end1, end1), "");
  // The first end marker comes before the start marker, so the cut is empty even though a second
  // one follows the rows.
  EXPECT_EQ(history::pageCut(end1 + start + "rows" + end1, end1), "");
  // The other game's page holds no cut for this game.
  EXPECT_EQ(history::pageCut(start + "rows" + history::endMarker("2"), end1), "");
}

TEST(Draws, DayPageLinesAreReadByLength) {
  const QString page =
      "<td align=\"center\">09 09 09 09 09</td>\n"          // number line before any issue
      "<td align=center>140506023</td>\r\n"                 // 31: issue
      "     <td align=\"center\">01 02 03 04 05</td>   \n"  // 38 once trimmed
      "<td class=\"c1\" align=\"center\">140506X24</td>\r"  // 44: issue, 7th char replaced
      "<td align=\"center\">03 04 05 06 07</td>\n"
      "<td align=\"center\">04 05 06 07 08</td>\n"  // a second number line wins
      "140506025aaaaaaaaaaaaaaaaaaaaaa\n"           // 31 without any '>'
      "<td align=cente>140506026</td>\n"            // 30: ignored
      "<td align=centerx>140506027</td>\n";         // 32: ignored
  const QList<ScratchRow> rows = history::parseDayPage(page);
  // The number line ahead of the first issue has no row to join and is dropped, and the lines of
  // 30 and 32 characters start none. That leaves the three issues.
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].issue, "20140506023");
  EXPECT_EQ(rows[0].numbers, "01 02 03 04 05");
  // 20 goes in front and the seventh character becomes 0: 140506X24 turns into 20140506024.
  EXPECT_EQ(rows[1].issue, "20140506024");
  EXPECT_EQ(rows[1].numbers, "04 05 06 07 08");
  // With no '>' in the line, the nine characters of the issue are taken from its very start.
  EXPECT_EQ(rows[2].issue, "20140506025");
  // An issue with no number line after it keeps its row with the numbers unset, and fetchedDraw
  // refuses such a row.
  EXPECT_FALSE(rows[2].numbers.has_value());
}

TEST(Draws, FetchedDrawsMustBeWellFormed) {
  const std::pair<ScratchRow, bool> cases[] = {
      {{"20140506023", "01 02 03 04 11"}, true},  {{"20140506023", "01,02,03,04,11"}, true},
      {{"20140506023", "01 02 03 04 12"}, false}, {{"20140506023", "01 02 03 04 01"}, false},
      {{"20140506023", "01 02 03 04"}, false},    {{"20140506023", "00 02 03 04 05"}, false},
      {{"20140506023", std::nullopt}, false},     {{"2014050602", "01 02 03 04 05"}, false},
      {{"2014050602x", "01 02 03 04 05"}, false}};
  for (const auto& [row, ok] : cases)
    EXPECT_EQ(history::fetchedDraw(row).has_value(), ok)
        << row.issue << " " << row.numbers.value_or("null");
  // The numbers keep the order of the page, so 11 stays first.
  EXPECT_EQ(history::fetchedDraw({"20140506023", "11,02,03,04,05"})->numbers,
            QStringList({"11", "02", "03", "04", "05"}));
}

}  // namespace
