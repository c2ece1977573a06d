// What every filter window does alike, tried in each window through its
// controls on a real database: the copy of the result text, a condition row
// under a position of another window, the imports' line ends and data mode A
// without a current issue.
#include <QFile>

#include "classify/classify.h"
#include "filter/conditions.h"
#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "filter/filter_fixture.h"
#include "filter/group_three/w_zx_3fs.h"
#include "filter/group_two/w_zx_2fs.h"
#include "support/tab_walk.h"

namespace {

// What a test expects of one window.
template <class W>
struct Expect;
template <>
struct Expect<w_zx> {
  static QWidget* copyFocus(w_zx* w) { return w->dw_10; }
};
template <>
struct Expect<w_zx_2fs> {
  static QWidget* copyFocus(w_zx_2fs* w) { return w->dw_8; }
};
template <>
struct Expect<w_zx_3> {
  static QWidget* copyFocus(w_zx_3* w) { return w->dw_8; }
};
template <>
struct Expect<w_zx_3fs> {
  static QWidget* copyFocus(w_zx_3fs* w) { return w->dw_8; }
};

template <class W>
class SharedFilterTest : public FilterWindowTest<W> {
 protected:
  // "数据A" chosen and the front box ticked; the notices so far forgotten.
  W* readyWindow() {
    W* w = this->openFilterWindow();
    this->chooseMode(w, "数据A");
    w->cbx_1->click();
    this->dialogs->boxes.clear();
    return w;
  }
  // The run button the user sees on the run page.
  static rt::CommandButton* runButton(W* w) {
    return w->cb_23->isVisibleTo(w->tabpage_7) ? w->cb_23 : w->cb_9;
  }
};

using Windows = ::testing::Types<w_zx, w_zx_2fs, w_zx_3, w_zx_3fs>;
TYPED_TEST_SUITE(SharedFilterTest, Windows);

TYPED_TEST(SharedFilterTest, CopyKeepsCrLfAndLeavesTheFocusWhereTheWindowSays) {
  this->store(12);
  TypeParam* w = this->readyWindow();
  const QString text = "01,02\r\n03,04\r\n";
  w->mle_1->setText(text);
  emit w->st_18->clicked();
  EXPECT_EQ(this->clipboard->value, text);
  EXPECT_EQ(this->boxTexts(), QStringList{"提示！|号码复制成功。"});
  EXPECT_EQ(w->focusWidget(), Expect<TypeParam>::copyFocus(w));

  // The copy on focus carries the same line ends.
  this->clipboard->value.clear();
  w->mle_1->setText("01,02\n03,04\n");
  w->mle_1_getfocus();
  EXPECT_EQ(this->clipboard->value, text);
}

TYPED_TEST(SharedFilterTest, ConditionUnderAnotherPositionTestsTheItemAndVerifiesTheEmptyText) {
  this->store(30);
  TypeParam* w = this->readyWindow();
  w->cb_7->click();  // the full set into the number list
  const QStringList all = w->dw_10->grid().column("ls_issue");
  ASSERT_FALSE(all.isEmpty());
  // Category A of group 1 above 0, under a position no window has.
  ASSERT_TRUE(testenv::writeBytes(this->path("c.txt"), "1****\tA**\t>\t0\t个位\t\r\n"));
  this->dialogs->chooseFile(this->path("c.txt"));
  w->cb_6->click();
  this->dialogs->boxes.clear();
  QStringList expected;
  for (const QString& item : all)
    if (classify::gf_rq1(item, "A")[0] == u'1') expected << item;
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_LT(expected.size(), all.size());

  this->runButton(w)->click();
  ASSERT_FALSE(this->boxTexts().isEmpty());
  EXPECT_EQ(this->boxTexts().first(),
            QString("提示！|旗鱼过后的结果还有%1注").arg(expected.size()));
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), expected);
  // The verification classifies the empty text: no draw meets the row.
  ASSERT_TRUE(classify::gf_rq1("", "A")[0] != u'1');
  ASSERT_EQ(w->dw_11->rowCount(), w->dw_2->rowCount());
  for (int r = 1; r <= w->dw_11->rowCount(); ++r) {
    EXPECT_EQ(w->dw_11->grid().text(r, "ls_a1"), "1") << r;
    EXPECT_EQ(w->dw_11->grid().text(r, "ls_a6"), "错") << r;
  }
}

