// The group-two window through its controls, on a real database.
#include <QFile>

#include "support/test_env.h"
#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/group_two/group_two.h"
#include "g2_fixture.h"
#include "runtime/ini.h"

namespace {

const QString kHint = "提示！|";

// Puts the category flags of row r into one string, in column order, for comparison with what
// gf_rq1 returns for a pair.
QString flags(const rt::Grid& t, int r) {
  QString s;
  for (const char* c : filter::kCategoryColumns) s += t.text(r, c);
  return s;
}

TEST_F(G2Test, OpensReadyForAModeWithItsOwnPrizeKey) {
  store(20);
  // The newest draw is number 078 of 30 September.
  ASSERT_TRUE(testenv::insertDraws({{"20140930078", {"01", "02", "03", "04", "05"}}}));
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "jezx", "9"), 1);
  // A second amount under the neighbouring key je shows that this window reads and writes only
  // jezx: the field opens with 9, and je still holds 18 after the store.
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "je", "18"), 1);
  w_zx_2fs* w = open2fs();
  EXPECT_EQ(w->windowTitle(),
            "旗鱼11选5 - 此软件非计划类型软件   正确使用该软件会让你把买彩变成稳赢投资");
  EXPECT_EQ(w->dw_1->rowCount(), 10);
  EXPECT_EQ(w->st_3->text(), "20141001001");  // the next calendar day
  EXPECT_EQ(w->em_1->text(), "9");
  EXPECT_EQ(w->ls_oldsql, filter::drawSelect());
  // Both members point to the same button, so hiding or disabling one of them affects the other.
  EXPECT_EQ(w->cb_25, w->cb_23);
  EXPECT_TRUE(w->cb_25->isVisibleTo(w->tabpage_7));
  EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
  EXPECT_EQ(w->sle_1, nullptr);
  EXPECT_FALSE(w->tab_1->isEnabled());
  EXPECT_FALSE(w->cb_4->isEnabled());

  // The text is stored exactly as typed, unit included. Nothing reduces it to a number on the way
  // to the profile.
  w->em_1->setText("7 元");
  w->em_1_losefocus();
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx", "?"), "7 元");
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "je", "?"), "18");

  chooseMode(w, "数据A");
  EXPECT_TRUE(w->tab_1->isEnabled());
  EXPECT_TRUE(w->cb_25->isVisibleTo(w->tabpage_7));
  EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
  // The mode loads the 20 stored draws and the inserted one, while dw_1 lists just 10 of them.
  EXPECT_EQ(w->dw_2->rowCount(), 21);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(G2Test, PatternTablesClassifyTheSortedPair) {
  // Front pairs drawn larger first and smaller first.
  ASSERT_TRUE(testenv::insertDraws({{"20240101001", {"06", "05", "01", "09", "03"}},
                                    {"20240101002", {"05", "06", "01", "03", "09"}}}));
  w_zx_2fs* w = readyWindow();
  const char* letters[5] = {"A", "B", "C", "D", "E"};
  // The tables come in the order of the letters, so index p pairs table and pattern. A different
  // order in patternTables() would break this loop.
  const auto tables = w->patternTables();
  for (int p = 0; p < 5; ++p) {
    ASSERT_EQ(tables[p]->rowCount(), 2);
    for (int r : {1, 2}) EXPECT_EQ(flags(tables[p]->grid(), r), gf_rq1("05,06", letters[p]));
  }
  // The back pairs are drawn as 09,03 and 03,09. After the switch both rows must show the flags of
  // 03,09.
  w->cbx_2->click();
  for (int r : {1, 2}) EXPECT_EQ(flags(w->dw_3->grid(), r), gf_rq1("03,09", "A"));
}

