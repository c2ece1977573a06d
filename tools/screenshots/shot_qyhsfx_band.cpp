/*
 * Builds the band-trend shot from stored draws and settings, both written before the window opens.
 * It runs the raw analysis, sets the band controls and starts the two band steps in turn; a null
 * result marks a failed shot.
 */
#include "quick/w_qyhsfx.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

// The quick analysis window after a band-trend run of 20-draw bands and its
// money view, with the statistics over the marked bands.
shots::Registrar qyhsfxBand("w_qyhsfx_band", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(1200, "20140501001", 20140506)))
    return nullptr;
  // setProfileString returns 1 on success; giving up here avoids a picture made with other
  // settings.
  if (rt::setProfileString("yu.ini", "yuche", "t1", "1000") != 1) return nullptr;
  if (rt::setProfileString("yu.ini", "yuche", "t2", "前二") != 1) return nullptr;
  if (rt::setProfileString("yu.ini", "yuche", "t3", "1") != 1) return nullptr;
  if (rt::setProfileString("yu.ini", "yuche", "t5", "1") != 1) return nullptr;
  if (rt::setProfileString("yu.ini", "yuche", "t11", "19") != 1) return nullptr;
  if (rt::setProfileString("yu.ini", "yuche", "t12", "1") != 1) return nullptr;
  w_qyhsfx* w = rt::openWindow<w_qyhsfx>();
  if (!w) return nullptr;
  w->cb_2->click();
  auto& p = w->tabpage_1;
  p.ddlb_3->setText("20");
  p.ddlb_5->setText("大于等于");
  p.ddlb_4->setText("1");
  // click() does nothing on a disabled button, so cb_11 must be enabled first.
  for (QWidget* c : std::initializer_list<QWidget*>{p.ddlb_5, p.ddlb_4, p.cb_11})
    c->setEnabled(true);
  p.cb_11->click();
  p.cb_12->click();
  return w;
});

}  // namespace
