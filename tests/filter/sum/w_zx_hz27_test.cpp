// The sum window through its controls, on a real database.
#include <QFile>
#include <QTest>

#include "support/test_env.h"
#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/issue.h"
#include "filter/sum/sum_text.h"
#include "hz_fixture.h"
#include "runtime/grid_model.h"
#include "runtime/ini.h"

namespace {

// Expected boxes are written as title, bar, text, the form boxTexts() returns, so one comparison
// covers both parts.
const QString kHint = "提示！|";
const QString kTooFew = "提示！|数据小于要选定的期数，请保证有2万期数据以上在操作。";
const QString kNoMode = "提示！|请您选择好数据模式后在进行此项操作！";
const QString kEmptyList = "提示！|没有可以导出的注数，请正确操作。";

QStringList issues(const rt::Grid& g) { return g.column("ls_issue"); }

// Joins the category cells of row r, counted from 1, in the order of kCategoryColumns, so that a
// whole row compares as one string such as "00000000100010".
QString flags(const rt::Grid& t, int r) {
  QString s;
  for (const char* c : filter::kCategoryColumns) s += t.text(r, c);
  return s;
}

testenv::Draw draw(const QString& issue,
                   const QStringList& numbers = {"01", "02", "03", "04", "05"}) {
  return {issue, numbers};
}

// The user clicks (twice: double-clicks) a cell of grid column `column` in
// the first row of a pattern table on the page shown.
void clickColumn(rt::DataWindow* dw, int column, bool twice = false) {
  // The model counts rows and sections from 0, and its sections need not match the grid's column
  // numbers, so the section is looked up through gridColumn().
  rt::GridModel* m = dw->gridModel();
  int section = -1;
  for (int s = 0; s < m->columnCount(); ++s)
    if (m->gridColumn(s) == column) section = s;
  ASSERT_GE(section, 0) << "column " << column << " is not shown";
  // The cell has to be scrolled into view first: visualRect() gives viewport coordinates, and a
  // click outside the viewport would miss the cell.
  dw->scrollTo(m->index(0, section));
  const QPoint p = dw->visualRect(m->index(0, section)).center();
  if (twice)
    QTest::mouseDClick(dw->viewport(), Qt::LeftButton, {}, p);
  else
    QTest::mouseClick(dw->viewport(), Qt::LeftButton, {}, p);
}

TEST_F(HzTest, OpensOnTheNextIssueWithoutPrize) {
  struct Case {
    int draws;
    const char* newest;  // issue of the newest stored draw
    const char* next;
  };
  // Ten draws from 20140822069 end at 20140822078, after which the next day begins, so the
  // expected issue is 20140823001. The 200-draw case has no literal and takes its expectation from
  // nextIssueAfter().
  const Case cases[] = {{0, "", ""}, {10, "20140822078", "20140823001"}, {200, "", ""}};
  // Marker values: setText("5") with em_1_losefocus() would overwrite them if this window stored a
  // prize, so finding 9 and 18 again shows that it did not.
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "jezx", "9"), 1);
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "je", "18"), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws);
    ASSERT_NE(sqlca.execute("DELETE FROM ls_datasj"), -1);
    ASSERT_EQ(sqlca.commit(), 0);
    QList<testenv::Draw> draws = c.draws == 10 ? store(10, "20140822069") : store(c.draws);
    if (c.draws) {
      ASSERT_TRUE(*c.newest == 0 || draws.back().issue == c.newest);
    }
    w_zx_hz27* w = openFilterWindow();
    EXPECT_EQ(w->windowTitle(),
              "旗鱼11选5 - 此软件非计划类型软件   正确使用该软件会让你把买彩变成稳赢投资");
    // Opening loads ten draws at most, with the newest in the last row: 200 stored draws give ten
    // rows, and row 10 is the newest.
    EXPECT_EQ(w->dw_1->rowCount(), std::min(c.draws, 10));
    if (c.draws) {
      EXPECT_EQ(w->dw_1->text(w->dw_1->rowCount(), "ls_issue"), draws.back().issue);
      if (*c.next)
        EXPECT_EQ(w->st_3->text(), c.next);
      else
        EXPECT_EQ(w->st_3->text(), filter::nextIssueAfter(draws.back().issue));
    } else {
      EXPECT_EQ(w->st_3->text(), "");
    }
    EXPECT_EQ(w->ls_oldsql, filter::drawSelect());
    // No prize: em_1 stays empty and hidden, and leaving it stores nothing.
    EXPECT_EQ(w->em_1->text(), "");
    w->em_1->setText("5");
    w->em_1_losefocus();
    EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx", "?"), "9");
    EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "je", "?"), "18");
    // The start state.
    EXPECT_EQ(w->cbx_1, nullptr);
    EXPECT_EQ(w->sle_1, nullptr);
    EXPECT_EQ(w->cb_23, w->cb_25);
    // isVisibleTo(w) asks whether a control would show if w were shown, so the check does not
    // depend on the window being on screen.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w->cbx_2, w->em_1, w->st_4, w->st_15, w->cb_2, w->cb_14,
                                         w->cb_21, w->cb_24, w->dw_1, w->dw_2})
      EXPECT_FALSE(hidden->isVisibleTo(w)) << hidden->objectName().toStdString();
    EXPECT_FALSE(w->dw_14->isVisibleTo(w->patternPages[0]));
    EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
    EXPECT_TRUE(w->cb_25->isVisibleTo(w->tabpage_7));
    EXPECT_EQ(w->cbx_2->text(), "组选后二");
    EXPECT_EQ(w->st_12->text(), "数据排列方式....");
    EXPECT_EQ(w->ddlb_7->text(), "");
    EXPECT_EQ(w->ddlb_7->totalItems(), 4);
    // Both are locked at first: a data mode unlocks tab_1, while cb_4 waits for a sum type as
    // well.
    EXPECT_FALSE(w->tab_1->isEnabled());
    EXPECT_FALSE(w->cb_4->isEnabled());
    // Usable without draws too: a mode loads nothing and opens the tables.
    chooseMode(w, "数据A");
    EXPECT_EQ(w->dw_2->rowCount(), std::min(c.draws, 101));
    EXPECT_TRUE(w->tab_1->isEnabled());
    EXPECT_TRUE(w->cb_25->isVisibleTo(w->tabpage_7));
    EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
    EXPECT_EQ(w->st_12->text(), "正常历史开奖循序排列....");
    EXPECT_TRUE(dialogs->boxes.isEmpty());
    delete w;
  }
}

