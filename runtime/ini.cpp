#include "runtime/ini.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "runtime/textfile.h"

namespace rt {
namespace {

// A name without a folder is relative to the current directory, which is
// what QFile does with a relative path already; only make it absolute so
// the temporary file of a write lands beside it.
QString resolve(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

bool readLines(const QString& path, QStringList& lines) {
  // A file read only in part would be written back in part by the next set.
  const std::optional<QByteArray> bytes = readFile(path);
  if (!bytes) return false;
  lines = textLines(decodeText(*bytes));
  return true;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionOf(const QString& line) {
  const QString t = line.trimmed();
  if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
    return t.mid(1, t.size() - 2).trimmed();
  return QString();
}

bool isComment(const QString& line) {
  const QString t = line.trimmed();
  return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Splits "key=value"; the value is everything after the first '=' as written.
bool keyValue(const QString& line, QString& key, QString& value) {
  if (isComment(line)) return false;
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  if (eq <= 0) return false;
  key = line.left(eq).trimmed();
  value = line.mid(eq + 1);
  return !key.isEmpty();
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QString profileString(const QString& file, const QString& section, const QString& key,
                      const QString& def) {
  QStringList lines;
  if (!readLines(resolve(file), lines)) return def;
  bool inSection = false;
  for (const QString& line : lines) {
    const QString sec = sectionOf(line);
    if (!sec.isNull()) {
      inSection = sameName(sec, section.trimmed());
      continue;
    }
    if (!inSection) continue;
    QString k, v;
    if (keyValue(line, k, v) && sameName(k, key.trimmed())) return v;
  }
  return def;
}

int profileInt(const QString& file, const QString& section, const QString& key, int def) {
  // A marker that cannot be a value read from a one-line entry.
  const QString missing = QStringLiteral("\n");
  const QString v = profileString(file, section, key, missing);
  if (v == missing) return def;
  const QString t = v.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
    negative = t[i] == QLatin1Char('-');
    ++i;
  }
  const qsizetype digitsFrom = i;
  long long n = 0;
  while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
    n = n * 10 + (t[i].unicode() - '0');
    if (n > 2147483648LL) return def;  // out of range for an int
    ++i;
  }
  if (i == digitsFrom) return def;
  if (negative) n = -n;
  if (n > 2147483647LL) return def;
  return int(n);
}

int setProfileString(const QString& file, const QString& section, const QString& key,
                     const QString& value) {
  auto badName = [](const QString& s) {
    return s.trimmed().isEmpty() || s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
  };
  if (badName(section) || badName(key)) return -1;
  const QString sec = section.trimmed();
  const QString k = key.trimmed();
  if (sec.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')) ||
      k.startsWith(QLatin1Char('[')) || k.startsWith(QLatin1Char(';')) ||
      k.startsWith(QLatin1Char('#')))
    return -1;
  QString v = value;
  v.remove(QLatin1Char('\r'));
  v.remove(QLatin1Char('\n'));

  const QString path = resolve(file);
  QStringList lines;
  if (QFileInfo::exists(path) && !readLines(path, lines)) return -1;

  const QString entry = k + QLatin1Char('=') + v;
  qsizetype sectionStart = -1;  // line of the matching header
  qsizetype insertAt = -1;      // after the last entry of the section
  bool written = false;
  for (qsizetype i = 0; i < lines.size() && !written; ++i) {
    const QString s = sectionOf(lines[i]);
    if (!s.isNull()) {
      if (sectionStart >= 0) break;  // the matching section ended
      if (sameName(s, sec)) {
        sectionStart = i;
        insertAt = i + 1;
      }
      continue;
    }
    if (sectionStart < 0) continue;
    QString lk, lv;
    if (keyValue(lines[i], lk, lv) && sameName(lk, k)) {
      // The key keeps the spelling it has in the file.
      lines[i] = lines[i].left(lines[i].indexOf(QLatin1Char('=')) + 1) + v;
      written = true;
    } else if (!lines[i].trimmed().isEmpty()) {
      insertAt = i + 1;
    }
  }
  if (!written) {
    if (sectionStart >= 0) {
      lines.insert(insertAt, entry);
    } else {
      if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
      lines.append(QLatin1Char('[') + sec + QLatin1Char(']'));
      lines.append(entry);
    }
  }

  const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
  return writeFile(path, bytes) ? 1 : -1;
}

}  // namespace rt
