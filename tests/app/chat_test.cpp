// The chat against a real database server: tools/test.sh starts one on
// loopback and hands its ODBC connection string in MARLIN_CHAT_TEST_ODBC.
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "app/chat.h"
#include "app/settings.h"
#include "app_fixture.h"
#include "runtime/grid.h"
#include "runtime/grid_db.h"
#include "runtime/grid_object.h"
#include "runtime/odbc_setup.h"

namespace {

class ChatTest : public AppTest {
 protected:
  // "x" typed and sent, and the send refused: the user is told and keeps it.
  void expectRefusedSend() {
    w->mle_1->setText("x");
    w->cb_3_clicked();
    ASSERT_EQ(dialogs->boxes.size(), 1);
    EXPECT_EQ(dialogs->boxes[0].title, "提示!");
    EXPECT_EQ(dialogs->boxes[0].text, "更新失败,可能网络因素,请您稍后在试.");
    EXPECT_EQ(w->mle_1->text(), "x");
  }
  void SetUp() override {
    AppTest::SetUp();
    cs_ = qEnvironmentVariable("MARLIN_CHAT_TEST_ODBC");
    if (cs_.isEmpty()) {
      ASSERT_TRUE(qEnvironmentVariableIsEmpty("MARLIN_CHAT_REQUIRED"))
          << "the chat database server was to be started by tools/test.sh";
      GTEST_SKIP() << "MARLIN_CHAT_TEST_ODBC is not set (tools/test.sh sets it)";
    }
    server.DBParm = "ConnectString='" + cs_ + "'";
    ASSERT_EQ(server.connect(), 0) << server.SQLErrText.toStdString();
    for (const char* sql : {
             "DROP TABLE IF EXISTS dbo.tab_qyssc_hy",
             "DROP TABLE IF EXISTS dbo.tab_qyssc_admin",
             "DROP TABLE IF EXISTS dbo.tab_qyssc",
             "CREATE TABLE dbo.tab_qyssc_hy (ls_id VARCHAR(50), ls_hy VARCHAR(500), ls_data "
             "INTEGER)",
             "CREATE TABLE dbo.tab_qyssc_admin (ls_id INTEGER, ls_txt VARCHAR(500))",
             "CREATE TABLE dbo.tab_qyssc (ls_id VARCHAR(50), ls_name VARCHAR(50))",
         })
      ASSERT_NE(server.execute(sql), -1) << sql << server.SQLErrText.toStdString();
    for (int i = 1; i <= 60; ++i)
      ASSERT_NE(
          server.execute("INSERT INTO dbo.tab_qyssc_hy (ls_id, ls_hy, ls_data) VALUES (?, ?, ?)",
                         {QString("u%1").arg(i), QString("对【大家】说: |-->line %1").arg(i), i}),
          -1);
    ASSERT_NE(
        server.execute("INSERT INTO dbo.tab_qyssc_hy (ls_id, ls_hy, ls_data) VALUES (?, ?, ?)",
                       {" abc ", "对【abc】说: |-->hi", 0}),
        -1);
    ASSERT_NE(server.execute("INSERT INTO dbo.tab_qyssc_admin (ls_id, ls_txt) VALUES (1, ?)",
                             {"今晚维护"}),
              -1);
    ASSERT_EQ(server.commit(), 0);

    ASSERT_EQ(rt::setProfileString("system.ini", "chat", "connect", cs_), 1);
    ASSERT_EQ(rt::setProfileString("system.ini", "chat", "name", "tester"), 1);
    ASSERT_TRUE(
        rt::writeUserDataSource("Wqy11x5", "SQLite3", {{"Database", path("data/Wqy11x5.db")}}));
    marlinapp::setGame("1");
    w = rt::openWindow<w_main>();
    ASSERT_NE(w, nullptr);
  }
  void TearDown() override {
    AppTest::TearDown();
    server.disconnect();
  }

  QList<QVariantList> stored(const QString& where) {
    auto rows = server.select("SELECT ls_id, ls_hy, ls_data FROM dbo.tab_qyssc_hy WHERE " + where);
    EXPECT_EQ(server.commit(), 0);
    return rows;
  }

