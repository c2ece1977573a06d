// The direct-three window after a data mode, the front-three play, a condition
// and a filter run.
#include "filter/direct_three/w_zx_3.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

shots::Registrar zx3("w_zx_3", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(300, "20140503001", 20140506)))
    return nullptr;
  if (rt::setProfileString("yu2.ini", "yuche", "je_3", "1170") != 1) return nullptr;
  w_zx_3* w = rt::openWindow<w_zx_3>();
  w->ddlb_1->setText("数据A");
  w->ddlb_1_selectionchanged(1);
  w->cbx_1->click();
  w->cbx_4->click();
  w->cbx_6->click();
  w->cb_3->click();
  w->ddlb_2->setText("A");
  w->ddlb_3->setText(">=");
  w->ddlb_4->setText("1");
  w->cb_4->click();
  w->cb_23->click();
  return w;
});

}  // namespace
