// What the chat reads from its server: the newest line's number, whose
// successor numbers the next line, and the lines, whose addressee a click
// picks up.
#include "app/chat.h"
#include "fuzz_common.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A sign and decimal digits, nothing else: an integer, however large.
bool integerText(const QString& s) {
  const QStringView digits = QStringView(s).mid(s.startsWith(u'-') || s.startsWith(u'+') ? 1 : 0);
  if (digits.isEmpty()) return false;
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return false;
  return true;
}

void checkSequence(const QString& newest) {
  const std::optional<qint64> next = chat::nextSequence(newest);
  const QString t = newest.trimmed();
  if (t.contains(QChar(0))) {
    // No number holds a NUL (Qt's own readers stop at one, taking "5\0x" for 5).
    fuzz::require(next == 1);
    return;
  }
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  bool isDouble = false;
  const double d = t.toDouble(&isDouble);
  if (ok && n < std::numeric_limits<qint64>::max()) {
    // The next line sorts after the newest one.
    fuzz::require(next.has_value() && *next > n && *next == n + 1);
  } else if (ok) {
    fuzz::require(!next.has_value());
  } else if (integerText(t)) {
    // A number beyond the range has no successor.
    fuzz::require(!next.has_value());
  } else if (isDouble && std::isfinite(d) && std::fabs(d) < 1e15) {
    // A number with decimals is followed by the whole number after its
    // whole part: above it, by less than two (a negative one's whole part
    // lies above it). A double is far closer to the text than a half here.
    fuzz::require(next.has_value() && double(*next) > d - 0.5 && double(*next) < d + 2.5);
  } else if (!isDouble && std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
    // No number at all starts the chat at 1.
    fuzz::require(next == 1);
  }
  // The server hands back the number the program stored, whole or with a
  // scale's zeros after it.
  if (next && *next != 1) {
    const QString stored = QString::number(*next - 1);
    fuzz::require(chat::nextSequence(stored) == next);
    fuzz::require(chat::nextSequence(stored + QStringLiteral(".00")) == next);
  }
}

void checkAddressee(const QString& line, const QString& input) {
  const QString a = chat::addresseeOf(line);
  fuzz::require(a == a.trimmed());
  fuzz::require(line.contains(a));
  // A line the program wrote gives back the addressee it was written to.
  if (!line.contains(QStringLiteral("】")))
    fuzz::require(chat::addresseeOf(chat::line(line, input)) == line.trimmed());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = fuzz::text(data, size);
  const qsizetype cut = text.indexOf(u'\n');
  const QString first = cut < 0 ? text : text.left(cut);
  const QString rest = cut < 0 ? QString() : text.mid(cut + 1);
  checkSequence(text);
  checkSequence(first);
  checkAddressee(text, rest);
  checkAddressee(first, rest);
  return 0;
}