  QString cs_;
  rt::Transaction server;
  w_main* w = nullptr;
};

TEST_F(ChatTest, OpenLoadsTheNewestFiftyLinesAndTheSystemMessage) {
  EXPECT_TRUE(w->chatConfigured());
  EXPECT_TRUE(w->dw_2->isVisible());
  EXPECT_TRUE(tr_sql.isConnected());
  ASSERT_EQ(w->dw_2->rowCount(), 50);
  EXPECT_EQ(w->dw_2->text(1, u"ls_data"), "11");   // oldest first
  EXPECT_EQ(w->dw_2->text(50, u"ls_data"), "60");  // newest last
  EXPECT_EQ(w->st_22->text(), "今晚维护");
  EXPECT_EQ(w->dw_1->rowCount(), 0);  // the member list is bound, never loaded

  w->cb_7_clicked();
  ASSERT_EQ(w->dw_2->rowCount(), 18);
  EXPECT_EQ(w->dw_2->text(18, u"ls_data"), "60");
}

// Loading the chat and the system message ends the reads: another session
// can take the tables for a write (a read left in an open transaction holds
// them until the program ends). A long line comes back whole.
TEST_F(ChatTest, LoadingLeavesNoTransactionOpenAndLongLinesWhole) {
  auto lockBoth = [this] {
    const bool ok = server.execute("SET LOCAL lock_timeout = '2s'") != -1 &&
                    server.execute(
                        "LOCK TABLE dbo.tab_qyssc_hy, dbo.tab_qyssc_admin IN ACCESS "
                        "EXCLUSIVE MODE") != -1;
    const QString err = server.SQLErrText;
    EXPECT_EQ(server.rollback(), 0);
    return ok ? QString() : err;
  };
  EXPECT_EQ(lockBoth(), "") << "after opening";

  QString text;
  for (int i = 0; text.size() < 470; ++i) text += QString("第%1句话，").arg(i);
  w->mle_1->setText(text);
  w->cb_3_clicked();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  ASSERT_EQ(w->dw_2->rowCount(), 50);
  EXPECT_EQ(w->dw_2->text(50, u"ls_hy"), chat::line("大家", text));
  EXPECT_GT(w->dw_2->text(50, u"ls_hy").size(), 470);

  EXPECT_EQ(lockBoth(), "") << "after sending";
}

TEST_F(ChatTest, SendStoresTheLineAndReloads) {
  w->mle_1->setText("  hello  ");
  w->cb_3_clicked();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  auto rows = stored("ls_data = 61");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].toString(), "tester");
  EXPECT_EQ(rows[0][1].toString(), "对【大家】说: |-->hello");
  EXPECT_EQ(w->mle_1->text(), "");
  ASSERT_EQ(w->dw_2->rowCount(), 50);
  EXPECT_EQ(w->dw_2->text(50, u"ls_hy"), "对【大家】说: |-->hello");

  // Blanks alone pass the test for an empty input.
  w->mle_1->setText("   ");
  QTest::keyClick(w->cb_3, Qt::Key_Return);  // Enter on the send button sends
  rows = stored("ls_data = 62");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][1].toString(), "对【大家】说: |-->");
}

TEST_F(ChatTest, EmptyInputIsRefused) {
  w->mle_1->setText("");
  w->cb_3_clicked();
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, "提示！");
  EXPECT_EQ(dialogs->boxes[0].text, "请输入你要说的话后在按此键！");
  EXPECT_TRUE(stored("ls_data > 60").isEmpty());
}

TEST_F(ChatTest, FailedSendKeepsTheInput) {
  ASSERT_NE(server.execute("DROP TABLE dbo.tab_qyssc_hy"), -1);
  ASSERT_EQ(server.commit(), 0);
  expectRefusedSend();
}

// The newest line numbered at the end of the 64-bit range leaves no number
// for another: nothing is stored, and the user keeps the text, told as of
// any refused send.
TEST_F(ChatTest, NoLineFollowsTheLargestNumber) {
  ASSERT_NE(server.execute("ALTER TABLE dbo.tab_qyssc_hy ALTER COLUMN ls_data TYPE BIGINT"), -1)
      << server.SQLErrText.toStdString();
  ASSERT_NE(server.execute("UPDATE dbo.tab_qyssc_hy SET ls_data = 9223372036854775807 "
                           "WHERE ls_id = ' abc '"),
            -1);
  ASSERT_EQ(server.commit(), 0);
  w->cb_7_clicked();
  ASSERT_EQ(w->dw_2->text(w->dw_2->rowCount(), u"ls_data"), "9223372036854775807");
  expectRefusedSend();
  EXPECT_EQ(stored("ls_hy LIKE '%-->x'").size(), 0u);
  EXPECT_EQ(stored("ls_data IS NOT NULL").size(), 61u);
}

