/*
 * Reads draws from typed lines, import files and fetched day pages, and decides which may be added
 * to the stored ones. Imports are planned first: each entry is checked, compared with the stored
 * draws and collected in an ImportPlan, and one refused entry empties the whole plan. For a day
 * page, pageCut takes out the relevant section, parseDayPage collects raw rows and fetchedDraw
 * accepts only complete ones.
 */
#include "history/draws.h"

#include <QSet>

#include <algorithm>

namespace history {

namespace {

// A cut past the end of a text is the empty text, never "no value".
QString part(const QString& s, qsizetype pos, qsizetype n) {
  // mid gives a null text when pos lies past the end, so it is replaced by an empty one that is
  // not null.
  QString out = s.mid(pos, n);
  return out.isNull() ? QStringLiteral("") : out;
}

// An empty text passes, so callers that need at least one digit test for emptiness themselves.
bool allDigits(QStringView s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Lines as the grid import sees them: split at LF, CR dropped at the end,
// a final line break starting no empty line.
QList<QStringView> importLines(QStringView all) {
  // A leading byte order mark would otherwise become part of the first issue and fail its digit
  // check.
  if (all.startsWith(QChar(0xFEFF))) all = all.mid(1);
  QList<QStringView> lines = all.split(u'\n');
  // Only one trailing empty line is dropped; the others stay so that list positions still match
  // the file's line numbers.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  for (QStringView& l : lines)
    if (l.endsWith(u'\r')) l.chop(1);
  return lines;
}

}  // namespace

const rt::GridObject& dw_text() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_text");
    rt::Column a1{QStringLiteral("ls_a1"), rt::ColType::Text, QStringLiteral("Ls A1"), 400};
    rt::Column a2{QStringLiteral("ls_a2"), rt::ColType::Text, QStringLiteral("Ls A2"), 400};
    a1.maxLength = a2.maxLength = 50;
    o.columns = {a1, a2};
    return o;
  }();
  return obj;
}

QString nextIssue(const QString& last) {
  const QString t = last.trimmed();
  // Eighteen digits keep the value and its successor within 64 bits. Leading zeros are lost in the
  // conversion: "009" gives "10".
  if (t.isEmpty() || !allDigits(t) || t.size() > 18) return {};
  return QString::number(t.toULongLong() + 1);
}

QStringList typedNumbers(const QString& line) {
  QStringList out;
  // Each number takes two characters and a separator, as in "01 02 03 04 05"; a short line gives
  // empty texts for the rest.
  for (int pos : {0, 3, 6, 9, 12}) out << part(line, pos, 2);
  return out;
}

bool sixColumnLineFits(const QString& line) {
  const QStringList f = line.split(u'\t');
  if (f.size() != 6) return false;
  if (f[0].isEmpty() || f[0].size() > 14 || !allDigits(f[0])) return false;
  // An empty number field fits, since allDigits accepts it; only the issue must be filled.
  for (int i = 1; i < 6; ++i)
    if (f[i].size() > 2 || !allDigits(f[i])) return false;
  return true;
}

int firstBadSixColumnLine(const QString& fileText, int startLine) {
  const QList<QStringView> lines = importLines(fileText);
  // Both startLine and the result count from 1; a start below 1 means the first line, and 0 is
  // returned when no line is bad.
  for (qsizetype i = std::max(startLine, 1) - 1; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    if (!sixColumnLineFits(lines[i].toString())) return int(i + 1);
  }
  return 0;
}

namespace {

// Sorts one checked draw into plan; false when it refuses the file.
bool take(ImportPlan& plan, const draws::Checked& c, const StoredDraws& stored, int at) {
  if (!c.ok()) {
    plan.refusedAt = at;
    return false;
  }
  const auto it = stored.constFind(c.draw.issue);
  if (it == stored.constEnd()) {
    plan.added << c.draw;
    return true;
  }
  // A draw already stored with the same numbers is accepted but not added again; different numbers
  // for a stored issue refuse the file.
  if (draws::storedForm(*it) == c.draw.numbers) return true;
  plan.refusedAt = at;
  return false;
}

}  // namespace

ImportPlan planSixColumnImport(const QString& fileText, const StoredDraws& stored) {
  ImportPlan plan;
  const QList<QStringView> lines = importLines(fileText);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    const int at = int(i + 1);
    const QString line = lines[i].toString();
    if (!sixColumnLineFits(line)) {
      plan.refusedAt = at;
      break;
    }
    const QStringList f = line.split(u'\t');
    if (!take(plan, draws::checkDraw(f[0], f.mid(1)), stored, at)) break;
  }
  // An import is all or nothing: draws collected before the refused line must not be added.
  if (plan.refusedAt > 0) plan.added.clear();
  return plan;
}

