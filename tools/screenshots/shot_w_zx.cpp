

/*
 * Shows the direct-two window after a data mode, position and pattern boxes and the cb_3 step.
 * Draws and the stored setting come first; if either fails, the shot returns null and counts as
 * failed.
 */
#include "filter/direct_two/w_zx.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

shots::Registrar zx("w_zx", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(300, "20140503001", 20140506)))
    return nullptr;
  if (rt::setProfileString("yu2.ini", "yuche", "je", "18") != 1) return nullptr;
  w_zx* w = rt::openWindow<w_zx>();
  w->ddlb_1->setText("数据A");
  w->ddlb_1_selectionchanged(1);
  w->cbx_1->click();
  w->cbx_4->click();
  w->cbx_5->click();
  w->cbx_6->click();
  w->cb_3->click();
  return w;
});

}  // namespace
