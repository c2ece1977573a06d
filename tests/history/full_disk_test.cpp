// The history window on a full disk, played by a file size limit.
#include <csignal>
#include <sys/resource.h>

#include <functional>

#include "history_fixture.h"
#include "support/failing_sync.h"

namespace {

// Files may grow no further than `bytes` while the object lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    (void)setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
  bool ok_ = false;
};

const QString kTip = "提示！";

}  // namespace

TEST_F(WDataTest, ExportOnAFullDiskIsReportedAndKeepsTheOldFile) {
  const auto draws = testenv::syntheticDraws(300, "20140506001");
  w_data* w = openOn(draws);
  const QString file = writeFile("draws.txt", "old export\r\n");

  {
    FileSizeLimit full(2048);  // the export needs some 12 kB
    ASSERT_TRUE(full.ok());
    dialogs->chooseFile(file);
    w->cb_4->click();
  }

  EXPECT_EQ(shown(), QStringList{"提示！|出错了，请仔细核对后在试！"});
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "old export\r\n");

  dialogs->chooseFile(file);
  w->cb_4->click();
  EXPECT_EQ(shown(), QStringList{"成功|导出文件成功"});
}

TEST_F(WDataTest, ExportWhoseWriteBackFailsIsReportedAndKeepsTheOldFile) {
  w_data* w = openOn(testenv::syntheticDraws(30, "20140506001"));
  const QString file = writeFile("draws.txt", "old export\r\n");
  {
    testenv::FailingSync lost;
    dialogs->chooseFile(file);
    w->cb_4->click();
    EXPECT_EQ(lost.sizes().size(), 1);
  }
  EXPECT_EQ(shown(), QStringList{"提示！|出错了，请仔细核对后在试！"});
  EXPECT_EQ(testenv::readBytes(file), "old export\r\n");
}

// The database gives up a transaction by itself when the disk is full; the
// program must not go on as if one were still open. After any failed write,
// with space back, an add is stored and said to be, and an import that runs
// out of space half-way stores nothing.
struct FailedWrite {
  const char* name;
  std::function<void(w_data*)> attempt;
  QString box;
};

class WriteAfterFullDiskTest : public WDataTest,
                               public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(WriteAfterFullDiskTest, LeavesNothingOpenForTheWritesThatFollow) {
  const auto draws = testenv::syntheticDraws(40, "20140506001");
  w_data* w = openOn(draws.mid(0, 3));
  const QStringList before = table();

  {
    // Below the first page of a journal: the change cannot be written.
    FileSizeLimit full(QFileInfo(testenv::gameDatabaseFile()).size() + 100);
    ASSERT_TRUE(full.ok());
    GetParam().attempt(w);
  }
  const QStringList failed = shown();  // after the question a delete asks first
  ASSERT_FALSE(failed.isEmpty());
  EXPECT_TRUE(failed.last().startsWith(kTip + "|" + GetParam().box + "\n")) << failed.last();
  EXPECT_EQ(table(), before);

  w->tab_1->setCurrentIndex(2);
  w->tab_1->setCurrentIndex(0);
  w->sle_1->setText("20140506004");
  w->sle_15->setText("01 02 03 04 05");
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的添加了一条数据。"});
  EXPECT_EQ(table().size(), 4);
  EXPECT_EQ(table().last(), "20140506004 01 02 03 04 05");

  // An import that outgrows the space left half-way keeps none of its rows.
  const auto many = testenv::syntheticDraws(20000, "20150101001");
  QByteArray text;
  for (const auto& d : many) text += (d.issue + '\t' + d.numbers.join('\t') + "\r\n").toLatin1();
  const QString file = writeFile("many.txt", text);
  {
    FileSizeLimit room(QFileInfo(testenv::gameDatabaseFile()).size() + 64 * 1024);
    ASSERT_TRUE(room.ok());
    dialogs->chooseFile(file);
    w->cb_3->click();
  }
  const QStringList importBoxes = shown();
  ASSERT_EQ(importBoxes.size(), 1);
  EXPECT_TRUE(importBoxes[0].startsWith(
      "错误！|数据保存失败，没有导入任何数据，请检查要导入的数据是否符合条件。"))
      << importBoxes[0];
  EXPECT_EQ(table().size(), 4);
  EXPECT_EQ(w->dw_1->rowCount(), 4);

  // And a whole import with room is stored and said to be.
  dialogs->chooseFile(writeFile("few.txt", text.left(text.indexOf("20150101004"))));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(3) 条历史记录。"});
  EXPECT_EQ(table().size(), 7);
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteAfterFullDiskTest,
                         ::testing::Values(FailedWrite{"Add",
                                                       [](w_data* w) {
                                                         w->sle_1->setText("20140506010");
                                                         w->sle_15->setText("05 06 07 08 09");
                                                         w->cb_1->click();
                                                       },
                                                       "数据添加出现错误，请重新核对后在试。"},
                                           FailedWrite{"Modify",
                                                       [](w_data* w) {
                                                         w->dw_1_clicked(2);
                                                         w->tab_1->setCurrentIndex(1);
                                                         w->sle_3->setText("01");
                                                         w->sle_6->setText("02");
                                                         w->sle_7->setText("03");
                                                         w->sle_8->setText("04");
                                                         w->sle_9->setText("05");
                                                         w->cb_2->click();
                                                       },
                                                       "数据修改失败，请重新修改。"},
                                           FailedWrite{"DeleteAll",
                                                       [](w_data* w) {
                                                         w->tab_1->setCurrentIndex(4);
                                                         w->rb_1->click();
                                                         w->cb_5->click();
                                                       },
                                                       "数据删除失败，请重新核对后在试。"}),
                         [](const auto& info) { return std::string(info.param.name); });
