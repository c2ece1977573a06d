// The history window while another process holds the game database: every
// failure is said with the database's own words, nothing the user was told
// was not stored ever reaches the table, and a failed read is never shown as
// an empty history.
#include <QElapsedTimer>
#include <QProcess>

#include <functional>

#include "history_fixture.h"

namespace {

using testenv::Draw;
using testenv::syntheticDraws;

const QString kTip = "提示！";
const QString kSaveError =
    "错误！|数据保存失败，没有导入任何数据，请检查要导入的数据是否符合条件。";

// A second program holding the database with BEGIN EXCLUSIVE until released.
class Locker {
 public:
  explicit Locker(const QString& file) {
    p_.start(QStringLiteral("sqlite3"), {file});
    held_ = p_.waitForStarted(5000);
    p_.write(".timeout 5000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n");
    while (held_ && !out_.contains("held")) {
      held_ = p_.waitForReadyRead(5000);
      out_ += p_.readAllStandardOutput();
    }
  }
  ~Locker() { release(); }
  bool held() const { return held_; }
  void release() {
    if (p_.state() == QProcess::NotRunning) return;
    p_.write("ROLLBACK;\n.quit\n");
    p_.closeWriteChannel();
    p_.waitForFinished(5000);
  }

 private:
  QProcess p_;
  QByteArray out_;
  bool held_ = false;
};

class LockedDbTest : public WDataTest {
 protected:
  // The window on draws, with statements that give up after a short wait.
  w_data* openShort(const QList<Draw>& draws) {
    EXPECT_TRUE(testenv::connectGameDatabase("1", 300));
    EXPECT_TRUE(testenv::insertDraws(draws));
    w_data* w = rt::openWindow<w_data>();
    // The window's read must not hold the database for the second program.
    EXPECT_EQ(sqlca.commit(), 0);
    return w;
  }
  static QString file() { return testenv::gameDatabaseFile("1"); }

  // The boxes shown; the first must be `first`, followed by the database's words.
  void expectLockedBox(const QString& first) {
    const QStringList boxes = shown();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes[0].startsWith(first + "\n")) << boxes[0];
    EXPECT_TRUE(boxes[0].contains("locked")) << boxes[0];
  }
};

TEST_F(LockedDbTest, AFailedImportStoresNothingThenOrLater) {
  const QList<Draw> draws = syntheticDraws(8, "20140506001");
  w_data* w = openShort(draws.mid(0, 3));
  QByteArray text;
  for (const Draw& d : draws.mid(3, 4))
    text += (d.issue + '\t' + d.numbers.join('\t') + "\r\n").toLatin1();
  {
    Locker lock(file());
    ASSERT_TRUE(lock.held());
    dialogs->chooseFile(writeFile("more.txt", text));
    w->cb_3->click();
    expectLockedBox(kSaveError);
    // The list still shows the stored draws, not the refused ones.
    EXPECT_EQ(w->dw_1->rowCount(), 3);
  }
  // The next add stores its draw and nothing of the refused import.
  w->sle_1->setText(draws[7].issue);
  w->sle_15->setText(draws[7].numbers.join(','));
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的添加了一条数据。"});
  EXPECT_EQ(table(), lines(draws.mid(0, 3) << draws[7]));
}

TEST_F(LockedDbTest, AFailedModifyIsNeverStoredLater) {
  const QList<Draw> draws = syntheticDraws(4, "20140506001");
  w_data* w = openShort(draws.mid(0, 3));
  w->dw_1_clicked(2);
  w->tab_1->setCurrentIndex(1);
  // A number the draw does not hold, so that the check lets it pass.
  QString other;
  for (int n = 1; n <= 11 && other.isEmpty(); ++n)
    if (!draws[1].numbers.contains(QString::asprintf("%02d", n)))
      other = QString::asprintf("%02d", n);
  w->sle_3->setText(other);
  {
    Locker lock(file());
    ASSERT_TRUE(lock.held());
    w->cb_2->click();
    expectLockedBox(kTip + "|数据修改失败，请重新修改。");
    EXPECT_EQ(w->dw_1->grid().text(2, 2), draws[1].numbers[0]);
  }
  w->tab_1->setCurrentIndex(0);
  w->sle_1->setText(draws[3].issue);
  w->sle_15->setText(draws[3].numbers.join(','));
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的添加了一条数据。"});
  EXPECT_EQ(table(), lines(draws));
  EXPECT_EQ(mainRuns, 0);
}

