/*
 * Checks drivers and reads or writes user data sources through the ODBC installer API, and builds
 * the SQLite attributes that callers can pass on. Names are checked before they reach the ini
 * files. Reads and writes of odbc.ini run under a UserMode guard, while driver lookups go to
 * odbcinst.ini without one. The locale switch stands apart and changes the whole process.
 */
#include "runtime/odbc_setup.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <dlfcn.h>
#include <langinfo.h>

#include <sql.h>
#include <sqlext.h>
#include <odbcinst.h>

namespace rt {
namespace {

// Folders where the driver manager and Debian put driver libraries that the
// registration names without a folder.
const char* const kDriverDirs[] = {
    "/usr/lib/x86_64-linux-gnu/odbc",
    "/usr/lib/aarch64-linux-gnu/odbc",
    "/usr/lib/i386-linux-gnu/odbc",
    "/usr/lib/x86_64-linux-gnu",
    "/usr/lib/aarch64-linux-gnu",
    "/usr/lib/odbc",
    "/usr/lib64/odbc",
    "/usr/lib64",
    "/usr/lib",
    "/usr/local/lib",
};

bool libraryExists(const QString& lib) {
  if (lib.isEmpty()) return false;
  // A name with a slash is a path and is checked only as a file; the folder list and the loader
  // serve bare names.
  if (lib.contains(QLatin1Char('/'))) return QFileInfo(lib).isFile();
  for (const char* dir : kDriverDirs)
    if (QFileInfo(QString::fromLatin1(dir) + QLatin1Char('/') + lib).isFile()) return true;
  // Last resort: the dynamic loader's own search (LD_LIBRARY_PATH, ld cache).
  void* h = dlopen(lib.toLocal8Bit().constData(), RTLD_LAZY | RTLD_LOCAL);
  if (!h) return false;
  dlclose(h);
  return true;
}

// Restores the installer's configuration mode on every exit path.
class UserMode {
 public:
  // Must be constructed before the installer calls it is to cover, since the mode is the library's
  // state and not an argument of theirs.
  UserMode() {
    if (!SQLGetConfigMode(&old_)) old_ = ODBC_BOTH_DSN;
    SQLSetConfigMode(ODBC_USER_DSN);
  }
  ~UserMode() { SQLSetConfigMode(old_); }
  UserMode(const UserMode&) = delete;
  UserMode& operator=(const UserMode&) = delete;

 private:
  UWORD old_ = ODBC_BOTH_DSN;
};

// A missing key and an empty value both come back as an empty string. The zeroed buffer and the
// bounded length keep the conversion inside buf.
QString profile(const QString& section, const QString& key, const char* file) {
  char buf[4096];
  std::memset(buf, 0, sizeof buf);
  const QByteArray s = section.toUtf8(), k = key.toUtf8();
  const int n =
      SQLGetPrivateProfileString(s.constData(), k.constData(), "", buf, int(sizeof buf), file);
  if (n <= 0) return QString();
  return QString::fromUtf8(buf, qstrnlen(buf, sizeof buf));
}

// Brackets, the equals sign and line breaks are ini syntax: inside a name they would alter the
// file's structure.
bool validName(const QString& s) {
  return !s.trimmed().isEmpty() && !s.contains(QLatin1Char('[')) && !s.contains(QLatin1Char(']')) &&
         !s.contains(QLatin1Char('=')) && !s.contains(QLatin1Char('\n')) &&
         !s.contains(QLatin1Char('\r'));
}

}  // namespace

bool odbcDriverInstalled(const QString& driver) {
  if (!validName(driver)) return false;
  // Drivers are registered in odbcinst.ini only; the config mode does not matter.
  char buf[16384];
  std::memset(buf, 0, sizeof buf);
  WORD len = 0;
  if (!SQLGetInstalledDrivers(buf, WORD(sizeof buf - 1), &len)) return false;
  bool registered = false;
  // The names lie end to end, each closed by a zero byte, and an empty name ends the list. The
  // zeroed buffer, passed one byte short, guarantees that end.
  for (const char* p = buf; *p && p < buf + sizeof buf; p += std::strlen(p) + 1) {
    if (driver.compare(QString::fromUtf8(p), Qt::CaseInsensitive) == 0) {
      registered = true;
      break;
    }
  }
  if (!registered) return false;
  return libraryExists(profile(driver, QStringLiteral("Driver"), "odbcinst.ini"));
}

bool writeUserDataSource(const QString& dsn, const QString& driver,
                         const QList<QPair<QString, QString>>& attributes) {
  if (!validName(dsn) || !validName(driver)) return false;
  // Everything is checked before the first write, so a bad attribute leaves the file untouched.
  // Values may hold an equals sign, but no line break.
  for (const auto& [k, v] : attributes)
    if (!validName(k) || v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')))
      return false;
  UserMode mode;
  const QByteArray d = dsn.toUtf8(), drv = driver.toUtf8();
  // Has to come before the attributes: it creates the section anew, dropping the keys of an
  // existing one.
  if (!SQLWriteDSNToIni(d.constData(), drv.constData())) return false;
  for (const auto& [k, v] : attributes) {
    const QByteArray key = k.toUtf8(), val = v.toUtf8();
    if (!SQLWritePrivateProfileString(d.constData(), key.constData(), val.constData(), "odbc.ini"))
      return false;
  }
  return true;
}

QString sqliteBusyTimeoutAttribute(int waitMs) {
  // The driver reads 0 as a wait of many minutes: never less than 1 ms.
  return QString::number(std::max(1, waitMs / 2));
}

QList<QPair<QString, QString>> sqliteConnectionAttributes(int waitMs) {
  return {{QStringLiteral("Timeout"), sqliteBusyTimeoutAttribute(waitMs)},
          {QStringLiteral("SyncPragma"), QString::fromLatin1(kSqliteSync)}};
}

// With 2000 ms this gives "Timeout=1000;SyncPragma=FULL;".
QString sqliteConnectionOptions(int waitMs) {
  QString out;
  for (const auto& [k, v] : sqliteConnectionAttributes(waitMs)) out += k + u'=' + v + u';';
  return out;
}

QString userDataSourceAttribute(const QString& dsn, const QString& key) {
  if (!validName(dsn) || !validName(key)) return QString();
  UserMode mode;
  return profile(dsn, key, "odbc.ini");
}

void ensureUtf8Ctype() {
  // A null locale only queries the current setting.
  const char* cur = std::setlocale(LC_CTYPE, nullptr);
  if (cur) {
    // The C library reports the code set of the active LC_CTYPE.
    const char* cs = nl_langinfo(CODESET);
    if (cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0)) return;
  }
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
  // Child processes and later setlocale() calls with an empty name read the environment, where
  // LC_ALL would still take precedence.
  setenv("LC_CTYPE", "C.UTF-8", 1);
}

}  // namespace rt
