/*
 * The direct-two window is taken from opening, through the choice of data mode and front or back
 * pair, to the pattern tables, their merge and the hand-over of items from elsewhere. A data mode
 * reads draws into dw_1 and arranges the newest of them in dw_2; the pair choice turns dw_2 into
 * five pattern tables, and cb_3 sums the ticked ones into dw_8. That order matters, because each
 * stage works on the rows the one before it left. Expected values are recomputed from the stored
 * draws or from dw_2 and compared with the grids.
 */
#include <QSignalSpy>

#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/handover.h"
#include "runtime/ini.h"
#include "zx_fixture.h"

namespace {

// Notices are compared as title and text joined by a bar, the form boxTexts gives.
const QString kTooFew = "提示！|数据小于要选定的期数，请保证有2万期数据以上在操作。";
const QString kNoMode = "提示！|请您选择好数据模式后在进行此项操作！";

QStringList issues(const rt::Grid& g) { return g.column("ls_issue"); }

// Joins the category cells of row r into one string, so a whole row can be compared with the
// string gf_rq1 returns for a pair.
QString flags(const rt::Grid& t, int r) {
  QString s;
  for (const char* c : filter::kCategoryColumns) s += t.text(r, c);
  return s;
}

// The opening list shows at most the ten newest draws, and st_3 names the issue after the last
// one. An empty database gives an empty list and an empty issue without a notice.
TEST_F(ZxTest, OpensWithTheNewestDrawsAndTheNextIssue) {
  // At 78 draws a day, 200 draws fill two days (156) and leave 44 for the third, so the next issue
  // is draw 045 of 3 January.
  struct Case {
    int draws;
    int rows;
    const char* next;
  };
  // 5 draws end at 005; 200 draws end at day 3, draw 044.
  const Case cases[] = {{0, 0, ""}, {5, 5, "20140101006"}, {200, 10, "20140103045"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws);
    // The rows of the previous case must be gone and committed before the next set is stored, or
    // the row counts would mix.
    ASSERT_NE(sqlca.execute("DELETE FROM ls_datasj"), -1);
    ASSERT_EQ(sqlca.commit(), 0);
    const auto draws = store(c.draws);
    ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "je", "18"), 1);
    w_zx* w = openZx();
    EXPECT_EQ(w->windowTitle(),
              "旗鱼11选5- 此软件非计划类型软件   正确使用该软件会让你把买彩变成稳赢投资");
    ASSERT_EQ(w->dw_1->rowCount(), c.rows);
    if (c.rows) {
      EXPECT_EQ(w->dw_1->text(c.rows, "ls_issue"), draws.back().issue);
      // The draws are kept oldest first: with 200 draws and 10 rows, row 1 is index 190.
      EXPECT_EQ(w->dw_1->text(1, "ls_issue"), draws[c.draws - c.rows].issue);
    }
    EXPECT_EQ(w->st_3->text(), c.next);
    EXPECT_EQ(w->em_1->text(), "18");
    EXPECT_EQ(w->ls_oldsql, filter::drawSelect());
    // Nothing chosen yet.
    EXPECT_EQ(w->ddlb_1->text(), "");
    EXPECT_FALSE(w->tab_1->isEnabled());
    EXPECT_FALSE(w->cb_4->isEnabled());
    EXPECT_FALSE(w->cbx_1->checked() || w->cbx_2->checked());
    EXPECT_EQ(w->dw_2->rowCount(), 0);
    EXPECT_EQ(w->dw_10->rowCount(), 0);
    EXPECT_TRUE(dialogs->boxes.isEmpty());
    delete w;
  }
}

// Draw 078 closes a day, so the next issue needs a new date as well as number 001; here the step
// also crosses a month end.
TEST_F(ZxTest, NewestDrawOfTheDayGivesTheNextDay) {
  store(78, "20140531001");  // ends with draw 078 of 31 May
  w_zx* w = openZx();
  EXPECT_EQ(w->st_3->text(), "20140601001");
}

