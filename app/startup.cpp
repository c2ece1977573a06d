#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFont>

#include "runtime/app_globals.h"
#include "app/w_main.h"
#include "app/w_tabxz.h"
#include "resources/resources.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/halt.h"
#include "runtime/ini.h"
#include "runtime/locale_zh.h"
#include "runtime/odbc_setup.h"
#include "runtime/single_instance.h"
#include "runtime/window.h"

namespace marlinapp {

OsKind currentOsKind() {
#if defined(Q_OS_LINUX)
  return OsKind::Linux;
#else
  return OsKind::Other;
#endif
}

QString databaseFile(const QString& folder, const QString& fileName) {
  // A root folder already ends with the separator: no doubled "/".
  const QString base = folder.endsWith('/') ? folder : folder + '/';
  return base + QStringLiteral("data/") + fileName;
}

namespace {

// Held for the whole run: the lock ends with the process.
rt::SingleInstance& instanceLock() {
  static rt::SingleInstance lock;
  return lock;
}

void registerDataSources(const QString& driver) {
  const struct {
    const char* dsn;
    const char* file;
  } sources[] = {{"Wqy11x5", "Wqy11x5.db"}, {"Wqy11x5_2", "Wqy11x5_2.db"}};
  for (const auto& s : sources) {
    const QString file = databaseFile(QDir::currentPath(), QString::fromLatin1(s.file));
    rt::writeUserDataSource(QString::fromLatin1(s.dsn), driver,
                            QList<QPair<QString, QString>>{
                                {QStringLiteral("Description"), QStringLiteral("marlinapp draws")},
                                {QStringLiteral("Database"), file}} +
                                rt::sqliteConnectionAttributes());
  }
}

}  // namespace

w_main* startUp(const StartupConfig& config) {
  // Checked before anything is written, so that a refused second copy
  // leaves the running copy's game alone.
  rt::SingleInstance& lock = config.lock ? *config.lock : instanceLock();
  if (!lock.acquire(QString::fromLatin1(kAppName))) {
    rt::messageBox(QStringLiteral("提示信息"), QStringLiteral("程序已经运行了!"),
                   rt::Icon::Information);
    return nullptr;
  }

  rt::openWindowModal<w_tabxz>();
  setGame(rt::profileString(kSystemIni, "start", "first6", "").trimmed());

  if (rt::profileInt(kSystemIni, "start", "first", 1) == 1) {
    if (!rt::odbcDriverInstalled(config.driver)) {
      rt::messageBox(QStringLiteral("错误"), QStringLiteral("未安装SQLite3 ODBC Driver"),
                     rt::Icon::Information);
      return nullptr;
    }
    if (config.os == OsKind::Unknown) {
      rt::messageBox(QStringLiteral("错误!"),
                     QStringLiteral("该软件只能在Windows或WindowsNT上运行!!"),
                     rt::Icon::Information);
      return nullptr;
    }
    registerDataSources(config.driver);
    // A mark that could not be written only registers the data sources
    // again on the next start, which leaves them as they are.
    (void)rt::setProfileString(kSystemIni, "start", "first", "0");
  }

  w_main* w = rt::openWindow<w_main>();
  if (rt::halted()) return nullptr;
  return w;
}

int run(int argc, char** argv) {
  rt::ensureUtf8Ctype();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kAppName));
  QApplication::setWindowIcon(resources::appIcon());
  rt::installQtChinese(app);
  rt::applyUiLook();
  rt::setPictureProvider(&resources::picture);
  QDir().mkpath(QStringLiteral("data/zxqh"));

  int rc = 0;
  if (startUp())
    rc = app.exec();
  else
    rc = rt::halted() ? rt::haltCode() : 0;
  // The connections end before the application and its drivers go away.
  tr_sql.disconnect();
  sqlca.disconnect();
  return rc;
}

}  // namespace marlinapp