// Past 2^53 neighbouring numbers stay apart: the line shown as the newest is
// the one with the largest number (the server sends the largest first), and
// a send takes the number after it, or none after the largest of all.
TEST_F(ChatTest, TheNewestLineShownHasTheLargestNumberPast2To53) {
  ASSERT_NE(server.execute("ALTER TABLE dbo.tab_qyssc_hy ALTER COLUMN ls_data TYPE BIGINT"), -1)
      << server.SQLErrText.toStdString();
  struct Case {
    QString below, top, next;  // next empty: no number is left
  };
  const Case cases[] = {
      {"9007199254740992", "9007199254740993", "9007199254740994"},
      {"9223372036854775806", "9223372036854775807", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top.toStdString());
    dialogs->boxes.clear();
    ASSERT_NE(
        server.execute("UPDATE dbo.tab_qyssc_hy SET ls_data = " + c.below + " WHERE ls_id = 'u59'"),
        -1);
    ASSERT_NE(
        server.execute("UPDATE dbo.tab_qyssc_hy SET ls_data = " + c.top + " WHERE ls_id = 'u60'"),
        -1);
    ASSERT_EQ(server.commit(), 0);
    w->cb_7_clicked();
    const int newest = w->dw_2->rowCount();
    ASSERT_EQ(w->dw_2->text(newest, u"ls_data"), c.top);
    EXPECT_EQ(w->dw_2->text(newest - 1, u"ls_data"), c.below);
    if (c.next.isEmpty()) {
      expectRefusedSend();
    } else {
      w->mle_1->setText("x");
      w->cb_3_clicked();
      EXPECT_TRUE(dialogs->boxes.isEmpty());
      EXPECT_EQ(stored("ls_data = " + c.next).size(), 1u);
      EXPECT_EQ(w->dw_2->text(w->dw_2->rowCount(), u"ls_data"), c.next);
    }
    EXPECT_EQ(stored("ls_data = " + c.top).size(), 1u) << "no number is taken twice";
  }
}

// Whatever whole-number type the number column has, 2^53 and 2^53+1 stay
// apart: the newest line shown is the one numbered 2^53+1, and a send
// takes 2^53+2, the one number after it.
TEST_F(ChatTest, TheNewestLineShownHasTheLargestNumberPast2To53OfEachNumberType) {
  const QString below = "9007199254740992", top = "9007199254740993", next = "9007199254740994";
  for (const char* type : {"NUMERIC(20,0)", "DECIMAL(19,0)", "BIGINT"}) {
    SCOPED_TRACE(type);
    dialogs->boxes.clear();
    ASSERT_NE(
        server.execute(QString("ALTER TABLE dbo.tab_qyssc_hy ALTER COLUMN ls_data TYPE ") + type),
        -1)
        << server.SQLErrText.toStdString();
    // The line the send for the type before stored goes.
    ASSERT_NE(server.execute("DELETE FROM dbo.tab_qyssc_hy WHERE ls_data > " + top), -1);
    ASSERT_NE(
        server.execute("UPDATE dbo.tab_qyssc_hy SET ls_data = " + below + " WHERE ls_id = 'u59'"),
        -1);
    ASSERT_NE(
        server.execute("UPDATE dbo.tab_qyssc_hy SET ls_data = " + top + " WHERE ls_id = 'u60'"),
        -1);
    ASSERT_EQ(server.commit(), 0);
    w->cb_7_clicked();
    const int newest = w->dw_2->rowCount();
    ASSERT_EQ(w->dw_2->text(newest, u"ls_data"), top);
    EXPECT_EQ(w->dw_2->text(newest - 1, u"ls_data"), below);
    w->mle_1->setText("x");
    w->cb_3_clicked();
    EXPECT_TRUE(dialogs->boxes.isEmpty());
    EXPECT_EQ(stored("ls_data = " + next).size(), 1u);
    EXPECT_EQ(w->dw_2->text(w->dw_2->rowCount(), u"ls_data"), next);
    EXPECT_EQ(stored("ls_data IN (SELECT ls_data FROM dbo.tab_qyssc_hy GROUP BY ls_data "
                     "HAVING COUNT(*) > 1)")
                  .size(),
              0u)
        << "no number is stored twice";
  }
}