// The amount is stored as raw text when the edit loses focus. A comma and a unit would not survive
// a conversion to a number, so this input shows that none takes place.
TEST_F(ZxTest, PrizeAmountIsSavedAsTyped) {
  w_zx* w = openZx();
  EXPECT_EQ(w->em_1->text(), "");
  w->em_1->setText("2,5 元");
  w->em_1_losefocus();
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "je", "?"), "2,5 元");
  // A second window has to read the amount back from the ini file, not from the first window's
  // edit.
  delete w;
  EXPECT_EQ(openZx()->em_1->text(), "2,5 元");
}

// cb_17 steps forward and cb_20 back. Past 078 comes 001 of the following day, and before 001
// comes 078 of the day before, with month and year ends worked out from the calendar.
TEST_F(ZxTest, IssueSteppingAcrossDayEnds) {
  store(3);
  w_zx* w = openZx();
  w->st_3->setText("20140131077");
  w->cb_17->click();
  EXPECT_EQ(w->st_3->text(), "20140131078");
  w->cb_17->click();
  EXPECT_EQ(w->st_3->text(), "20140201001");
  w->cb_20->click();
  EXPECT_EQ(w->st_3->text(), "20140131078");
  w->st_3->setText("20150101001");
  w->cb_20->click();
  EXPECT_EQ(w->st_3->text(), "20141231078");
  w->cb_17->click();
  EXPECT_EQ(w->st_3->text(), "20150101001");
  // Stepping changes nothing but the issue.
  EXPECT_EQ(w->dw_1->rowCount(), 3);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

// 2500 draws from 1 January 2014: every day of January and 1 February full
// (78 draws), 2 February draws 001 to 004.
class ZxHistoryTest : public ZxTest {
 protected:
  // The base set-up runs first because storing draws needs the database it prepares. 32 full days
  // give 32 x 78 = 2496 draws, and the last four fall on 2 February.
  void SetUp() override {
    ZxTest::SetUp();
    draws = store(2500);
  }
  // Oldest first, as stored; the tests derive their expected issues from this list.
  QList<testenv::Draw> draws;
};

// Each mode picks the draws whose issue ends like the one in st_3, over a tail whose length
// depends on the mode. dw_1 receives every match, dw_2 only the newest ones up to the mode's
// limit. Modes C, D and E refuse with a notice when the matches fall short of that limit, and dw_2
// is then left empty.
TEST_F(ZxHistoryTest, EachDataModeArrangesItsDraws) {
  struct Case {
    const char* mode;
    const char* issue;
    int tail;     // characters of the issue the draws share (0: none)
    int keep;     // newest draws kept (0: all)
    int matches;  // draws the mode reads
    bool tooFew;
    const char* status;
  };
  // For issue 20140201023, a tail of 3 fits eight draws a day (003 to 073), so 32 x 8 plus draw
  // 003 of 2 February is 257. Tail 23 fits one draw on each of the 32 full days. Tail 1023 needs a
  // day ending in 1: 1, 11, 21 and 31 January and 1 February, so 5. Tail 01023 leaves the two
  // firsts of the month, and one digit more leaves only February.
  const Case cases[] = {
      {"数据A", "20140202005", 0, 101, 2500, false, "正常历史开奖循序排列...."},
      {"数据B", "20140201023", 1, 101, 257, false, "历史开奖期号同一位排列...."},
      {"数据C", "20140201023", 2, 101, 32, true, "历史开奖期号同二位排列...."},
      {"数据D", "20140201023", 3, 101, 32, true, "历史开奖期号同三位排列...."},
      {"数据E", "20140201023", 4, 46, 5, true, "历史开奖期号同四位排列...."},
      {"数据F", "20140201023", 5, 0, 2, false, "历史开奖期号同五位排列...."},
      {"数据G", "20140201023", 6, 0, 1, false, "历史开奖期号同六位排列...."},
      {"数据H", "20140201023", 7, 0, 1, false, "历史开奖期号同七位排列...."},
      {"数据F", "20140309099", 5, 0, 0, false, "历史开奖期号同五位排列...."},
  };
  w_zx* w = openZx();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.issue);
    dialogs->boxes.clear();
    w->st_3->setText(QString(" ") + c.issue + " ");  // blanks do not enter the tail
    chooseMode(w, c.mode);
    // Matches are found again from the stored draws. A tail of 0 yields an empty ending, which
    // fits every issue, so mode A takes all 2500.
    QStringList matching;
    for (const auto& d : draws)
      if (d.issue.endsWith(QString(c.issue).right(c.tail))) matching << d.issue;
    EXPECT_EQ(w->dw_1->rowCount(), std::min(c.matches, 15000));
    ASSERT_EQ(matching.size(), c.matches);
    EXPECT_EQ(issues(w->dw_1->grid()), matching);  // oldest first
    // Mode B has 257 matches and keeps 101, so the expected list starts at index 156.
    const QStringList kept =
        c.tooFew ? QStringList() : (c.keep ? matching.mid(matching.size() - c.keep) : matching);
    EXPECT_EQ(issues(w->dw_2->grid()), kept);
    EXPECT_EQ(boxTexts(), c.tooFew ? QStringList{kTooFew} : QStringList{});
    EXPECT_EQ(w->st_12->text(), c.status);
    EXPECT_TRUE(w->tab_1->isEnabled());
    EXPECT_TRUE(w->cb_23->isVisibleTo(w->tabpage_7));
    EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
  }
  // The numbers come along with their issue.
  chooseMode(w, "数据A");
  // Rows run oldest first, so the newest draw stands in row 101, the last one.
  const auto& newest = draws.back();
  EXPECT_EQ(w->dw_2->text(101, "ls_issue"), newest.issue);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(w->dw_2->text(101, QStringLiteral("ls_a%1").arg(k + 1)), newest.numbers[k]);
}

