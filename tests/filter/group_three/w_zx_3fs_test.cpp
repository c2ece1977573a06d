// The group-three window through its controls, on a real database.
#include <QFile>

#include "support/test_env.h"
#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/group_three/group_three.h"
#include "g3_fixture.h"
#include "runtime/ini.h"

namespace {

// Start of the expected hint notices. The fixture's boxTexts() yields title, bar and message, so
// each test appends the message it expects.
const QString kHint = "提示！|";

// Joins the category cells of row r in the order of kCategoryColumns. The result has the layout of
// a gf_rq1 result, one character per category, so the two compare directly. An empty cell would
// shorten the string and fail the comparison.
QString flags(const rt::Grid& t, int r) {
  QString s;
  for (const char* c : filter::kCategoryColumns) s += t.text(r, c);
  return s;
}

TEST_F(G3Test, OpensOnTheNextIssueWithTheStoredPrize) {
  store(20);
  ASSERT_TRUE(testenv::insertDraws({{"20140930078", {"01", "02", "03", "04", "05"}}}));
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "jezx", "9"), 1);
  w_zx_3fs* w = openFilterWindow();
  EXPECT_EQ(w->dw_1->rowCount(), 10);
  // Number 078 closes a day, so the next issue is number 001 of the following day, here across a
  // month end.
  EXPECT_EQ(w->st_3->text(), "20141001001");
  EXPECT_EQ(w->em_1->text(), "9");
  EXPECT_EQ(w->ls_oldsql, filter::drawSelect());
  EXPECT_FALSE(w->cbx_3->isVisibleTo(w));
  EXPECT_FALSE(w->cbx_14->isVisibleTo(w));
  EXPECT_EQ(w->sle_1, nullptr);
  EXPECT_FALSE(w->tab_1->isEnabled());
  EXPECT_FALSE(w->cb_4->isEnabled());
  // The tabs stay disabled until a data mode is chosen, so a test has to choose one before it uses
  // the controls on them.
  chooseMode(w, "数据A");
  EXPECT_TRUE(w->tab_1->isEnabled());
  EXPECT_TRUE(w->cb_23->isVisibleTo(w->tabpage_7));
  EXPECT_FALSE(w->cb_9->isVisibleTo(w->tabpage_7));
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

// Each type has its own profile key, jezx3 for cbx_3 and jezx6 for cbx_14. Ticking a type loads
// its amount into em_1, and leaving the field writes the amount back under that key alone.
TEST_F(G3Test, PrizeTypesLoadAndStoreTheirOwnAmounts) {
  store(20);
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "jezx3", "30"), 1);
  w_zx_3fs* w = readyWindow();
  ASSERT_TRUE(w->cbx_1->checked());
  // setChecked() does not raise Qt's clicked signal, so the handler is called by hand after it.
  w->cbx_3->setChecked(true);
  w->cbx_3_clicked();
  // Ticking a type also clears the front choice made by readyWindow(), but leaves both position
  // boxes enabled so that one can be picked again.
  EXPECT_FALSE(w->cbx_1->checked());
  EXPECT_TRUE(w->cbx_1->isEnabled() && w->cbx_2->isEnabled());
  EXPECT_EQ(w->em_1->text(), "30");
  w->em_1->setText("31");
  // Emitting the signal runs the store step without moving the real keyboard focus, which a test
  // run may not control.
  emit w->em_1->loseFocus();
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx3", "?"), "31");
  // The last argument is the default for a missing key, so "?" proves that nothing was written
  // under jezx6.
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx6", "?"), "?");

  // 组六 has no amount yet: the field empties, and 组三 is unticked.
  w->cbx_14->setChecked(true);
  w->cbx_14_clicked();
  EXPECT_FALSE(w->cbx_3->checked());
  EXPECT_EQ(w->em_1->text(), "");
  w->em_1->setText("6");
  emit w->em_1->loseFocus();
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx6", "?"), "6");
  EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx3", "?"), "31");

  // With no type ticked any more the position boxes are locked, while the amount last shown stays
  // in the field.
  w->cbx_14->setChecked(false);
  w->cbx_14_clicked();
  EXPECT_FALSE(w->cbx_1->isEnabled() || w->cbx_2->isEnabled());
  EXPECT_EQ(w->em_1->text(), "6");
}

