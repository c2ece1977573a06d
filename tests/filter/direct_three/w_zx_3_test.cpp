// The direct-three window driven through its controls on a real database.
#include <QSet>

#include "classify/classify.h"
#include "filter/direct_three/three_play.h"
#include "filter/filter_run.h"
#include "filter/grid_objects.h"
#include "runtime/ini.h"
#include "zx3_fixture.h"

namespace {

// boxTexts gives a message box as its title and text joined by a bar, so this is the title part of
// a hint.
const QString kHint = "提示！|";

// Joins the category cells of one row into a string that can be compared directly with the flags
// from gf_rq1.
QString flags(const rt::Grid& t, int r) {
  QString s;
  for (const char* c : filter::kCategoryColumns) s += t.text(r, c);
  return s;
}

TEST_F(Zx3Test, OpensWithItsControlsTheNextIssueAndItsPrize) {
  const auto draws = store(78, "20140530001");  // ends with draw 078 of 30 May
  // The two prize keys get different values, so that reading or writing the wrong one shows.
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "je_3", "180"), 1);
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "je", "18"), 1);
  w_zx_3* w = openZx3();
  EXPECT_EQ(w->windowTitle(),
            "旗鱼11选5 - 此软件非计划类型软件   正确使用该软件会让你把买彩变成稳赢投资");
  EXPECT_EQ(w->cbx_1->text(), "前三");
  EXPECT_EQ(w->cbx_2->text(), "后三");
  EXPECT_EQ(w->dw_1->rowCount(), 10);
  // Draw 078 closes the day, so the next issue is not 079 but 001 of the following date.
  EXPECT_EQ(w->st_3->text(), "20140531001");
  EXPECT_EQ(w->em_1->text(), "180");
  EXPECT_FALSE(w->tab_1->isEnabled());
  EXPECT_FALSE(w->cb_4->isEnabled());
  // Visibility is asked relative to the tab page, so the answer does not depend on that page being
  // shown. cb_9 is hidden, and the later tests call its handler directly.
  EXPECT_TRUE(w->cb_23->isVisibleTo(w->tabpage_7));
  EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
  // Only this window's key takes the typed prize.
  w->em_1->setText("200");
  w->em_1_losefocus();
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "je_3", ""), "200");
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "je", ""), "18");
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(Zx3Test, PatternTablesClassifyTheOuterPairOfThePlay) {
  store(120);
  w_zx_3* w = openZx3();
  chooseMode(w, "数据A");
  // Of the 120 stored draws this mode keeps 101.
  ASSERT_EQ(w->dw_2->rowCount(), 101);
  EXPECT_EQ(w->dw_3->rowCount(), 0);  // no play ticked yet
  struct Case {
    rt::CheckBox* box;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{w->cbx_1, "ls_a1", "ls_a3"}, Case{w->cbx_2, "ls_a3", "ls_a5"}}) {
    SCOPED_TRACE(c.first);
    c.box->click();
    ASSERT_TRUE(w->cb_4->isEnabled());
    const auto tables = w->patternTables();
    const char* groups[] = {"A", "B", "C", "D", "E"};
    for (int t = 0; t < 5; ++t) {
      ASSERT_EQ(tables[t]->rowCount(), 101);
      // Samples the first, a middle and the last row; the tables come in group order A to E.
      for (int r : {1, 50, 101}) {
        const QString pair = w->dw_2->text(r, c.first) + "," + w->dw_2->text(r, c.second);
        EXPECT_EQ(tables[t]->text(r, "ls_issue"), w->dw_2->text(r, "ls_issue"));
        EXPECT_EQ(flags(tables[t]->grid(), r), gf_rq1(pair, groups[t])) << t << " " << r;
      }
    }
  }
  // Ticking the back play has cleared the front one.
  EXPECT_FALSE(w->cbx_1->checked());
}

