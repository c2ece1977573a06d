/*
 * Drives the quick analysis window as a user would, over a test database, and reads the results
 * back from its grids, settings file and message boxes. Draws flow from the table into the history
 * grid dw_1, and a click on cb_2 turns them into raw rows in dw_2. Buttons, clicks and double
 * clicks then derive dw_3, dw_4, dw_6 and dw_7 from these, with statistics in dw_5. Follow-up
 * controls such as cb_13 and cb_5 stay disabled until cb_2 has built raw rows, so the tests click
 * in that order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "quick/raw_rows.h"
#include "quick/w_qyhsfx.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "runtime/ini.h"
#include "support/game_db.h"
#include "support/test_env.h"
#include "support/window_test.h"

namespace {

class QuickWindowTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
    // The hand-off record is a global, so values left by an earlier test would otherwise be seen
    // here.
    st_yz = st_hm_yz{};
  }

  static void setting(const char* key, const QString& value) {
    ASSERT_EQ(rt::setProfileString("yu.ini", "yuche", key, value), 1);
  }
  static QString stored(const char* key) {
    // The default marks a key that was never written, which an empty stored value could not show.
    return rt::profileString("yu.ini", "yuche", key, "<missing>");
  }
  // The user picks an item of a drop-down list.
  static void choose(rt::DropDownListBox* d, const QString& text) {
    const int i = d->findText(text);
    ASSERT_GE(i, 0) << text;
    // Qt does not emit activated when the index is set from code, so the signal is emitted by hand
    // to run the window's handler.
    d->setCurrentIndex(i);
    emit d->activated(i);
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  w_qyhsfx* openWindow() {
    w_qyhsfx* w = rt::openWindow<w_qyhsfx>();
    EXPECT_NE(w, nullptr);
    return w;
  }
};

// Five draws of a small history, oldest first.
const QList<testenv::Draw> kDraws = {{"20140506001", {"03", "07", "01", "09", "11"}},
                                     {"20140506002", {"05", "02", "10", "04", "08"}},
                                     {"20140506003", {"11", "01", "06", "03", "02"}},
                                     {"20140506004", {"08", "09", "04", "05", "07"}},
                                     {"20140506005", {"02", "03", "11", "10", "01"}}};

TEST_F(QuickWindowTest, OpeningRestoresSettingsAndLoadsTheNewestDrawsOldestFirst) {
  const QList<testenv::Draw> draws = testenv::syntheticDraws(1003, "20140101001", 7);
  QList<testenv::Draw> shuffled = draws;
  std::reverse(shuffled.begin(), shuffled.end());  // stored in no particular order
  ASSERT_TRUE(testenv::insertDraws(shuffled));
  // The stored count is trimmed before use, so 1000 of the 1003 draws are loaded and the oldest
  // three fall out: row 1 is draws[3].
  setting("t1", " 1000 ");
  setting("t2", "后二");
  // Keys t3 to t7 belong to groups A to E. Only a trimmed "1" ticks a box: " 1 " counts, while
  // "11", "yes" and the absent t7 leave theirs empty.
  setting("t3", " 1 ");
  setting("t4", "11");
  setting("t5", "1");
  setting("t6", "yes");
  setting("t11", " 20 ");
  QFile f("yu.ini");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole file is compared after opening, so even writing " 1000 " back as "1000" would be
  // noticed.
  const QByteArray before = f.readAll();
  f.close();

  w_qyhsfx* w = openWindow();
  EXPECT_EQ(w->windowTitle(), "旗鱼追号、守号快速分析....");
  EXPECT_EQ(w->ddlb_1->text(), "1000");
  EXPECT_EQ(w->ddlb_2->text(), "后二");
  EXPECT_EQ(w->groups(), (quick::Groups{true, false, true, false, false}));
  EXPECT_EQ(w->tabpage_1.sle_2->text(), "20");
  EXPECT_EQ(w->tabpage_1.sle_3->text(), "");

  const rt::Grid& h = w->dw_1->grid();
  ASSERT_EQ(h.rowCount(), 1000);
  EXPECT_EQ(h.text(1, "ls_issue"), draws[3].issue);
  EXPECT_EQ(h.text(1000, "ls_issue"), draws.last().issue);
  EXPECT_EQ(h.text(1000, "ls_a3"), draws.last().numbers[2]);
  EXPECT_EQ(h.currentRow(), 1000);
  const rt::Grid& raw = w->tabpage_3.dw_2->grid();
  EXPECT_EQ(raw.column("ls_issue"), h.column("ls_issue"));
  EXPECT_FALSE(raw.item(1, "a1").has_value());

  // Before the first raw analysis the follow-up controls are off.
  for (QWidget* c : std::initializer_list<QWidget*>{w->cb_13, w->cb_5, w->cb_4, w->cb_3, w->cbx_7,
                                                    w->cbx_8, w->tabpage_1.ddlb_3})
    EXPECT_FALSE(c->isEnabled()) << c->objectName();
  for (QWidget* c : std::initializer_list<QWidget*>{w->cb_1, w->cb_6, w->cb_9})
    EXPECT_FALSE(c->isVisible()) << c->objectName();
  // isVisibleTo looks only at the way up to the page, so the answer holds even while another tab
  // hides the page itself.
  EXPECT_TRUE(w->tabpage_4.dw_3->isVisibleTo(w->tabpage_4.page));
  EXPECT_FALSE(w->tabpage_4.dw_4->isVisibleTo(w->tabpage_4.page));
  EXPECT_TRUE(dialogs->boxes.isEmpty());

  // Opening wrote nothing.
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

TEST_F(QuickWindowTest, WithoutSettingsEveryDrawIsLoadedAndNoFileMade) {
  ASSERT_TRUE(testenv::insertDraws({kDraws[3], kDraws[0], kDraws[4]}));
  w_qyhsfx* w = openWindow();
  EXPECT_EQ(w->ddlb_1->text(), "");
  EXPECT_EQ(w->dw_1->grid().column("ls_issue"),
            QStringList({kDraws[0].issue, kDraws[3].issue, kDraws[4].issue}));
  EXPECT_EQ(w->tabpage_3.dw_2->rowCount(), 3);
  EXPECT_FALSE(QFile::exists("yu.ini"));
}

TEST_F(QuickWindowTest, OpeningLeavesNoTransactionOpen) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  setting("qs", "3");
  w_qyhsfx* w = openWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(testenv::writeFromSecondConnection(), "");
}

TEST_F(QuickWindowTest, ChangesAreRememberedAndRestoredOnReopen) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = openWindow();
  click(w->cbx_3);
  click(w->cbx_5);
  // Ticking and unticking stores "0" and does not remove the key; a box never touched, such as the
  // first, has no key at all.
  click(w->cbx_5);
  choose(w->ddlb_2, "组选前三");
  choose(w->ddlb_1, "3000");
  EXPECT_EQ(stored("t5"), "1");
  EXPECT_EQ(stored("t7"), "0");
  EXPECT_EQ(stored("t2"), "组选前三");
  EXPECT_EQ(stored("t1"), "3000");
  EXPECT_EQ(stored("t3"), "<missing>");
  EXPECT_EQ(w->dw_1->rowCount(), 5);  // the new count reloaded the history
  QPointer<w_qyhsfx> closing = w;
  w->close();
  // Closing may destroy the window only later, so events are processed until it is gone or no
  // longer registered. The reopened window must then get its state from the settings, not from the
  // old object. The delete below does nothing if the pointer is already null.
  QTRY_VERIFY(closing.isNull() || rt::windowVar<w_qyhsfx>() == nullptr);
  delete closing.data();

  w = openWindow();
  EXPECT_EQ(w->groups(), (quick::Groups{false, false, true, false, false}));
  EXPECT_EQ(w->ddlb_2->text(), "组选前三");
  EXPECT_EQ(w->ddlb_1->text(), "3000");
  EXPECT_FALSE(w->cbx_7->isChecked());
}

TEST_F(QuickWindowTest, RawAnalysisBuildsOneRowPerDrawAndEnablesTheFollowUps) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = openWindow();
  click(w->cbx_1);
  click(w->cbx_4);
  for (const char* typeText : quick::kPlayTypeTexts) {
    const QString type = QString::fromUtf8(typeText);
    choose(w->ddlb_2, type);
    click(w->cb_2);
    const rt::Grid& raw = w->tabpage_3.dw_2->grid();
    ASSERT_EQ(raw.rowCount(), 5) << type;
    const int code = quick::playTypeCode(type);
    for (int r = 1; r <= 5; ++r) {
      quick::DrawNumbers d;
      for (int k = 0; k < 5; ++k) d[size_t(k)] = kDraws[r - 1].numbers[k];
      const QString item = quick::numberItem(code, d);
      // The expected row is computed from kDraws through the quick functions, so the loop checks
      // the window's part: that the right draw, play type and ticked groups reach each column.
      const quick::RawRow want = quick::rawRow(item, {true, false, false, true, false});
      EXPECT_EQ(raw.text(r, "ls_issue"), kDraws[r - 1].issue);
      EXPECT_EQ(raw.text(r, "ls_hm"), "14");
      for (int k = 0; k < 14; ++k)
        EXPECT_EQ(raw.text(r, qPrintable(QStringLiteral("a%1").arg(k + 1))),
                  QString::number(want.counts[size_t(k)]));
      EXPECT_EQ(raw.text(r, "a19"), QString::number(want.sums[4]));
      EXPECT_EQ(raw.text(r, "a21"), QString::number(want.total));
      EXPECT_FALSE(raw.item(r, "a20").has_value());
    }
  }
  // The classified items of the first draw for two of the types, by hand.
  quick::DrawNumbers first;
  for (int k = 0; k < 5; ++k) first[size_t(k)] = kDraws[0].numbers[k];
  EXPECT_EQ(quick::numberItem(quick::playTypeCode("前三"), first), "03,01");
  EXPECT_EQ(quick::numberItem(quick::playTypeCode("组选后三"), first), "01,09,11");

  EXPECT_EQ(w->tabpage_3.dw_2->currentRow(), 5);
  for (QWidget* c : std::initializer_list<QWidget*>{w->cb_13, w->cb_5, w->cb_4, w->cbx_7, w->cbx_8,
                                                    w->tabpage_1.ddlb_3})
    EXPECT_TRUE(c->isEnabled()) << c->objectName();
  EXPECT_FALSE(w->cb_3->isEnabled());
  EXPECT_EQ(w->st_4->text(), "设定所查期号尾号");
  EXPECT_FALSE(w->tabpage_4.dw_3->isVisibleTo(w->tabpage_4.page));
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(QuickWindowTest, EmptyHistoryBuildsNothingAndChangesNoControl) {
  w_qyhsfx* w = openWindow();
  click(w->cb_2);
  EXPECT_EQ(w->tabpage_3.dw_2->rowCount(), 0);
  EXPECT_FALSE(w->cb_13->isEnabled());
  EXPECT_EQ(w->st_4->text(), "设定所查期号月份或日期");
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(QuickWindowTest, NewPeriodCountEmptiesTheRawRowsBeforeWritingIssues) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = openWindow();
  click(w->cbx_2);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  ASSERT_TRUE(w->tabpage_3.dw_2->item(1, "a21").has_value());
  choose(w->ddlb_1, "1000");
  const rt::Grid& raw = w->tabpage_3.dw_2->grid();
  ASSERT_EQ(raw.rowCount(), 5);
  // The row count is 5 before and after, so only the null totals show that old results were
  // dropped and not left beside newly loaded issues.
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(raw.item(r, "a21").has_value()) << r;
}

TEST_F(QuickWindowTest, AppendingAddsEveryNewerDrawOnceInOrder) {
  const QList<testenv::Draw> draws = testenv::syntheticDraws(200, "20140506001", 3);
  ASSERT_TRUE(testenv::insertDraws(draws.mid(0, 20)));
  w_qyhsfx* w = openWindow();
  click(w->cbx_1);
  click(w->cbx_2);
  choose(w->ddlb_2, "组选后二");
  click(w->cb_2);
  ASSERT_EQ(w->tabpage_3.dw_2->rowCount(), 20);
  // More than 121 draws arrive at once; all of them are appended.
  ASSERT_TRUE(testenv::insertDraws(draws.mid(20)));
  click(w->cb_13);
  const rt::Grid& raw = w->tabpage_3.dw_2->grid();
  ASSERT_EQ(raw.rowCount(), 200);
  QStringList issues;
  for (const testenv::Draw& d : draws) issues << d.issue;
  EXPECT_EQ(raw.column("ls_issue"), issues);
  // An appended row is built as the raw analysis builds it.
  const QStringList appended[2] = {raw.column("a21"), raw.column("a12")};
  click(w->cb_2);
  EXPECT_EQ(raw.column("a21"), appended[0]);
  EXPECT_EQ(raw.column("a12"), appended[1]);
  EXPECT_EQ(raw.text(150, "ls_hm"), "12");
  // Nothing new: nothing appended.
  click(w->cb_13);
  EXPECT_EQ(raw.rowCount(), 200);
  EXPECT_EQ(raw.currentRow(), 200);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(QuickWindowTest, StatisticsOverTheRawRows) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = openWindow();
  // With a single group ticked each flag is 0 or 1, so comparing with "1" below finds every hit.
  click(w->cbx_3);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  click(w->cb_5);
  // The second click must replace the statistics, not add to them: 14 categories and five sums
  // make 19 rows.
  click(w->cb_5);
  const rt::Grid& s = w->dw_5->grid();
  ASSERT_EQ(s.rowCount(), 19);
  EXPECT_EQ(s.text(1, "ls_issue"), "3");
  EXPECT_EQ(s.text(1, "ls_hm"), "A");
  EXPECT_EQ(s.text(19, "ls_hm"), "LMN");
  // Category A over the five rows, worked out from the rows themselves.
  const QStringList a = w->tabpage_3.dw_2->grid().column("a1");
  int hits = 0, longest = 0, current = 0;
  for (const QString& v : a) {
    if (v == "1") {
      ++hits;
      // A gap counts as longest only once a hit ends it. For 0 0 1 0 this gives one hit, longest 2
      // and current 1, written 1┌2└1; the open gap at the end stays apart.
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
  }
  EXPECT_EQ(s.text(1, "a2"), QStringLiteral("%1┌%2└%3").arg(hits).arg(longest).arg(current));
}

class HandOffTest : public QuickWindowTest {
 protected:
  w_qyhsfx* withAnalysisRows(int n) {
    w_qyhsfx* w = openWindow();
    rt::Grid& g = w->tabpage_4.dw_4->grid();
    for (int r = 1; r <= n; ++r) {
      // Position 0 means after the last row, so the new row has number r. The rows are planted
      // directly and no analysis has to run first.
      g.insertRow(0);
      g.setItem(r, "a21", QString::number(300 + r));
    }
    return w;
  }
};

TEST_F(HandOffTest, FillsTheRecordFromTheAnalysisRowsAndControls) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = withAnalysisRows(5);
  click(w->cbx_2);
  click(w->cbx_5);
  choose(w->ddlb_2, "组选后二");
  click(w->cb_15);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(st_yz.ls_hm, QStringList({"301", "302", "303", "304", "305"}));
  EXPECT_EQ(st_yz.ls_xz, "组选后二");
  EXPECT_EQ(st_yz.ls_xz2, "BE");
  EXPECT_EQ(st_yz.ls_issue, kDraws.last().issue);
}

TEST_F(HandOffTest, TooFewRowsAreRefusedAndChangeNothing) {
  st_yz.ls_hm = {"1", "2"};
  st_yz.ls_xz = "前二";
  st_yz.ls_issue = "20140101001";
  // Four rows are one short of the five that the test above hands over. The record is filled
  // beforehand, so a refusal that cleared or half wrote it would show.
  w_qyhsfx* w = withAnalysisRows(4);
  click(w->cb_15);
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "提示！");
  EXPECT_EQ(dialogs->boxes[0].text, "当前没有数据，或数据太少，不适合用遗传算法出号！");
  EXPECT_EQ(st_yz.ls_hm, QStringList({"1", "2"}));
  EXPECT_EQ(st_yz.ls_xz, "前二");
  EXPECT_EQ(st_yz.ls_issue, "20140101001");
}

TEST_F(QuickWindowTest, FailedReadShowsTheDatabaseError) {
  ASSERT_EQ(sqlca.execute("DROP TABLE ls_datasj"), 0);
  ASSERT_EQ(sqlca.commit(), 0);
  openWindow();
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "提示！");
  EXPECT_FALSE(dialogs->boxes[0].text.isEmpty());
  EXPECT_EQ(dialogs->boxes[0].text, sqlca.SQLErrText);
}

TEST_F(QuickWindowTest, MonthAndDayBoxesExcludeEachOther) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = openWindow();
  // The month and day boxes are disabled until a raw analysis has run. cb_3 follows them: it stays
  // on while the tick moves from one to the other and goes off with the last.
  click(w->cb_2);
  click(w->cbx_8);
  EXPECT_TRUE(w->cb_3->isEnabled());
  EXPECT_EQ(w->st_4->text(), "设定所查期号月份或日期");
  click(w->cbx_7);
  EXPECT_TRUE(w->cbx_7->isChecked());
  EXPECT_FALSE(w->cbx_8->isChecked());
  EXPECT_TRUE(w->cb_3->isEnabled());
  click(w->cbx_7);
  EXPECT_FALSE(w->cbx_7->isChecked());
  EXPECT_FALSE(w->cb_3->isEnabled());
  EXPECT_EQ(stored("t3"), "<missing>");
}

TEST(QuickHistoryQuery, OnlyTheListedCountsBindALimit) {
  QString sql;
  QVariantList args;
  ASSERT_TRUE(w_qyhsfx::historyQuery("12000", sql, args));
  EXPECT_EQ(args, QVariantList({12000}));
  EXPECT_TRUE(sql.endsWith("LIMIT ?"));
  EXPECT_FALSE(sql.contains("12000"));
  // The text must equal a listed count: a blank or letter beside the number, or the unlisted 100,
  // is refused. A padded " 1000 " in the settings still works because opening trims it beforehand.
  for (const char* bad : {"", " 5000", "5000x", "100", "1000; DROP TABLE ls_datasj"})
    EXPECT_FALSE(w_qyhsfx::historyQuery(bad, sql, args)) << bad;
}

}  // namespace

namespace {

TEST_F(QuickWindowTest, BandTrendChainFilterMoneyViewAndStatistics) {
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(25, "20140101001", 3)));
  w_qyhsfx* w = openWindow();
  auto& p = w->tabpage_1;
  click(w->cbx_1);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  // The filter is a chain: each choice enables the next control, from ddlb_3 over ddlb_5 and
  // ddlb_4 to cb_11, and running cb_11 enables cb_12.
  EXPECT_FALSE(p.ddlb_5->isEnabled());
  choose(p.ddlb_3, "10");
  EXPECT_TRUE(p.ddlb_5->isEnabled());
  EXPECT_FALSE(p.ddlb_4->isEnabled());
  choose(p.ddlb_5, "大于等于");
  choose(p.ddlb_4, "0");
  ASSERT_TRUE(p.cb_11->isEnabled());
  EXPECT_FALSE(p.cb_12->isEnabled());
  click(p.cb_11);

  const rt::Grid& a = w->tabpage_4.dw_3->grid();
  const rt::Grid& raw = w->tabpage_3.dw_2->grid();
  // 25 rows in bands of 10 make three bands of 10, 10 and 5. Each count is the number of rows in
  // the band that meet the condition, and the label is the band number with the last seven
  // characters of its last issue.
  ASSERT_EQ(a.rowCount(), 3);
  EXPECT_EQ(a.text(3, "ls_issue"), "3 " + raw.text(25, "ls_issue").right(7));
  EXPECT_EQ(a.text(1, "a1"), "10");  // every value is >= 0
  EXPECT_EQ(a.text(3, "a14"), "5");
  EXPECT_EQ(a.text(3, "ls_hm"), "1");
  EXPECT_EQ(w->tab_2->selectedTab(), 2);
  ASSERT_TRUE(p.cb_12->isEnabled());

  // Break-even 1 × 2 × 10 / 4 = 5: the full bands earn, the last one does not.
  p.sle_2->setText("4");
  p.sle_3->setText("1");
  click(p.cb_12);
  // Only a count above 5 turns into 挣, so 10 is marked and the 5 of the last band, equal to the
  // limit, stays. The sum in a15 is 10 + 10 + 10 and keeps its number.
  EXPECT_EQ(a.text(1, "a1"), "挣");
  EXPECT_EQ(a.text(3, "a1"), "5");
  EXPECT_EQ(a.text(1, "a15"), "30");
  const rt::Grid& s = w->dw_5->grid();
  ASSERT_EQ(s.rowCount(), 19);
  EXPECT_EQ(s.text(1, "ls_issue"), "1");
  // Two marked bands, no gap before or between them, and one unmarked band since: 2┌0└1.
  EXPECT_EQ(s.text(1, "a1"), "2┌0└1");
  EXPECT_EQ(s.text(1, "a2"), "1┌0└0");

  // Without an amount nothing more is marked, yet the statistics run again.
  p.sle_2->setText("");
  // Emptied first, so that the 19 rows found afterwards must come from the second run.
  w->dw_5->grid().reset();
  click(p.cb_12);
  EXPECT_EQ(a.text(3, "a1"), "5");
  EXPECT_EQ(s.rowCount(), 19);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(QuickWindowTest, MoneyFieldsAreRememberedWhenLeft) {
  w_qyhsfx* w = openWindow();
  w->tabpage_1.sle_3->setText("12 ");
  // The text is stored as typed, with its blank, and an empty field is stored as an empty value,
  // not skipped.
  emit w->tabpage_1.sle_3->loseFocus();
  EXPECT_EQ(stored("t12"), "12 ");
  emit w->tabpage_1.sle_2->loseFocus();
  EXPECT_EQ(stored("t11"), "");
}

}  // namespace

namespace {

TEST_F(QuickWindowTest, IssueTailMonthDayAndNarrowing) {
  // Two days of three draws each.
  QList<testenv::Draw> draws;
  for (const char* day : {"20140505", "20140506"})
    for (int n = 1; n <= 3; ++n)
      draws.append({QStringLiteral("%1%2").arg(day).arg(n, 3, 10, QLatin1Char('0')),
                    {"01", "02", "03", "04", "05"}});
  ASSERT_TRUE(testenv::insertDraws(draws));
  w_qyhsfx* w = openWindow();
  click(w->cbx_2);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  const rt::Grid& dw_3 = w->tabpage_4.dw_3->grid();
  const rt::Grid& dw_4 = w->tabpage_4.dw_4->grid();

  // Raw path: the rows of draw 002 of every day, with their statistics.
  w->sle_1->setText("002");
  // Neither the month nor the day box is ticked, so cb_4 searches the raw rows and copies those
  // whose issue ends in the given text.
  click(w->cb_4);
  ASSERT_EQ(dw_4.rowCount(), 2);
  EXPECT_EQ(dw_4.text(1, "ls_issue"), "20140505002");
  EXPECT_EQ(dw_4.text(1, "ls_hm"), "2");
  EXPECT_EQ(w->dw_5->grid().rowCount(), 19);
  EXPECT_TRUE(w->tabpage_4.dw_4->isVisibleTo(w->tabpage_4.page));
  EXPECT_FALSE(w->tabpage_4.dw_3->isVisibleTo(w->tabpage_4.page));

  // Day analysis: one row per day; the tail then narrows those rows.
  click(w->cbx_8);
  ASSERT_TRUE(w->cb_3->isEnabled());
  click(w->cb_3);
  ASSERT_EQ(dw_3.rowCount(), 2);
  EXPECT_EQ(dw_3.text(1, "ls_issue"), "20140505");
  const rt::Grid& raw = w->tabpage_3.dw_2->grid();
  int a = 0;
  for (int r = 1; r <= 3; ++r) a += raw.text(r, "a1").toInt();
  EXPECT_EQ(dw_3.text(1, "a1"), QString::number(a));
  EXPECT_EQ(w->tab_2->selectedTab(), 2);
  w->dw_5->grid().reset();
  // No raw issue ends in 0506, so the one match shows that cb_4 now searches the day rows of dw_3.
  w->sle_1->setText("0506");
  click(w->cb_4);
  ASSERT_EQ(dw_4.rowCount(), 1);
  EXPECT_EQ(dw_4.text(1, "ls_issue"), "20140506");
  EXPECT_EQ(w->dw_5->grid().rowCount(), 0);  // no statistics on the month/day path

  w->tabpage_2.sle_4->setText("0505");
  // Unlike cb_4, which fills dw_4, this button narrows dw_3 in place.
  click(w->tabpage_2.cb_10);
  ASSERT_EQ(dw_3.rowCount(), 1);
  EXPECT_EQ(dw_3.text(1, "ls_issue"), "20140505");
  EXPECT_TRUE(w->tabpage_4.dw_3->isVisibleTo(w->tabpage_4.page));
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

}  // namespace

namespace {

TEST_F(QuickWindowTest, DrillDownsFillTheAnalysisPages) {
  ASSERT_TRUE(testenv::insertDraws(kDraws));
  w_qyhsfx* w = openWindow();
  click(w->cbx_1);
  choose(w->ddlb_2, "前二");
  click(w->cb_2);
  rt::Grid& raw = w->tabpage_3.dw_2->grid();
  // Rows 1, 3 and 5 share a group key; rows 1 and 4 end in the same two characters.
  for (int r = 1; r <= 5; ++r)
    for (const char* c : {"a15", "a16", "a17", "a18", "a19"}) raw.setItem(r, c, r % 2 ? "1" : "2");
  raw.setItem(4, "ls_issue", QStringLiteral("20140506101"));

  emit w->tabpage_3.dw_2->doubleClicked(0, "a1");
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  emit w->tabpage_3.dw_2->doubleClicked(3, "a1");
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "【移传算法分析】");
  EXPECT_EQ(dialogs->boxes[0].text, "软件通过最新移传算法预测下期趋势！");
  const rt::Grid& dw_4 = w->tabpage_4.dw_4->grid();
  const rt::Grid& dw_6 = w->tabpage_5.dw_6->grid();
  // Row 5 has the same key as row 3 but is the last row, so nothing follows it.
  ASSERT_EQ(dw_4.rowCount(), 2);  // the rows after 1 and 3
  EXPECT_EQ(dw_4.text(1, "ls_issue"), "20140506002");
  EXPECT_EQ(dw_4.text(2, "ls_issue"), "20140506101");
  ASSERT_EQ(dw_6.rowCount(), 1);  // only row 3 ends in 03
  EXPECT_EQ(dw_6.text(1, "ls_issue"), "20140506101");
  EXPECT_EQ(w->tab_2->selectedTab(), 2);

  // A click narrows dw_4 to the rows after those sharing the clicked key.
  emit w->tabpage_4.dw_4->clicked(1, "a1");
  ASSERT_EQ(dialogs->boxes.size(), 2);
  EXPECT_EQ(dialogs->boxes[1].text, "软件通过最新移传算法预测下期趋势！22222");
  ASSERT_EQ(dw_4.rowCount(), 1);
  EXPECT_EQ(dw_4.text(1, "ls_issue"), "20140506101");

  // The second page: followers of the same categories, shown in front.
  emit w->tabpage_5.dw_6->doubleClicked(1, "a1");
  ASSERT_EQ(dialogs->boxes.size(), 3);
  EXPECT_TRUE(dialogs->boxes[2].text.startsWith("软件通过最新移传算法预测下期趋势！"));
  EXPECT_EQ(w->tabpage_5.dw_7->rowCount(), 0);  // a single row has no follower
  EXPECT_TRUE(w->tabpage_5.dw_7->isVisibleTo(w->tabpage_5.page));
}

}  // namespace

namespace {

TEST_F(QuickWindowTest, AnalysisRowDoubleClickAnnouncesItsFirstThreeGroups) {
  w_qyhsfx* w = openWindow();
  rt::Grid& dw_3 = w->tabpage_4.dw_3->grid();
  // Keys "1 01 1" and "10 1 1" join alike; the last letter groups play no part.
  const char* groups[4][4] = {
      {"1", "01", "1", "9"}, {"5", "5", "5", "9"}, {"10", "1", "1", "0"}, {"7", "7", "7", "7"}};
  for (int r = 1; r <= 4; ++r) {
    dw_3.insertRow(0);
    dw_3.setItem(r, "ls_issue", QString::number(r));
    for (int k = 0; k < 4; ++k)
      dw_3.setItem(r, 17 + k, QString::fromLatin1(groups[r - 1][k]));  // a15 on
  }
  // a15 to a17 are joined without a separator: rows 1 and 3 both give 1011, so the rows after
  // them, 2 and 4, go to dw_4, though their a18 differs.
  emit w->tabpage_4.dw_3->doubleClicked(1, "a15");
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "【当前技术型态】正在用“移传算法预测可能走势！");
  EXPECT_EQ(dialogs->boxes[0].text, "1011");
  const rt::Grid& dw_4 = w->tabpage_4.dw_4->grid();
  ASSERT_EQ(dw_4.rowCount(), 2);
  EXPECT_EQ(dw_4.text(1, "ls_issue"), "2");
  EXPECT_EQ(dw_4.text(2, "ls_issue"), "4");
  EXPECT_EQ(dw_3.rowCount(), 4);
  EXPECT_TRUE(w->tabpage_4.dw_4->isVisibleTo(w->tabpage_4.page));
}

}  // namespace
