// The quick analysis pages: month keys by prefix, the statistics over the
// issue-tail rows, which grid is in front after a handler fills it, typing
// into the second analysis page, the money view's 64-bit amounts and the
// busy pointer under its notices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <limits>

#include "quick/analysis_stats.h"
#include "quick/band_trend.h"
#include "quick/grid_objects.h"
#include "quick/month_day.h"
#include "quick/number_cells.h"
#include "quick/raw_drill_down.h"
#include "quick/w_qyhsfx.h"
#include "runtime/app_globals.h"
#include "runtime/grid_model.h"
#include "runtime/dialogs.h"
#include "support/game_db.h"
#include "support/test_env.h"
#include "support/window_test.h"

namespace {

class QuickPagesTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static void choose(rt::DropDownListBox* d, const QString& text) {
    const int i = d->findText(text);
    ASSERT_GE(i, 0) << text;
    d->setCurrentIndex(i);
    emit d->activated(i);
  }
  w_qyhsfx* openWindow() {
    w_qyhsfx* w = rt::openWindow<w_qyhsfx>();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The grid of a page that the user sees at the place of grid.
  static QWidget* inFront(QWidget* page, QWidget* grid) {
    QWidget* c = page->childAt(grid->geometry().center());
    while (c && c->parentWidget() != page) c = c->parentWidget();
    return c;
  }
  // Fills a grid of the raw-row layout with rows of issue and a1..a14 (null
  // where a list is short), other columns empty.
  static void fill(rt::Grid& g, const QList<QPair<QString, QStringList>>& rows) {
    g.reset();
    for (const auto& [issue, cats] : rows) {
      const int r = g.insertRow(0);
      g.setItem(r, "ls_issue", issue);
      for (int k = 0; k < cats.size(); ++k) g.setItem(r, g.columnIndex("a1") + k, cats[k]);
    }
  }
};

// The raw rows of draws 20100131078, 20100201001 and 20100201002 with the
// A values 1, 2 and 4: the key 201001 is no part of February's issues.
TEST_F(QuickPagesTest, MonthAndDayKeysMatchAnIssueOnlyAtItsStart) {
  w_qyhsfx* w = openWindow();
  rt::Grid& raw = w->tabpage_3.dw_2->grid();
  rt::Grid& history = w->dw_1->grid();
  history.insertRow(0);  // the analysis runs only over a loaded history
  fill(raw, {{"20100131078", {"1"}}, {"20100201001", {"2"}}, {"20100201002", {"4"}}});
  for (int r = 1; r <= 3; ++r)
    for (int k = 2; k <= 14; ++k) raw.setItem(r, raw.columnIndex("a1") + k - 1, QString("0"));
  w->cbx_7->setEnabled(true);
  click(w->cbx_7);
  ASSERT_TRUE(w->cb_3->isEnabled());
  click(w->cb_3);
  const rt::Grid& dw_3 = w->tabpage_4.dw_3->grid();
  ASSERT_EQ(dw_3.rowCount(), 2);
  EXPECT_EQ(dw_3.text(1, "ls_issue"), "201001");
  EXPECT_EQ(dw_3.text(1, "a1"), "1");
  EXPECT_EQ(dw_3.text(2, "ls_issue"), "201002");
  EXPECT_EQ(dw_3.text(2, "a1"), "6");

  // Day keys alike: 20100201 holds draws 001 and 002 only.
  const std::vector<rt::Cell> issues = {QString("20100201001"), QString("99920100201"),
                                        QString("20100201002")};
  quick::CategoryColumns cats;
  for (int v : {1, 2, 4}) cats[0].push_back(quick::numberCell(rt::Cell(QString::number(v))));
  const auto days = quick::monthDayRows(issues, cats, 8);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].label, "20100201");
  EXPECT_EQ(days[0].counts[0], 1);
  EXPECT_EQ(days[2].label, "20100201");
  EXPECT_EQ(days[2].counts[0], 1 + 4) << "the last key counts its own rows, not 99920100201";
}