TEST_F(Zx3Test, ConditionsFilterTheThreeNumberItemsAndVerify) {
  store(60);
  w_zx_3* w = openZx3();
  chooseMode(w, "数据A");
  w->cbx_1->click();
  dialogs->boxes.clear();

  // An empty number list stops the run with its one notice; the hidden run
  // also names the missing conditions.
  w->mle_1->setText("old");
  w->cb_23->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "请您导入大底后在进行此项操作！"});
  // Even a refused run clears the old result text.
  EXPECT_EQ(w->mle_1->text(), "");
  dialogs->boxes.clear();
  w->cb_9_clicked();
  EXPECT_EQ(boxTexts(), QStringList({kHint + "请您导入大底后在进行此项操作！",
                                     kHint + "请先设定好旗鱼的条件后在进行此项操作！"}));
  dialogs->boxes.clear();

  // An item passes when its outer pair has category A in group A or in group C, since one match
  // over groups 1 and 3 is enough for ">=" 1.
  addCondition(w, {{1, 3}, "A", "", ">=", "1"});
  ASSERT_EQ(w->dw_9->rowCount(), 1);
  EXPECT_EQ(w->dw_9->text(1, "ls_a4"), "前三");
  EXPECT_EQ(w->dw_9->text(1, "ls_issue"), "13***");
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::directThreeItems());

  const QStringList expected =
      filter::filterItems(filter::directThreeItems(), filter::conditionsFromGrid(w->dw_9->grid()),
                          filter::directThreeRules());
  // Some items must survive and some must go, or the comparisons after the run would prove little.
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_LT(expected.size(), 990);
  w->cb_23->click();
  EXPECT_EQ(boxTexts(),
            QStringList{kHint + QStringLiteral("旗鱼过后的结果还有%1注").arg(expected.size())});
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), expected);
  EXPECT_EQ(w->mle_1->text(), expected.join(' ') + ' ');
  EXPECT_EQ(gg_xz.ll_dw10, expected.size());
  // Items with the same outer pair share their fate whatever the middle.
  const QSet<QString> kept(expected.begin(), expected.end());
  // The first item of each outer pair sets the verdict and the others must agree; a pair occurs
  // with nine different middle numbers.
  QHash<QString, bool> byPair;
  for (const QString& i : filter::directThreeItems()) {
    const QString pair = filter::outerPair(i);
    auto it = byPair.constFind(pair);
    if (it == byPair.constEnd())
      byPair.insert(pair, kept.contains(i));
    else
      EXPECT_EQ(*it, kept.contains(i)) << i;
  }

  // The verification followed over the loaded draws of the front pair.
  ASSERT_EQ(w->dw_11->rowCount(), 60);
  // Judges each draw again without the filter code: a hit shows 0 and 中, a miss 1 and 错. All 60
  // draws are present because the mode keeps up to 101.
  for (int r = 1; r <= 60; ++r) {
    const QString pair = w->dw_2->text(r, "ls_a1") + "," + w->dw_2->text(r, "ls_a3");
    const bool holds = gf_rq1(pair, "A").at(0) == u'1' || gf_rq1(pair, "C").at(0) == u'1';
    EXPECT_EQ(w->dw_11->text(r, "ls_a1"), holds ? "0" : "1") << r;
    EXPECT_EQ(w->dw_11->text(r, "ls_a6"), holds ? "中" : "错") << r;
  }
  EXPECT_EQ(w->st_14->text(), QStringLiteral("前三统计   注数%1  数据A").arg(expected.size()));

  // The line layout over the survivors keeps them all.
  dialogs->boxes.clear();
  // This run starts from the items still listed, and the unchanged condition passes them all
  // again. The result text differs in its separator, line breaks instead of blanks.
  w->cb_9_clicked();
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), expected);
  EXPECT_EQ(w->mle_1->text(), expected.join('\n') + '\n');

  // With conditions but a cleared list only the missing base set is named.
  w->cb_15->click();
  dialogs->boxes.clear();
  w->cb_23->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "请您导入大底后在进行此项操作！"});
  // A refused run leaves the count of the earlier run in place.
  EXPECT_EQ(gg_xz.ll_dw10, expected.size());
}

