// The direct-two window with 3,000 draws after a merge, its merge grid
// enlarged over the window by its maximise box.
#include <QToolButton>

#include "filter/direct_two/w_zx.h"
#include "runtime/ini.h"
#include "runtime/titled_frame.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

shots::Registrar zxMerge("w_zx_merge", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(3000, "20140101001", 20140506)))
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
  rt::titledFrameOf(w->dw_8)->maximizeButton()->click();
  return w;
});

}  // namespace