// A number column with a scale, or of floating point, gives its numbers with
// decimals: a send takes the whole number after the newest one's whole
// part, which no line holds, and its line shows as the newest; a whole part
// past 64 bits leaves no number, as for whole numbers.
TEST_F(ChatTest, ASendAfterNumbersWithDecimalsTakesTheNextWholeNumber) {
  struct Case {
    const char* type;
    QStringList values;  // SQL of the numbers stored
    QString newest, below;
    QString next, nextShown;  // next empty: no number is left
  };
  const QStringList oneToFive = {"1", "2", "3", "4", "5"};
  const QString p53 = "9007199254740992", p53plus1 = "9007199254740993";
  const Case cases[] = {
      {"NUMERIC(10,2)", oneToFive, "5.00", "4.00", "6", "6.00"},
      {"NUMERIC(10,2)", oneToFive + QStringList{"NULL"}, "5.00", "4.00", "6", "6.00"},
      {"NUMERIC(10,2)", oneToFive + QStringList{"'NaN'"}, "5.00", "4.00", "6", "6.00"},
      {"NUMERIC(12,4)", {"1", "2", "5.5"}, "5.5000", "2.0000", "6", "6.0000"},
      {"DECIMAL(20,2)", oneToFive, "5.00", "4.00", "6", "6.00"},
      {"NUMERIC(20,2)",
       {"1", p53, p53plus1},
       p53plus1 + ".00",
       p53 + ".00",
       "9007199254740994",
       "9007199254740994.00"},
      {"DOUBLE PRECISION", {"1", "2", "5.5"}, "5.5", "2", "6", "6"},
      {"REAL", {"1", "2", "5.5"}, "5.5", "2", "6", "6"},
      {"DOUBLE PRECISION", {"1", "2", "1e40"}, "1e+40", "2", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.values.join(',').toStdString());
    dialogs->boxes.clear();
    ASSERT_NE(server.execute("DELETE FROM dbo.tab_qyssc_hy"), -1);
    ASSERT_NE(
        server.execute(QString("ALTER TABLE dbo.tab_qyssc_hy ALTER COLUMN ls_data TYPE ") + c.type),
        -1)
        << server.SQLErrText.toStdString();
    for (const QString& v : c.values)
      ASSERT_NE(server.execute("INSERT INTO dbo.tab_qyssc_hy (ls_id, ls_hy, ls_data) VALUES "
                               "('u', '对【大家】说: |-->hi', " +
                               v + ")"),
                -1)
          << server.SQLErrText.toStdString();
    ASSERT_EQ(server.commit(), 0);
    w->cb_7_clicked();
    const int newest = w->dw_2->rowCount();
    ASSERT_EQ(newest, c.values.size());
    ASSERT_EQ(w->dw_2->text(newest, u"ls_data"), c.newest);
    EXPECT_EQ(w->dw_2->text(newest - 1, u"ls_data"), c.below);
    if (c.next.isEmpty()) {
      expectRefusedSend();
      EXPECT_EQ(stored("ls_hy LIKE '%-->x'").size(), 0u);
      continue;
    }
    w->mle_1->setText("x");
    w->cb_3_clicked();
    EXPECT_TRUE(dialogs->boxes.isEmpty());
    const auto sent = stored("ls_data = " + c.next);
    ASSERT_EQ(sent.size(), 1u) << "the number after the newest, taken once";
    EXPECT_TRUE(sent[0][1].toString().endsWith("-->x"));
    ASSERT_EQ(w->dw_2->rowCount(), newest + 1);
    EXPECT_EQ(w->dw_2->text(w->dw_2->rowCount(), u"ls_data"), c.nextShown)
        << "the sent line shows as the newest";
    EXPECT_EQ(stored("ls_data IN (SELECT ls_data FROM dbo.tab_qyssc_hy GROUP BY ls_data "
                     "HAVING COUNT(*) > 1)")
                  .size(),
              0u)
        << "no number is stored twice";
  }
}

