#include "kill/w_zjsh.h"
#include "runtime/app_globals.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/http_server.h"
#include "support/kill_page.h"

namespace {

shots::Registrar zjsh("w_zjsh", [](const QString& dir) -> QWidget* {
  Q_UNUSED(dir);
  // The window fetches web pages only: the page comes from a server on this machine.
  static testenv::HttpServer site;
  if (!site.listen()) return nullptr;
  site.serve("/shahao/jx11x5/first1_20.html", testenv::killPage(20), "text/html; charset=utf-8");
  (void)rt::setProfileString(marlinapp::kSystemIni, "web", "kill", site.url("").toString());
  marlinapp::setGame("1");
  w_zjsh* w = rt::openWindow<w_zjsh>();
  if (!w) return nullptr;
  w->cbx_4->setChecked(true);
  w->cbx_4_clicked();
  w->em_1->setText("0");
  w->cb_5_clicked();
  return w;
});

}  // namespace
