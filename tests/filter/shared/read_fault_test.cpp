// The filter windows' imports of condition and base files, as the user
// presses them in each window: a file that cannot be read to its end adds
// nothing, and byte-order marks of joined files never reach the list.
#include <QFile>

#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/filter_fixture.h"
#include "filter/group_three/w_zx_3fs.h"
#include "filter/group_two/w_zx_2fs.h"
#include "filter/sum/w_zx_hz27.h"
#include "support/failing_reads.h"

namespace {

const QString kImportError = "错误！|数据导入出错，请检查要导入的数据是否符合条件。";

template <class W>
class ImportFaultTest : public FilterWindowTest<W> {
 protected:
  W* window() {
    this->store(12);
    W* w = this->openFilterWindow();
    this->chooseMode(w, "数据A");
    this->dialogs->boxes.clear();
    return w;
  }
  // Imports `name` by the button; the boxes it showed.
  QStringList import(rt::CommandButton* button, const QString& name) {
    this->dialogs->boxes.clear();
    this->dialogs->chooseFile(this->path(name));
    button->click();
    return this->boxTexts();
  }
};

using AllWindows = ::testing::Types<w_zx, w_zx_2fs, w_zx_3, w_zx_3fs, w_zx_hz27>;
TYPED_TEST_SUITE(ImportFaultTest, AllWindows);

TYPED_TEST(ImportFaultTest, AConditionFileReadOnlyInPartAddsNoRow) {
  TypeParam* w = this->window();
  QByteArray file;
  for (int i = 0; i < 3000; ++i) file += "1****\tA**\t>\t" + QByteArray::number(i % 9) + "\t\t\r\n";
  ASSERT_TRUE(testenv::writeBytes(this->path("c.txt"), file));
  for (const bool endEarly : {false, true}) {
    testenv::FailingReads failing("c.txt", file.size() / 2 + 3, endEarly);
    EXPECT_EQ(this->import(w->cb_6, "c.txt"), QStringList{kImportError}) << endEarly;
    EXPECT_EQ(w->dw_9->rowCount(), 0) << endEarly;
  }
  EXPECT_EQ(this->import(w->cb_6, "c.txt"),
            QStringList{"提示！|您已成功导入了(3000) 条历史记录。"});
}

// Two exported files joined, each with its mark, and a mark inside a field:
// the list holds the conditions alone and writes no mark back out.
TYPED_TEST(ImportFaultTest, MarksInsideAConditionFileNeverReachTheList) {
  TypeParam* w = this->window();
  const QByteArray bom = "\xef\xbb\xbf";
  ASSERT_TRUE(testenv::writeBytes(
      this->path("joined.txt"),
      bom + "1****\tA**\t>\t0\t\t\r\n" + bom + "2****\tB" + bom + "**\t<\t3\t\t\r\n"));
  EXPECT_EQ(this->import(w->cb_6, "joined.txt"),
            QStringList{"提示！|您已成功导入了(2) 条历史记录。"});
  const rt::Grid& g = w->dw_9->grid();
  ASSERT_EQ(g.rowCount(), 2);
  EXPECT_EQ(g.text(1, 1), "1****");
  EXPECT_EQ(g.text(2, 1), "2****");
  EXPECT_EQ(g.text(2, 2), "B**");
  ASSERT_EQ(w->dw_9->grid().saveAsText(this->path("out.txt")), 1);
  EXPECT_EQ(testenv::readBytes(this->path("out.txt")),
            "1****\tA**\t>\t0\t\t\r\n2****\tB**\t<\t3\t\t\r\n");
}

// The base import of the four windows that have one (the sum window's
// button of that name hands its items on instead).
template <class W>
using BaseImportFaultTest = ImportFaultTest<W>;
using BaseWindows = ::testing::Types<w_zx, w_zx_2fs, w_zx_3, w_zx_3fs>;
TYPED_TEST_SUITE(BaseImportFaultTest, BaseWindows);

TYPED_TEST(BaseImportFaultTest, ABaseFileReadOnlyInPartAddsNoItem) {
  TypeParam* w = this->window();
  QByteArray file;
  for (int i = 0; i < 20000; ++i) file += "01,02,03\r\n";
  ASSERT_TRUE(testenv::writeBytes(this->path("base.txt"), file));
  for (const bool endEarly : {false, true}) {
    testenv::FailingReads failing("base.txt", 1 << 16, endEarly);
    EXPECT_EQ(this->import(w->cb_10, "base.txt"), QStringList{kImportError}) << endEarly;
    EXPECT_EQ(w->dw_10->rowCount(), 0) << endEarly;
  }
  EXPECT_EQ(this->import(w->cb_10, "base.txt"),
            QStringList{"提示！|您已成功导入了(20000) 条历史记录。"});
}

}  // namespace

namespace {

// Two base files joined, each saved with its mark, and a mark inside an
// item: the list holds the items alone, as from the same file without marks.
TYPED_TEST(BaseImportFaultTest, MarksInsideABaseFileNeverReachTheList) {
  TypeParam* w = this->window();
  const QByteArray bom = "\xef\xbb\xbf";
  ASSERT_TRUE(testenv::writeBytes(this->path("joined.txt"),
                                  bom + "01,02 03,04\r\n" + bom + "05,06\r\n07," + bom + "08\r\n"));
  EXPECT_EQ(this->import(w->cb_10, "joined.txt"),
            QStringList{"提示！|您已成功导入了(4) 条历史记录。"});
  QStringList items;
  for (int r = 1; r <= w->dw_10->rowCount(); ++r) items << w->dw_10->grid().text(r, 1);
  EXPECT_EQ(items.join('|').toStdString(), "01,02|03,04|05,06|07,08");
}

}  // namespace
