/*
 * Takes a statistics page from its address to a reduced list of number combinations. pageUrl names
 * the page, cutPage isolates its table, and parsePage walks that text line by line, filling grid
 * rows and joining the marked numbers into a kill text. reduce then strikes items from a full or
 * working list by counting how often an item's number occurs in such a text. The functions keep no
 * state between calls, so the caller carries lists and texts from one step to the next.
 */
#include "kill/zjsh_logic.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "runtime/app_globals.h"
#include "runtime/grid.h"
#include "runtime/ini.h"
#include "runtime/textfile.h"

namespace zjsh {

namespace {

const QString kTableStart = QStringLiteral("<th>统计</th>");
const QString kTableEnd = QStringLiteral(">目前连错次数</td>");
const QString kAllRight = QStringLiteral("<td class=\"allRight\">");
const QString kCurrentPeriod = QStringLiteral("<td class=\"currentPeriod\">");
const QString kMarkedCell = QStringLiteral("<td><span class=\"select\">");
const QString kMark = QStringLiteral("\"select\">");

bool allDigits(const QString& s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return !s.isEmpty();
}

}  // namespace

QString siteHost() {
  QString h =
      rt::profileString(marlinapp::kSystemIni, "web", "kill", "http://www.example.com").trimmed();
  while (h.endsWith('/')) h.chop(1);
  return h;
}

QUrl pageUrl(const QString& host, const QString& game, int periods, int position) {
  QString element;
  if (game == QLatin1String("1"))
    element = QStringLiteral("jx11x5");
  else if (game == QLatin1String("2"))
    element = QStringLiteral("11x5");
  if (element.isEmpty() || position < 1 || position > 5 ||
      (periods != 20 && periods != 50 && periods != 100) || host.trimmed().isEmpty())
    return QUrl();
  // The host need not come from siteHost, so it is normalised here too: a trailing slash would
  // double the one that starts the path, and a bare host name would leave the URL without a
  // scheme.
  QString base = host.trimmed();
  while (base.endsWith('/')) base.chop(1);
  if (!base.contains(QLatin1String("://"))) base.prepend(QStringLiteral("http://"));
  return QUrl(base +
              QStringLiteral("/shahao/%1/first%2_%3.html").arg(element).arg(position).arg(periods));
}

QString cutPage(const QString& page) {
  const qsizetype p1 = page.indexOf(kTableStart);
  const qsizetype p2 = page.indexOf(kTableEnd);
  if (p1 < 0 || p2 < 0 || p2 < p1) return QString();
  return page.mid(p1, p2 - p1);
}

QString cacheFilePath() { return rt::pageCacheFolder() + QStringLiteral("/zjsh.db"); }

bool writeCache(const QString& cut) { return rt::writePageCache(QStringLiteral("zjsh.db"), cut); }

// The numbers lie 28 characters apart: position 1 starts at 58, position 3 at 58 + 56 = 114. Zero
// stands for a position out of range.
int drawNumberColumn(int position) {
  return position >= 1 && position <= 5 ? 58 + 28 * (position - 1) : 0;
}

ParseResult parsePage(const QString& text, int position, rt::Grid* grid) {
  ParseResult res;
  // Without a valid position no cell is written, but rows are still counted and the kill text is
  // still collected.
  if (position < 1 || position > 5) grid = nullptr;
  std::optional<rt::Grid::BulkUpdate> bulk;
  if (grid) bulk.emplace(*grid);
  // Rows are counted from the grid's rows before the parse, so that a cell
  // always lands in the row its period line opened.
  const int base = grid ? grid->rowCount() : 0;
  int j = 0;   // row of the period being read; 0 before the first
  // Goes back to 0 when a row opens; otherwise the last cell of the old row could be written into
  // the new one.
  int k2 = 0;  // kill cells seen in that row
  QString cell, stat, killText;
  const int drawCol = drawNumberColumn(position);

  auto write = [&](const char* col, const QString& value) {
    if (grid && j > 0) grid->setItem(base + j, col, value);
  };
  auto appendRow = [&](const QString& period) {
    ++j;
    if (grid) {
      grid->insertRow(0);
      grid->setItem(base + j, 1, period);
    }
  };

  QString normalised = text;
  // CR LF goes first; the other order would turn each pair into two line breaks.
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = normalised.split(QLatin1Char('\n'));
  for (const QString& raw : lines) {
    const QString t = raw.trimmed();
    // A period line opens the row of a past period.
    if (t.size() == 22) {
      // Lines are told apart by trimmed length, so the digit test is needed: another line of 22
      // characters opens no row.
      const qsizetype gt = t.indexOf(QLatin1Char('>'));
      const QString period = gt < 0 ? t.left(8) : t.mid(gt + 1, 8);
      if (period.size() == 8 && allDigits(period)) {
        appendRow(period);
        k2 = 0;
      }
    }
    // The draw numbers of that period, each at a fixed place.
    if (t.size() == 178) write("ls_hm", t.mid(drawCol - 1, 2));
    // A plain kill cell.
    if (t.size() == 56) {
      ++k2;
      const qsizetype gt = t.indexOf(QLatin1Char('>'));
      cell = gt < 0 ? t.left(2) : t.mid(gt + 1, 2);
    }
    // The row's statistic: one character, or "全对".
    if (t.size() == 10) {
      const qsizetype td = t.indexOf(QLatin1String("<td>"));
      stat = td < 0 ? t.mid(3, 2) : t.mid(td + 4, 2);
    } else if (t.contains(kAllRight)) {
      stat = t.mid(t.indexOf(QLatin1String("t\">")) + 3, 2);
    }
    // A one-character statistic is picked up together with the character that follows it, so
    // everything but "全对" is cut back to one.
    if (stat.trimmed() != QStringLiteral("全对")) stat = stat.left(1);
    write("a13", stat);
    // The current period's row, whose marked cells are the kill numbers.
    if (t.contains(kCurrentPeriod)) {
      killText.clear();
      const QString period = t.mid(t.indexOf(kCurrentPeriod) + kCurrentPeriod.size(), 8);
      res.currentPeriod = period;
      appendRow(period);
      write("ls_hm", QStringLiteral("当前杀号"));
      if (grid) {
        grid->setCurrentRow(grid->rowCount());
        grid->scrollToRow(grid->rowCount());
      }
      k2 = 0;
    }
    if (t.contains(kMarkedCell)) {
      // Marked and plain cells share this count, so the fifth cell goes to a5 whichever kind it
      // is. The kill text grows without separators: 01 and 07 give "0107".
      ++k2;
      cell = t.mid(t.indexOf(kMark) + kMark.size(), 2);
      killText += cell;
    }
    if (k2 >= 1 && k2 <= 12) write(QStringLiteral("a%1").arg(k2).toLatin1().constData(), cell);
  }
  res.rows = j;
  res.killText = killText;
  return res;
}

namespace {
// Pads to two digits, 3 to "03"; numberAt and hitCount rely on this fixed width.
QString num(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

QStringList orderedPairs() {
  QStringList out;
  out.reserve(110);
  for (int a = 1; a <= 11; ++a)
    for (int b = 1; b <= 11; ++b)
      if (a != b) out << num(a) + ',' + num(b);
  return out;
}

QStringList orderedTriples() {
  QStringList out;
  out.reserve(990);
  for (int a = 1; a <= 11; ++a)
    for (int b = 1; b <= 11; ++b)
      for (int c = 1; c <= 11; ++c)
        if (a != b && a != c && b != c) out << num(a) + ',' + num(b) + ',' + num(c);
  return out;
}

std::optional<QString> numberAt(const QString& item, int position, PlayType play) {
  int index = -1;
  switch (position) {
    case 1: index = 0; break;
    case 2: index = 1; break;
    case 3: index = play == PlayType::Front3 ? 2 : play == PlayType::Back3 ? 0 : -1; break;
    case 4: index = play == PlayType::Back2 ? 0 : play == PlayType::Back3 ? 1 : -1; break;
    case 5: index = play == PlayType::Back2 ? 1 : play == PlayType::Back3 ? 2 : -1; break;
    default: break;
  }
  if (index < 0) return std::nullopt;
  // Each number takes three characters with its comma, so index 1 reads from character 3:
  // "04,05,06" at position 4 under Back3 gives "05".
  return item.trimmed().mid(index * 3, 2);
}

bool isKillSeparator(QChar c) { return c.isSpace() || c == u',' || c == u'，' || c == u'、'; }

int killNumberChars(QStringView killText) {
  return int(
      std::count_if(killText.begin(), killText.end(), [](QChar c) { return !isKillSeparator(c); }));
}

int hitCount(const QString& number, const QString& killText) {
  // The downloaded page joins the numbers ("0102"); typed, they are often set
  // apart the way the program shows them ("01 02", "01,02"): only the
  // numbers' own characters make the two-character slots.
  QString t = killText;
  t.removeIf(isKillSeparator);
  int hits = 0;
  // Repeats count each time: "01,02 01" becomes "010201", where number "01" scores 2. Anything
  // after the twentieth character is not looked at.
  for (int i = 0; i < 10; ++i) {
    const QString slot = t.mid(2 * i, 2);
    if (!slot.isEmpty() && slot == number) ++hits;
  }
  return hits;
}

bool toleranceAllows(const QString& tolerance, int hits) {
  if (tolerance.isEmpty()) return hits == 0;
  // This is a substring search: "01" allows zero or one hit, "2" exactly two. A tolerance of
  // blanks alone trims to nothing and allows no count at all.
  return tolerance.trimmed().contains(QString::number(hits));
}

Reduction reduce(bool listTextEmpty, const QStringList& full, const QStringList& working,
                 const QString& killText, const QString& tolerance,
                 const std::function<std::optional<QString>(const QString& item)>& numberOf) {
  Reduction r;
  QStringList source;
  if (!listTextEmpty) {
    if (killText.isEmpty()) {
      // changed stays false here, which tells the caller to keep its working list.
      r.outcome = Reduction::NoKillNumbers;
      return r;
    }
    source = working;
  } else {
    if (full.isEmpty()) {
      r.outcome = Reduction::NoFullList;
      return r;
    }
    // A new chain: the earlier result is gone even when nothing can be struck.
    r.changed = true;
    if (killText.isEmpty()) {
      r.outcome = Reduction::NoKillNumbers;
      return r;
    }
    source = full;
  }
  r.changed = true;
  for (const QString& item : source) {
    const std::optional<QString> n = numberOf(item);
    // An item whose number this position does not cover counts as zero hits, so an empty tolerance
    // keeps it.
    const int hits = n ? hitCount(*n, killText) : 0;
    if (toleranceAllows(tolerance, hits)) r.working << item;
  }
  return r;
}

QString listText(const QStringList& items) {
  QString s;
  for (const QString& i : items) s += i + QStringLiteral("\r\n");
  return s;
}

}  // namespace zjsh
