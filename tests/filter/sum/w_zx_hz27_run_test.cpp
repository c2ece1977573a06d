// The sum window's conditions, filter run, sums to numbers, hand-off,
// verification and workbook, through its controls on a real database.
#include <QFile>
#include <QRegularExpression>

#include "filter/direct_three/w_zx_3.h"
#include "filter/direct_two/w_zx.h"
#include "hz_fixture.h"
#include "support/sheet_reader.h"

namespace {

const QString kHint = "提示！|";

QStringList rowTexts(const rt::Grid& g) {
  QStringList out;
  for (int r = 1; r <= g.rowCount(); ++r) {
    QStringList cells;
    for (int c = 1; c <= g.columnCount(); ++c) cells << (g.item(r, c) ? *g.item(r, c) : "~");
    out << cells.join(u'|');
  }
  return out;
}

QStringList sums(int first, int last) {
  QStringList s;
  for (int v = first; v <= last; ++v) s << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
  return s;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class HzRunTest : public HzTest {
 protected:
  // Four draws whose first two numbers add up to 3, 11, 12 and 16.
  void storeFour() {
    ASSERT_TRUE(testenv::insertDraws({{"20140101001", {"01", "02", "05", "06", "07"}},
                                      {"20140101002", {"05", "06", "01", "02", "03"}},
                                      {"20140101003", {"04", "08", "01", "02", "03"}},
                                      {"20140101004", {"07", "09", "01", "02", "03"}}}));
  }
  void setList(w_zx_hz27* w, const QStringList& list) {
    w->dw_10->grid().reset();
    w->dw_10->grid().setColumn("ls_issue", list);
  }
};

TEST_F(HzRunTest, ConditionEntry) {
  store(30);
  w_zx_hz27* w = readyWindow("后三和值");
  w->mle_1->setText("old");
  struct Case {
    const char* what;
    Entry entry;
    QString box;  // empty: a row is added
    QString row;
  } cases[] = {
      {"no pattern group", {{}, "A", "", ">", "1"}, "请先选择好形态后在进行此项操作！", ""},
      {"no category", {{1}, "", "", ">", "1"}, "请您从A-N中选择一个看好的条件！", ""},
      {"no comparison", {{1}, "A", "", "", "1"}, "请您选择><=的条件", ""},
      {"no digit, with =", {{1}, "A", "", "=", ""}, "请您从［0-9］里选择您看好的数字！", ""},
      {"35*** C", {{3, 5}, "C", "", ">=", "7"}, "", "35***|C**|>=|7|和值|~"},
      {"12345", {{1, 2, 3, 4, 5}, "N", "", "=", "0"}, "", "12345|N**|=|0|和值|~"},
      {"a letter group", {{2}, "", "LMN", "<>", "9"}, "", "2****|LMN|<>|9|和值|~"},
  };
  int rows = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->boxes.clear();
    addCondition(w, c.entry);
    // Every press ends in the list generator: the result text emptied, the
    // sums of the sum type in an empty number list.
    EXPECT_EQ(w->mle_1->text(), "");
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), sums(3, 30));
    if (!c.box.isEmpty()) {
      EXPECT_EQ(boxTexts(), QStringList{kHint + c.box});
      EXPECT_EQ(w->dw_9->rowCount(), rows);
      // A refused entry keeps the lists as they were.
      EXPECT_EQ(w->ddlb_2->text(), c.entry.letter);
      EXPECT_EQ(w->ddlb_3->text(), c.entry.comparison);
      continue;
    }
    EXPECT_TRUE(dialogs->boxes.isEmpty());
    ASSERT_EQ(w->dw_9->rowCount(), ++rows);
    EXPECT_EQ(rowTexts(w->dw_9->grid()).last(), c.row);
    for (rt::DropDownListBox* l : {w->ddlb_2, w->ddlb_3, w->ddlb_4, w->ddlb_5})
      EXPECT_EQ(l->text(), "");
    // The pattern boxes keep their ticks; the next press needs a category.
    EXPECT_EQ(w->patternBoxes()[c.entry.groups[0] - 1]->checked(), true);
    w->cb_4->click();
    EXPECT_EQ(boxTexts(), QStringList{kHint + "请您从A-N中选择一个看好的条件！"});
  }
  // Under a two-number sum type the position is the same, the list 19 sums.
  w->cb_7->click();
  chooseSumType(w, "前二和值");
  w->cb_15->click();
  addCondition(w, {{1}, "A", "", ">", "0"});
  EXPECT_EQ(rowTexts(w->dw_9->grid()), QStringList{"1****|A**|>|0|和值|~"});
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), sums(3, 21));
}

