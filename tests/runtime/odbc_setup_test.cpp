/*
 * Checks the ODBC driver lookup, the writing and reading of user data sources, and the switch to a
 * UTF-8 character type. Data sources are written through the runtime, read back by attribute, and
 * then looked for in the file that ODBCINI names.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <clocale>

#include "runtime/odbc_setup.h"
#include "support/test_env.h"

TEST(OdbcSetup, DriverCheck) {
  EXPECT_TRUE(rt::odbcDriverInstalled("SQLite3"));
  EXPECT_TRUE(rt::odbcDriverInstalled("sqlite3"));  // driver names ignore case
  EXPECT_FALSE(rt::odbcDriverInstalled("SQLite"));  // registered, library not shipped
  EXPECT_FALSE(rt::odbcDriverInstalled("No Such Driver"));
  EXPECT_FALSE(rt::odbcDriverInstalled(""));
}

TEST(OdbcSetup, UserDataSourceGoesToTheRedirectedFile) {
  const QString db = testenv::root() + "/data/数据.db";
  ASSERT_TRUE(
      rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", db}, {"Timeout", "2000"}}));
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Database"), db);
  EXPECT_EQ(rt::userDataSourceAttribute("wqy11x5", "Timeout"), "2000");
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Driver"), "SQLite3");
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Nothing"), "");
  EXPECT_EQ(rt::userDataSourceAttribute("NotThere", "Database"), "");

  // Reading the file directly proves the entry went where ODBCINI points, with the path stored as
  // UTF-8.
  QFile f(qEnvironmentVariable("ODBCINI"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray ini = f.readAll();
  EXPECT_TRUE(ini.contains("[Wqy11x5]"));
  EXPECT_TRUE(ini.contains(db.toUtf8()));

  // Writing again replaces the old attributes.
  ASSERT_TRUE(rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", "/tmp/other.db"}}));
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Database"), "/tmp/other.db");
  // The second write gave no Timeout, so the section is replaced whole, not merged.
  EXPECT_EQ(rt::userDataSourceAttribute("Wqy11x5", "Timeout"), "");
}

TEST(OdbcSetup, RefusesBrokenNames) {
  EXPECT_FALSE(rt::writeUserDataSource("", "SQLite3", {}));
  // A ] would end the section header early, and a line break would split an attribute in two.
  EXPECT_FALSE(rt::writeUserDataSource("a]b", "SQLite3", {}));
  EXPECT_FALSE(rt::writeUserDataSource("ok", "SQLite3", {{"Database", "a\nb"}}));
}

TEST(OdbcSetup, EnsureUtf8Ctype) {
  // Starts from "C" so that the call has something to change; setlocale with nullptr only asks.
  std::setlocale(LC_CTYPE, "C");
  rt::ensureUtf8Ctype();
  const QByteArray now = std::setlocale(LC_CTYPE, nullptr);
  EXPECT_TRUE(now.toLower().contains("utf")) << now.constData();
}