ImportPlan planAppendingImport(const QList<draws::Draw>& entries, const StoredDraws& stored,
                               const std::optional<QString>& last) {
  ImportPlan plan;
  for (qsizetype k = 0; k < entries.size(); ++k) {
    // A line of this form must at least give an issue of digits and a number.
    if (!twoColumnEntryFits(entries[k])) {
      plan.refusedAt = int(k + 1);
      break;
    }
    const draws::Checked c = draws::checkDraw(entries[k].issue, entries[k].numbers);
    // A valid, unstored draw that is not newer than the last one is passed over without refusing
    // the file. Stored issues go on to take, which still compares their numbers.
    if (c.ok() && !stored.contains(c.draw.issue) && newerThan({c.draw}, last).isEmpty()) continue;
    if (!take(plan, c, stored, int(k + 1))) break;
  }
  if (plan.refusedAt > 0) plan.added.clear();
  return plan;
}

draws::Draw convertTwoColumn(const QString& issueField, const QString& drawField) {
  const QString issue = issueField.trimmed();
  const QString draw = drawField.trimmed();
  draws::Draw d;
  // The character at index 8 is skipped: "12345678-012" becomes "12345678012".
  d.issue = part(issue, 0, 8) + part(issue, 9, 3);
  // Each number is a single character here; a blank becomes an empty text, so the list has five
  // entries even for a short field.
  for (int p = 0; p < 5; ++p) d.numbers << part(draw, p, 1).remove(u' ');
  return d;
}

bool twoColumnEntryFits(const draws::Draw& d) {
  const bool someNumber = std::any_of(d.numbers.begin(), d.numbers.end(),
                                      [](const QString& n) { return !n.isEmpty(); });
  return !d.issue.isEmpty() && allDigits(d.issue) && someNumber;
}

QList<draws::Draw> newerThan(const QList<draws::Draw>& entries,
                             const std::optional<QString>& last) {
  if (!last) return entries;
  const auto number = [](const QString& s) -> qint64 {
    // A text that is no number counts as 0, so such an entry is never newer than a last issue of 0
    // or above.
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
  };
  const qint64 l = number(*last);
  QList<draws::Draw> out;
  for (const draws::Draw& e : entries)
    if (number(e.issue) > l) out << e;
  return out;
}

QString endMarker(const QString& game) {
  if (game == QLatin1String("1")) return QStringLiteral(">江西11选5玩法介绍</a>");
  if (game == QLatin1String("2")) return QStringLiteral(">十一运夺金玩法介绍</a>");
  return {};
}

QString pageCut(const QString& page, const QString& end) {
  if (end.isEmpty()) return {};
  const qsizetype p1 = page.indexOf(QString::fromUtf8(kStartMarker));
  const qsizetype p2 = page.indexOf(end);
  // p1 is at least 0 here, so p2 <= p1 also covers an end marker that was not found (-1).
  if (p1 < 0 || p2 <= p1) return {};
  return page.mid(p1, p2 - p1);
}

QString pageAddress(const QString& base, const QString& game, const QString& day) {
  QString b = base.trimmed();
  while (b.endsWith(u'/')) b.chop(1);
  const char* query = game == QLatin1String("2") ? "?mod=kuaicai&loty_name=syy&qihao="
                                                 : "?mod=kuaicai&loty_name=dlc&qihao=";
  return b + QStringLiteral("/info/award/index.php") + QLatin1String(query) + day;
}

QList<ScratchRow> parseDayPage(const QString& text) {
  QList<ScratchRow> rows;
  QString normal = text;
  // CR LF pairs go first; otherwise the lone CR step would turn each pair into two breaks.
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  for (QStringView line : QStringView(normal).split(u'\n')) {
    const QStringView t = line.trimmed();
    // Without a ">" indexOf gives -1, so the cut starts at 0.
    const qsizetype start = t.indexOf(u'>') + 1;
    // Only the trimmed line's length tells the kinds apart: 31 or 44 is an issue line, 38 a
    // numbers line belonging to the latest issue.
    if (t.size() == 31 || t.size() == 44) {
      const QString raw = t.mid(start, 9).toString();
      // The character at index 6 is dropped and a 0 put in: "123456-07" becomes "20123456007", the
      // 11 digits fetchedDraw asks for.
      const QString issue =
          QStringLiteral("20") + raw.mid(0, 6) + QStringLiteral("0") + raw.mid(7, 2);
      rows.append({issue.trimmed(), std::nullopt});
    } else if (t.size() == 38 && !rows.isEmpty()) {
      rows.back().numbers = t.mid(start, 14).trimmed().toString();
    }
  }
  return rows;
}

std::optional<draws::Draw> fetchedDraw(const ScratchRow& row) {
  if (row.issue.size() != 11 || !allDigits(row.issue) || !row.numbers) return std::nullopt;
  const QString& text = *row.numbers;
  // A page's draw has all five numbers, each as two digits.
  QStringList numbers;
  for (int pos : {0, 3, 6, 9, 12}) {
    const QString n = text.mid(pos, 2);
    if (n.size() != 2) return std::nullopt;
    numbers << n;
  }
  const draws::Checked c = draws::checkDraw(row.issue, numbers);
  // The numbers must come through checkDraw unchanged, so a draw it would alter or leave partly
  // empty is not taken from a page.
  if (!c.ok() || c.draw.numbers.contains(QString()) || c.draw.numbers != numbers)
    return std::nullopt;
  return c.draw;
}

}  // namespace history
