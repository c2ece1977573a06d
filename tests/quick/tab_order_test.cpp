// The Tab key through the quick analysis window, as a player presses it.
#include <gtest/gtest.h>

#include <QTest>

#include "quick/w_qyhsfx.h"
#include "support/game_db.h"
#include "support/tab_walk.h"
#include "support/test_env.h"
#include "support/window_test.h"

namespace {

class QuickTabOrderTest : public testenv::WindowTest {
 protected:
  void SetUp() override {
    testenv::WindowTest::SetUp();
    ASSERT_TRUE(testenv::connectGameDatabase("1"));
    ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(25, "20140101001", 3)));
    w = rt::openWindow<w_qyhsfx>();
    ASSERT_NE(w, nullptr);
  }
  static void choose(rt::DropDownListBox* d, const QString& text) {
    const int i = d->findText(text);
    ASSERT_GE(i, 0) << text;
    d->setCurrentIndex(i);
    emit d->activated(i);
  }
  static void click(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); }
  // One lap of the Tab key from the period count back to it.
  QString lap(int stops) const { return testenv::tabWalk(w->ddlb_1, stops).join(' '); }

  w_qyhsfx* w = nullptr;
};

// Right after opening: the disabled buttons and lists are passed over, and
// so are the check boxes, which take no Tab stop though they take clicks.
// The history grid holds the draws, and Tab still goes on from it.
TEST_F(QuickTabOrderTest, OpenWindowSkipsDisabledControlsAndEveryCheckBox) {
  ASSERT_GT(w->dw_1->rowCount(), 1);
  EXPECT_EQ(lap(11), "ddlb_1 dw_1 cb_15 dw_5 ddlb_2 cb_2 tab_2 dw_2 sle_1 sle_3 sle_2 ddlb_1");
  for (rt::CheckBox* b : {w->cbx_1, w->cbx_2, w->cbx_3, w->cbx_4, w->cbx_5, w->cbx_7, w->cbx_8})
    EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus) << b->objectName().toStdString();
}

// With everything enabled by the user's own steps: the window's numbers,
// the shown page of tab_2 after its strip, then the band-trend page of tab_1,
// whose strip takes no stop; equal numbers go in creation order.
TEST_F(QuickTabOrderTest, EveryStopInTheOrderOfItsNumber) {
  auto& p = w->tabpage_1;
  click(w->cbx_1);
  click(w->cb_2);
  choose(p.ddlb_3, "10");
  choose(p.ddlb_5, "大于等于");
  choose(p.ddlb_4, "0");
  click(p.cb_11);
  click(w->cbx_7);
  ASSERT_EQ(w->tab_2->selectedTab(), 2);
  for (QWidget* c : std::initializer_list<QWidget*>{w->cb_13, w->cb_5, w->cb_3, w->cb_4, p.cb_12})
    ASSERT_TRUE(c->isEnabled()) << c->objectName().toStdString();

  EXPECT_EQ(lap(20),
            "ddlb_1 dw_1 cb_13 cb_15 cb_5 dw_5 ddlb_2 cb_3 cb_2 tab_2 dw_3 sle_1 cb_4 "
            "cb_11 sle_3 sle_2 cb_12 ddlb_4 ddlb_3 ddlb_5 ddlb_1");

  // The issue-tail page in its turn.
  w->tab_1->selectTab(2);
  EXPECT_EQ(testenv::tabWalk(w->cb_4, 3).join(' '), "cb_4 sle_4 cb_10 ddlb_1");
}

}  // namespace