// Numbers read from the server as it holds them, into a grid and through
// select: NUMERIC and DECIMAL as their digits, scale and all (as text, so
// that nothing rounds them), DOUBLE PRECISION as the double it is.
TEST_F(ChatTest, NumbersReadAsTheServerHoldsThem) {
  struct Case {
    const char* type;
    const char* stored;  // SQL of the value
    const char* text;    // what the grid cell shows; nullptr: no value
    QMetaType::Type selected;
  };
  const Case cases[] = {
      {"NUMERIC(20,0)", "9007199254740993", "9007199254740993", QMetaType::QString},
      {"NUMERIC(20,0)", "-99999999999999999999", "-99999999999999999999", QMetaType::QString},
      {"DECIMAL(19,0)", "-9223372036854775808", "-9223372036854775808", QMetaType::QString},
      {"NUMERIC(10,2)", "1.5", "1.50", QMetaType::QString},
      {"NUMERIC(10,2)", "-0.05", "-0.05", QMetaType::QString},
      {"NUMERIC(30,10)", "12345678901234567890.0123456789", "12345678901234567890.0123456789",
       QMetaType::QString},
      {"NUMERIC(20,0)", "NULL", nullptr, QMetaType::UnknownType},
      {"DOUBLE PRECISION", "0.1::float8 + 0.2", "0.30000000000000004", QMetaType::Double},
      {"BIGINT", "9007199254740993", "9007199254740993", QMetaType::LongLong},
      // Qt's driver reads REAL as text under every precision.
      {"REAL", "1.5", "1.5", QMetaType::QString},
  };
  rt::GridObject obj;
  obj.name = "d_numbers";
  for (const char* c : {"k", "v"}) {
    rt::Column col;
    col.name = c;
    obj.columns << col;
  }
  rt::Grid grid;
  grid.setObject(obj);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.stored);
    ASSERT_NE(server.execute("DROP TABLE IF EXISTS dbo.t_numbers"), -1);
    ASSERT_NE(
        server.execute(QString("CREATE TABLE dbo.t_numbers (k VARCHAR(10), v %1)").arg(c.type)), -1)
        << server.SQLErrText.toStdString();
    ASSERT_NE(
        server.execute(QString("INSERT INTO dbo.t_numbers (k, v) VALUES ('a', %1)").arg(c.stored)),
        -1)
        << server.SQLErrText.toStdString();
    ASSERT_EQ(server.commit(), 0);

    ASSERT_EQ(rt::retrieveGrid(grid, server, "SELECT k, v FROM dbo.t_numbers"), 1)
        << server.SQLErrText.toStdString();
    EXPECT_EQ(grid.item(1, 1), QString("a"));
    if (c.text)
      EXPECT_EQ(grid.item(1, 2), QString(c.text));
    else
      EXPECT_FALSE(grid.item(1, 2).has_value());

    const auto rows = server.select("SELECT k, v FROM dbo.t_numbers");
    ASSERT_EQ(rows.size(), 1);
    const auto one = server.selectInto("SELECT v FROM dbo.t_numbers");
    ASSERT_TRUE(one.has_value());
    for (const QVariant& v : {rows[0][1], (*one)[0]}) {
      EXPECT_EQ(v.isNull(), !c.text);
      if (!c.text) continue;
      EXPECT_EQ(v.typeId(), c.selected);
      EXPECT_EQ(v.toString(), c.text);
    }
    ASSERT_EQ(server.commit(), 0);
  }
  ASSERT_NE(server.execute("DROP TABLE dbo.t_numbers"), -1);
  ASSERT_EQ(server.commit(), 0);
}

// Qt's driver fetches a row's columns once each, in order: a read that
// starts past a column still fetches that one as its type reads.
TEST_F(ChatTest, ARowReadsTheSameInAnyColumnOrder) {
  const QString sql =
      "SELECT 0.1::float8 + 0.2, CAST(9007199254740993 AS NUMERIC(20,0)), "
      "CAST(1.5 AS NUMERIC(10,2)), 'x'";
  const QVariantList want = {0.30000000000000004, "9007199254740993", "1.50", "x"};
  for (const std::vector<int>& order :
       {std::vector<int>{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}, {2}}) {
    SCOPED_TRACE(::testing::PrintToString(order));
    QSqlQuery q(server.database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    rt::RowReader reader(q);
    ASSERT_EQ(reader.columnCount(), 4);
    ASSERT_TRUE(q.next());
    for (int k : order) {
      const QVariant v = reader.value(k);
      EXPECT_EQ(v.typeId(), want[k].typeId()) << k;
      EXPECT_EQ(v, want[k]) << k;
    }
  }
  ASSERT_EQ(server.commit(), 0);
}

// The connection itself keeps Qt's default precision: a query read without
// the row reader takes a DOUBLE PRECISION value as a double, not as text.
TEST_F(ChatTest, APlainQueryReadsADoubleAsADouble) {
  for (rt::Transaction* tr : {&server, &tr_sql}) {
    ASSERT_TRUE(tr->isConnected());
    QSqlQuery q(tr->database());
    ASSERT_TRUE(q.exec("SELECT 0.1::float8 + 0.2, CAST(1.5 AS NUMERIC(10,2))"))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).typeId(), QMetaType::Double);
    EXPECT_EQ(q.value(0).toDouble(), 0.30000000000000004);
    EXPECT_EQ(q.value(1).typeId(), QMetaType::Double);
    EXPECT_EQ(q.value(1).toDouble(), 1.5);
    q.finish();
    ASSERT_EQ(tr->commit(), 0);
  }
}

