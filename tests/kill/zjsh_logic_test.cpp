/*
 * Checks the kill-number logic on plain strings, lists and grids, without opening the window. A
 * page goes through cutPage and then parsePage, which fills a grid and returns the kill text. That
 * text, with a tolerance, decides in reduce which ordered pairs or triples stay. The reduction
 * tests carry the lists from one press to the next, because a later press works on what the
 * earlier one left.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "kill/w_zjsh.h"
#include "kill/zjsh_logic.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

QString fixturePage() {
  QFile f(testenv::fixture("zjsh_page.html"));
  // EXPECT is used because ASSERT returns without a value and does not compile in a function that
  // returns a string.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QString::fromUtf8(f.readAll());
}

// Reads the first 15 columns, counted from 1. A cell never written shows as "<null>", which keeps
// it apart from one holding an empty string.
QStringList row(const rt::Grid& g, int r) {
  QStringList out;
  for (int c = 1; c <= 15; ++c) {
    const rt::Cell v = g.item(r, c);
    out << (v ? *v : QStringLiteral("<null>"));
  }
  return out;
}

}  // namespace

TEST(ZjshCombinations, PairsAndTriplesInGenerationOrder) {
  const QStringList pairs = zjsh::orderedPairs();
  ASSERT_EQ(pairs.size(), 110);
  EXPECT_EQ(pairs.first(), "01,02");
  // Ten pairs start with 01, so index 9 is the last of them and index 10 starts 02. There are 11 x
  // 10 = 110 pairs and 11 x 10 x 9 = 990 triples.
  EXPECT_EQ(pairs[9], "01,11");
  EXPECT_EQ(pairs[10], "02,01");
  EXPECT_EQ(pairs.last(), "11,10");
  EXPECT_EQ(QSet<QString>(pairs.begin(), pairs.end()).size(), 110);

  const QStringList triples = zjsh::orderedTriples();
  ASSERT_EQ(triples.size(), 990);
  EXPECT_EQ(triples[0], "01,02,03");
  EXPECT_EQ(triples[1], "01,02,04");
  // Nine triples share their first two numbers, at indexes 0 to 8. The next is 01,03,02, as 01 is
  // already used.
  EXPECT_EQ(triples[8], "01,02,11");
  EXPECT_EQ(triples[9], "01,03,02");
  EXPECT_EQ(triples.last(), "11,10,09");
  // A set drops duplicates, so an equal size proves that no triple comes twice.
  EXPECT_EQ(QSet<QString>(triples.begin(), triples.end()).size(), 990);
  for (const QString& t : triples) {
    const QStringList n = t.split(',');
    ASSERT_EQ(n.size(), 3);
    EXPECT_TRUE(n[0] != n[1] && n[0] != n[2] && n[1] != n[2]) << t;
  }
}

TEST(ZjshPage, AddressByGamePeriodsAndPosition) {
  struct Case {
    const char* host;
    const char* game;
    int periods, position;
    const char* url;  // "" = invalid
  };
  const Case cases[] = {
      {"http://h.test", "1", 20, 1, "http://h.test/shahao/jx11x5/first1_20.html"},
      {"http://h.test/", "2", 50, 3, "http://h.test/shahao/11x5/first3_50.html"},
      {"h.test:8080", "1", 100, 5, "http://h.test:8080/shahao/jx11x5/first5_100.html"},
      {"http://h.test", "3", 20, 1, ""},
      {"http://h.test", "", 20, 1, ""},
      {"http://h.test", "1", 30, 1, ""},
      {"http://h.test", "1", 0, 1, ""},
      {"http://h.test", "2", 20, 6, ""},
      {"", "1", 20, 1, ""},
  };
  for (const Case& c : cases) {
    const QUrl u = zjsh::pageUrl(c.host, c.game, c.periods, c.position);
    // An invalid address is turned into an empty string here, so it can be compared with the "" in
    // the table.
    EXPECT_EQ(u.isValid() ? u.toString() : QString(), QString::fromUtf8(c.url))
        << c.host << " " << c.game << " " << c.periods << " " << c.position;
  }
}

TEST(ZjshPage, CutBetweenMarkers) {
  // The start marker stays in the cut. The end marker begins at the '>' that closes the cell's
  // tag, so the cut ends in an open "<td".
  EXPECT_EQ(zjsh::cutPage("a<th>统计</th>\nxy<td>目前连错次数</td>b"), "<th>统计</th>\nxy<td");
  // The first end marker decides. Here it stands before the start marker, so the result is empty
  // although another one follows.
  EXPECT_EQ(zjsh::cutPage("<td>目前连错次数</td><th>统计</th>x<td>目前连错次数</td>"), "");
  EXPECT_EQ(zjsh::cutPage("<th>统计</th> no end"), "");
  EXPECT_EQ(zjsh::cutPage("no start <td>目前连错次数</td>"), "");
  const QString cut = zjsh::cutPage(fixturePage());
  EXPECT_TRUE(cut.startsWith("<th>统计</th>"));
  EXPECT_TRUE(cut.endsWith("<td colspan=\"15\""));
}

TEST(ZjshPage, CacheFileHoldsTheWholeCutAndItsFolderIsMade) {
  QDir().rmpath("data/zxqh");
  // rmpath removes empty folders only. If the folder were still there, the test could not show
  // that writeCache makes it.
  ASSERT_FALSE(QFile::exists("data/zxqh"));
  // This character takes three bytes in UTF-8, so the file holds 210,000 bytes plus the line end.
  // A write that stopped at 64 KB would show up here.
  const QString big = QString(70000, QChar(u'统'));
  ASSERT_TRUE(zjsh::writeCache(big));
  QFile f(zjsh::cacheFilePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), big + "\r\n");
}

TEST(ZjshParse, FixturePageFillsThePositionGrid) {
  const QString cut = zjsh::cutPage(fixturePage());
  // The grid gets the window's own column definitions, so the parser finds names such as ls_issue
  // and a13.
  rt::Grid g(zjsh::dw_zjsh().columns);
  const zjsh::ParseResult r = zjsh::parsePage(cut, 1, &g);
  ASSERT_EQ(g.rowCount(), 4);
  EXPECT_EQ(r.rows, 4);
  const QString N = "<null>";
  EXPECT_EQ(row(g, 1), QStringList({"26121801", "03", "01", "02", "03", "04", "05", "06", "07",
                                    "08", "09", "10", "11", "02", "2"}));
  // Fourteen cells: the 13th and 14th are not shown.
  EXPECT_EQ(row(g, 2), QStringList({"26121802", "08", "01", "02", "03", "04", "05", "06", "07",
                                    "08", "09", "10", "11", "01", "全对"}));
  // No statistic of its own: the one before stays.
  EXPECT_EQ(row(g, 3), QStringList({"26121803", "11", "04", "06", "08", "10", "11", N, N, N, N, N,
                                    N, N, "全对"}));
  // The current period has no draw yet, so its second column holds 当前杀号 instead of a number. The
  // statistic 全对 is still the one from row 2.
  EXPECT_EQ(row(g, 4), QStringList({"26121804", "当前杀号", "03", "05", "07", N, N, N, N, N, N, N,
                                    N, N, "全对"}));
  EXPECT_EQ(g.currentRow(), 4);
  ASSERT_TRUE(r.currentPeriod.has_value());
  EXPECT_EQ(*r.currentPeriod, "26121804");
  // Marks of past periods are no kill numbers of the current one.
  EXPECT_EQ(r.killText, "0307");
  for (int rr = 1; rr <= 4; ++rr)
    for (int c = 16; c <= 23; ++c) EXPECT_FALSE(g.item(rr, c).has_value());
}

TEST(ZjshParse, DrawNumberComesFromThePositionsPlace) {
  const QString cut = zjsh::cutPage(fixturePage());
  const struct {
    // Read down the table, the first entries give the draw of the first period: 03 07 01 11 05.
    // Position 1 takes 03 and position 5 takes 05.
    int position;
    QStringList numbers;
  } cases[] = {{1, {"03", "08", "11"}},
               {2, {"07", "02", "09"}},
               {3, {"01", "06", "05"}},
               {4, {"11", "04", "02"}},
               {5, {"05", "10", "01"}}};
  for (const auto& c : cases) {
    rt::Grid g(zjsh::dw_zjsh().columns);
    zjsh::parsePage(cut, c.position, &g);
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(QStringList({g.text(1, "ls_hm"), g.text(2, "ls_hm"), g.text(3, "ls_hm")}), c.numbers)
        << c.position;
  }
}

TEST(ZjshParse, LineShapes) {
  const QString cell56 = "<td class=\"kill\" title=\"kill number, not drawn.\">%1</td>";
  const QString marked = "<td><span class=\"select\">%1</span></td>";
  // The trailing comment brings a marked cell to 56 characters, so the line has both the mark and
  // the length of a plain cell.
  const QString markedPadded = marked.arg("05") + "<!-- pad pad  -->";
  // The parser tells lines apart by length. If an edit changed these samples, the cases below
  // would test another shape, so the lengths are checked first.
  ASSERT_EQ(cell56.arg("01").size(), 56);
  ASSERT_EQ(markedPadded.size(), 56);
  struct Case {
    const char* name;
    QStringList lines;
    QStringList issues;  // ls_issue of the rows
    QString a1, a2;      // of the last row ("<null>" = never written)
    QString killText;
  };
  const QString N = "<null>";
  // A period line has 22 characters, and its number is the eight digits after the first '>', or
  // the first eight characters if there is none. A mark before the first period misses the grid
  // but still enters the kill text. The marked 56-character line moves the cell counter twice yet
  // is written once: a1 stays null, a2 gets 05, and the text names 05 once. Each current period
  // starts the text again, so 01 and then 02 leave "02".
  const Case cases[] = {
      {"period of 22 characters", {"<td id=q>26121801</td>"}, {"26121801"}, N, N, ""},
      {"any eight digits",
       {"<td id=q>14100101</td>", "<td id=q>99123101</td>"},
       {"14100101", "99123101"},
       N,
       N,
       ""},
      {"21 characters", {"<td id=>26121801</td>"}, {}, N, N, ""},
      {"23 characters", {"<td id=qq>26121801</td>"}, {}, N, N, ""},
      {"not digits", {"<td id=q>2612180a</td>"}, {}, N, N, ""},
      {"'>' among the last eight", {"abcdefghijklmnop>12345"}, {}, N, N, ""},
      {"no '>': first eight", {"2612180112345678901234"}, {"26121801"}, N, N, ""},
      {"leading blanks are trimmed", {"   <td id=q>26121801</td>  "}, {"26121801"}, N, N, ""},
      {"cells before the first period go nowhere",
       {cell56.arg("07"), marked.arg("08"), "<td id=q>26121801</td>", cell56.arg("09")},
       {"26121801"},
       "09",
       N,
       "08"},
      {"a marked 56-character line counts twice",
       {"<td id=q>26121801</td>", markedPadded},
       {"26121801"},
       N,
       "05",
       "05"},
      {"no current period: every mark",
       {"<td id=q>26121801</td>", marked.arg("02"), "<td id=q>26121802</td>", marked.arg("04")},
       {"26121801", "26121802"},
       "04",
       N,
       "0204"},
      {"current period only",
       {"<td class=\"currentPeriod\">26121805</td>", marked.arg("03"), cell56.arg("05"),
        marked.arg("07")},
       {"26121805"},
       "03",
       "05",
       "0307"},
      {"two current periods: the last one's marks",
       {"<td class=\"currentPeriod\">26121805</td>", marked.arg("01"),
        "<td class=\"currentPeriod\">26121806</td>", marked.arg("02")},
       {"26121805", "26121806"},
       "02",
       N,
       "02"},
      {"empty text", {""}, {}, N, N, ""},
  };
  for (const Case& c : cases) {
    rt::Grid g(zjsh::dw_zjsh().columns);
    // Lines are joined with CR LF here and with LF alone in StatisticCell, so the parser must
    // split at both.
    const zjsh::ParseResult r = zjsh::parsePage(c.lines.join("\r\n"), 2, &g);
    EXPECT_EQ(g.column("ls_issue"), c.issues) << c.name;
    EXPECT_EQ(r.killText, c.killText) << c.name;
    if (g.rowCount() > 0) {
      const rt::Cell a1 = g.item(g.rowCount(), "a1"), a2 = g.item(g.rowCount(), "a2");
      EXPECT_EQ(a1 ? *a1 : N, c.a1) << c.name;
      EXPECT_EQ(a2 ? *a2 : N, c.a2) << c.name;
    }
  }
}

TEST(ZjshParse, StatisticCell) {
  // In the ten-character lines the results fit a value four places after the start of "<td>": in
  // xy<td>7</t that is 2 + 4 = 6, the 7. Without "<td>" a failed search gives -1, and -1 + 4 = 3
  // is the d. An allRight line gives 全对 whole, but just the first digit of 12.
  const struct {
    const char* line;
    const char* a13;
  } cases[] = {
      {"<td>3</td>", "3"},
      {"<td class=\"allRight\">全对</td>", "全对"},
      {"<td class=\"allRight\">12</td>", "1"},
      {"<td>12</td>", ""},  // 11 characters: not a statistics line
      {"xy<td>7</t", "7"},
      {"abcdefghij", "d"},
  };
  for (const auto& c : cases) {
    rt::Grid g(zjsh::dw_zjsh().columns);
    zjsh::parsePage(QStringList({"<td id=q>26121801</td>", c.line}).join("\n"), 1, &g);
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.text(1, "a13"), QString::fromUtf8(c.a13)) << c.line;
  }
}

TEST(ZjshParse, PositionOutsideOneToFiveWritesNoGrid) {
  rt::Grid g(zjsh::dw_zjsh().columns);
  const zjsh::ParseResult r = zjsh::parsePage(zjsh::cutPage(fixturePage()), 0, &g);
  EXPECT_EQ(g.rowCount(), 0);
  // The kill text does not depend on the position, so it is complete even when no row is written.
  EXPECT_EQ(r.killText, "0307");
}

// ---- reduction --------------------------------------------------------------

TEST(ZjshReduce, HitsAndTolerance) {
  EXPECT_EQ(zjsh::hitCount("03", "0307"), 1);
  // Each naming counts, so a number named twice gives two hits. With tolerance "01" such an item
  // is dropped.
  EXPECT_EQ(zjsh::hitCount("03", "0303"), 2);
  EXPECT_EQ(zjsh::hitCount("03", " 0307 "), 1);
  // Blanks and commas between the numbers are not part of them.
  EXPECT_EQ(zjsh::hitCount("02", "01 02"), 1);
  EXPECT_EQ(zjsh::hitCount("02", "01,02, 03"), 1);
  // The full-width comma, the ideographic space and the tab are skipped like their plain forms.
  EXPECT_EQ(zjsh::hitCount("03", "01，02　03\t04"), 1);
  // Ten times 01 fills the 20 characters that are read, so the 03 after them is not seen.
  EXPECT_EQ(zjsh::hitCount("03", "0101010101010101010103"), 0);  // past the 20th character
  EXPECT_EQ(zjsh::hitCount("03", "3"), 0);
  EXPECT_EQ(zjsh::hitCount("03", "   "), 0);
  // The hit count, written as a number, must occur in the tolerance text: 2 occurs in "012" but
  // not in "01", and 10 occurs in "10". An empty text acts as "0", while one of blanks allows
  // nothing.
  const struct {
    const char* tol;
    int hits;
    bool allowed;
  } cases[] = {{"01", 0, true}, {"01", 1, true},  {"01", 2, false}, {"0", 1, false},
               {"1", 0, false}, {"012", 2, true}, {"10", 10, true}, {"", 0, true},
               {"", 1, false},  {"  ", 0, false}, {" 1 ", 1, true}};
  for (const auto& c : cases)
    EXPECT_EQ(zjsh::toleranceAllows(c.tol, c.hits), c.allowed) << c.tol << " " << c.hits;
}

TEST(ZjshReduce, NumberOfAnItemAtAPosition) {
  using P = zjsh::PlayType;
  // Back plays count from the end of the draw: under Back3 positions 3, 4 and 5 read the first,
  // second and third number, under Back2 positions 4 and 5 read the two. A position the play does
  // not cover gives no number.
  const struct {
    const char* item;
    int position;
    P play;
    const char* number;  // nullptr = none
  } cases[] = {
      {"01,02", 1, P::Front2, "01"},       {"01,02", 2, P::Front2, "02"},
      {"01,02,03", 3, P::Front3, "03"},    {"01,02,03", 3, P::Back3, "01"},
      {"01,02,03", 4, P::Back3, "02"},     {"01,02,03", 5, P::Back3, "03"},
      {"01,02", 4, P::Back2, "01"},        {"01,02", 5, P::Back2, "02"},
      {"01,02", 3, P::Front2, nullptr},    {"01,02", 5, P::None, nullptr},
      {"01,02,03", 4, P::Front3, nullptr}, {" 04,05 ", 1, P::None, "04"},
  };
  for (const auto& c : cases) {
    const auto n = zjsh::numberAt(c.item, c.position, c.play);
    EXPECT_EQ(n.has_value(), c.number != nullptr) << c.item << " " << c.position;
    // Both sides are tested again because EXPECT goes on after a mismatch, and reading an empty
    // optional or a null text would be undefined.
    if (n && c.number) {
      EXPECT_EQ(*n, c.number) << c.item << " " << c.position;
    }
  }
}

namespace {

// The window's lists as the reduce buttons leave them.
struct Chain {
  QStringList full, working;
  QString text;
  zjsh::PlayType play = zjsh::PlayType::None;

  zjsh::Reduction::Outcome press(int position, const QString& kill, const QString& tolerance) {
    // An empty list text marks a first pass, which starts from the full list. Otherwise the
    // working list is narrowed further.
    const zjsh::Reduction r =
        zjsh::reduce(text.isEmpty(), full, working, kill, tolerance,
                     [&](const QString& item) { return zjsh::numberAt(item, position, play); });
    // The text is rebuilt from the working list, so when nothing is kept it becomes empty and the
    // next press starts from the full list again.
    if (r.changed) {
      working = r.working;
      text = zjsh::listText(working);
    }
    return r.outcome;
  }
};

}  // namespace

TEST(ZjshReduce, ChainsByPosition) {
  using P = zjsh::PlayType;
  struct Press {
    int position;
    const char* kill;
    const char* tolerance;
    // Number of items still in the working list after this press.
    int left;
  };
  struct Case {
    const char* name;
    P play;
    QList<Press> presses;
  };
  // Worked example: 0307 at position 1 drops 20 of 110 pairs and leaves 90. Then 05 at position 2
  // drops the 8 pairs whose first number is not 03, 05 or 07, leaving 82. For triples, 01 drops 90
  // of 990, 02 drops 81 more and 03 another 73, so 746 stay whatever the order. An item without a
  // number at the position has no hits: tolerance 0 keeps it and tolerance 1 drops it.
  const Case cases[] = {
      {"pos 2, kill 03, tolerance 0", P::Front2, {{2, "03", "0", 100}}},
      {"pos 2, tolerance 1 keeps the hits", P::Front2, {{2, "03", "1", 10}}},
      {"pos 2, default 01 keeps all", P::Front2, {{2, "0307", "01", 110}}},
      {"pos 2, empty tolerance = 0, also again",
       P::Front2,
       {{2, "03", "", 100}, {2, "03", "", 100}}},
      {"pos 2, twice named number", P::Front2, {{2, "0303", "01", 100}}},
      {"pos 2, twice named, 012", P::Front2, {{2, "0303", "012", 110}}},
      {"pos 1 then pos 2", P::Front2, {{1, "0307", "0", 90}, {2, "05", "0", 82}}},
      {"pos 2 then pos 1, same result", P::Front2, {{2, "05", "0", 100}, {1, "0307", "0", 82}}},
      {"blank tolerance keeps none, next starts over",
       P::Front2,
       {{1, "03", "  ", 0}, {1, "03", "0", 100}}},
      {"nothing kept starts the chain again",
       P::Front2,
       {{2, "03", "1", 10}, {1, "03", "1", 0}, {1, "03", "1", 10}}},
      {"pos 3 under 前三 reads the third", P::Front3, {{3, "01", "0", 900}, {3, "01", "0", 900}}},
      {"pos 3 under 后三 reads the first", P::Back3, {{3, "0102", "1", 180}}},
      {"后三 by 3, 4 and 5",
       P::Back3,
       {{3, "01", "0", 900}, {4, "02", "0", 819}, {5, "03", "0", 746}}},
      {"后三 by 5, 4 and 3",
       P::Back3,
       {{5, "03", "0", 900}, {4, "02", "0", 819}, {3, "01", "0", 746}}},
      {"后二 by 4 then 5", P::Back2, {{4, "0102", "0", 90}, {5, "03", "1", 8}}},
      {"pos 3 under 前二: no hits", P::Front2, {{3, "0102", "0", 110}, {3, "0102", "1", 0}}},
      {"blank kill text: no hits, tolerance decides",
       P::Front2,
       {{1, "   ", "0", 110}, {2, "  ", "1", 0}}},
  };
  for (const Case& c : cases) {
    Chain ch;
    ch.play = c.play;
    ch.full =
        c.play == P::Front2 || c.play == P::Back2 ? zjsh::orderedPairs() : zjsh::orderedTriples();
    // A copy to compare with at the end, since presses must leave the full list as it was.
    const QStringList full = ch.full;
    int step = 0;
    for (const Press& p : c.presses) {
      ++step;
      EXPECT_EQ(ch.press(p.position, p.kill, p.tolerance), zjsh::Reduction::Reduced) << c.name;
      EXPECT_EQ(ch.working.size(), p.left) << c.name << " press " << step;
      // Each item in the text ends with CR LF, the last one too, so the line ends count the items.
      EXPECT_EQ(ch.text.count("\r\n"), p.left) << c.name << " press " << step;
    }
    EXPECT_EQ(ch.full, full) << c.name;
  }
}

TEST(ZjshReduce, KeptItemsKeepOrderAndListText) {
  Chain ch;
  ch.play = zjsh::PlayType::Front2;
  ch.full = zjsh::orderedPairs();
  // Tolerance "1" without a 0 turns the choice round: pairs with 03 in second place stay and the
  // others go. There are ten, since no pair repeats a number.
  ch.press(2, "03", "1");
  EXPECT_EQ(ch.working, QStringList({"01,03", "02,03", "04,03", "05,03", "06,03", "07,03", "08,03",
                                     "09,03", "10,03", "11,03"}));
  EXPECT_TRUE(ch.text.startsWith("01,03\r\n02,03\r\n"));
  EXPECT_TRUE(ch.text.endsWith("11,03\r\n"));
}

TEST(ZjshReduce, MessagesAndWhatTheyLeave) {
  // No full list and no list text.
  Chain none;
  EXPECT_EQ(none.press(1, "03", "0"), zjsh::Reduction::NoFullList);
  EXPECT_TRUE(none.working.isEmpty());

  // First pass without kill numbers: the earlier result is gone.
  Chain first;
  first.full = zjsh::orderedPairs();
  // A leftover from before. With the text empty this is a first pass, so it must be cleared even
  // though the press ends in a message.
  first.working = {"01,02"};
  EXPECT_EQ(first.press(1, "", "0"), zjsh::Reduction::NoKillNumbers);
  EXPECT_TRUE(first.working.isEmpty());
  EXPECT_TRUE(first.text.isEmpty());

  // Further pass without kill numbers: nothing changes.
  Chain further;
  further.full = zjsh::orderedPairs();
  further.working = {"01,02", "03,04"};
  // Text that is not empty makes this a further pass, whatever it says. The items come from the
  // working list and are not read back from the text.
  further.text = "typed";
  EXPECT_EQ(further.press(2, "", "0"), zjsh::Reduction::NoKillNumbers);
  EXPECT_EQ(further.working.size(), 2);
  EXPECT_EQ(further.text, "typed");

  // Typed text over an empty working list: nothing to reduce, text emptied.
  Chain typed;
  typed.full = zjsh::orderedPairs();
  // Blanks are enough to make the text count as not empty, so the empty working list is reduced
  // and not the 110 pairs.
  typed.text = "  \n";
  EXPECT_EQ(typed.press(1, "03", "0"), zjsh::Reduction::Reduced);
  EXPECT_TRUE(typed.working.isEmpty());
  EXPECT_TRUE(typed.text.isEmpty());
}
