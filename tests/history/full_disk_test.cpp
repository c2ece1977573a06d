// The history window's export on a full disk, played by a file size limit.
#include <csignal>
#include <sys/resource.h>

#include "history_fixture.h"

TEST_F(WDataTest, ExportOnAFullDiskIsReportedAndKeepsTheOldFile) {
  const auto draws = testenv::syntheticDraws(300, "20140506001");
  w_data* w = openOn(draws);
  const QString file = writeFile("draws.txt", "old export\r\n");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 2048;  // the export needs some 12 kB
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  dialogs->chooseFile(file);
  w->cb_4->click();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(shown(), QStringList{"提示！|出错了，请仔细核对后在试！"});
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "old export\r\n");

  dialogs->chooseFile(file);
  w->cb_4->click();
  EXPECT_EQ(shown(), QStringList{"成功|导出文件成功"});
}
