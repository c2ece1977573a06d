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

namespace {

struct WholePart {
  enum Kind { Whole, NoNumber, OutOfRange } kind;
  qint64 value = 0;
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The whole part, cut towards zero, of a number written in decimal: a sign,
// digits with or without a point, and an exponent, as servers write NUMERIC,
// DECIMAL, FLOAT and DOUBLE values ("5.00", "-0.05", "1e+40"). Taken from
// the digits themselves, so that it is exact however many there are.
WholePart wholePartOf(QStringView s) {
  qsizetype i = 0;
  const bool negative = i < s.size() && s[i] == u'-';
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
  const qsizetype intStart = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  const QStringView intDigits = s.sliced(intStart, i - intStart);
  QStringView fracDigits;
  if (i < s.size() && s[i] == u'.') {
    const qsizetype fracStart = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    fracDigits = s.sliced(fracStart, i - fracStart);
  }
  if (intDigits.isEmpty() && fracDigits.isEmpty()) return {WholePart::NoNumber};
  // Far beyond what any whole part of 64 bits needs, and far from overflow.
  constexpr qint64 kExponentCap = 1'000'000'000;
  qint64 exponent = 0;
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    const bool down = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
    const qsizetype expStart = i;
    for (; i < s.size() && isDigit(s[i]); ++i)
      exponent = std::min(kExponentCap, exponent * 10 + (s[i].unicode() - u'0'));
    if (i == expStart) return {WholePart::NoNumber};
    if (down) exponent = -exponent;
  }
  if (i != s.size()) return {WholePart::NoNumber};

  const auto digitAt = [&](qint64 k) -> int {
    if (k < intDigits.size()) return intDigits[k].unicode() - u'0';
    k -= intDigits.size();
    return k < fracDigits.size() ? fracDigits[k].unicode() - u'0' : 0;
  };
  const auto isZero = [](QChar c) { return c == u'0'; };
  if (std::all_of(intDigits.begin(), intDigits.end(), isZero) &&
      std::all_of(fracDigits.begin(), fracDigits.end(), isZero))
    return {WholePart::Whole, 0};
  // The whole part's digits: those before the point once the exponent has
  // moved it, zeros past the written ones. Past the first digit that is not
  // zero, at most 19 fit, so the loop ends soon after the written digits.
  const qint64 wholeDigits = intDigits.size() + exponent;
  qint64 v = 0;  // accumulated negative, so that the smallest 64-bit number fits
  for (qint64 k = 0; k < wholeDigits; ++k)
    if (__builtin_mul_overflow(v, 10, &v) || __builtin_sub_overflow(v, qint64(digitAt(k)), &v))
      return {WholePart::OutOfRange};
  if (negative) return {WholePart::Whole, v};
  if (v == std::numeric_limits<qint64>::min()) return {WholePart::OutOfRange};
  return {WholePart::Whole, -v};
}

}  // namespace

std::optional<qint64> nextSequence(const QString& lastLsData) {
  const WholePart w = wholePartOf(QStringView(lastLsData).trimmed());
  switch (w.kind) {
    case WholePart::Whole:
      return w.value < std::numeric_limits<qint64>::max() ? std::optional<qint64>(w.value + 1)
                                                          : std::nullopt;
    // A number too large (or too small) for 64 bits is still a number: a
    // line numbered 1 would sort before every other one and never show.
    case WholePart::OutOfRange: return std::nullopt;
    case WholePart::NoNumber: break;
  }
  return 1;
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