TYPED_TEST(SharedFilterTest, ImportsReadLfAndCrLfAlike) {
  this->store(12);
  TypeParam* w = this->readyWindow();
  ASSERT_TRUE(
      testenv::writeBytes(this->path("lf.txt"), "1****\tA**\t>\t0\t\t\n2****\tB**\t<\t3\t\t\n"));
  ASSERT_TRUE(testenv::writeBytes(this->path("crlf.txt"),
                                  "1****\tA**\t>\t0\t\t\r\n2****\tB**\t<\t3\t\t\r\n"));
  ASSERT_TRUE(testenv::writeBytes(this->path("lf_base.txt"), "01,02\n03,04\n"));
  ASSERT_TRUE(testenv::writeBytes(this->path("crlf_base.txt"), "01,02\r\n03,04\r\n"));
  for (const char* name : {"lf", "crlf"}) {
    w->cb_7->click();
    w->cb_15->click();
    this->dialogs->chooseFile(this->path(QString(name) + ".txt"));
    w->cb_6->click();
    const QList<filter::Condition> rows = filter::conditionsFromGrid(w->dw_9->grid());
    ASSERT_EQ(rows.size(), 2) << name;
    EXPECT_EQ(rows[0].pattern, rt::Cell("1****")) << name;
    EXPECT_EQ(rows[1].digits, rt::Cell("3")) << name;
    EXPECT_EQ(rows[1].extra, rt::Cell("")) << name;
    this->dialogs->chooseFile(this->path(QString(name) + "_base.txt"));
    w->cb_10->click();
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), QStringList({"01,02", "03,04"})) << name;
  }
}

TYPED_TEST(SharedFilterTest, ARunsCopySavedToAFileImportsBackItemForItem) {
  this->store(30);
  TypeParam* w = this->readyWindow();
  w->cb_7->click();  // the full set into the number list
  ASSERT_TRUE(testenv::writeBytes(this->path("c.txt"), "1****\tA**\t>\t0\t\t\r\n"));
  this->dialogs->chooseFile(this->path("c.txt"));
  w->cb_6->click();
  this->runButton(w)->click();
  const QStringList kept = w->dw_10->grid().column("ls_issue");
  ASSERT_GT(kept.size(), 1);
  emit w->st_18->clicked();
  const QString copied = this->clipboard->value;
  ASSERT_FALSE(copied.isEmpty());
  this->dialogs->boxes.clear();

  // As copied, and with LF, tabs and runs of blanks in place of its breaks.
  QString loose = copied;
  loose.replace("\r\n", "\n").replace(' ', "\t  ");
  for (const QString& text : {copied, loose}) {
    ASSERT_TRUE(testenv::writeBytes(this->path("copy.txt"), text.toUtf8()));
    w->cb_15->click();
    this->dialogs->chooseFile(this->path("copy.txt"));
    w->cb_10->click();
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), kept);
    EXPECT_EQ(this->boxTexts(),
              QStringList{QString("提示！|您已成功导入了(%1) 条历史记录。").arg(kept.size())});
    this->dialogs->boxes.clear();
  }
}

TYPED_TEST(SharedFilterTest, ModeAReadsTheNewestDrawsWithoutACurrentIssue) {
  this->store(120);
  TypeParam* w = this->openFilterWindow();
  w->st_3->setText("");
  this->chooseMode(w, "数据A");
  EXPECT_EQ(w->dw_2->rowCount(), 101);
  EXPECT_EQ(w->st_12->text(), "正常历史开奖循序排列....");
  // A mode that needs the issue's tail still waits for one.
  this->chooseMode(w, "数据B");
  EXPECT_EQ(w->dw_2->rowCount(), 101);
  EXPECT_EQ(w->st_12->text(), "正常历史开奖循序排列....");
  EXPECT_TRUE(this->dialogs->boxes.isEmpty());
}

}  // namespace

// The verification page's Tab order: the period count, both verify buttons,
// the export; then the pattern tab, which shares the run tab's number.
TYPED_TEST(SharedFilterTest, TabOnTheVerificationPage) {
  this->store(12);
  TypeParam* w = this->readyWindow();
  w->tab_3->selectTab(2);
  EXPECT_EQ(testenv::tabWalk(w->tab_3->tabBar(), 5).join(' ').toStdString(),
            "tab_3 ddlb_6 cb_13 cb_12 cb_16 tab_1");
}