// Each case starts from an empty draw table holding `matches` draws whose
// issues end with the last `tail` characters of 20140506023, and as many that
// do not.
TEST_F(HzTest, DataModesKeepTheNewestMatchesAboveTheirThresholds) {
  struct Case {
    const char* mode;
    int tail;
    int matches;
    int kept;
    bool tooFew;
    const char* status;
  };
  // The thresholds are exclusive: B needs more than 200 matches, C more than 80, D 50 and E 30, so
  // each has one case at the limit and one just above it. F, G and H show no box even for few or
  // no matches. Above its threshold B keeps 101 rows, C 80, D 50 and E 30.
  const Case cases[] = {
      {"数据B", 1, 200, 0, true, "历史开奖期号同一位排列...."},
      {"数据B", 1, 201, 101, false, "历史开奖期号同一位排列...."},
      {"数据C", 2, 80, 0, true, "历史开奖期号同二位排列...."},
      {"数据C", 2, 81, 80, false, "历史开奖期号同二位排列...."},
      {"数据D", 3, 50, 0, true, "历史开奖期号同三位排列...."},
      {"数据D", 3, 51, 50, false, "历史开奖期号同三位排列...."},
      {"数据E", 4, 30, 0, true, "历史开奖期号同四位排列...."},
      {"数据E", 4, 31, 30, false, "历史开奖期号同四位排列...."},
      {"数据F", 5, 1, 1, false, "历史开奖期号同五位排列...."},
      {"数据G", 6, 0, 0, false, "历史开奖期号同六位排列...."},
      {"数据H", 7, 3, 3, false, "历史开奖期号同七位排列...."},
  };
  const QString current = "20140506023";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.matches));
    ASSERT_NE(sqlca.execute("DELETE FROM ls_datasj"), -1);
    ASSERT_EQ(sqlca.commit(), 0);
    const QString tail = current.right(c.tail);
    // The same prefix before a tail with its last character changed: a
    // draw that shares all but the last character.
    QString other = tail;
    other.back() = QChar(u'4');
    QList<testenv::Draw> stored;
    QStringList matching;
    for (int i = 0; i < c.matches; ++i) {
      // The prefix is a 2 and the padded index, which makes an issue of 11 characters: for mode C,
      // i = 5 gives "200000005" + "23". The padding also keeps the text order equal to the order
      // of i, which `matching` relies on.
      const QString prefix =
          QStringLiteral("2") + QString::number(i).rightJustified(10 - c.tail, u'0');
      stored << draw(prefix + tail) << draw(prefix + other);
      matching << prefix + tail;
    }
    // Without this draw the G case would have an empty table. Its issue 2000506024 also gives the
    // later choice of mode F one row to find.
    if (c.matches == 0) stored << draw(QStringLiteral("2000") + other);
    ASSERT_TRUE(testenv::insertDraws(stored));
    w_zx_hz27* w = openFilterWindow();
    // The blanks must be trimmed before the ending is taken; otherwise mode B would compare with a
    // space.
    w->st_3->setText(" " + current + " ");
    dialogs->boxes.clear();
    chooseMode(w, c.mode);
    EXPECT_EQ(boxTexts(), c.tooFew ? QStringList{kTooFew} : QStringList());
    // dw_1 holds all the matches, even below the threshold; the limit and the cut to the newest
    // rows apply to dw_2 alone.
    EXPECT_EQ(w->dw_1->rowCount(), c.matches);
    EXPECT_EQ(issues(w->dw_2->grid()), matching.mid(matching.size() - c.kept));
    EXPECT_EQ(w->st_12->text(), c.status);
    EXPECT_TRUE(w->tab_1->isEnabled());
    EXPECT_TRUE(w->cb_25->isVisibleTo(w->tabpage_7));
    EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
    // A mode that found nothing leaves the next choice working.
    if (c.matches == 0) {
      w->st_3->setText(QStringLiteral("2000") + other);
      chooseMode(w, "数据F");
      EXPECT_EQ(w->dw_2->rowCount(), 1);
    }
    delete w;
  }
}