TEST_F(HzRunTest, FilterRunOverTheSums) {
  store(30);
  w_zx_hz27* w = readyWindow("前三和值");
  addCondition(w, {{1}, "A", "", ">", "0"});
  ASSERT_EQ(w->dw_10->rowCount(), 28);
  dialogs->boxes.clear();
  w->cb_25->click();
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), (QStringList{"03", "16", "18", "21"}));
  EXPECT_EQ(w->mle_1->text(), "03 16 18 21 ");
  EXPECT_EQ(gg_xz.ll_dw10, 4);
  EXPECT_EQ(boxTexts(), QStringList{kHint + "旗鱼过后的结果还有4注"});
  // Then the verification over the data mode, with its statistics.
  EXPECT_EQ(w->dw_11->rowCount(), w->dw_2->rowCount());
  EXPECT_EQ(w->st_14->text(), "   注数4  数据A");

  // The hidden twin runs the same run on the survivors: the same text.
  dialogs->boxes.clear();
  w->cb_9->click();
  EXPECT_EQ(w->mle_1->text(), "03 16 18 21 ");
  EXPECT_EQ(boxTexts(), QStringList{kHint + "旗鱼过后的结果还有4注"});

  // Two conditions under "后二和值".
  w->cb_7->click();
  chooseSumType(w, "后二和值");
  w->cb_15->click();
  addCondition(w, {{1, 2}, "B", "", ">", "0"});
  addCondition(w, {{4}, "", "ABC", "<", "1"});
  ASSERT_EQ(w->dw_10->rowCount(), 19);
  dialogs->boxes.clear();
  w->cb_25->click();
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), (QStringList{"04", "07", "12"}));
  EXPECT_EQ(w->mle_1->text(), "04 07 12 ");
  EXPECT_EQ(gg_xz.ll_dw10, 3);

  // No sums: two boxes, nothing else changes.
  w->cb_15->click();
  dialogs->boxes.clear();
  w->cb_25->click();
  EXPECT_EQ(boxTexts(),
            (QStringList{kHint + "请您导入大底后在进行此项操作！",
                         kHint + "您设定的条件可能有错误,如按您设定的条件得出的结果为[ 0 ]注!"}));
  EXPECT_EQ(gg_xz.ll_dw10, 3);
  EXPECT_EQ(w->dw_10->rowCount(), 0);
}

TEST_F(HzRunTest, ImportedRowsAreKeptAsTheyStand) {
  store(30);
  w_zx_hz27* w = readyWindow("前三和值");
  const QString zero = kHint + "您设定的条件可能有错误,如按您设定的条件得出的结果为[ 0 ]注!";
  struct Case {
    const char* what;
    QByteArray file;
    QStringList kept;  // the number list after the run
    QString lastBox;
  } cases[] = {
      {"another position tests the entry itself",
       "1****\tA**\t>\t0\t前二\r\n",
       {"03", "16", "18", "21"},
       kHint + "旗鱼过后的结果还有4注"},
      {"an empty digit field reads as 0",
       "1****\tA**\t>\t\t和值\r\n",
       {"03", "16", "18", "21"},
       kHint + "旗鱼过后的结果还有4注"},
      {"blanks around the digit", "1****\tA**\t<\t 1 \t和值\r\n",
       QStringList(sums(3, 30)).filter(QRegularExpression("^(?!03|16|18|21)")),
       kHint + "旗鱼过后的结果还有24注"},
      {"no operator or digit field: met by nothing", "1****\tA**\r\n", sums(3, 30), zero},
      {"no digit field: met by nothing", "1****\tA**\t<\r\n", sums(3, 30), zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->cb_7->click();  // no conditions, every sum in the list
    writeFile(path("c.txt"), c.file);
    dialogs->chooseFile(path("c.txt"));
    w->cb_6->click();
    ASSERT_EQ(w->dw_9->rowCount(), 1);
    dialogs->boxes.clear();
    w->cb_25->click();
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), c.kept);
    EXPECT_EQ(boxTexts().value(0), c.lastBox);
  }

  // A draw under another position has the empty sum text, in no category:
  // the count 0 meets "< 1" on every draw.
  w->cb_7->click();
  writeFile(path("c.txt"), "1****\tA**\t<\t1\t前二\r\n");
  dialogs->chooseFile(path("c.txt"));
  w->cb_6->click();
  w->cb_13->click();
  EXPECT_EQ(w->dw_11->grid().column("ls_a1"), QStringList(w->dw_2->rowCount(), "0"));
}