TEST_F(QuickPagesTest, IssueTailStatisticsEndGapsAtEmptyCellsAndTestTextsExactly) {
  w_qyhsfx* w = openWindow();
  rt::Grid& dw_4 = w->tabpage_4.dw_4->grid();
  const rt::Grid& stats = w->dw_5->grid();

  // Rows that hold only their issue: every value has count, longest and
  // current gap 0.
  fill(dw_4, {{"20140506001", {}}, {"20140506002", {}}, {"20140506003", {}}});
  w->cb_6->click();
  ASSERT_EQ(stats.rowCount(), 19);
  for (int r = 1; r <= 19; ++r) {
    const int cells = r <= 14 ? 5 : 15;
    for (int v = 0; v < cells; ++v) EXPECT_EQ(stats.text(r, 3 + v), "0┌0└0") << r << "/" << v;
    EXPECT_FALSE(stats.item(r, 3 + cells).has_value());
  }

  // "03" is not the value 3, neither for the count nor for the gaps; an
  // empty cell in the middle ends the gap of every value.
  fill(dw_4, {{"1", {"03"}}, {"2", {"3"}}, {"3", {"1"}}, {"4", {}}, {"5", {"1"}}, {"6", {"3"}}});
  w->cb_6->click();
  ASSERT_EQ(stats.rowCount(), 19);
  EXPECT_EQ(stats.text(1, "a4"), "2┌1└0");  // value 3: rows 2 and 6, row 1 ("03") a miss
  EXPECT_EQ(stats.text(1, "a2"), "2┌2└1");  // value 1: rows 3 and 5, the empty row 4 between
  EXPECT_EQ(stats.text(1, "a1"), "0┌3└2");  // value 0: rows 1-3 end at the empty row 4

  // Pure walk, the same rules.
  const quick::NumberColumn col = {quick::numberCell(rt::Cell(QString("03"))),
                                   quick::numberCell(rt::Cell()),
                                   quick::numberCell(rt::Cell(QString("3")))};
  const quick::GapStats s = quick::numberGaps(col, 3);
  EXPECT_EQ(s.hits, 1);
  EXPECT_EQ(s.longest, 1);
  EXPECT_EQ(s.current, 0);
}

TEST_F(QuickPagesTest, TheGridAHandlerFillsComesToTheFront) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(200, "20140506001", 3)));
  w_qyhsfx* w = openWindow();
  click(w->cbx_1);
  click(w->cbx_2);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  QWidget* page4 = w->tabpage_4.page;
  rt::DataWindow *dw_3 = w->tabpage_4.dw_3, *dw_4 = w->tabpage_4.dw_4;

  // The issue-tail analysis shows dw_4 over dw_3 ...
  w->sle_1->setText("1");
  click(w->cb_4);
  ASSERT_GT(dw_4->rowCount(), 0);
  EXPECT_EQ(inFront(page4, dw_4), dw_4);
  // ... a band-trend run fills dw_3 and brings it to the front ...
  choose(w->tabpage_1.ddlb_3, "10");
  choose(w->tabpage_1.ddlb_5, "大于等于");
  choose(w->tabpage_1.ddlb_4, "0");
  click(w->tabpage_1.cb_11);
  ASSERT_GT(dw_3->rowCount(), 0);
  EXPECT_EQ(inFront(page4, dw_3), dw_3);
  // ... and with dw_4 shown again, narrowing dw_3 shows the narrowed rows,
  // dw_4 staying visible behind them.
  click(w->cb_4);
  ASSERT_EQ(inFront(page4, dw_4), dw_4);
  dw_3->setVisible(true);  // both shown, dw_4 in front
  ASSERT_EQ(inFront(page4, dw_4), dw_4);
  w->tabpage_2.sle_4->setText("5");
  click(w->tabpage_2.cb_10);
  EXPECT_EQ(inFront(page4, dw_3), dw_3);
  EXPECT_TRUE(dw_4->isVisibleTo(page4));

  // A drill-down on the second page puts dw_7 over dw_6; the next raw
  // double-click refills dw_6 and shows it in front of the stale dw_7.
  QWidget* page5 = w->tabpage_5.page;
  rt::DataWindow *dw_6 = w->tabpage_5.dw_6, *dw_7 = w->tabpage_5.dw_7;
  emit w->tabpage_3.dw_2->doubleClicked(2, "a1");
  ASSERT_GT(dw_6->rowCount(), 1);
  emit dw_6->doubleClicked(1, "a1");
  ASSERT_EQ(inFront(page5, dw_7), dw_7);
  emit w->tabpage_3.dw_2->doubleClicked(3, "a1");
  EXPECT_EQ(inFront(page5, dw_6), dw_6);
  EXPECT_EQ(dw_6->grid().text(1, "ls_issue"), w->tabpage_3.dw_2->grid().text(4, "ls_issue"));
}

