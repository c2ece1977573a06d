// The Tab key on the sum window's run and verification pages.
#include "filter/sum/hz_fixture.h"
#include "support/tab_walk.h"

namespace {

// The verification page as in the other filter windows; the run page, which
// holds buttons of its own, reads top to bottom.
TEST_F(HzTest, TabOnTheRunAndVerificationPages) {
  store(12);
  w_zx_hz27* w = readyWindow();
  EXPECT_EQ(testenv::tabWalk(w->tab_3->tabBar(), 6).join(' ').toStdString(),
            "tab_3 cb_15 cb_25 cb_11 cb_10 cb_26 tab_1");
  w->tab_3->selectTab(2);
  EXPECT_EQ(testenv::tabWalk(w->tab_3->tabBar(), 5).join(' ').toStdString(),
            "tab_3 ddlb_6 cb_13 cb_12 cb_16 tab_1");
}

}  // namespace