// The draws hold the same front numbers in different order, 07,02,11 and 02,07,11. Both must
// classify as 02,07,11, so the rows of each table carry equal flags.
TEST_F(G3Test, PatternTablesClassifyTheAscendingTriple) {
  ASSERT_TRUE(testenv::insertDraws({{"20240101001", {"07", "02", "11", "09", "05"}},
                                    {"20240101002", {"02", "07", "11", "05", "09"}}}));
  w_zx_3fs* w = readyWindow();
  const char* letters[5] = {"A", "B", "C", "D", "E"};
  const auto tables = w->patternTables();
  for (int p = 0; p < 5; ++p) {
    ASSERT_EQ(tables[p]->rowCount(), 2);
    for (int r : {1, 2}) EXPECT_EQ(flags(tables[p]->grid(), r), gf_rq1("02,07,11", letters[p]));
    EXPECT_EQ(tables[p]->text(1, "ls_b6"), "");
  }
  // Ticking the back box rebuilds the tables. The middle number belongs to both triples, so the
  // draws now give 11,09,05 and 11,05,09, both sorted to 05,09,11.
  w->cbx_2->click();
  for (int r : {1, 2}) EXPECT_EQ(flags(w->dw_5->grid(), r), gf_rq1("05,09,11", "C"));
}

TEST_F(G3Test, EditorExportAndFullTripleList) {
  store(30);
  w_zx_3fs* w = readyWindow();
  // Groups 1 and 3 are ticked but no category or letter group is chosen. The press adds no row and
  // raises the notice, yet it still fills the number list.
  addCondition(w, {{1, 3}, "", "", "", ""});
  EXPECT_EQ(boxTexts(), QStringList{kHint + "请您从A-N中选择一个看好的条件！"});
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::group_three::allTriples());
  dialogs->boxes.clear();
  addCondition(w, {{1, 3}, "C", "", "=", "7"});
  // The position box ticked at the time of the press goes into the row's last cell, so this second
  // condition is stored as 后三.
  w->cbx_2->click();
  addCondition(w, {{5}, "", "JKL", ">=", "1"});
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  ASSERT_EQ(w->dw_9->rowCount(), 2);
  const rt::Grid& g = w->dw_9->grid();
  // Choices are padded with stars to a fixed width: groups 1 and 3 become 13*** (five places) and
  // category C becomes C** (three places).
  EXPECT_EQ(QStringList({g.text(1, "ls_issue"), g.text(1, "ls_a1"), g.text(1, "ls_a2"),
                         g.text(1, "ls_a3"), g.text(1, "ls_a4")}),
            QStringList({"13***", "C**", "=", "7", "前三"}));
  EXPECT_EQ(g.text(2, "ls_a4"), "后三");

  // The issue shown in st_3 goes into the proposed file name, so a fixed value makes the name
  // predictable.
  w->st_3->setText("20140506023");
  dialogs->chooseFile("cond.txt");
  w->cb_5->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  EXPECT_EQ(dialogs->fileDialogs[0].title, "旗鱼时时彩组选后三组选条件");
  EXPECT_EQ(dialogs->fileDialogs[0].initialPath, "[20140506023期], 时时彩组选后三组选条件");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  // Every cell is followed by a tab, the last one too, and every row ends in CRLF. There is no
  // heading line.
  EXPECT_EQ(testenv::readBytes("cond.txt"),
            QString("13***\tC**\t=\t7\t前三\t\r\n5****\tJKL\t>=\t1\t后三\t\r\n").toUtf8());
}