TEST_F(Zx3Test, ConditionExportProposesTheIssueAndPlay) {
  store(20);
  w_zx_3* w = openZx3();
  chooseMode(w, "数据A");
  w->cbx_2->click();
  addCondition(w, {{2}, "", "JKL", "<>", "0"});
  ASSERT_EQ(w->dw_9->text(1, "ls_a4"), "后三");
  // The proposed file name takes its issue from this field, so a known value is set first.
  w->st_3->setText("20140506023");
  dialogs->boxes.clear();
  // The answer has to be ready before the click, because the file dialog is raised while the click
  // is handled.
  dialogs->chooseFile("cond.txt");
  w->cb_5->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  EXPECT_EQ(dialogs->fileDialogs[0].title, "旗鱼时时彩后三条件");
  EXPECT_EQ(dialogs->fileDialogs[0].initialPath, "[20140506023期], 时时彩后三条件");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  QFile f("cond.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), "2****\tJKL\t<>\t0\t后三\t\r\n");
}

}  // namespace

namespace {

TEST_F(Zx3Test, StatisticsKeepTheMoneyRowsWithoutBets) {
  store(40);
  w_zx_3* w = openZx3();
  chooseMode(w, "数据A");
  w->cbx_2->click();
  // With "=" the digits come from the typed field, the last one here, so the picked digit can stay
  // empty.
  addCondition(w, {{1}, "A", "", "=", "", "1"});
  w->em_1->setText("100");
  dialogs->boxes.clear();
  w->cb_13->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  ASSERT_EQ(w->dw_11->rowCount(), 40);
  const int hits = int(w->dw_11->grid().column("ls_a6").count("中"));
  // Both hits and misses are needed for the money rows to mean anything.
  ASSERT_GT(hits, 0);
  ASSERT_LT(hits, 40);
  EXPECT_EQ(w->st_14->text(), "后三统计   注数0  数据A");
  const QStringList labels = w->dw_15->grid().column("ls_issue").mid(0, 8);
  EXPECT_EQ(labels, QStringList({"总统计期数", "中出期数", "不中期数", "总投入金额", "中奖金额",
                                 "赢余", "", "最大间隔"}));
  // No filter run has set a number of bets, so the outlay is 0 and the profit equals the winnings.
  // With 10 hits at a prize of 100, both would read 1000 元.
  EXPECT_EQ(w->dw_15->text(4, "ls_a1"), "0 元");
  EXPECT_EQ(w->dw_15->text(5, "ls_a1"), QString::number(hits * 100) + " 元");
  EXPECT_EQ(w->dw_15->text(6, "ls_a1"), QString::number(hits * 100) + " 元");
}

}  // namespace

namespace {

TEST_F(Zx3Test, FilterPoolCountsThreeNumberItems) {
  store(20);
  w_zx_3* w = openZx3();
  w->dw_10->grid().setColumn("ls_issue", {"01,02,03", "11,10,09"});
  // Each click appends the current list without merging duplicates: 2 + 2 + 1 = 5 rows in the
  // pool.
  w->cb_11->click();
  w->cb_11->click();
  w->dw_10->grid().reset();
  w->dw_10->grid().setColumn("ls_issue", {"01,02,03"});
  w->cb_11->click();
  EXPECT_EQ(boxTexts(), QStringList(3, kHint + "号码已成功添加入了过滤池！"));
  ASSERT_EQ(w->dw_17->rowCount(), 5);
  // "01,02,03" is in the pool three times, "11,10,09" twice.
  w->sle_2->setText(" 23 ");
  // Each digit is a count of its own, so 23 selects items found two or three times in the pool,
  // not 23 times.
  w->cb_27->click();
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), QStringList({"01,02,03", "11,10,09"}));
  EXPECT_EQ(w->mle_1->text(), "01,02,03 11,10,09 ");
  w->sle_2->setText("0");
  // A count of 0 selects the items absent from the pool: 990 - 2 = 988.
  w->cb_27->click();
  EXPECT_EQ(w->dw_10->rowCount(), 988);
  w->cb_26->click();
  EXPECT_EQ(w->dw_17->rowCount(), 0);
}

TEST_F(Zx3Test, DataModesLeaveNoTransactionOpen) { expectDataModesLeaveTheDatabaseWritable(); }

}  // namespace
