#include <QRandomGenerator>

#include "kill/w_zjsh.h"
#include "runtime/app_globals.h"
#include "runtime/ini.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/http_server.h"

namespace {

// A statistics page of 20 periods in the site's one-cell-per-line table.
QByteArray samplePage() {
  QRandomGenerator rng(7);
  auto num = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  QStringList l = {"<html><body><table>", "<tr>", "<th>期号</th>", "<th>统计</th>", "</tr>"};
  for (int p = 1; p <= 20; ++p) {
    l << "<tr>" << QStringLiteral("<td id=q>261218%1</td>").arg(num(p));
    QList<int> draw;
    while (draw.size() < 5) {
      const int n = rng.bounded(1, 12);
      if (!draw.contains(n)) draw << n;
    }
    QString d = QStringLiteral("<td class=\"drawnumbers\" title=\"numbers drawn in this pe\">");
    for (int i = 0; i < 5; ++i)
      d += (i ? QStringLiteral("<span class=\"sep\">,</span>") : "") + num(draw[i]);
    l << d + "  </td>";
    int wrong = 0;
    for (int k = 1; k <= 12; ++k) {
      const int n = rng.bounded(1, 12);
      if (n == draw[0]) ++wrong;
      l << QStringLiteral("<td class=\"kill\" title=\"kill number, not drawn.\">%1</td>")
               .arg(num(n));
    }
    l << (wrong ? QStringLiteral("<td>%1</td>").arg(wrong)
                : QStringLiteral("<td class=\"allRight\">全对</td>"));
    l << "</tr>";
  }
  l << "<tr>"
    << "<td class=\"currentPeriod\">26121821</td>";
  for (int n : {3, 5, 7, 8, 10, 11, 1, 2, 4, 6, 9, 11})
    l << (n == 3 || n == 8
              ? QStringLiteral("<td><span class=\"select\">%1</span></td>").arg(num(n))
              : QStringLiteral("<td class=\"kill\" title=\"kill number, not drawn.\">%1</td>")
                    .arg(num(n)));
  l << "</tr>"
    << "<tr>"
    << "<td colspan=\"15\">目前连错次数</td>"
    << "</tr></table></body></html>";
  return l.join("\r\n").toUtf8();
}

shots::Registrar zjsh("w_zjsh", [](const QString& dir) -> QWidget* {
  Q_UNUSED(dir);
  // The window fetches web pages only: the page comes from a server on this machine.
  static testenv::HttpServer site;
  if (!site.listen()) return nullptr;
  site.serve("/shahao/jx11x5/first1_20.html", samplePage(), "text/html; charset=utf-8");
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
