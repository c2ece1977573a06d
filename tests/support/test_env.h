#pragma once
#include <QString>

// Paths of the hermetic environment that the test main sets up.
namespace testenv {
QString root();                        // private temporary root of this test binary
QString workDir();                     // the current directory the tests start in
QString fixture(const QString& name);  // a file below tests/fixtures
}  // namespace testenv

#include <ostream>
#include <QStringList>

// Readable failure messages: gtest prints and streams Qt texts as UTF-8.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
  return os << s.toStdString();
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < l.size(); ++i)
    *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
  *os << '}';
}