TEST_F(G3Test, FilterRunKeepsTheTriplesMeetingEveryCondition) {
  store(30);
  w_zx_3fs* w = readyWindow();
  addCondition(w, {{1}, "A", "", ">=", "1"});
  addCondition(w, {{1, 2}, "", "ABC", "=", "3"});
  QStringList expected;
  // The expected list is worked out straight from gf_rq1. Groups 1 and 2 are the patterns "A" and
  // "B", and category A is the character at index 0.
  for (const QString& t : filter::group_three::allTriples()) {
    const QString a = gf_rq1(t, "A"), b = gf_rq1(t, "B");
    int abc = 0;
    // The letter group ABC sums its three flags over both ticked groups. Flags 110 in group 1 and
    // 100 in group 2 give 2 + 1 = 3 and meet the condition.
    for (int k = 0; k < 3; ++k) abc += a[k].digitValue() + b[k].digitValue();
    if (a[0] == '1' && abc == 3) expected << t;
  }
  // These two checks keep the test meaningful: a condition set that dropped all or none of the 165
  // triples could not tell a working filter from a broken one.
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_LT(expected.size(), 165);
  w->cb_23->click();
  EXPECT_EQ(boxTexts(),
            QStringList{kHint + QString("旗鱼过后的结果还有%1注").arg(expected.size())});
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), expected);
  // The run also publishes the number of survivors in the global gg_xz, which outlives the window,
  // and fills one verification row for each draw in dw_2.
  EXPECT_EQ(gg_xz.ll_dw10, expected.size());
  EXPECT_EQ(w->dw_11->rowCount(), w->dw_2->rowCount());
}

TEST_F(G3Test, VerificationSortsTheDrawnTriple) {
  // As drawn, 06,05 and the sorted 05,06 differ in category A of group 1.
  ASSERT_TRUE(testenv::insertDraws({{"20240101001", {"06", "05", "09", "01", "03"}},
                                    {"20240101002", {"05", "06", "09", "03", "01"}}}));
  w_zx_3fs* w = readyWindow();
  const QChar flag = gf_rq1("05,06,09", "A")[0];
  // The flags must differ between drawn and sorted order. Otherwise the first draw would verify as
  // a hit even if the triple were never sorted.
  ASSERT_NE(gf_rq1("06,05,09", "A")[0], flag);
  addCondition(w, {{1}, "A", "", "=", QString(flag)});
  w->cb_13->click();
  ASSERT_EQ(w->dw_11->rowCount(), 2);
  for (int r : {1, 2}) EXPECT_EQ(w->dw_11->text(r, "ls_a6"), "中") << r;
}

TEST_F(G3Test, DataModesLeaveNoTransactionOpen) { expectDataModesLeaveTheDatabaseWritable(); }

TEST_F(G3Test, StatisticsCountTheRowsOfTheNumberList) {
  store(30);
  // The prize is stored before the window is created, because em_1 is filled from the profile on
  // opening.
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "jezx", "100"), 1);
  w_zx_3fs* w = readyWindow();
  addCondition(w, {{1}, "A", "", ">=", "0"});  // holds for every draw
  gg_xz.ll_dw10 = 7;                           // another window's last run
  w->cb_13->click();
  const int periods = w->dw_2->rowCount();
  ASSERT_GT(periods, 0);
  // The bet count must be the 165 rows of the number list, not the 7 planted in gg_xz just above.
  EXPECT_EQ(w->st_14->text(), "前二统计   注数165  数据A");
  const rt::Grid& s = w->dw_15->grid();
  ASSERT_GE(s.rowCount(), 6);
  EXPECT_EQ(s.text(4, "ls_issue"), "总投入金额");
  // Stakes are periods times bets times 2 元, so 10 periods would give 10 * 165 * 2 = 3300 元.
  EXPECT_EQ(s.text(4, "ls_a1"), QString("%1 元").arg(qint64(periods) * 165 * 2));
  // The condition holds for every draw, so each period wins once and the winnings are simply
  // periods times the stored prize of 100.
  EXPECT_EQ(s.text(5, "ls_a1"), QString("%1 元").arg(qint64(periods) * 100));

  // An empty number list has no bets and no money rows.
  w->cb_15->click();
  w->cb_13->click();
  EXPECT_EQ(w->st_14->text(), "前二统计   注数0  数据A");
  EXPECT_EQ(w->dw_15->grid().text(4, "ls_issue"), "");
}

