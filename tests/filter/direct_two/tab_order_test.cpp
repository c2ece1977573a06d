// The Tab key through the direct-two filter window, as a player presses it.
#include "filter/direct_two/w_zx.h"
#include "filter/filter_fixture.h"
#include "support/tab_walk.h"

namespace {

using DirectTwoTabOrderTest = FilterWindowTest<w_zx>;

// The result text and the run tab keep their numbers; the rest reads the
// window row by row. The pattern tab, enabled by the data mode, shares the
// run tab's number and follows it; the run page's buttons share theirs and
// go in creation order. The history load's button, hidden under the
// condition tab, is no stop, nor is the disabled confirm button.
TEST_F(DirectTwoTabOrderTest, ALapOfTheWindow) {
  store(12);
  w_zx* w = openFilterWindow();
  chooseMode(w, "数据A");
  ASSERT_TRUE(w->tab_1->isEnabled());
  EXPECT_EQ(testenv::tabWalk(w->cb_20, 45).join(' ').toStdString(),
            "cb_20 cb_17 ddlb_1 cbx_1 cbx_2 em_1 tab_2 dw_9 cb_6 cb_5 cb_7 cb_8 dw_11 "
            "tab_3 cb_23 cb_15 cb_10 tab_1 dw_3 "
            "cbx_4 cbx_5 cbx_6 cbx_7 cbx_8 cb_3 dw_10 dw_15 mle_1 "
            "cbx_9 cbx_10 cbx_11 cbx_12 ddlb_2 ddlb_3 ddlb_4 cbx_13 ddlb_5 "
            "dw_8 dw_12 dw_17 cb_27 cb_26 dw_13 sle_2 cb_28 cb_20");
}

}  // namespace
