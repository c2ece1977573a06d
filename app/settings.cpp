#include "app/settings.h"

#include "runtime/app_globals.h"
#include "runtime/ini.h"
#include "runtime/transaction.h"

namespace marlinapp {

QString databasePassword() {
  // The game databases were always opened with this password; it is kept as
  // the default of a setting so that it can be changed without a rebuild.
  return rt::profileString(kSystemIni, "database", "password", "mupo4085326014853260");
}

QString chatConnectString() {
  QString cs = rt::profileString(kSystemIni, "chat", "connect", "").trimmed();
  if (cs.isEmpty()) return cs;
  // The chat password is never stored by the program: it comes from the
  // user's own connection string or from the environment.
  const QByteArray pwd = qgetenv("MARLINAPP_CHAT_PASSWORD");
  if (!pwd.isEmpty() && !cs.contains(QLatin1String("PWD="), Qt::CaseInsensitive)) {
    if (!cs.endsWith(';')) cs += ';';
    // Braced, so that ';', '\'' or '}' in it neither end the value nor
    // the DBParm's quoted connect string.
    cs += QStringLiteral("PWD=") + rt::odbcBraced(QString::fromUtf8(pwd));
  }
  return cs;
}

QString chatName() { return rt::profileString(kSystemIni, "chat", "name", "").trimmed(); }

}  // namespace marlinapp
