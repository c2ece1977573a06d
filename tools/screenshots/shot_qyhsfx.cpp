/*
 * Builds the quick analysis shot in a fixed order: draws first, then the settings, then the
 * window, then the two clicks. A failed step returns null, which the tool reports as a failed
 * shot.
 */
#include "quick/w_qyhsfx.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

// The quick analysis window after a raw analysis and its statistics over
// 1,000 draws.
shots::Registrar qyhsfx("w_qyhsfx", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(1200, "20140501001", 20140506)))
    return nullptr;
  if (rt::setProfileString("yu.ini", "yuche", "t1", "1000") != 1 ||
      rt::setProfileString("yu.ini", "yuche", "t2", "前二") != 1 ||
      rt::setProfileString("yu.ini", "yuche", "t3", "1") != 1 ||
      rt::setProfileString("yu.ini", "yuche", "t5", "1") != 1)
    return nullptr;
  w_qyhsfx* w = rt::openWindow<w_qyhsfx>();
  if (!w) return nullptr;
  w->cb_2->click();
  // The statistics need the analysis that cb_2 has just produced.
  w->cb_5->click();
  return w;
});

}  // namespace