TEST_F(G2Test, EditorTakesTheDigitListForEveryOperator) {
  store(30);
  w_zx_2fs* w = readyWindow();
  addCondition(w, {{2, 4}, "C", "", "=", "7"});
  // The digit list stays visible with "=" chosen, not just with the comparing operators.
  EXPECT_TRUE(w->ddlb_4->isVisibleTo(w));
  w->cbx_2->click();
  addCondition(w, {{5}, "", "JKL", ">=", "1"});
  // Group, operator and value are given but no category, so the press ends in the notice and the
  // grid keeps its two rows.
  addCondition(w, {{5}, "", "", ">=", "1"});
  EXPECT_EQ(boxTexts(), QStringList{kHint + "请您从A-N中选择一个看好的条件！"});
  ASSERT_EQ(w->dw_9->rowCount(), 2);
  const rt::Grid& g = w->dw_9->grid();
  EXPECT_EQ(QStringList({g.text(1, "ls_issue"), g.text(1, "ls_a1"), g.text(1, "ls_a2"),
                         g.text(1, "ls_a3"), g.text(1, "ls_a4")}),
            QStringList({"24***", "C**", "=", "7", "前二"}));
  // Joining the two cells checks both at once: the three-letter group needs no padding, and the
  // row carries the position ticked when it was added.
  EXPECT_EQ(g.text(2, "ls_a1") + g.text(2, "ls_a4"), "JKL后二");
  // Every press refills an empty number list with the 55 pairs.
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::group_two::allPairs());

  // The export proposes the group-two names and writes CRLF lines.
  w->st_3->setText("20140506023");
  dialogs->boxes.clear();
  dialogs->chooseFile("cond.txt");
  w->cb_5->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  EXPECT_EQ(dialogs->fileDialogs[0].title, "旗鱼时时彩组选后二组选条件");
  EXPECT_EQ(dialogs->fileDialogs[0].initialPath, "[20140506023期], 时时彩组选后二组选条件");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  EXPECT_EQ(testenv::readBytes("cond.txt"),
            QString("24***\tC**\t=\t7\t前二\t\r\n5****\tJKL\t>=\t1\t后二\t\r\n").toUtf8());
}

TEST_F(G2Test, FilterRunKeepsThePairsMeetingEveryConditionAndVerifies) {
  store(30);
  w_zx_2fs* w = readyWindow();
  addCondition(w, {{1}, "A", "", ">=", "1"});
  addCondition(w, {{1, 2}, "", "ABC", "=", "3"});
  QStringList expected;
  for (const QString& p : filter::group_two::allPairs()) {
    const QString a = gf_rq1(p, "A"), b = gf_rq1(p, "B");
    int abc = 0;
    // Adds the flags of categories A, B and C over groups 1 and 2. With 111 and 000 the sum is 3
    // and the pair can stay; with 111 and 100 it is 4 and the pair is dropped.
    for (int k = 0; k < 3; ++k) abc += a[k].digitValue() + b[k].digitValue();
    if (a[0] == '1' && abc == 3) expected << p;
  }
  // The expected list must be neither empty nor complete, or a filter that drops or keeps
  // everything could pass unnoticed.
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_LT(expected.size(), 55);
  w->cb_25->click();
  EXPECT_EQ(boxTexts(),
            QStringList{kHint + QString("旗鱼过后的结果还有%1注").arg(expected.size())});
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), expected);
  // The text puts a blank after every pair, the last one included, hence the extra blank behind
  // the join.
  EXPECT_EQ(w->mle_1->text(), expected.join(' ') + ' ');
  EXPECT_EQ(gg_xz.ll_dw10, expected.size());
  // The filter run also verifies and counts: one row per draw in dw_11, and a heading that shows
  // the number of surviving pairs.
  EXPECT_EQ(w->dw_11->rowCount(), w->dw_2->rowCount());
  EXPECT_EQ(w->st_14->text(), QString("前二统计   注数%1  数据A").arg(expected.size()));

  // Filtering the survivors again keeps them all.
  dialogs->boxes.clear();
  // The second run starts from the list the first one left, so it must neither refill the 55 pairs
  // nor lose any survivor.
  w->cb_25->click();
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), expected);

  // Clearing the conditions brings back the 55 pairs and empties the text.
  w->cb_7->click();
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::group_two::allPairs());
  EXPECT_EQ(w->mle_1->text(), "");
}

TEST_F(G2Test, VerificationSortsTheDrawnPair) {
  // 06,05 as drawn has category A of group 1; the pair 05,06 has not.
  ASSERT_EQ(gf_rq1("06,05", "A")[0], '1');
  ASSERT_EQ(gf_rq1("05,06", "A")[0], '0');
  ASSERT_TRUE(testenv::insertDraws({{"20240101001", {"06", "05", "01", "09", "03"}},
                                    {"20240101002", {"05", "06", "01", "03", "09"}}}));
  w_zx_2fs* w = readyWindow();
  addCondition(w, {{1}, "A", "", "=", "0"});
  w->cb_13->click();
  ASSERT_EQ(w->dw_11->rowCount(), 2);
  for (int r : {1, 2}) EXPECT_EQ(w->dw_11->text(r, "ls_a6"), "中") << r;
}

TEST_F(G2Test, DataModesLeaveNoTransactionOpen) { expectDataModesLeaveTheDatabaseWritable(); }

}  // namespace