// A blank issue has no tail to match. Choosing mode B then leaves both the history and the status
// line of mode A as they were.
TEST_F(ZxHistoryTest, NoModeOrNoIssueLoadsNothing) {
  w_zx* w = openZx();
  chooseMode(w, "数据A");
  const QStringList before = issues(w->dw_2->grid());
  w->st_3->setText("  ");
  chooseMode(w, "数据B");
  EXPECT_EQ(issues(w->dw_2->grid()), before);
  EXPECT_EQ(w->st_12->text(), "正常历史开奖循序排列....");
}

// Mode A has no minimum: 40 draws are fewer than the 101 it would keep, yet it loads them without
// a notice, where mode C refuses its 32.
TEST_F(ZxTest, ModeAWithFewDrawsTakesThemAll) {
  const auto draws = store(40);
  w_zx* w = openZx();
  chooseMode(w, "数据A");
  EXPECT_EQ(w->dw_2->rowCount(), 40);
  EXPECT_EQ(w->dw_2->text(1, "ls_issue"), draws.front().issue);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

// Ticking front or back needs a data mode first. The two boxes exclude each other, and each tick
// rebuilds the five tables from dw_2 for the chosen pair.
TEST_F(ZxHistoryTest, FrontBackChoiceBuildsThePatternTables) {
  w_zx* w = openZx();
  // Before a data mode: refused, nothing built.
  w->cbx_1->click();
  // The refused click also takes its tick back, so the box does not claim a choice that was not
  // made.
  EXPECT_EQ(boxTexts(), QStringList{kNoMode});
  EXPECT_FALSE(w->cbx_1->checked());
  EXPECT_FALSE(w->cb_4->isEnabled());
  EXPECT_EQ(w->dw_3->rowCount(), 0);
  dialogs->boxes.clear();

  chooseMode(w, "数据A");
  EXPECT_EQ(w->dw_3->rowCount(), 0);  // no position ticked yet
  const char* letters[5] = {"A", "B", "C", "D", "E"};
  // Table p must hold, for each sampled row of dw_2, the flags gf_rq1 gives for that draw's pair
  // and letter p. The front pair is ls_a1 and ls_a2, the back pair ls_a4 and ls_a5. First, middle
  // and last rows are sampled, which would expose a shift between the tables and the history.
  auto expectTables = [&](bool front) {
    const auto tables = w->patternTables();
    for (int p = 0; p < 5; ++p) {
      ASSERT_EQ(tables[p]->rowCount(), 101);
      for (int r : {1, 50, 101}) {
        const rt::Grid& h = w->dw_2->grid();
        const QString item = front ? h.text(r, "ls_a1") + "," + h.text(r, "ls_a2")
                                   : h.text(r, "ls_a4") + "," + h.text(r, "ls_a5");
        EXPECT_EQ(tables[p]->text(r, "ls_issue"), h.text(r, "ls_issue"));
        EXPECT_EQ(flags(tables[p]->grid(), r), gf_rq1(item, letters[p])) << p << " row " << r;
      }
    }
  };
  w->cbx_1->click();
  EXPECT_TRUE(w->cbx_1->checked());
  EXPECT_TRUE(w->cb_4->isEnabled());
  expectTables(true);
  EXPECT_EQ(w->dw_3->currentRow(), 101);  // page 1 shows its last row

  w->cbx_2->click();
  EXPECT_FALSE(w->cbx_1->checked());
  EXPECT_TRUE(w->cbx_2->checked());
  EXPECT_TRUE(w->cb_4->isEnabled());
  expectTables(false);

  // Unticking keeps the tables and locks the condition button.
  w->cbx_2->click();
  EXPECT_FALSE(w->cbx_1->checked() || w->cbx_2->checked());
  EXPECT_FALSE(w->cb_4->isEnabled());
  expectTables(false);

  // A new mode with a box ticked rebuilds; a mode that finds too few empties.
  w->cbx_1->click();
  w->st_3->setText("20140201023");
  chooseMode(w, "数据C");
  EXPECT_EQ(boxTexts(), QStringList{kTooFew});
  for (auto* t : w->patternTables()) EXPECT_EQ(t->rowCount(), 0);
  // One box only: the rebuild over the emptied history adds no notice of its own.
  EXPECT_TRUE(dialogs->boxes.size() == 1);
}

// Each dw_8 cell is the sum of the same cell in the ticked tables. With no table ticked the rows
// still appear, filled with zeros.
TEST_F(ZxHistoryTest, MergeSumsTheTickedTables) {
  w_zx* w = openZx();
  chooseMode(w, "数据A");
  w->cbx_1->click();
  const auto tables = w->patternTables();
  const auto boxes = w->mergeBoxes();
  const auto editor = w->patternBoxes();
  const std::array<bool, 5> combos[] = {{false, false, false, false, false},
                                        {false, false, true, false, false},
                                        {true, false, true, true, false},
                                        {true, true, true, true, true}};
  for (const auto& ticked : combos) {
    // Ticks carry over from one combination to the next, so only boxes that differ are clicked;
    // clicking them all would flip the ones already right.
    for (int p = 0; p < 5; ++p)
      if (boxes[p]->checked() != ticked[p]) boxes[p]->click();
    // Ticking a merge box sets the matching box of the condition editor as well.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(editor[p]->checked(), ticked[p]);
    w->cb_3->click();
    ASSERT_EQ(w->dw_8->rowCount(), 101);
    int highest = 0;
    for (int r = 1; r <= 101; ++r) {
      EXPECT_EQ(w->dw_8->text(r, "ls_issue"), w->dw_3->text(r, "ls_issue"));
      for (const char* c : filter::kCategoryColumns) {
        int want = 0;
        for (int p = 0; p < 5; ++p)
          if (ticked[p]) want += tables[p]->text(r, c).toInt();
        EXPECT_EQ(w->dw_8->text(r, c), QString::number(want)) << "row " << r << " " << c;
        highest = std::max(highest, want);
      }
      // ls_c4 is not a category column and stays null instead of zero.
      EXPECT_FALSE(w->dw_8->item(r, "ls_c4").has_value());
    }
    // A pattern cell adds at most 1, so with three tables ticked no sum may exceed 3.
    EXPECT_LE(highest, int(std::count(ticked.begin(), ticked.end(), true)));
    EXPECT_EQ(w->dw_8->currentRow(), 101);
  }
  // A tick alone does not touch the merge table.
  const QString before = w->dw_8->text(1, "ls_a1");
  boxes[0]->click();
  EXPECT_EQ(w->dw_8->text(1, "ls_a1"), before);
  // The copy runs one way, and a merge box overwrites a tick set by hand.
  boxes[1]->click();
  // Merge box 1 was ticked by the last combination, so this click unticks it and its editor box.
  // The editor box is then ticked by hand, and the merge box stays off.
  EXPECT_FALSE(editor[1]->checked());
  editor[1]->click();
  EXPECT_TRUE(editor[1]->checked());
  EXPECT_FALSE(boxes[1]->checked());
  // The first click turns the merge box on over an editor box that is already on; the second turns
  // both off and so wipes the tick set by hand.
  boxes[1]->click();
  boxes[1]->click();
  EXPECT_FALSE(editor[1]->checked());
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

// A page change moves the current row of all five tables, not only that of the page shown. The
// rows are set to 1 beforehand so that the move can be seen.
TEST_F(ZxHistoryTest, PageChangeScrollsEveryTableToTheHistoryRowCount) {
  w_zx* w = openZx();
  w->st_3->setText("20140201023");
  chooseMode(w, "数据F");  // dw_1 and dw_2 hold the same two draws
  w->cbx_1->click();
  for (auto* t : w->patternTables()) t->grid().setCurrentRow(1);
  w->tab_1->setCurrentIndex(2);
  // The tab index counts from 0 and the handler's pages from 1, so index 2 is page 3.
  w->tab_1_selectionchanged(1, 3);
  for (auto* t : w->patternTables()) EXPECT_EQ(t->currentRow(), 2);
  // With the history longer than the tables, each shows its last row.
  chooseMode(w, "数据A");
  for (auto* t : w->patternTables()) t->grid().setCurrentRow(1);
  w->tab_1_selectionchanged(3, 1);
  // Mode A reads 2500 draws into dw_1 while the tables hold 101 rows, so the scroll ends at their
  // last row.
  for (auto* t : w->patternTables()) EXPECT_EQ(t->currentRow(), 101);
}

// No data mode is chosen, so the pattern tables have no rows to merge.
TEST_F(ZxTest, MergeWithoutPatternRowsLeavesTheTableEmpty) {
  store(20);
  w_zx* w = openZx();
  w->cbx_4->click();
  w->cb_3->click();
  EXPECT_EQ(w->dw_8->rowCount(), 0);
}

// With no window open, the hand-over opens one and performs the steps a user would: mode A, the
// pair box, then the editor ticks and the item list. Positions count from 1, so {1, 3} ticks
// editor boxes 0 and 2.
TEST_F(ZxHistoryTest, HandOverIntoAFreshWindow) {
  const QStringList items = {"01,02", "03,05", "10,11"};
  w_zx* w = filter::handOver<w_zx>(items, filter::PlayPosition::Back, {1, 3});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(w->ddlb_1->text(), "数据A");
  EXPECT_EQ(w->dw_2->rowCount(), 101);
  EXPECT_TRUE(w->cbx_2->checked());
  EXPECT_FALSE(w->cbx_1->checked());
  EXPECT_TRUE(w->cb_4->isEnabled());
  EXPECT_EQ(w->dw_3->rowCount(), 101);
  const rt::Grid& h = w->dw_2->grid();
  // dw_7 is the fifth table, so its flags belong to letter E and, for the back pair, to ls_a4 and
  // ls_a5.
  EXPECT_EQ(flags(w->dw_7->grid(), 7), gf_rq1(h.text(7, "ls_a4") + "," + h.text(7, "ls_a5"), "E"));
  const auto editor = w->patternBoxes();
  EXPECT_EQ(QList<bool>({editor[0]->checked(), editor[1]->checked(), editor[2]->checked(),
                         editor[3]->checked(), editor[4]->checked()}),
            QList<bool>({true, false, true, false, false}));
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), items);
  EXPECT_EQ(w->st_3->text(), "20140202005");
}