TEST_F(HzRunTest, SumsToNumbers) {
  store(30);
  w_zx_hz27* w = readyWindow("前二和值");
  w->mle_1->setText("old");
  w->cb_15->click();
  w->mle_1->setText("old");
  w->cb_26->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "当前并没有任何和值可以导入。"});
  EXPECT_EQ(w->mle_1->text(), "old");

  setList(w, {"03", "18"});
  w->cb_26->click();
  // One item a line (the edit holds its lines with LF; a copy writes CR LF).
  EXPECT_EQ(w->mle_1->text(), "01,02\n02,01\n07,11\n08,10\n10,08\n11,07\n");
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), (QStringList{"03", "18"}));
  // The other number count for the same sums; out of range: empty.
  chooseSumType(w, "后三和值");
  setList(w, {"06"});
  w->cb_26->click();
  EXPECT_EQ(w->mle_1->text(), "01,02,03\n01,03,02\n02,01,03\n02,03,01\n03,01,02\n03,02,01\n");
  setList(w, {"04"});
  w->cb_26->click();
  EXPECT_EQ(w->mle_1->text(), "");
}

TEST_F(HzRunTest, HandOffToTheDirectWindows) {
  store(120);
  w_zx_hz27* w = readyWindow("后二和值");
  setList(w, {"04", "20"});
  w->mle_1->setText("kept");
  w->cb_10->click();
  w_zx* two = rt::windowVar<w_zx>();
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->ddlb_1->text(), "数据A");
  EXPECT_TRUE(two->cbx_2->checked());
  EXPECT_FALSE(two->cbx_1->checked());
  EXPECT_EQ(two->dw_3->rowCount(), 101);
  const QStringList expected = {"01,03", "03,01", "09,11", "11,09"};
  EXPECT_EQ(two->dw_10->grid().column("ls_issue"), expected);
  EXPECT_EQ(w->mle_1->text(), "kept");
  EXPECT_TRUE(dialogs->boxes.isEmpty());

  // Into the open window holding more rows: the items and nothing else.
  two->dw_10->grid().setColumn("ls_issue", {"a", "b", "c", "d", "e", "f"});
  two->cbx_1->setChecked(true);
  two->cbx_2->setChecked(false);
  w->cb_10->click();
  EXPECT_EQ(rt::windowVar<w_zx>(), two);
  EXPECT_TRUE(two->cbx_2->checked());
  EXPECT_FALSE(two->cbx_1->checked());
  EXPECT_EQ(two->dw_10->grid().column("ls_issue"), expected);

  // Three numbers go to the direct-three window.
  chooseSumType(w, "后三和值");
  setList(w, {"06"});
  w->cb_10->click();
  w_zx_3* three = rt::windowVar<w_zx_3>();
  ASSERT_NE(three, nullptr);
  EXPECT_TRUE(three->cbx_2->checked());
  EXPECT_EQ(three->dw_10->grid().column("ls_issue"),
            (QStringList{"01,02,03", "01,03,02", "02,01,03", "02,03,01", "03,01,02", "03,02,01"}));
  // No sum in range: the window is prepared all the same, its list empty.
  three->close();
  chooseSumType(w, "前三和值");
  setList(w, {"04"});
  w->cb_10->click();
  three = rt::windowVar<w_zx_3>();
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->ddlb_1->text(), "数据A");
  EXPECT_TRUE(three->cbx_1->checked());
  EXPECT_EQ(three->dw_10->rowCount(), 0);
  EXPECT_TRUE(dialogs->boxes.isEmpty());

  // No sums: the notice, nothing opens; no sum type: nothing at all.
  three->close();
  two->close();
  w->cb_15->click();
  w->cb_10->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "当前并没有任何和值可以导入。"});
  EXPECT_EQ(rt::windowVar<w_zx_3>(), nullptr);
  dialogs->boxes.clear();
  setList(w, {"06"});
  w->ddlb_7->setText("");
  w->cb_10->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(rt::windowVar<w_zx>(), nullptr);
  EXPECT_EQ(rt::windowVar<w_zx_3>(), nullptr);
}

