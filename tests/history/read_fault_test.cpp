// A file that cannot be read to its end, as on a failing disk, a pulled
// stick or a lost share: both imports of the history window store nothing
// and say the file could not be imported, without blaming a line of a
// file that is sound.
#include "history_fixture.h"
#include "support/failing_reads.h"

namespace {

using testenv::Draw;
using testenv::syntheticDraws;

const QString kImportError = "错误！|数据导入出错，请检查要导入的数据是否符合条件。";

QByteArray sixColumn(const QList<Draw>& draws) {
  QByteArray out;
  for (const Draw& d : draws) out += (d.issue + '\t' + d.numbers.join('\t') + "\r\n").toUtf8();
  return out;
}

TEST_F(WDataTest, AnImportOfAFileThatStopsPartWayStoresNothing) {
  w_data* w = openOn(syntheticDraws(3, "20100101001"));
  const QStringList before = table();
  const QByteArray file = sixColumn(syntheticDraws(40000, "20151225001", 7));
  const QString path = writeFile("draws.txt", file);
  // Reads that fail after the first chunk, inside a line and at its last
  // number, and one that seems to end early.
  const struct {
    qint64 at;
    bool endEarly;
  } faults[] = {{1 << 16, false},
                {file.size() / 3 + 7, false},
                {file.size() - 3, false},
                {file.size() / 2, true}};
  for (const auto& f : faults) {
    testenv::FailingReads failing("draws.txt", f.at, f.endEarly);
    dialogs->chooseFile(path);
    w->cb_3->click();
    EXPECT_EQ(shown(), QStringList{kImportError}) << f.at;
    EXPECT_EQ(table(), before) << f.at;
    EXPECT_EQ(w->dw_1->rowCount(), 3) << f.at;
  }
  EXPECT_EQ(mainRuns, 0);

  // The appending import reads its file the same way.
  w->ddlb_6->selectItem(1);
  emit w->ddlb_6->selectionChanged(1);
  w->ddlb_6->setText("100");
  QByteArray two;
  for (int i = 1; i <= 90; ++i)
    two += QString("20301226-%1\t12345\r\n").arg(i, 3, 10, QChar('0')).toUtf8();
  const QString twoPath = writeFile("two.txt", two);
  {
    testenv::FailingReads failing("two.txt", two.size() / 2);
    dialogs->chooseFile(twoPath);
    w->cb_16->click();
    EXPECT_EQ(shown(), QStringList{kImportError});
    EXPECT_EQ(table(), before);
  }

  // Read whole, both files go in.
  dialogs->chooseFile(twoPath);
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{"提示！|您已成功导入了(90) 条历史记录。"});
  dialogs->chooseFile(path);
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{"提示！|您已成功导入了(40000) 条历史记录。"});
  EXPECT_EQ(table().size(), 3 + 40000 + 90);
}

}  // namespace