// An open window is reused and returned. Mode, pair and item list are replaced, the latter from
// five entries to two, while editor ticks are only added and the issue stays.
TEST_F(ZxHistoryTest, HandOverIntoAnOpenWindowReplacesTheList) {
  w_zx* w = openZx();
  w->st_3->setText("20140201023");
  chooseMode(w, "数据B");
  w->cbx_2->click();
  w->cbx_12->click();
  w->dw_10->grid().setColumn("ls_issue", {"a", "b", "c", "d", "e"});
  EXPECT_EQ(filter::handOver<w_zx>({"04,06", "07,08"}, filter::PlayPosition::Front, {2}), w);
  EXPECT_EQ(w->ddlb_1->text(), "数据A");
  EXPECT_EQ(w->st_12->text(), "正常历史开奖循序排列....");
  EXPECT_TRUE(w->cbx_1->checked());
  EXPECT_FALSE(w->cbx_2->checked());
  EXPECT_TRUE(w->cbx_12->checked());  // kept
  // Position 2 of the hand-over.
  EXPECT_TRUE(w->cbx_10->checked());
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), QStringList({"04,06", "07,08"}));
  EXPECT_EQ(w->st_3->text(), "20140201023");  // the hand-over leaves the issue
  const rt::Grid& h = w->dw_2->grid();
  EXPECT_EQ(flags(w->dw_3->grid(), 101),
            gf_rq1(h.text(101, "ls_a1") + "," + h.text(101, "ls_a2"), "A"));
  EXPECT_TRUE(dialogs->boxes.isEmpty());

  // Closing first lands in a fresh window.
  w_zx* fresh = filter::handOver<w_zx>({"09,10"}, filter::PlayPosition::Front, {}, true);
  // The last argument closes the open window first. The earlier one had cbx_12 ticked, so an
  // unticked box shows that nothing was carried over.
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->cbx_12->checked());
  EXPECT_EQ(fresh->dw_10->grid().column("ls_issue"), QStringList({"09,10"}));
  // Without items nothing opens.
  fresh->close();
  EXPECT_EQ(filter::handOver<w_zx>({}, filter::PlayPosition::Front), nullptr);
  // An empty list returns null and leaves the window variable null as well, so nothing was opened
  // on the way.
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
}

// The fifth argument lifts the refusal of an empty list: the mode and pair are still set up and
// the tables built, with dw_10 left empty.
TEST_F(ZxHistoryTest, HandOverOfNoItemsCanOpenTheReceiverAnyway) {
  w_zx* w = filter::handOver<w_zx>({}, filter::PlayPosition::Back, {}, false, true);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ddlb_1->text(), "数据A");
  EXPECT_TRUE(w->cbx_2->checked());
  EXPECT_EQ(w->dw_3->rowCount(), 101);
  EXPECT_EQ(w->dw_10->rowCount(), 0);
  // An open receiver loses its earlier list too.
  w->dw_10->grid().setColumn("ls_issue", {"a", "b"});
  // The same call on an open window must clear dw_10; keeping the old entries would pass them off
  // as the result just handed over.
  EXPECT_EQ(filter::handOver<w_zx>({}, filter::PlayPosition::Front, {}, false, true), w);
  EXPECT_TRUE(w->cbx_1->checked());
  EXPECT_EQ(w->dw_10->rowCount(), 0);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(ZxTest, DataModesLeaveNoTransactionOpen) { expectDataModesLeaveTheDatabaseWritable(); }

}  // namespace
