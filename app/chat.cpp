#include "app/chat.h"

#include <algorithm>
#include <limits>

namespace chat {

QString line(const QString& addressee, const QString& input) {
  return QStringLiteral("对【") + addressee.trimmed() + QStringLiteral("】说:") +
         QStringLiteral(" |-->") + input.trimmed();
}

QString addresseeOf(const QString& chatLine) {
  const QString s = chatLine.trimmed();
  // Positions counted from 1, 0 when absent, as the line's readers count them.
  const int p = s.indexOf(QStringLiteral("【")) + 1;
  const int q = s.indexOf(QStringLiteral("】")) + 1;
  const int len = q - 3;
  if (len <= 0 || p >= s.size()) return {};
  return s.mid(p, len).trimmed();
}

std::optional<qint64> nextSequence(const QString& lastLsData) {
  const QString s = lastLsData.trimmed();
  bool ok = false;
  const qint64 n = s.toLongLong(&ok);
  if (ok)
    return n < std::numeric_limits<qint64>::max() ? std::optional<qint64>(n + 1) : std::nullopt;
  // A number too large (or too small) for 64 bits is still a number: a
  // line numbered 1 would sort before every other one and never show.
  const QStringView digits = QStringView(s).mid(s.startsWith(u'-') || s.startsWith(u'+') ? 1 : 0);
  const bool number = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
    return c >= u'0' && c <= u'9';
  });
  return number ? std::nullopt : std::optional<qint64>(1);
}

QString loadSql(int n) {
  return QStringLiteral(
             "SELECT TOP %1 ls_id, ls_hy, ls_data FROM tab_qyssc_hy "
             "ORDER BY tab_qyssc_hy.ls_data DESC")
      .arg(n);
}

const char* const kSystemMessageSql =
    "SELECT dbo.tab_qyssc_admin.ls_txt FROM dbo.tab_qyssc_admin "
    "WHERE dbo.tab_qyssc_admin.ls_id = 1";
const char* const kInsertSql =
    "INSERT INTO dbo.tab_qyssc_hy ( ls_id , ls_hy , ls_data ) VALUES ( ? , ? , ? )";

const rt::GridObject& dw_tab_lt() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_tab_lt");
    o.columns = {
        {QStringLiteral("ls_id"), rt::ColType::Text, QStringLiteral("Ls Id"), 420},
        {QStringLiteral("ls_hy"), rt::ColType::Text, QStringLiteral("Ls Hy"), 1800},
        {QStringLiteral("ls_data"), rt::ColType::Number, QStringLiteral("Ls Data"), 220},
    };
    o.select = loadSql(50);
    o.sort = QStringLiteral("ls_data A");
    o.fontPointSize = 9;
    o.background = [](const rt::Grid&, int, int col, bool isCurrent) -> std::optional<QColor> {
      if (col > 2) return std::nullopt;
      return isCurrent ? QColor(255, 126, 0) : QColor(255, 251, 205);
    };
    return o;
  }();
  return obj;
}

const rt::GridObject& dw_tab_name() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_tab_name");
    o.columns = {
        {QStringLiteral("ls_id"), rt::ColType::Text, QStringLiteral("Ls Id"), 200},
        {QStringLiteral("ls_name"), rt::ColType::Text, QStringLiteral("【当前在线会员】"), 480},
    };
    o.select = QStringLiteral("SELECT ls_id, ls_name FROM dbo.tab_qyssc");
    return o;
  }();
  return obj;
}

}  // namespace chat
