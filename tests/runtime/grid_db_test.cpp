/*
 * Checks how rt::retrieveGrid and rt::updateGrid move rows between a rt::Grid and a real SQLite
 * file reached through an ODBC data source. The fixture creates a database for the running test,
 * commits three rows to ls_datasj and gives the grid a matching definition. The tests then read
 * rows into the grid, edit them, write them back over the same transaction and compare the table
 * itself. Since the starting rows are committed first, a rollback in a test body returns to
 * exactly those rows.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <clocale>
#include <string>

#include "runtime/grid.h"
#include "runtime/grid_db.h"
#include "runtime/grid_object.h"
#include "runtime/odbc_setup.h"
#include "runtime/transaction.h"
#include "support/test_env.h"

namespace {

class GridDbTest : public ::testing::Test {
 protected:
  // An ASSERT that fails in here also keeps the test body from running, so the tests can rely on
  // the connection, the table and its rows being there.
  void SetUp() override {
    const QString path =
        testenv::root() + "/griddb_" +
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
        ".db";
    // A file left by an earlier run would still hold ls_datasj, and CREATE TABLE would then fail.
    QFile::remove(path);
    ASSERT_TRUE(rt::writeUserDataSource("GridDb", "SQLite3", {{"Database", path}}));
    tx.DBParm = "ConnectString='DSN=GridDb;UID=admin;PWD=x";
    ASSERT_EQ(tx.connect(), 0) << tx.SQLErrText.toStdString();
    ASSERT_EQ(
        tx.execute("CREATE TABLE ls_datasj (ls_issue VARCHAR(20) PRIMARY KEY, ls_a1 VARCHAR(2), "
                   "ls_a2 VARCHAR(2))"),
        0);
    // The issues go in out of order and obj.select has no ORDER BY, so an ascending result has to
    // come from obj.sort. 2026001 has a null ls_a2, which shows whether nulls survive the trip.
    for (const auto& r :
         {QVariantList{"2026003", "03", "04"}, QVariantList{"2026001", "01", QVariant()},
          QVariantList{"2026002", "02", "05"}})
      ASSERT_EQ(tx.execute("INSERT INTO ls_datasj (ls_issue, ls_a1, ls_a2) VALUES (?, ?, ?)", r),
                0);
    // These rows become the state that a later rollback comes back to.
    ASSERT_EQ(tx.commit(), 0);

    obj.name = "d_data";
    // The order here fixes the column numbers the tests use, counted from 1: ls_issue is 1, ls_a1
    // is 2 and ls_a2 is 3.
    for (const char* c : {"ls_issue", "ls_a1", "ls_a2"}) {
      rt::Column col;
      col.name = c;
      obj.columns << col;
    }
    obj.select = "SELECT ls_issue, ls_a1, ls_a2 FROM ls_datasj";
    obj.updateTable = "ls_datasj";
    obj.keyColumns = {"ls_issue"};
    obj.sort = "ls_issue A";
    grid.setObject(obj);
  }

  // The table's rows as "issue|a1|a2" with null shown as "~".
  QStringList table() {
    // Reads over the same transaction that updateGrid writes with, so changes not yet committed
    // are seen too.
    QStringList out;
    for (const auto& r :
         tx.select("SELECT ls_issue, ls_a1, ls_a2 FROM ls_datasj ORDER BY ls_issue")) {
      QStringList f;
      for (const auto& v : r) f << (v.isNull() ? "~" : v.toString());
      out << f.join('|');
    }
    return out;
  }

  rt::Transaction tx;
  rt::GridObject obj;
  rt::Grid grid;
};

}  // namespace

TEST_F(GridDbTest, RetrieveReplacesRowsSortedWithNulls) {
  // A row present before the retrieve: if the rows read were appended instead of replacing it,
  // rowCount would be 4.
  grid.insertRow(0);
  grid.setItem(1, 1, QString("old"));
  ASSERT_EQ(rt::retrieveGrid(grid, tx, obj.select, {}), 3) << tx.SQLErrText.toStdString();
  EXPECT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.column(u"ls_issue"), (QStringList{"2026001", "2026002", "2026003"}));
  EXPECT_FALSE(grid.item(1, 3).has_value());  // NULL stays no value
  EXPECT_EQ(grid.item(2, 3), QString("05"));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid.rowStatus(r), rt::RowStatus::NotModified);

  // Arguments are bound; a retrieve finding nothing gives 0 rows and SQLCode 100.
  EXPECT_EQ(rt::retrieveGrid(grid, tx, obj.select + " WHERE ls_issue LIKE ?", {"%2"}), 1);
  // The pattern "%2" fits only the issue that ends in 2.
  EXPECT_EQ(grid.text(1, 1), "2026002");
  EXPECT_EQ(rt::retrieveGrid(grid, tx, obj.select + " WHERE ls_issue = ?", {"x"}), 0);
  EXPECT_EQ(tx.SQLCode, 100);
  // An empty result still replaces the content: the row of the previous retrieve is gone.
  EXPECT_EQ(grid.rowCount(), 0);
}

TEST_F(GridDbTest, RetrieveMapsByNameOrPosition) {
  // Columns listed in another order land in the columns of their names ...
  ASSERT_EQ(rt::retrieveGrid(grid, tx,
                             "SELECT ls_a2, ls_issue FROM ls_datasj WHERE ls_issue = '2026003'"),
            1);
  EXPECT_EQ(grid.text(1, 1), "2026003");
  // ls_a1 was not selected, so its column holds null rather than a value shifted in from a
  // neighbour.
  EXPECT_FALSE(grid.item(1, 2).has_value());
  EXPECT_EQ(grid.text(1, 3), "04");
  // ... and unnamed ones by position; TOP works on SQLite.
  ASSERT_EQ(
      rt::retrieveGrid(
          grid, tx, " SELECT TOP  2  ls_issue || '', ls_a1 From ls_datasj order by ls_issue desc "),
      2)
      << tx.SQLErrText.toStdString();
  // The statement yields 2026003 and then 2026002, and the grid's own sort on ls_issue turns them
  // round, giving 02 before 03. The computed first column has no matching name and lands in column
  // 1 by its place.
  EXPECT_EQ(grid.column(u"ls_a1"), (QStringList{"02", "03"}));
}

// A statement that fails reports through the return value and tx, and leaves the three rows read
// before it untouched.
TEST_F(GridDbTest, RetrieveErrorKeepsGrid) {
  ASSERT_EQ(rt::retrieveGrid(grid, tx, obj.select), 3);
  EXPECT_EQ(rt::retrieveGrid(grid, tx, "SELECT nope FROM ls_datasj"), -1);
  EXPECT_EQ(tx.SQLCode, -1);
  EXPECT_FALSE(tx.SQLErrText.isEmpty());
  EXPECT_EQ(grid.rowCount(), 3);
}

// One updateGrid call carries a changed, a deleted and a new row. By the sort, rows 1 to 3 start
// as 2026001, 2026002 and 2026003.
TEST_F(GridDbTest, UpdateRoundTrip) {
  ASSERT_EQ(rt::retrieveGrid(grid, tx, obj.select), 3);
  // Change the key of a row: the update must find it by its original key.
  grid.setItem(1, "ls_issue", QString("2026000"));
  grid.setItem(1, "ls_a1", QString("十一"));
  grid.deleteRow(2);  // 2026002
  // With row 2 deleted, two rows are left and the new one becomes row 3.
  const int r = grid.insertRow(0);
  grid.setItem(r, "ls_issue", QString("2026009"));
  // ls_a1 is left unset in this row and must reach the table as null: 2026009|~|11.
  grid.setItem(r, "ls_a2", QString("11"));
  ASSERT_EQ(rt::updateGrid(grid, tx, obj.updateTable, obj.keyColumns), 1)
      << tx.SQLErrText.toStdString();
  EXPECT_EQ(tx.SQLCode, 0);
  // After a successful update the grid counts as saved: the delete buffer is empty and no row is
  // still marked as changed.
  EXPECT_EQ(grid.deletedCount(), 0);
  for (int i = 1; i <= grid.rowCount(); ++i)
    EXPECT_EQ(grid.rowStatus(i), rt::RowStatus::NotModified);
  EXPECT_EQ(table(), (QStringList{"2026000|十一|~", "2026003|03|04", "2026009|~|11"}));
  // Nothing was committed: a rollback undoes it all.
  ASSERT_EQ(tx.rollback(), 0);
  EXPECT_EQ(table(), (QStringList{"2026001|01|~", "2026002|02|05", "2026003|03|04"}));
}

// A valid change and an insert the database refuses go into one update. The whole call fails, and
// both rows keep their marks, so the changes still count as unsaved.
TEST_F(GridDbTest, RefusedInsertFailsAndKeepsStatuses) {
  ASSERT_EQ(rt::retrieveGrid(grid, tx, obj.select), 3);
  grid.setItem(3, "ls_a1", QString("07"));
  const int r = grid.insertRow(0);
  grid.setItem(r, "ls_issue", QString("2026001"));  // duplicate key
  EXPECT_EQ(rt::updateGrid(grid, tx, obj.updateTable, obj.keyColumns), -1);
  EXPECT_EQ(tx.SQLCode, -1);
  EXPECT_FALSE(tx.SQLErrText.isEmpty());
  EXPECT_EQ(grid.rowStatus(3), rt::RowStatus::DataModified);
  EXPECT_EQ(grid.rowStatus(r), rt::RowStatus::NewModified);
  // The change to row 3 may have been written before the insert was refused; undoing it is left to
  // the caller's rollback.
  ASSERT_EQ(tx.rollback(), 0);
  EXPECT_EQ(table(), (QStringList{"2026001|01|~", "2026002|02|05", "2026003|03|04"}));
}

// The row is deleted behind the grid's back. SQL treats an UPDATE that matches no row as a
// success, so updateGrid has to take zero affected rows for an error itself, or the edit would be
// lost silently.
TEST_F(GridDbTest, RowGoneSinceRetrieveFails) {
  ASSERT_EQ(rt::retrieveGrid(grid, tx, obj.select), 3);
  ASSERT_EQ(tx.execute("DELETE FROM ls_datasj WHERE ls_issue = ?", {"2026002"}), 0);
  grid.setItem(2, "ls_a1", QString("09"));
  EXPECT_EQ(rt::updateGrid(grid, tx, obj.updateTable, obj.keyColumns), -1);
  EXPECT_FALSE(tx.SQLErrText.isEmpty());
  EXPECT_EQ(grid.rowStatus(2), rt::RowStatus::DataModified);
}

TEST_F(GridDbTest, UpdateRefusesBadDefinitions) {
  ASSERT_EQ(rt::retrieveGrid(grid, tx, obj.select), 3);
  grid.setItem(1, "ls_a1", QString("09"));
  // A table name that carries a second statement is refused, as are an empty key list and a key
  // that is no column of the grid.
  EXPECT_EQ(rt::updateGrid(grid, tx, "ls_datasj; DROP TABLE x", obj.keyColumns), -1);
  EXPECT_EQ(rt::updateGrid(grid, tx, obj.updateTable, {}), -1);  // modified row, no key
  EXPECT_EQ(rt::updateGrid(grid, tx, obj.updateTable, {"nokey"}), -1);
  EXPECT_EQ(grid.rowStatus(1), rt::RowStatus::DataModified);
}

// Texts longer than their column's declared size (SQLite keeps them whole),
// NULL beside the empty text, Chinese text and whole numbers, over enough
// rows that they are fetched in several row arrays, the long value well
// past the first one.
TEST_F(GridDbTest, RetrieveKeepsEveryValueWhole) {
  ASSERT_EQ(tx.execute("CREATE TABLE t_wide (k VARCHAR(14), v VARCHAR(14), n INTEGER)"), 0);
  const QString twenty = "20140101001-abcdefgh";  // 20 characters
  const QString chinese = "对【大家】说: |-->今晚维护十一";
  // The single source of the expected texts, used both to fill the table and to check it. Row 700
  // must be tested first: 700 % 7 is 0, so it would otherwise be NULL.
  auto value = [&](int i) -> QVariant {
    if (i == 700) return twenty;
    if (i % 7 == 0) return QVariant();  // NULL
    if (i % 7 == 1) return QString("");
    // These 14 characters fit the declared width but take 30 bytes in UTF-8, so a buffer sized by
    // characters alone would cut them.
    if (i % 7 == 2) return chinese.left(14);
    return QString("%1").arg(i, 14, 10, QChar('0'));  // exactly as wide as declared
  };
  // Keys are padded to five digits so that ORDER BY k follows i. The numbers run through both
  // signs: i = 1 gives -5999997, i = 7 gives 21, and each fifth one is NULL.
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(tx.execute("INSERT INTO t_wide (k, v, n) VALUES (?, ?, ?)",
                         {QString("%1").arg(i, 5, 10, QChar('0')), value(i),
                          i % 5 == 0 ? QVariant() : QVariant(qint64(i) * 1000003 - 7000000)}),
              0);
  // Committed here so that the rollback further down undoes only the change to row 700.
  ASSERT_EQ(tx.commit(), 0);

  rt::Grid g(QList<rt::Column>{{"k", rt::ColType::Text, "", 0},
                               {"v", rt::ColType::Text, "", 0},
                               {"n", rt::ColType::Number, "", 0}});
  // Text is read narrow in the program's UTF-8 locale and wide in any other.
  for (const char* locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    // Copied into a string because the next setlocale call may overwrite the text the pointer
    // leads to.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, locale);
    const int read = rt::retrieveGrid(g, tx, "SELECT k, v, n FROM t_wide ORDER BY k");
    // Put back before the assertion, which leaves the test at once when it fails.
    std::setlocale(LC_CTYPE, before.c_str());
    ASSERT_EQ(read, 1000) << tx.SQLErrText.toStdString();
    for (int i = 0; i < 1000; ++i) {
      const QVariant want = value(i);
      // Grid rows count from 1, so the value made for i is in row i + 1.
      const rt::Cell v = g.item(i + 1, 2);
      if (want.isNull()) {
        EXPECT_FALSE(v.has_value()) << i;
      } else {
        ASSERT_TRUE(v.has_value()) << i;
        EXPECT_EQ(*v, want.toString()) << i;
      }
      const rt::Cell n = g.item(i + 1, 3);
      if (i % 5 == 0)
        EXPECT_FALSE(n.has_value()) << i;
      else
        EXPECT_EQ(n, QString::number(qint64(i) * 1000003 - 7000000)) << i;
    }
    EXPECT_EQ(g.text(701, 2), twenty);
  }

  // Without the long value the same read is equal apart from that row.
  ASSERT_EQ(tx.execute("UPDATE t_wide SET v = 'x' WHERE k = '00700'"), 0);
  ASSERT_EQ(rt::retrieveGrid(g, tx, "SELECT k, v, n FROM t_wide ORDER BY k"), 1000);
  EXPECT_EQ(g.text(701, 2), "x");
  // Rows 1, 2 and 3 hold i = 0, 1 and 2: null, empty text and the Chinese text.
  EXPECT_EQ(g.item(2, 2), QString(""));
  EXPECT_FALSE(g.item(1, 2).has_value());
  EXPECT_EQ(g.text(3, 2), chinese.left(14));
  // Brings the 20-character value back for the last read.
  ASSERT_EQ(tx.rollback(), 0);

  // Columns of other types (a real number, a computed text) read as before.
  ASSERT_EQ(rt::retrieveGrid(g, tx, "SELECT k || '-' || v, 1.5, n FROM t_wide WHERE k = '00700'"),
            1);
  EXPECT_EQ(g.text(1, 1), "00700-" + twenty);
  EXPECT_EQ(g.text(1, 2), "1.5");
}
