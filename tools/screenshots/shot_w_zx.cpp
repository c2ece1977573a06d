#include <QDate>

#include <algorithm>
#include <array>
#include <random>

#include "app/w_main.h"
#include "filter/direct_two/w_zx.h"
#include "runtime/app_globals.h"
#include "runtime/ini.h"
#include "runtime/odbc_setup.h"
#include "runtime/window.h"
#include "shots.h"

namespace {

// 300 draws of a few days, stored through the main window's connection.
void storeDraws() {
  std::mt19937 rng(20140506);
  std::array<int, 11> pool{};
  QDate day(2014, 5, 3);
  int no = 1;
  for (int i = 0; i < 300; ++i) {
    for (int k = 0; k < 11; ++k) pool[k] = k + 1;
    std::shuffle(pool.begin(), pool.end(), rng);
    QVariantList row{day.toString("yyyyMMdd") + QString::number(no).rightJustified(3, '0')};
    for (int k = 0; k < 5; ++k) row << QString::number(pool[k]).rightJustified(2, '0');
    sqlca.execute("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2, ls_a3, ls_a4, ls_a5) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  row);
    if (++no > 78) {
      no = 1;
      day = day.addDays(1);
    }
  }
  sqlca.commit();
}

shots::Registrar zx("w_zx", [](const QString& dir) -> QWidget* {
  rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", dir + "/data/Wqy11x5.db"}});
  marlinapp::setGame("1");
  w_main* m = rt::openWindow<w_main>();
  if (m) m->hide();
  storeDraws();
  rt::setProfileString("yu2.ini", "yuche", "je", "18");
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