TEST_F(HzRunTest, VerificationOverFourDraws) {
  storeFour();
  w_zx_hz27* w = openFilterWindow();
  // Before any run: the workbook has nothing to save.
  w->cb_16->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "没有可以导出的注数，请正确操作。"});
  EXPECT_TRUE(dialogs->fileDialogs.isEmpty());
  chooseMode(w, "数据A");
  chooseSumType(w, "前二和值");
  dialogs->boxes.clear();
  w->cb_13->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "您还没有设定任何旗鱼的条件！"});
  addCondition(w, {{1}, "A", "", ">", "0"});
  gg_xz.ll_dw10 = 4;
  dialogs->boxes.clear();
  w->cb_13->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  const QStringList rows = {"20140101001|0|~|~|~|~|中|1", "20140101002|1|~|~|~|~|错|1",
                            "20140101003|1|~|~|~|~|错|2", "20140101004|0|~|~|~|~|中|1"};
  EXPECT_EQ(rowTexts(w->dw_11->grid()), rows);
  EXPECT_EQ(w->dw_11->currentRow(), 4);
  EXPECT_EQ(w->st_14->text(), "   注数4  数据A");
  const QStringList stats = {"总统计期数|4 期|~",
                             "中出期数|2 期|~",
                             "不中期数|2 期|~",
                             "总投入金额|32 元|~",
                             "中奖金额|~|~",
                             "赢余|~|~",
                             "|~|~",
                             "最大间隔|2|~",
                             "间隔 2|1 次|~"};
  EXPECT_EQ(rowTexts(w->dw_15->grid()), stats);

  // The workbook, read back: every row, eight text columns, no heading.
  w->st_3->setText(" 20140101005");
  dialogs->cancelFile();
  w->cb_16->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_FALSE(QFile::exists(path("v.xlsx")));
  dialogs->chooseFile(path("v.xlsx"));
  w->cb_16->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 2);
  EXPECT_EQ(dialogs->fileDialogs[1].title, "旗鱼时时彩验证条件");
  EXPECT_EQ(dialogs->fileDialogs[1].initialPath, "[ 20140101005期], 时时彩和值验证条件");
  EXPECT_EQ(dialogs->fileDialogs[1].ext, "xlsx");
  EXPECT_EQ(dialogs->fileDialogs[1].filter, "Text Files(*.xlsx),*.xlsx");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  const QList<QStringList> sheet = sheet::sheetRows(path("v.xlsx"));
  ASSERT_EQ(sheet.size(), 4);
  EXPECT_EQ(sheet[0], QStringList({"A=20140101001", "B=0", "G=中", "H=1"}));
  EXPECT_EQ(sheet[2], QStringList({"A=20140101003", "B=1", "G=错", "H=2"}));
  dialogs->boxes.clear();
  dialogs->chooseFile(testenv::workDir() + "/no/such/dir/v.xlsx");
  w->cb_16->click();
  EXPECT_EQ(boxTexts(), QStringList{"错误！|导出文件失败，请检查文件能否写入。"});

  // The newest draws: nothing chosen verifies the newest one, gap "0".
  dialogs->boxes.clear();
  w->cb_12->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(rowTexts(w->dw_11->grid()),
            (QStringList{"20140101001|~|~|~|~|~|~|~", "20140101002|~|~|~|~|~|~|~",
                         "20140101003|~|~|~|~|~|~|~", "20140101004|0|~|~|~|~|中|0"}));
  EXPECT_EQ(rowTexts(w->dw_15->grid()).first(), "总统计期数|1 期|~");
  // Too few draws: the box, and the grids unchanged.
  w->ddlb_6->setText("20");
  const QStringList before = rowTexts(w->dw_11->grid());
  w->cb_12->click();
  EXPECT_EQ(boxTexts(), QStringList{kHint + "数据库中并没有这么多期数据可供验证"});
  EXPECT_EQ(rowTexts(w->dw_11->grid()), before);

  // No sum type: every draw is "00", in no category.
  w->ddlb_7->setText("");
  w->cb_13->click();
  EXPECT_EQ(w->dw_11->grid().column("ls_a6"), QStringList(4, "错"));
  EXPECT_EQ(w->dw_11->grid().column("ls_b3"), (QStringList{"1", "2", "3", "4"}));
  w->ddlb_6->setText("");
  w->cb_12->click();
  EXPECT_EQ(w->dw_11->grid().column("ls_a6"), (QStringList{"", "", "", "错"}));
}

}  // namespace
