/*
 * Scans a text once, copying characters and rewriting breaks.
 */
#include "runtime/line_ends.h"

namespace rt {

QString withCrLf(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      // Skips the LF of a CR LF pair, so it yields one break, not two.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += QLatin1String("\r\n");
    } else if (c == u'\n') {
      out += QLatin1String("\r\n");
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace rt