TEST_F(HzTest, ModeHMatchesMonthDayAndDrawOfAnyYear) {
  // Three draws miss the ending 0506023 in one part only: 20140606023 in the month, 20130507023 in
  // the day, 20130506024 in the draw. The year does not count, and the result comes in issue order
  // although 2013 is listed before 2012.
  ASSERT_TRUE(testenv::insertDraws({draw("20130506023"), draw("20120506023"), draw("20140606023"),
                                    draw("20130507023"), draw("20130506024"), draw("20131106023"),
                                    draw("20130106023")}));
  w_zx_hz27* w = openFilterWindow();
  w->st_3->setText("20140506023");
  chooseMode(w, "数据H");
  EXPECT_EQ(issues(w->dw_2->grid()), QStringList({"20120506023", "20130506023"}));
  // "数据G" leaves out the month's first digit: January goes with November.
  w->st_3->setText("20141106023");
  chooseMode(w, "数据H");
  EXPECT_EQ(issues(w->dw_2->grid()), QStringList{"20131106023"});
  chooseMode(w, "数据G");
  EXPECT_EQ(issues(w->dw_2->grid()), QStringList({"20130106023", "20131106023"}));
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(HzTest, ModeAKeepsTheNewest101OfAtMost15000) {
  {
    store(50);
    w_zx_hz27* w = openFilterWindow();
    chooseMode(w, "数据A");
    EXPECT_EQ(w->dw_2->rowCount(), 50);
    delete w;
  }
  ASSERT_NE(sqlca.execute("DELETE FROM ls_datasj"), -1);
  ASSERT_EQ(sqlca.commit(), 0);
  // One draw more than the 15000 that mode A loads: the oldest, draws[0], drops out and row 1
  // shows draws[1].
  const auto draws = store(15001);
  w_zx_hz27* w = openFilterWindow();
  chooseMode(w, "数据A");
  EXPECT_EQ(w->dw_1->rowCount(), 15000);
  EXPECT_EQ(w->dw_1->text(1, "ls_issue"), draws[1].issue);
  QStringList newest;
  for (int i = 15001 - 101; i < 15001; ++i) newest << draws[i].issue;
  EXPECT_EQ(issues(w->dw_2->grid()), newest);
  // The same rows again after another mode.
  chooseMode(w, "数据F");
  chooseMode(w, "数据A");
  EXPECT_EQ(issues(w->dw_2->grid()), newest);
}

TEST_F(HzTest, FailedReadReportsAndLeavesTheHistoryEmpty) {
  store(300);
  w_zx_hz27* w = openFilterWindow();
  chooseMode(w, "数据A");
  ASSERT_EQ(w->dw_2->rowCount(), 101);
  // The table is dropped only after a successful load, so the 101 rows already in dw_2 would
  // reveal a failure path that leaves old rows standing.
  ASSERT_NE(sqlca.execute("DROP TABLE ls_datasj"), -1);
  ASSERT_EQ(sqlca.commit(), 0);
  dialogs->boxes.clear();
  chooseMode(w, "数据B");
  // The order is part of the check: the read error comes first, then the failed read counts as
  // zero matches, which is below mode B's threshold.
  ASSERT_EQ(dialogs->boxes.size(), 2);
  EXPECT_EQ(dialogs->boxes[0].title, "数据库错误");
  EXPECT_EQ(boxTexts()[1], kTooFew);
  EXPECT_EQ(w->dw_1->rowCount(), 0);
  EXPECT_EQ(w->dw_2->rowCount(), 0);
  EXPECT_EQ(w->st_12->text(), "历史开奖期号同一位排列....");
}

TEST_F(HzTest, SumTypeBuildsTheTablesOnlyWithADataMode) {
  ASSERT_TRUE(testenv::insertDraws({draw("20140101001", {"03", "07", "01", "11", "05"}),
                                    draw("20140101002", {"01", "02", "03", "10", "11"})}));
  w_zx_hz27* w = openFilterWindow();
  // Without a data mode the choice is refused with a box, yet it stays in ddlb_7, while the tables
  // and cb_4 do not change.
  chooseSumType(w, "前三和值");
  EXPECT_EQ(boxTexts(), QStringList{kNoMode});
  EXPECT_EQ(w->ddlb_7->text(), "前三和值");
  EXPECT_FALSE(w->cb_4->isEnabled());
  EXPECT_EQ(w->dw_3->rowCount(), 0);
  dialogs->boxes.clear();

  // A data mode alone builds no table and leaves cb_4 disabled.
  chooseMode(w, "数据A");
  EXPECT_FALSE(w->cb_4->isEnabled());
  EXPECT_EQ(w->dw_3->rowCount(), 0);

  struct Case {
    const char* type;
    const char* sums[2];
  };
  // The draw 03 07 01 11 05 gives 3+7=10, 11+5=16, 3+7+1=11 and 1+11+5=17; the draw 01 02 03 10 11
  // gives 3, 21, 6 and 24. Sums below ten are written with two digits, as they are passed to
  // gf_k3hz().
  const Case cases[] = {{"前二和值", {"10", "03"}},
                        {"后二和值", {"16", "21"}},
                        {"前三和值", {"11", "06"}},
                        {"后三和值", {"17", "24"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chooseSumType(w, c.type);
    EXPECT_TRUE(w->cb_4->isEnabled());
    const auto tables = w->patternTables();
    for (int g = 0; g < 5; ++g) {
      const rt::Grid& t = tables[size_t(g)]->grid();
      ASSERT_EQ(issues(t), QStringList({"20140101001", "20140101002"}));
      const char* letter[] = {"A", "B", "C", "D", "E"};
      for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(flags(t, r), gf_k3hz(QString(c.sums[r - 1]), letter[g]));
        EXPECT_FALSE(t.item(r, "ls_b6").has_value());
      }
    }
  }
  // The draw 03 07 01 11 05 under "前二和值": the sum 10.
  chooseSumType(w, "前二和值");
  // The loop above compares with gf_k3hz() itself; these literals pin its result for one sum, so a
  // change inside that function is noticed too.
  EXPECT_EQ(flags(w->dw_3->grid(), 1), "00000000100010");
  EXPECT_EQ(flags(w->dw_4->grid(), 1), "10000000000000");

  // A later data mode leaves the tables until the sum type is chosen again.
  ASSERT_NE(sqlca.execute("DELETE FROM ls_datasj"), -1);
  ASSERT_EQ(sqlca.commit(), 0);
  ASSERT_TRUE(testenv::insertDraws({draw("20140102001")}));
  w->st_3->setText("20140102001");
  chooseMode(w, "数据F");
  ASSERT_EQ(w->dw_2->rowCount(), 1);
  EXPECT_EQ(w->dw_3->rowCount(), 2);
  chooseSumType(w, "后二和值");
  EXPECT_EQ(issues(w->dw_3->grid()), QStringList{"20140102001"});
  // The default numbers of draw() end in 04 and 05, hence the sum 09.
  EXPECT_EQ(flags(w->dw_3->grid(), 1), gf_k3hz(QString("09"), "A"));
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_FALSE(w->cbx_2->checked() || w->cbx_2->isVisibleTo(w));
}

TEST_F(HzTest, NumberListHoldsEverySumOfTheSumType) {
  store(30);
  w_zx_hz27* w = readyWindow("后二和值");
  w->mle_1->setText("left over");
  w->cb_4->click();  // refused (no group), and the list filled all the same
  EXPECT_EQ(boxTexts(), QStringList{kHint + "请先选择好形态后在进行此项操作！"});
  EXPECT_EQ(w->mle_1->text(), "");
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::sum::sumList("后二和值"));
  // Two different numbers from 01 to 11 total 3 to 21, which makes 19 sums.
  EXPECT_EQ(w->dw_10->rowCount(), 19);
  // Another sum type keeps the list; clearing the conditions refills it.
  chooseSumType(w, "前三和值");
  // The new type has 28 sums, 03 to 30, but this click leaves the 19 rows in place; only cb_7
  // brings the list up to date.
  w->cb_4->click();
  EXPECT_EQ(w->dw_10->rowCount(), 19);
  w->cb_7->click();
  ASSERT_EQ(w->dw_10->rowCount(), 28);
  EXPECT_EQ(w->dw_10->text(1, "ls_issue"), "03");
  EXPECT_EQ(w->dw_10->text(28, "ls_issue"), "30");
  // Conditions carry the fixed position "和值".
  dialogs->boxes.clear();
  addCondition(w, {{1, 3}, "C", "", "=", "7"});
  addCondition(w, {{5}, "", "JKL", ">=", "1"});
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  ASSERT_EQ(w->dw_9->rowCount(), 2);
  EXPECT_EQ(w->dw_9->text(1, "ls_a4"), "和值");
  EXPECT_EQ(w->dw_9->text(2, "ls_a4"), "和值");
}

TEST_F(HzTest, ExportsOfNumbersAndConditions) {
  store(30);
  w_zx_hz27* w = readyWindow("前二和值");
  // Empty lists: the notice, no dialog.
  w->cb_11->click();
  w->cb_5->click();
  EXPECT_EQ(boxTexts(), QStringList({kEmptyList, kEmptyList}));
  EXPECT_TRUE(dialogs->fileDialogs.isEmpty());
  dialogs->boxes.clear();

  // In the export, positions are packed to the left and filled with stars to five characters,
  // letters to three: {1, 3} with "C" becomes 13*** and C**.
  addCondition(w, {{1, 3}, "C", "", "=", "7"});
  addCondition(w, {{2}, "", "ABC", "<", "2"});
  addCondition(w, {{4, 5}, "N", "", "<>", "0"});
  ASSERT_EQ(w->dw_10->rowCount(), 19);
  ASSERT_TRUE(dialogs->boxes.isEmpty());

  w->st_3->setText("20140506023 ");
  dialogs->chooseFile("sums.txt");
  w->cb_11->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  EXPECT_EQ(dialogs->fileDialogs[0].title, "旗鱼时时彩");
  EXPECT_EQ(dialogs->fileDialogs[0].initialPath, "[20140506023 期], 时时彩组选后二号码");
  EXPECT_EQ(dialogs->fileDialogs[0].ext, "TXT");
  EXPECT_EQ(dialogs->fileDialogs[0].filter, "Text Files(*.txt),*.txt");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  QByteArray expected;
  // Each sum ends with CR LF, the last one included. Comparing bytes catches a changed line end or
  // encoding.
  for (const QString& s : filter::sum::sumList("前二和值")) expected += s.toUtf8() + "\r\n";
  EXPECT_EQ(testenv::readBytes("sums.txt"), expected);

  dialogs->boxes.clear();
  w->st_3->setText("");
  chooseSumType(w, "后三和值");  // the same names for every sum type
  dialogs->chooseFile("cond.txt");
  w->cb_5->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 2);
  EXPECT_EQ(dialogs->fileDialogs[1].title, "旗鱼时时彩组选后二组选条件");
  EXPECT_EQ(dialogs->fileDialogs[1].initialPath, "[期], 时时彩组选后二组选条件");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  // One line per condition: pattern, letters, comparison, digits and position, each followed by a
  // tab, so a tab also stands before the CR LF. The import further down reads this same file.
  const QByteArray conditions = QString(
                                    "13***\tC**\t=\t7\t和值\t\r\n"
                                    "2****\tABC\t<\t2\t和值\t\r\n"
                                    "45***\tN**\t<>\t0\t和值\t\r\n")
                                    .toUtf8();
  EXPECT_EQ(testenv::readBytes("cond.txt"), conditions);

  // Cancel writes nothing and shows nothing; the lists stay as they were.
  dialogs->boxes.clear();
  dialogs->cancelFile();
  w->cb_11->click();
  dialogs->cancelFile();
  w->cb_5->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(w->dw_10->rowCount(), 19);
  EXPECT_EQ(w->dw_9->rowCount(), 3);

  // A failed save is reported.
  dialogs->chooseFile(path("no/such/folder/x.txt"));
  w->cb_11->click();
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_NE(dialogs->boxes[0].text, "导出文件成功");

  // The condition file reads back into an empty list as it was.
  QStringList before;
  // The cells are copied out before cb_7 empties dw_9, because afterwards the window has nothing
  // left to compare the import with.
  for (int r = 1; r <= 3; ++r)
    for (const char* c : {"ls_issue", "ls_a1", "ls_a2", "ls_a3", "ls_a4"})
      before << w->dw_9->text(r, c);
  w->cb_7->click();
  ASSERT_EQ(w->dw_9->rowCount(), 0);
  dialogs->boxes.clear();
  dialogs->chooseFile(path("cond.txt"));
  w->cb_6->click();
  EXPECT_EQ(boxTexts(), QStringList{"提示！|您已成功导入了(3) 条历史记录。"});
  ASSERT_EQ(w->dw_9->rowCount(), 3);
  QStringList after;
  for (int r = 1; r <= 3; ++r)
    for (const char* c : {"ls_issue", "ls_a1", "ls_a2", "ls_a3", "ls_a4"})
      after << w->dw_9->text(r, c);
  EXPECT_EQ(after, before);
}