// Typing into dw_6 runs its drill-down, with the changed row's key as the
// row stood before the edit.
TEST_F(QuickPagesTest, TypingIntoTheSecondPageDrillsDownByTheKeyBeforeTheEdit) {
  w_qyhsfx* w = openWindow();
  rt::DataWindow* dw_6 = w->tabpage_5.dw_6;
  const QStringList same(14, "1"), other(14, "2"), third(14, "3");
  fill(dw_6->grid(), {{"R1", other}, {"R2", same}, {"R3", third}, {"R4", same}, {"R5", other}});
  w->tab_2->selectTab(3);
  QApplication::processEvents();
  const QModelIndex cell = dw_6->gridModel()->index(
      1, dw_6->gridModel()->sectionOfGridColumn(dw_6->grid().columnIndex("a1")));
  ASSERT_TRUE(dw_6->gridModel()->flags(cell) & Qt::ItemIsEditable);
  dw_6->setFocus();
  dw_6->edit(cell);
  auto* editor = dw_6->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("9");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "【移传算法分析】");
  EXPECT_EQ(dialogs->boxes[0].text, "软件通过最新移传算法预测下期趋势！" + same.join(""));
  const rt::Grid& dw_7 = w->tabpage_5.dw_7->grid();
  ASSERT_EQ(dw_7.rowCount(), 2);
  EXPECT_EQ(dw_7.text(1, "ls_issue"), "R3");
  EXPECT_EQ(dw_7.text(2, "ls_issue"), "R5");
  EXPECT_EQ(dw_6->grid().text(2, "a1"), "9") << "the edit is accepted";
}

// A real double-click on the second page opens the cell's editor before the
// drill-down runs; the editor closing unchanged afterwards (its notice takes
// the focus) is no edit, so the drill-down runs once.
TEST_F(QuickPagesTest, ADoubleClickOnTheSecondPageDrillsDownOnce) {
  w_qyhsfx* w = openWindow();
  rt::DataWindow* dw_6 = w->tabpage_5.dw_6;
  const QStringList same(14, "1"), other(14, "2");
  fill(dw_6->grid(), {{"R1", same}, {"R2", other}, {"R3", same}, {"R4", other}});
  w->tab_2->selectTab(3);
  w->activateWindow();
  QApplication::processEvents();
  const QRect cell = dw_6->visualRect(dw_6->gridModel()->index(
      0, dw_6->gridModel()->sectionOfGridColumn(dw_6->grid().columnIndex("a1"))));
  ASSERT_TRUE(dw_6->viewport()->rect().contains(cell.center()));
  QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                     dw_6->viewport()->mapTo(w, cell.center()));
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "【移传算法分析】");
  // The focus goes elsewhere, as it does to the notice of a real box.
  w->cb_15->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dw_6->grid().text(1, "a1"), "1");
  const rt::Grid& dw_7 = w->tabpage_5.dw_7->grid();
  ASSERT_EQ(dw_7.rowCount(), 2);  // the rows after each row of R1's key
  EXPECT_EQ(dw_7.text(1, "ls_issue"), "R2");
  EXPECT_EQ(dw_7.text(2, "ls_issue"), "R4");
}

TEST(QuickMoney, BreakEvenInWholeNumbersWithoutWrapping) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const struct {
    std::int64_t periods, amount, bets, want;
  } cases[] = {
      {10, 3000000000LL, 1, 0},                 // amount beyond 32 bits
      {10, 3000000000LL, 2000000000LL, 13},     // stake 4e10: 13.33
      {10, 4, 1, 5},                            // 5.0 exactly
      {1, 4, 1, 1},                             // 0.5 rounds up
      {90000, 1, 5000000000000000000LL, kMax},  // beyond 64 bits: the largest
      {3, kMax, kMax, 6},                       // stake beyond 64 bits, quotient small
  };
  for (const auto& c : cases)
    EXPECT_EQ(quick::breakEven(c.periods, c.amount, c.bets), c.want) << c.amount << " " << c.bets;
  EXPECT_EQ(quick::numberOf64(" 3000000000 "), 3000000000LL);
  EXPECT_EQ(quick::numberOf64("abc"), 0);
}

