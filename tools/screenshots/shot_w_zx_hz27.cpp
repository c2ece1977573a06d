/*
 * Shows the sum window over 3,000 draws after a condition is added. The selection handlers are
 * called directly once their texts are set, and cb_3 runs before the condition is entered and
 * confirmed with cb_4.
 */
#include "filter/sum/w_zx_hz27.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

shots::Registrar hz27("w_zx_hz27", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(3000, "20140401001", 20140506)))
    return nullptr;
  w_zx_hz27* w = rt::openWindow<w_zx_hz27>();
  w->ddlb_1->setText("数据A");
  w->ddlb_1_selectionchanged(1);
  w->ddlb_7->setText("前三和值");
  w->ddlb_7_selectionchanged(3);
  w->cbx_4->click();
  w->cbx_5->click();
  w->cbx_6->click();
  w->cb_3->click();
  w->ddlb_2->setText("A");
  w->ddlb_3->setText(">=");
  w->ddlb_4->setText("1");
  w->cb_4->click();
  return w;
});

}  // namespace
