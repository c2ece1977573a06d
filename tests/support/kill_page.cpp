/*
 * Builds a statistics table as HTML, one row per past period with its drawn numbers, twelve kill
 * cells and a count of the wrong ones, then a fixed row for the next period. A single seeded
 * generator supplies the numbers in call order, so an added or moved draw changes the rest of the
 * page.
 */
#include "support/kill_page.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringList>

namespace testenv {

QByteArray killPage(int periods, unsigned seed) {
  QRandomGenerator rng(seed);
  auto num = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  QStringList l = {"<html><body><table>", "<tr>", "<th>期号</th>", "<th>统计</th>", "</tr>"};
  for (int p = 1; p <= periods; ++p) {
    l << "<tr>" << QStringLiteral("<td id=q>261218%1</td>").arg(num(p));
    QList<int> draw;
    while (draw.size() < 5) {
      // The upper bound is exclusive, so numbers run from 01 to 11; repeats are drawn again until
      // five differ.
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
      // Only the first drawn number makes a kill number wrong; a match with the other four does
      // not count.
      if (n == draw[0]) ++wrong;
      l << QStringLiteral("<td class=\"kill\" title=\"kill number, not drawn.\">%1</td>")
               .arg(num(n));
    }
    l << (wrong ? QStringLiteral("<td>%1</td>").arg(wrong)
                : QStringLiteral("<td class=\"allRight\">全对</td>"));
    l << "</tr>";
  }
  l << "<tr>" << QStringLiteral("<td class=\"currentPeriod\">261218%1</td>").arg(num(periods + 1));
  // Here 3 and 8 stand in a select span, without the kill class.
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

}  // namespace testenv
