#pragma once
// The one random history every benchmark works on.
#include <QDate>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "resources/draw_table.h"
#include "runtime/grid.h"

namespace bench {

// n draws of 78 a day from `first` on, the numbers shuffled from one seed, so
// that every benchmark reads and writes the same history.
inline QList<draws::Draw> randomDraws(int n, QDate first = QDate(2014, 1, 1)) {
  std::mt19937 rng(20140506);
  std::array<int, 11> balls{};
  for (int i = 0; i < 11; ++i) balls[size_t(i)] = i + 1;
  QList<draws::Draw> out;
  out.reserve(n);
  QDate day = first;
  int no = 1;
  for (int d = 0; d < n; ++d) {
    std::shuffle(balls.begin(), balls.end(), rng);
    draws::Draw draw;
    draw.issue =
        day.toString(QStringLiteral("yyyyMMdd")) + QString::number(no).rightJustified(3, u'0');
    for (int k = 0; k < 5; ++k)
      draw.numbers << QString::number(balls[size_t(k)]).rightJustified(2, u'0');
    out << draw;
    if (++no > 78) {
      no = 1;
      day = day.addDays(1);
    }
  }
  return out;
}

// The draws as retrieved rows of a draw-list grid, oldest first.
inline void fillHistory(rt::Grid& grid, int n) {
  rt::Grid::BulkUpdate bulk(grid);
  for (const draws::Draw& d : randomDraws(n)) {
    std::vector<rt::Cell> cells{d.issue};
    for (const QString& number : d.numbers) cells.push_back(number);
    grid.appendRetrievedRow(std::move(cells));
  }
}

}  // namespace bench