TEST_F(LockedDbTest, AnAppendingImportAfterAFailedOneCountsItsDraws) {
  w_data* w = openShort({{"20140822010", {"01", "02", "03", "04", "05"}}});
  w->ddlb_6->setText("100");
  emit w->ddlb_6->selectionChanged(1);
  const QString five = writeFile("five.txt",
                                 "20140822-011\t12345\n20140822-012\t23456\n"
                                 "20140822-013\t34567\n20140822-014\t45678\n"
                                 "20140822-015\t56789\n");
  {
    Locker lock(file());
    ASSERT_TRUE(lock.held());
    dialogs->chooseFile(five);
    w->cb_16->click();
    expectLockedBox(kSaveError);
  }
  EXPECT_EQ(table().size(), 1);
  dialogs->chooseFile(five);
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(5) 条历史记录。"});
  EXPECT_EQ(table().size(), 6);
}

TEST_F(LockedDbTest, AFailedReadIsNotShownAsAnEmptyHistory) {
  ASSERT_TRUE(testenv::connectGameDatabase("1", 300));
  ASSERT_TRUE(testenv::insertDraws(syntheticDraws(3, "20140506001")));
  Locker lock(file());
  ASSERT_TRUE(lock.held());
  w_data* w = rt::openWindow<w_data>();
  const QStringList boxes = shown();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].startsWith("数据库错误|读取数据失败。")) << boxes[0];
  EXPECT_TRUE(boxes[0].contains("locked")) << boxes[0];
  EXPECT_NE(w->st_11->text(), "0");
  EXPECT_TRUE(w->st_11->text().isEmpty());
}

TEST_F(LockedDbTest, EachRefusedWriteWaitsForTheLockOnceOnly) {
  // The user waits the program's time-out once before the lock is reported:
  // not once in the driver and again in its retry, nor again for a re-read.
  constexpr int kWaitMs = 1000;
  const QList<Draw> draws = syntheticDraws(6, "20140506001");
  ASSERT_TRUE(testenv::connectGameDatabase("1", kWaitMs));
  ASSERT_TRUE(testenv::insertDraws(draws.mid(0, 3)));
  w_data* w = rt::openWindow<w_data>();
  ASSERT_EQ(sqlca.commit(), 0);
  w->sle_1->setText(draws[3].issue);
  w->sle_15->setText(draws[3].numbers.join(','));
  QString other;
  for (int n = 1; n <= 11 && other.isEmpty(); ++n)
    if (!draws[1].numbers.contains(QString::asprintf("%02d", n)))
      other = QString::asprintf("%02d", n);
  const QString more = writeFile(
      "more.txt", (draws[4].issue + '\t' + draws[4].numbers.join('\t') + "\r\n").toLatin1());

  Locker lock(file());
  ASSERT_TRUE(lock.held());
  const struct {
    const char* action;
    std::function<void()> run;
    QString box;
  } writes[] = {
      {"add", [&] { w->cb_1->click(); }, kTip + "|数据添加出现错误，请重新核对后在试。"},
      {"modify",
       [&] {
         w->dw_1_clicked(2);
         w->tab_1->setCurrentIndex(1);
         w->sle_3->setText(other);
         w->cb_2->click();
       },
       kTip + "|数据修改失败，请重新修改。"},
      {"import",
       [&] {
         dialogs->chooseFile(more);
         w->cb_3->click();
       },
       kSaveError},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.action);
    QElapsedTimer t;
    t.start();
    write.run();
    const qint64 waited = t.elapsed();
    expectLockedBox(write.box);
    EXPECT_GE(waited, kWaitMs * 8 / 10);
    EXPECT_LT(waited, kWaitMs * 17 / 10);
    EXPECT_EQ(w->dw_1->rowCount(), 3);
  }
  lock.release();
  EXPECT_EQ(table(), lines(draws.mid(0, 3)));
}

}  // namespace