TEST_F(QuickPagesTest, MoneyViewReadsLargeAmountsAndBetCounts) {
  w_qyhsfx* w = openWindow();
  rt::Grid& a = w->tabpage_4.dw_3->grid();
  fill(a, {{"1 0506001", {"1", "0", "2"}}, {"2 0506002", {"0", "3", "0"}}});
  auto& p = w->tabpage_1;
  choose(p.ddlb_3, "10");
  // 1 bet over 10 draws at 3,000,000,000 a hit: break-even 0, every hit earns.
  p.sle_2->setText("3000000000");
  p.sle_3->setText("1");
  p.cb_12->setEnabled(true);
  click(p.cb_12);
  EXPECT_EQ(a.text(1, "a1"), "挣");
  EXPECT_EQ(a.text(1, "a2"), "0");
  EXPECT_EQ(a.text(1, "a3"), "挣");
  EXPECT_EQ(a.text(2, "a2"), "挣");
  // 5,000,000,000 bets at 1 a hit: nothing earns (no wrap to a small count).
  fill(a, {{"1 0506001", {"7", "10"}}});
  p.sle_2->setText("1");
  p.sle_3->setText("5000000000");
  click(p.cb_12);
  EXPECT_EQ(a.text(1, "a1"), "7");
  EXPECT_EQ(a.text(1, "a2"), "10");
}

// Every box goes up with the ordinary pointer, and the busy pointer is gone
// when the handler is done.
TEST_F(QuickPagesTest, NoticesUnderTheBusyPointerShowTheOrdinaryPointer) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(12, "20140506001", 5)));
  w_qyhsfx* w = openWindow();
  click(w->cbx_1);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  emit w->tabpage_3.dw_2->doubleClicked(4, "a1");
  emit w->tabpage_4.dw_4->clicked(1, "a1");
  emit w->tabpage_5.dw_6->doubleClicked(1, "a1");
  ASSERT_EQ(dialogs->boxes.size(), 3);
  for (const rt::ScriptedDialogs::Box& b : dialogs->boxes) EXPECT_FALSE(b.busyPointer) << b.text;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The raw-row drill-down compares its keys in place; what it finds is what a
// copy of the rows gives.
TEST(QuickRawDrillDown, FollowersOfTheGroupKeyAndTheIssueTail) {
  rt::Grid raw(quick::dw_qyhsfx().columns);
  const char* issues[] = {"20140506001", "20140506002", " 20140507001 ", "20140507002", "x"};
  const char* keys[][5] = {{" 1", "2", "3", "4", "5"},
                           {"9", "9", "9", "9", "9"},
                           {"1", "2", "3", "4", "5 "},
                           {"1", "2", "3", "4", nullptr},
                           {"12", "3", "4", "5", ""}};
  for (int r = 0; r < 5; ++r) {
    raw.insertRow(0);
    raw.setItem(r + 1, "ls_issue", QString::fromLatin1(issues[r]));
    for (int k = 0; k < 5; ++k)
      if (keys[r][k])
        raw.setItem(r + 1, raw.columnIndex("a15") + k, QString::fromLatin1(keys[r][k]));
  }
  const quick::RawFollowers f = quick::rawFollowers(raw, 1);
  // Rows 1 and 3 share "12345" once trimmed (row 5 joins to it as well, but
  // the last row has no follower).
  ASSERT_EQ(f.byKey.size(), 2u);
  EXPECT_EQ(f.byKey[0][0], rt::Cell(QString("20140506002")));
  EXPECT_EQ(f.byKey[1][0], rt::Cell(QString("20140507002")));
  ASSERT_EQ(f.byTail.size(), 2u);  // rows 1 and 3 end in 01
  EXPECT_EQ(f.byTail[0][0], rt::Cell(QString("20140506002")));
  EXPECT_EQ(f.byTail[1][0], rt::Cell(QString("20140507002")));
  EXPECT_TRUE(quick::rawFollowers(raw, 4).byKey.empty()) << "a key with no value matches nothing";
}

}  // namespace
