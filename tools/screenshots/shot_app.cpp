#include "app/w_main.h"
#include "app/w_tabxz.h"
#include "runtime/app_globals.h"
#include "runtime/odbc_setup.h"
#include "runtime/window.h"
#include "shots.h"

namespace {

shots::Registrar tabxz("w_tabxz", [](const QString&) -> QWidget* {
  auto* w = new w_tabxz;
  w->openAndShow();
  return w;
});

shots::Registrar main_("w_main", [](const QString& dir) -> QWidget* {
  rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", dir + "/data/Wqy11x5.db"}});
  // The main window connects by itself, as at a real start.
  marlinapp::setGame("1");
  return rt::openWindow<w_main>();
});

}  // namespace