TEST_F(G3Test, ConfirmRefillsTheListWithTheFullTriplesOnEveryClick) {
  store(12);
  w_zx_3fs* w = readyWindow();
  ASSERT_TRUE(testenv::writeBytes(path("base.txt"), "01,02,03\r\n04,05,06\r\n"));
  struct Case {
    const char* what;
    FilterWindowTest::Entry entry;
  } cases[] = {
      {"a notice only", {{}, "", "", "", ""}},
      {"a row added", {{1}, "A", "", ">", "0"}},
  };
  for (const Case& c : cases) {
    dialogs->chooseFile(path("base.txt"));
    w->cb_10->click();
    ASSERT_TRUE(w->dw_10->grid().column("ls_issue").contains("04,05,06")) << c.what;
    // The text is filled beforehand so that the later check for an empty field shows it was really
    // cleared.
    w->mle_1->setText("01,02,03 ");
    addCondition(w, c.entry);
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::group_three::allTriples()) << c.what;
    EXPECT_EQ(w->mle_1->text(), "") << c.what;
  }
}

TEST_F(G3Test, LeavingThePrizeFieldStoresOnlyUnderTheTickedType) {
  store(12);
  ASSERT_EQ(rt::setProfileString("yu2.ini", "yuche", "jezx", "9"), 1);
  w_zx_3fs* w = readyWindow();
  // The cases run in order on one window and one profile, so the expected values build up: the 31
  // stored under jezx3 in the second case is still there in the third.
  struct Case {
    const char* what;
    rt::CheckBox* box;  // the type ticked, none when null
    QString jezx, jezx3, jezx6;
  } cases[] = {
      {"neither", nullptr, "9", "?", "?"},
      {"组三", w->cbx_3, "9", "31", "?"},
      {"组六", w->cbx_14, "9", "31", "31"},
  };
  for (const Case& c : cases) {
    if (c.box) {
      c.box->setChecked(true);
      c.box == w->cbx_3 ? w->cbx_3_clicked() : w->cbx_14_clicked();
    }
    // The amount is typed after the tick, because the click handler replaces the field's text with
    // the amount stored for that type.
    w->em_1->setText("31");
    emit w->em_1->loseFocus();
    EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx", "?"), c.jezx) << c.what;
    EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx3", "?"), c.jezx3) << c.what;
    EXPECT_EQ(rt::profileString("yu2.ini", "yuche", "jezx6", "?"), c.jezx6) << c.what;
  }
}

TEST_F(G3Test, TwinRunWritesEachSurvivorOnALineStartingWithABlank) {
  store(12);
  w_zx_3fs* w = readyWindow();
  // The first line starts with a blank, as lines after the first do in the text a run writes. The
  // blank must not end up in the number list.
  ASSERT_TRUE(testenv::writeBytes(path("base.txt"), " 01,02,03\r\n01,02,05\r\n"));
  addCondition(w, {{1}, "A", "", ">=", "0"});  // keeps every item
  // The press inside addCondition filled the list with all the triples, so it is emptied before
  // the two from the file are loaded.
  w->cb_15->click();
  dialogs->chooseFile(path("base.txt"));
  w->cb_10->click();
  dialogs->boxes.clear();
  w->cb_9_clicked();
  EXPECT_EQ(boxTexts().value(0), kHint + "旗鱼过后的结果还有2注");
  // Each survivor adds its 8 characters, CRLF and a blank, 11 in all, so two give 22. The blank
  // after one item becomes the start of the next line, and one is left at the end.
  const QString text = "01,02,03\r\n 01,02,05\r\n ";
  EXPECT_EQ(text.size(), 22);
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), QStringList({"01,02,03", "01,02,05"}));
  // The edit shows bare line feeds; the copy carries the run's own text.
  EXPECT_EQ(w->mle_1->text(), QString(text).replace("\r\n", "\n"));
  // Entering the text field copies the text to the clipboard, with its CRLF line ends intact.
  w->mle_1_getfocus();
  EXPECT_EQ(clipboard->value, text);
}

}  // namespace
