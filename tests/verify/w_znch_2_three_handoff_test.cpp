// The number output window hands its three-number items to the direct-three window.
#include <gtest/gtest.h>

#include <QTest>

#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "runtime/window.h"
#include "support/window_test.h"
#include "verify/w_znch_2.h"

namespace {

// Each pass puts items straight into the output window's result controls and clicks cb_2, so no
// production run is needed.
class OutputThreeHandOffTest : public testenv::WindowTest {};

TEST_F(OutputThreeHandOffTest, ThreeNumberPlaysGoToTheDirectThreeWindow) {
  ASSERT_TRUE(testenv::connectGameDatabase("1"));
  ASSERT_TRUE(testenv::insertDraws(testenv::syntheticDraws(30)));
  struct Case {
    const char* play;
    bool front;
  };
  // The first item is not in ascending order, so a hand-off that sorted it would fail the dw_10
  // comparison.
  const QStringList items = {"03,07,01", "01,11,05"};
  w_znch_2* w = rt::openWindow<w_znch_2>();
  ASSERT_TRUE(w);
  for (const Case& c : {Case{"前三", true}, Case{"后三", false}, Case{"组选前三", false}}) {
    SCOPED_TRACE(c.play);
    w->st_4->setText(c.play);
    w->st_6->setText("25");
    w->dw_2->grid().setColumn("ls_issue", items);
    w->mle_1->setText(items.join("\n"));
    // Whatever an open window held is dropped.
    if (w_zx_3* old = rt::windowVar<w_zx_3>()) old->dw_9->grid().insertRow(0);
    // Cleared on each pass, so the final check sees only the notices of this hand-off.
    dialogs->boxes.clear();
    w->cb_2_clicked();
    w_zx_3* z = rt::windowVar<w_zx_3>();
    ASSERT_TRUE(z);
    EXPECT_EQ(z->ddlb_1->text(), "数据A");
    // Only the exact text 前三 ticks cbx_1; 组选前三 ticks cbx_2 although it contains 前三.
    EXPECT_EQ(z->cbx_1->checked(), c.front);
    EXPECT_EQ(z->cbx_2->checked(), !c.front);
    // The digits "25" in st_6 tick the second and fifth pattern boxes.
    const bool want[5] = {false, true, false, false, true};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(z->patternBoxes()[size_t(k)]->checked(), want[k]) << k;
    EXPECT_EQ(z->dw_10->grid().column("ls_issue"), items);
    EXPECT_EQ(z->dw_9->rowCount(), 0);
    EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("\n").toStdString();
  }
}

}  // namespace
