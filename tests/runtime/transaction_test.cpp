/*
 * Runs rt::Transaction and its text helpers, for the most part against real ODBC connections to
 * SQLite files below the test root. The table-driven tests call pure string functions and need no
 * database; the others connect, run statements and check the result code together with SQLErrText.
 * A result of 0 means done, 100 means no row was found or affected, and -1 means failure. Fixture
 * tests share one data source name but each has its own file, so the source is registered again
 * before every connect.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"
#include "support/test_env.h"

namespace {

// A registered data source over an SQLite file in the private test folder,
// with the draw table created.
class TransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = testenv::root() + "/tx_" +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            ".db";
    // A file left by an earlier run already holds the table, and the CREATE TABLE below would then
    // fail.
    QFile::remove(path_);
    ASSERT_TRUE(
        rt::writeUserDataSource("TxTest", "SQLite3", {{"Database", path_}, {"Timeout", "2000"}}));
    tx.DBMS = "ODBC";
    // The name differs in case from the registered TxTest and the closing apostrophe is absent;
    // connect has to accept both.
    tx.DBParm = "ConnectString='DSN=txtest;UID=admin;PWD=secret";
    ASSERT_EQ(tx.connect(), 0) << tx.SQLErrText.toStdString();
    ASSERT_EQ(
        tx.execute("CREATE TABLE ls_datasj (ls_issue VARCHAR(20) PRIMARY KEY, ls_a1 VARCHAR(10))"),
        0)
        << tx.SQLErrText.toStdString();
    // Ends the transaction that created the table, so a rollback or disconnect inside a test takes
    // back only that test's own rows.
    ASSERT_EQ(tx.commit(), 0);
  }

  // Gives -1 when the query itself fails, so an error cannot pass for an empty table.
  long count() {
    auto r = tx.selectInto("SELECT COUNT(*) FROM ls_datasj");
    return r ? (*r)[0].toLongLong() : -1;
  }

  QString path_;
  rt::Transaction tx;
};

}  // namespace

// The value runs from the opening apostrophe to the closing one, or to the end of the text if
// there is none. The keyword matches in any case and with spaces around the equals sign. An
// apostrophe between braces belongs to the value, so {it's} does not end it, and a text without
// the keyword gives an empty result.
TEST(ConnectString, FromDbParm) {
  const struct {
    const char* parm;
    const char* want;
  } cases[] = {
      {"ConnectString='DSN=wqy11x5;UID=admin;PWD=pw", "DSN=wqy11x5;UID=admin;PWD=pw"},
      {"ConnectString='DSN=a;PWD=x',DisableBind=1", "DSN=a;PWD=x"},
      {"connectstring = 'Driver={PostgreSQL "
       "Unicode};Server=127.0.0.1;Port=5433;Database=chat;Uid=u;Pwd=p'",
       "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=5433;Database=chat;Uid=u;Pwd=p"},
      {"ConnectString='Driver={x};Pwd={it's}'", "Driver={x};Pwd={it's}"},
      {"DisableBind=1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::connectStringFromDbParm(c.parm), c.want) << c.parm;
}

TEST(ConnectString, BracedValuesKeepEscapedBracesAndApostrophes) {
  const QString pw = QStringLiteral("a;b'c}d{e}}f");
  // Only closing braces are doubled: the three in the password become six, and one more ends the
  // value. The opening brace, semicolon and apostrophe stay as they are inside the outer pair.
  EXPECT_EQ(rt::odbcBraced(pw), "{a;b'c}}d{e}}}}f}");
  const QString cs = "DSN=a;UID=u;PWD=" + rt::odbcBraced(pw);
  EXPECT_EQ(rt::connectStringFromDbParm("ConnectString='" + cs + "'"), cs);
  EXPECT_EQ(rt::connectStringFromDbParm("ConnectString='" + cs + "',DisableBind=1"), cs);
  // The doubled brace after x is an escaped one, so the braced value goes on and the apostrophe
  // behind it is still data. Taking the first brace as the end would cut the text off at that
  // apostrophe.
  EXPECT_EQ(rt::connectStringFromDbParm("ConnectString='PWD={x}}'y}'"), "PWD={x}}'y}");
}

// The count moves from behind SELECT to the end as LIMIT, in front of a closing semicolon and with
// trailing blanks dropped; other spacing is kept. TOP counts only as a whole word in a SELECT, so
// topic and the quoted 'TOP 5' are left alone.
TEST(ConnectString, TopBecomesLimit) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {" SELECT TOP  50  *  From ls_datasj order by ls_datasj.ls_issue desc ",
       " SELECT *  From ls_datasj order by ls_datasj.ls_issue desc LIMIT 50"},
      {"select top 10 ls_issue from t", "select ls_issue from t LIMIT 10"},
      {"SELECT DISTINCT TOP (5) a FROM t;", "SELECT DISTINCT a FROM t LIMIT 5;"},
      {"SELECT a FROM t", "SELECT a FROM t"},
      {"SELECT topic FROM t", "SELECT topic FROM t"},
      {"UPDATE t SET a = 'TOP 5'", "UPDATE t SET a = 'TOP 5'"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::rewriteTopToLimit(c.in), c.out) << c.in;
}

// The work is done on the text because 9007199254740993 is 2^53 + 1, which a double cannot hold
// exactly. Only an optional sign, digits, a point and nothing but zeros after it are shortened; a
// missing leading digit, an exponent or a second point leaves the text unchanged.
TEST(WholeNumberText, APointWithOnlyZerosAfterItGoes) {
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"9007199254740993.0", "9007199254740993"},
      {"9007199254740993.", "9007199254740993"},
      {"-9223372036854775808.000", "-9223372036854775808"},
      {"+7.0", "+7"},
      {"0.0", "0"},
      {"9007199254740993", "9007199254740993"},
      {"12.5", "12.5"},
      {"12.50", "12.50"},
      {"12.05", "12.05"},
      {".0", ".0"},
      {"-.0", "-.0"},
      {"1.0e+20", "1.0e+20"},
      {"1e5.0", "1e5.0"},
      {"12.0.0", "12.0.0"},
      {"NaN", "NaN"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::wholeNumberText(c.text), c.want) << c.text;
}

TEST(TransactionConnect, UnregisteredDataSourceFailsWithDriverText) {
  rt::Transaction t;
  t.DBParm = "ConnectString='DSN=NoSuchSource;UID=admin;PWD=topsecret";
  EXPECT_EQ(t.connect(), -1);
  EXPECT_EQ(t.SQLCode, -1);
  EXPECT_FALSE(t.isConnected());
  EXPECT_TRUE(t.SQLErrText.contains("Data source name not found", Qt::CaseInsensitive))
      << t.SQLErrText.toStdString();
  // The driver's message is passed on to callers, so the password from the connect text must not
  // show up in it.
  EXPECT_FALSE(t.SQLErrText.contains("topsecret"));
  EXPECT_EQ(t.execute("SELECT 1"), -1);
  // A second object on the same failure leaves no stale connection behind.
  rt::Transaction t2;
  t2.DBParm = t.DBParm;
  EXPECT_EQ(t2.connect(), -1);
}

TEST_F(TransactionTest, CommitAndRollbackAreVisible) {
  EXPECT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue, ls_a1) VALUES (?, ?)", {"2026001", "01"}),
            0);
  EXPECT_EQ(tx.SQLNRows, 1);
  EXPECT_EQ(tx.rollback(), 0);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue, ls_a1) VALUES (?, ?)", {"2026002", "02"}),
            0);
  EXPECT_EQ(tx.commit(), 0);
  // Closing the first connection means the row below is read from what the file holds, not from
  // that connection's own view.
  ASSERT_EQ(tx.disconnect(), 0);

  // What was committed is there for a new connection; the rolled-back row is not.
  rt::Transaction other;
  other.DBParm = "ConnectString='DSN=TxTest'";
  ASSERT_EQ(other.connect(), 0) << other.SQLErrText.toStdString();
  const auto rows = other.select("SELECT ls_issue FROM ls_datasj");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].toString(), "2026002");
}

// A disconnect does not commit: the open insert is dropped, and the same object can connect again
// with the settings it still has.
TEST_F(TransactionTest, UncommittedWorkIsLostOnDisconnect) {
  EXPECT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue) VALUES (?)", {"1"}), 0);
  ASSERT_EQ(tx.disconnect(), 0);
  ASSERT_EQ(tx.connect(), 0);
  EXPECT_EQ(count(), 0);
}

TEST_F(TransactionTest, BoundChineseTextAndNulls) {
  // The quote and the DROP TABLE would break the statement if the text were pasted into it; as a
  // bound value it has to come back unchanged. The empty QVariant is stored as NULL.
  const QString text = QStringLiteral("江西11选5 '; DROP TABLE ls_datasj; --");
  ASSERT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue, ls_a1) VALUES (?, ?)", {text, QVariant()}),
            0)
      << tx.SQLErrText.toStdString();
  auto row = tx.selectInto("SELECT ls_issue, ls_a1 FROM ls_datasj WHERE ls_issue = ?", {text});
  ASSERT_TRUE(row.has_value()) << tx.SQLErrText.toStdString();
  EXPECT_EQ((*row)[0].toString(), text);
  EXPECT_TRUE((*row)[1].isNull());
  // Chinese written into the SQL text itself survives the driver too.
  ASSERT_EQ(tx.execute(QStringLiteral("UPDATE ls_datasj SET ls_a1 = '十一运夺金'")), 0);
  row = tx.selectInto(QStringLiteral("SELECT ls_issue FROM ls_datasj WHERE ls_a1 = '十一运夺金'"));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ((*row)[0].toString(), text);
}

// Finding nothing is not an error: selectInto gives no row, select gives an empty list, and both
// leave 100 in SQLCode. An UPDATE or DELETE that matches no row returns 100 directly, so callers
// that look for failure must compare with -1, not with 0.
TEST_F(TransactionTest, NothingFoundOrAffectedIs100) {
  EXPECT_FALSE(
      tx.selectInto("SELECT ls_issue FROM ls_datasj WHERE ls_issue = ?", {"x"}).has_value());
  EXPECT_EQ(tx.SQLCode, 100);
  EXPECT_TRUE(tx.select("SELECT ls_issue FROM ls_datasj").isEmpty());
  EXPECT_EQ(tx.SQLCode, 100);
  EXPECT_EQ(tx.execute("DELETE FROM ls_datasj WHERE ls_issue = ?", {"x"}), 100);
  EXPECT_EQ(tx.SQLNRows, 0);
  EXPECT_EQ(tx.execute("UPDATE ls_datasj SET ls_a1 = ? WHERE ls_issue = ?", {"1", "x"}), 100);
}

TEST_F(TransactionTest, FailedStatementReportsDriverText) {
  ASSERT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue) VALUES (?)", {"1"}), 0);
  // ls_issue is the primary key, so the second "1" is refused.
  EXPECT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue) VALUES (?)", {"1"}), -1);
  EXPECT_FALSE(tx.SQLErrText.isEmpty());
  EXPECT_EQ(tx.execute("SELECT nope FROM nowhere"), -1);
  EXPECT_TRUE(tx.SQLErrText.contains("nowhere")) << tx.SQLErrText.toStdString();
  // A good statement afterwards clears the error.
  EXPECT_EQ(tx.execute("DELETE FROM ls_datasj"), 0);
  EXPECT_TRUE(tx.SQLErrText.isEmpty());
}

TEST_F(TransactionTest, TopIsRewrittenForSqlite) {
  for (const char* issue : {"001", "002", "003"})
    ASSERT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue) VALUES (?)", {issue}), 0);
  EXPECT_FALSE(tx.isSqlServer());
  // SQLite does not know TOP, so rows come back only if select turned it into LIMIT 2. The limit
  // applies after the descending sort, which leaves 003 and 002 of the three issues.
  const auto rows =
      tx.select(" SELECT TOP  2  ls_issue From ls_datasj order by ls_datasj.ls_issue desc ");
  ASSERT_EQ(rows.size(), 2) << tx.SQLErrText.toStdString();
  EXPECT_EQ(rows[0][0].toString(), "003");
  EXPECT_EQ(rows[1][0].toString(), "002");
}

// SQLite creates a missing database file but not the folders above it, so the connect itself has
// to report the failure.
TEST(TransactionConnect, MissingDatabaseFolderFails) {
  ASSERT_TRUE(rt::writeUserDataSource("TxNoDir", "SQLite3",
                                      {{"Database", testenv::root() + "/no/such/dir/x.db"}}));
  rt::Transaction t;
  t.DBParm = "ConnectString='DSN=TxNoDir";
  EXPECT_EQ(t.connect(), -1);
  EXPECT_FALSE(t.isConnected());
  EXPECT_FALSE(t.SQLErrText.isEmpty());
}

TEST(TransactionConnect, FullDriverStringAndDsnFields) {
  const QString path = testenv::root() + "/full_string.db";
  {
    rt::Transaction t;
    t.DBParm = "ConnectString='Driver=SQLite3;Database=" + path + ";Timeout=1000'";
    ASSERT_EQ(t.connect(), 0) << t.SQLErrText.toStdString();
    EXPECT_FALSE(t.isSqlServer());
    ASSERT_EQ(t.execute("CREATE TABLE chat (ls_data VARCHAR(20))"), 0);
    ASSERT_EQ(t.execute("INSERT INTO chat (ls_data) VALUES (?)", {"hi"}), 0);
    // The second object below opens the same file after this one has gone, and finds the table and
    // row only because they were committed.
    ASSERT_EQ(t.commit(), 0);
  }
  // Without a ConnectString the data source is taken from Database.
  ASSERT_TRUE(rt::writeUserDataSource("TxFields", "SQLite3", {{"Database", path}}));
  rt::Transaction t;
  t.Database = "TxFields";
  t.LogId = "admin";
  ASSERT_EQ(t.connect(), 0) << t.SQLErrText.toStdString();
  auto row = t.selectInto("SELECT ls_data FROM chat");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ((*row)[0].toString(), "hi");
  // A connect on an open connection is refused and leaves that connection working.
  EXPECT_EQ(t.connect(), -1);  // already connected
  EXPECT_TRUE(t.isConnected());
}

TEST_F(TransactionTest, ATransactionTheDatabaseGaveUpLeavesTheNextOneWhole) {
  // A row with issue "x" makes the database abandon the whole transaction by
  // itself, as it does on a full disk; the rollback sent after that finds
  // nothing to end.
  ASSERT_EQ(tx.execute("CREATE TRIGGER give_up BEFORE INSERT ON ls_datasj WHEN NEW.ls_issue = 'x' "
                       "BEGIN SELECT RAISE(ROLLBACK, 'given up'); END"),
            0);
  // The trigger must be committed first, or the rollback it raises would remove the trigger as
  // well.
  ASSERT_EQ(tx.commit(), 0);
  const auto insert = [this](const char* issue) {
    return tx.execute("INSERT INTO ls_datasj (ls_issue) VALUES (?)", {issue});
  };
  for (const bool viaCommit : {false, true}) {
    SCOPED_TRACE(viaCommit ? "ended by a commit" : "ended by a rollback");
    // Returns 100 in the first round, when the table is empty, and 0 in the second, which starts
    // with rows 3 and 4; only -1 is a failure.
    ASSERT_NE(tx.execute("DELETE FROM ls_datasj"), -1);
    ASSERT_EQ(tx.commit(), 0);
    EXPECT_EQ(insert("1"), 0);
    // The raised rollback takes row 1 with it, although that insert had succeeded.
    EXPECT_EQ(insert("x"), -1);
    // Either way of ending reports -1, because the work is already lost, yet the object must count
    // the transaction as over.
    EXPECT_EQ(viaCommit ? tx.commit() : tx.rollback(), -1);
    EXPECT_FALSE(tx.inTransaction());

    // The next transaction is all or nothing again, and says what it did.
    EXPECT_EQ(insert("2"), 0);
    EXPECT_EQ(tx.rollback(), 0);
    // If the inserts now ran outside a transaction, row 2 would have been stored at once and the
    // count would be 1.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(insert("3"), 0);
    EXPECT_EQ(insert("4"), 0);
    EXPECT_EQ(tx.commit(), 0) << tx.SQLErrText.toStdString();
    // Rows 3 and 4 only; 1 went with the trigger's rollback and 2 with the explicit one.
    EXPECT_EQ(count(), 2);
  }
  // Nothing is left open for a disconnect to refuse.
  EXPECT_EQ(tx.commit(), 0);
  EXPECT_EQ(tx.disconnect(), 0);
}
