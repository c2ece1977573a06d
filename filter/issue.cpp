#include "filter/issue.h"

#include <QDate>

namespace filter {
namespace {

struct Parts {
  QDate date;
  int draw = 0;
};

bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Cuts an issue into its date and draw number; false when it is none.
bool cut(const QString& text, Parts& out) {
  if (text.size() != 11 || !allDigits(text)) return false;
  out.date = QDate(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
  out.draw = text.right(3).toInt();
  return out.date.isValid();
}

QString join(const QDate& d, int draw) {
  return d.toString(QStringLiteral("yyyyMMdd")) +
         QStringLiteral("%1").arg(draw, 3, 10, QChar(u'0'));
}

}  // namespace

QString stepIssueForward(const QString& issue) {
  const QString t = issue.trimmed();
  Parts p;
  if (!cut(t, p)) return t;
  if (p.draw < kDrawsPerDay) return join(p.date, p.draw + 1);
  const QDate next = p.date.addDays(1);
  // Past year 9999 there is no eleven-digit issue to step to.
  if (!next.isValid() || next.year() > 9999) return t;
  return join(next, 1);
}

QString stepIssueBack(const QString& issue) {
  const QString t = issue.trimmed();
  Parts p;
  if (!cut(t, p)) return t;
  if (p.draw > 1) return join(p.date, p.draw - 1);
  const QDate prev = p.date.addDays(-1);
  if (!prev.isValid() || prev.year() < 1000) return t;
  return join(prev, kDrawsPerDay);
}

QString nextIssueAfter(const QString& newestIssue) {
  const QString t = newestIssue.trimmed();
  if (t.size() != 11 || !allDigits(t)) return {};
  const int draw = t.right(3).toInt();
  // Only the 78th draw carries into the next day; a higher number found in
  // the table just counts on, as the stored history says.
  if (draw == kDrawsPerDay || draw >= 999) {
    const QString next = stepIssueForward(t);
    return next == t ? QString() : next;
  }
  return t.left(8) + QStringLiteral("%1").arg(draw + 1, 3, 10, QChar(u'0'));
}

}  // namespace filter