TEST_F(HzTest, FormulaTextOfAClickedColumn) {
  store(20);
  w_zx_hz27* w = readyWindow("前二和值");
  EXPECT_EQ(w->st_15->text(), "");
  // Pages count from 1: dw_3 is on page 1, dw_5 on page 3. Pending events are processed so that
  // the page is laid out before clickColumn() asks for cell positions.
  w->tab_1->selectTab(3);
  QApplication::processEvents();
  clickColumn(w->dw_5, 20);
  EXPECT_EQ(w->st_15->text(), "[0-058][1-6][2-1249][3-3]");
  EXPECT_FALSE(w->st_15->isVisibleTo(w));
  // Column 1 has no formula, and clicking it clears the text left by the click before.
  clickColumn(w->dw_5, 1);
  EXPECT_EQ(w->st_15->text(), "");
  w->tab_1->selectTab(1);
  QApplication::processEvents();
  clickColumn(w->dw_3, 2);
  EXPECT_EQ(w->st_15->text(), "05892");
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(HzTest, DigitTableOfADoubleClickedColumn) {
  store(20);
  w_zx_hz27* w = readyWindow("前二和值");
  w->tab_1->selectTab(1);
  QApplication::processEvents();
  for (rt::CheckBox* b : {w->cbx_4, w->cbx_5, w->cbx_6}) b->click();
  EXPECT_TRUE(w->cbx_6->checked());
  EXPECT_TRUE(w->cbx_9->checked());
  EXPECT_TRUE(w->cbx_11->checked());  // the condition editor's box follows
  clickColumn(w->dw_3, 2, true);
  ASSERT_TRUE(w->dw_14->isVisibleTo(w->patternPages[0]));
  auto table = [&] {
    QStringList out;
    for (int r = 1; r <= w->dw_14->rowCount(); ++r)
      out << w->dw_14->text(r, "a1") + ":" + w->dw_14->text(r, "a2");
    return out;
  };
  // Sorted by count; equal counts in digit order.
  EXPECT_EQ(table(),
            QStringList({"3:0", "6:0", "7:1", "9:1", "1:2", "2:2", "4:2", "5:2", "8:2", "0:3"}));
  // Too few ticks: ten rows, every count 0.
  w->cbx_5->click();
  // One tick remains. The double-click has to rebuild the table: the digits return to the order 0
  // to 9 and no earlier count stays.
  w->cbx_6->click();
  clickColumn(w->dw_3, 2, true);
  EXPECT_EQ(table(),
            QStringList({"0:0", "1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0", "9:0"}));
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(HzTest, CopyByTheLabelLeavesTheFocus) {
  store(20);
  w_zx_hz27* w = readyWindow();
  w->mle_1->setText("03\n04");
  // focusWidget() reports a widget only in the active window, so the window is activated and cb_4
  // focused before the copy; a copy that moved the focus to dw_8 or dw_10 would then be seen.
  w->activateWindow();
  w->cb_4->setFocus();
  w->st_18_clicked();
  EXPECT_EQ(clipboard->text(), "03\r\n04");  // the clipboard carries CR LF
  EXPECT_EQ(boxTexts(), QStringList{kHint + "号码复制成功。"});
  EXPECT_NE(QApplication::focusWidget(), w->dw_8);
  EXPECT_NE(QApplication::focusWidget(), w->dw_10);
}

TEST_F(HzTest, DataModesLeaveNoTransactionOpen) { expectDataModesLeaveTheDatabaseWritable(); }

}  // namespace
