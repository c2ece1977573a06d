/*
 * Prepares the output and verification windows by filling st_yz and calling handOff(), then clicks
 * the button that produces each result. The values must be in the record before the hand-over.
 */
#include "runtime/app_globals.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"
#include "verify/w_hm_yz.h"
#include "verify/w_znch_2.h"

namespace {

// The number output window after a production from a few handed scores.
shots::Registrar znch2("w_znch_2", [](const QString&) -> QWidget* {
  st_yz.ls_issue = "20140506023";
  st_yz.ls_xz = "前二";
  st_yz.ls_xz2 = "";
  // With no letters, 102 selects 01,02 and 1105 selects 11,05.
  st_yz.ls_hm = {"102", "307", "1105", "509", "811", "1004", "210", "603"};
  w_znch_2* w = w_znch_2::handOff();
  if (!w) return nullptr;
  w->cb_1->click();
  return w;
});

// The verification window over 300 draws, with two remembered conditions.
shots::Registrar hmyz("w_hm_yz", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(300, "20140501001", 20140506)))
    return nullptr;
  if (rt::setProfileString("yu2.ini", "yuche", "yz1", "ABC") != 1) return nullptr;
  if (rt::setProfileString("yu2.ini", "yuche", "yz2", "DEJ") != 1) return nullptr;
  st_yz.ls_issue = "20140504067";
  st_yz.ls_xz = "前二";
  // Each first number has ten ordered pairs, so the 40 items run from 01,02 to 04,11.
  st_yz.ls_hm = verify::listItems("前二").mid(0, 40);
  w_hm_yz* w = w_hm_yz::handOff();
  if (!w) return nullptr;
  w->sle_16->setText("ACF");
  w->cb_4->click();
  return w;
});

}  // namespace
