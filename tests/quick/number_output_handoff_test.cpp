/*
 * Checks the hand-off of analysis scores from the quick window to the number output window. Each
 * test writes the scores of known items into column a21, picks a play type and clicks cb_15; the
 * second window then lists all items of that type, and its cb_1 keeps those whose score was handed
 * over. Both windows have to score with the same pattern groups, or the wrong items come out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "quick/raw_rows.h"
#include "quick/w_qyhsfx.h"
#include "runtime/app_globals.h"
#include "runtime/dialogs.h"
#include "support/game_db.h"
#include "support/test_env.h"
#include "verify/numbers.h"
#include "verify/w_znch_2.h"

namespace {

class NumberOutputHandOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    dialogs = rt::installScriptedDialogs();
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
    ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(6, "20140506001")));
    // This global outlives a test, so each one starts from a cleared value.
    st_yz = st_hm_yz{};
  }
  void TearDown() override {
    // Deleting one window may delete another in the list. The QPointer of that one turns null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::processEvents();
    testenv::disconnectGameDatabase();
    rt::setDialogService(nullptr);
    // Leaves the temporary directory before dir_ is destroyed and removes it.
    QDir::setCurrent(testenv::workDir());
  }
  static void choose(rt::DropDownListBox* d, const QString& text) {
    const int i = d->findText(text);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_GE(i, 0) << text;
    d->setCurrentIndex(i);
    // Setting the index from code does not emit activated, so the handler needs it sent by hand.
    emit d->activated(i);
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  // The quick window with analysis rows scored as the raw rows of items.
  w_qyhsfx* withRowsOf(const QStringList& items, const quick::Groups& g) {
    w_qyhsfx* w = rt::openWindow<w_qyhsfx>();
    rt::Grid& rows = w->tabpage_4.dw_4->grid();
    for (const QString& item : items) {
      const int r = rows.insertRow(0);
      rows.setItem(r, "a21", QString::number(quick::rawRow(item, g).total));
    }
    return w;
  }

  QTemporaryDir dir_{testenv::root() + "/handoff-XXXXXX"};
  rt::ScriptedDialogs* dialogs = nullptr;
};

const QStringList kItems = {"11,05", "03,07", "01,02", "10,11", "05,06"};

TEST_F(NumberOutputHandOffTest, ProducesExactlyTheItemsOfTheAnalysisScores) {
  w_qyhsfx* q = withRowsOf(kItems, {});
  choose(q->ddlb_2, "前二");
  click(q->cb_15);
  w_znch_2* w = rt::windowVar<w_znch_2>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->st_4->text(), "前二");
  EXPECT_EQ(w->st_2->text(), "20140506007");
  // Ordered pairs of different numbers from 11: 11 * 10 = 110.
  EXPECT_EQ(w->dw_1->rowCount(), 110);
  click(w->cb_1);
  // Without pattern groups a score is the item's own number: the five items.
  EXPECT_EQ(w->dw_2->grid().column("ls_issue"),
            QStringList({"01,02", "03,07", "05,06", "10,11", "11,05"}));
  EXPECT_EQ(w->st_8->text(), "5注");
}

TEST_F(NumberOutputHandOffTest, BothWindowsScoreItemsAlike) {
  // These flags have to agree with the boxes clicked below: the first and third groups, shown as
  // 13.
  const quick::Groups g = {true, false, true, false, false};
  w_qyhsfx* q = withRowsOf(kItems, g);
  click(q->cbx_1);
  click(q->cbx_3);
  choose(q->ddlb_2, "后二");
  click(q->cb_15);
  w_znch_2* w = rt::windowVar<w_znch_2>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->st_6->text(), "13");
  click(w->cb_1);
  // Every item whose raw-row score equals a handed score, by the quick rule.
  QSet<std::int64_t> scores;
  // Different items may share a score once groups are used, so the result can hold more than the
  // five handed items.
  for (const QString& i : kItems) scores << quick::rawRow(i, g).total;
  QStringList want;
  for (const QString& i : verify::listItems("后二"))
    if (scores.contains(quick::rawRow(i, g).total)) want << i;
  for (const QString& i : kItems) EXPECT_TRUE(want.contains(i)) << i;
  EXPECT_EQ(w->dw_2->grid().column("ls_issue"), want);

  // A new hand-off to the open window lists the new play type.
  choose(q->ddlb_2, "组选前三");
  click(q->cb_15);
  EXPECT_EQ(rt::windowVar<w_znch_2>(), w);
  EXPECT_EQ(w->st_4->text(), "组选前三");
  // Three numbers of 11 in any order: 11 * 10 * 9 / 6 = 165. The earlier result is emptied.
  EXPECT_EQ(w->dw_1->rowCount(), 165);
  EXPECT_EQ(w->dw_2->rowCount(), 0);
}

}  // namespace