TEST_F(ChatTest, PickingALineSetsAddresseeAndInput) {
  w->cb_7_clicked();  // the 18 newest
  ASSERT_NE(server.execute("UPDATE dbo.tab_qyssc_hy SET ls_data = 100 WHERE ls_id = ' abc '"), -1);
  ASSERT_EQ(server.commit(), 0);
  w->cb_7_clicked();
  const int last = w->dw_2->rowCount();
  ASSERT_EQ(w->dw_2->text(last, u"ls_id"), " abc ");
  w->dw_2_clicked(last, "ls_id");
  EXPECT_EQ(w->st_10->text(), "abc");
  EXPECT_EQ(w->mle_1->text(), "对【abc】说: |-->hi");
  w->st_10->setText("大家");
  w->dw_2_clicked(last, "ls_hy");
  EXPECT_EQ(w->st_10->text(), "abc");
  w->dw_2_clicked(last, "ls_data");
  EXPECT_EQ(w->st_10->text(), "abc");

  // Ticking "对大家说" addresses everybody and empties the input;
  // unticking changes nothing.
  QTest::mouseClick(w->cbx_1, Qt::LeftButton);
  ASSERT_TRUE(w->cbx_1->checked());
  EXPECT_EQ(w->st_10->text(), "大家");
  EXPECT_EQ(w->mle_1->text(), "");
  w->st_10->setText("abc");
  QTest::mouseClick(w->cbx_1, Qt::LeftButton);
  EXPECT_EQ(w->st_10->text(), "abc");

  w->st_22_clicked();
  EXPECT_EQ(w->mle_1->text(), "今晚维护");
}

// A password holding ';', an apostrophe and braces reaches the server whole.
TEST_F(ChatTest, APasswordWithSemicolonQuoteAndBracesLogsIn) {
  const QString pw = QStringLiteral("a;b'c}d{e f");
  ASSERT_NE(server.execute("DROP ROLE IF EXISTS chat_pw"), -1);
  ASSERT_NE(server.execute("CREATE ROLE chat_pw LOGIN PASSWORD 'a;b''c}d{e f'"), -1)
      << server.SQLErrText.toStdString();
  ASSERT_EQ(server.commit(), 0);
  QString cs = cs_;
  cs.remove(QRegularExpression(";Pwd=[^;]*", QRegularExpression::CaseInsensitiveOption));
  cs.replace(QRegularExpression("Uid=[^;]*", QRegularExpression::CaseInsensitiveOption),
             "Uid=chat_pw");
  ASSERT_EQ(rt::setProfileString("system.ini", "chat", "connect", cs), 1);
  qputenv("MARLINAPP_CHAT_PASSWORD", pw.toUtf8());
  rt::Transaction t;
  t.DBParm = "ConnectString='" + marlinapp::chatConnectString() + "'";
  qunsetenv("MARLINAPP_CHAT_PASSWORD");
  EXPECT_EQ(t.connect(), 0) << t.SQLErrText.toStdString();
  const auto who = t.selectInto("SELECT current_user");
  ASSERT_TRUE(who.has_value()) << t.SQLErrText.toStdString();
  EXPECT_EQ(who->value(0).toString(), "chat_pw");
  EXPECT_EQ(t.commit(), 0);
  t.disconnect();
  ASSERT_NE(server.execute("DROP ROLE IF EXISTS chat_pw"), -1);
  ASSERT_EQ(server.commit(), 0);
}

}  // namespace
