#pragma once
#include <QByteArray>
#include <QString>

// Paths of the hermetic environment that the test main sets up.
namespace testenv {
QString root();                        // private temporary root of this test binary
QString workDir();                     // the current directory the tests start in
QString fixture(const QString& name);  // a file below tests/fixtures

// A file's bytes, read plainly (empty when it cannot be opened), and a file
// replaced by bytes (false unless all of them were written): what tests
// check and set up beside the program's own readers and writers.
QByteArray readBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);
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
