// The direct-two window's conditions, filter runs, pool, copy and
// verifications, driven through its controls on a real database.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QStringEncoder>
#include <QTest>

#include "support/test_env.h"
#include "support/ground_shot.h"
#include "support/sheet_reader.h"
#include "filter/direct_two/direct_two.h"
#include "filter/number_pool.h"
#include "runtime/clipboard.h"
#include "zx_fixture.h"

namespace {

const QString kFull = "提示！|";
// Group A: category A holds for a first number in 01 02 06 09 10 and a second
// in 01 02 05 06 07; category B for a first in 01 02 08 09 10 and a second in
// 01 03 04 06 09. These hold A and not B.
const char* const kANotB =
    "01,02 01,05 01,07 02,05 02,07 06,01 06,02 06,05 06,07 09,02 09,05 09,07 "
    "10,02 10,05 10,07 ";

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList rowTexts(const rt::Grid& g) {
  QStringList out;
  for (int r = 1; r <= g.rowCount(); ++r) {
    QStringList cells;
    for (int c = 1; c <= g.columnCount(); ++c) cells << (g.item(r, c) ? *g.item(r, c) : "~");
    out << cells.join(u'|');
  }
  return out;
}

class ZxFilterTest : public ZxTest {
 protected:
  // A window with "数据A" chosen and "前二" ticked over `n` stored draws.
  w_zx* readyWindow(int n = 30) {
    if (n) store(n);
    w_zx* w = openZx();
    chooseMode(w, "数据A");
    w->cbx_1->click();
    dialogs->boxes.clear();
    return w;
  }

  // Stores one draw per letter: 'H' a front pair with category A of group 1
  // (06,05), 'M' one without it (05,06).
  static void storePattern(const char* pattern) {
    QList<testenv::Draw> draws;
    for (int i = 0; pattern[i]; ++i) {
      const bool hit = pattern[i] == 'H';
      draws.push_back({QStringLiteral("20240101%1").arg(i + 1, 3, 10, QChar('0')),
                       {hit ? "06" : "05", hit ? "05" : "06", "01", "03", "04"}});
    }
    ASSERT_TRUE(testenv::insertDraws(draws));
  }
};

TEST_F(ZxFilterTest, EditorAppendsRowsOrRefusesWithItsNotice) {
  w_zx* w = readyWindow();
  ASSERT_TRUE(w->cb_4->isEnabled());
  struct Case {
    Entry entry;
    const char* row;     // the appended row, "" when refused
    const char* notice;  // the refusal's text
  };
  const Case cases[] = {
      {{{2, 4}, "C", "", ">=", "2"}, "24***|C**|>=|2|前二|~", ""},
      {{{1, 2, 3, 4, 5}, "", "JKL", "<>", "0"}, "12345|JKL|<>|0|前二|~", ""},
      {{{3}, "B", "DEF", "<", "9"}, "3****|DEF|<|9|前二|~", ""},  // the group empties the letter
      {{{1}, "A", "", "=", "", " 135 "}, "1****|A**|=|135|前二|~", ""},
      {{{}, "A", "", ">", "1"}, "", "请先选择好形态后在进行此项操作！"},
      {{{1}, "", "", "", ""}, "", "请您从A-N中选择一个看好的条件！"},
      {{{1}, "A", "", "", "1"}, "", "请您选择><=的条件"},
      {{{1}, "A", "", "=", "3", "  "}, "", "请您从［0-9］里选择您看好的数字！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + c.notice);
    const int before = w->dw_9->rowCount();
    dialogs->boxes.clear();
    w->mle_1->setText("old text");
    addCondition(w, c.entry);
    if (*c.row) {
      EXPECT_TRUE(dialogs->boxes.isEmpty());
      ASSERT_EQ(w->dw_9->rowCount(), before + 1);
      EXPECT_EQ(rowTexts(w->dw_9->grid()).last(), c.row);
      for (auto* list : {w->ddlb_2, w->ddlb_3, w->ddlb_4, w->ddlb_5}) EXPECT_EQ(list->text(), "");
    } else {
      EXPECT_EQ(boxTexts(), QStringList{kFull + c.notice});
      EXPECT_EQ(w->dw_9->rowCount(), before);
    }
    // Either way the generator ran: empty result text, the full set once.
    EXPECT_EQ(w->mle_1->text(), "");
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::directTwoItems());
  }
  // "=" shows the typed digits in place of the digit list; the refused "="
  // above left the digit list without its digit.
  EXPECT_TRUE(w->sle_1->isVisibleTo(w) && w->st_19->isVisibleTo(w));
  EXPECT_FALSE(w->ddlb_4->isVisibleTo(w));
  EXPECT_EQ(w->ddlb_4->text(), "");
  w->ddlb_3->setText(">");
  w->ddlb_3_selectionchanged(1);
  EXPECT_FALSE(w->sle_1->isVisibleTo(w));
  EXPECT_TRUE(w->ddlb_4->isVisibleTo(w));
  // A letter after a group keeps the letter.
  w->ddlb_5->setText("ABC");
  w->ddlb_5_selectionchanged(1);
  w->ddlb_2->setText("N");
  w->ddlb_2_selectionchanged(14);
  EXPECT_EQ(w->ddlb_2->text(), "N");
  EXPECT_EQ(w->ddlb_5->text(), "");
}

TEST_F(ZxFilterTest, DeleteAndClearRefillTheNumberList) {
  w_zx* w = readyWindow();
  for (const char* d : {"1", "2", "3", "4"}) addCondition(w, {{1}, "A", "", ">", d});
  w->dw_10->grid().reset();
  w->dw_10->grid().setColumn("ls_issue", {"imported"});
  // No row clicked yet: "行号" names the current row, none here.
  w->cb_8->click();
  EXPECT_EQ(w->dw_9->rowCount(), 4);
  EXPECT_EQ(w->dw_10->rowCount(), 110);

  emit w->dw_9->clicked(0, "ls_a1");  // beside the rows
  EXPECT_EQ(w->st_6->text(), "行号");
  emit w->dw_9->clicked(2, "ls_a1");
  EXPECT_EQ(w->st_6->text(), "2");
  w->cb_8->click();
  w->cb_8->click();  // the row below moved up into place 2
  EXPECT_EQ(w->dw_9->grid().column("ls_a3"), QStringList({"1", "4"}));
  w->cb_8->click();  // the last row stood at place 2
  w->cb_8->click();  // names no row now
  EXPECT_EQ(w->dw_9->grid().column("ls_a3"), QStringList({"1"}));

  w->dw_10->grid().setColumn("ls_issue", {"x"});
  w->cb_7->click();
  EXPECT_EQ(w->dw_9->rowCount(), 0);
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"), filter::directTwoItems());
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(ZxFilterTest, ConditionFileRoundTrip) {
  w_zx* w = readyWindow();
  w->cb_5->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "没有可以导出的注数，请正确操作。"});
  EXPECT_TRUE(dialogs->fileDialogs.isEmpty());

  addCondition(w, {{1, 3}, "", "LMN", ">=", "2"});
  addCondition(w, {{2}, "K", "", "=", "", "35"});
  // The unwritten sixth field comes back as an empty text.
  const QStringList rows = rowTexts(w->dw_9->grid()).replaceInStrings("|~", "|");
  w->st_3->setText("20140506023");
  dialogs->boxes.clear();
  dialogs->chooseFile("cond.txt");
  w->cb_5->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  const auto& d = dialogs->fileDialogs[0];
  EXPECT_TRUE(d.save);
  EXPECT_EQ(d.title, "旗鱼时时彩前二直选条件");
  EXPECT_EQ(d.initialPath, "[20140506023期], 时时彩前二直选条件");
  EXPECT_EQ(d.ext, "TXT");
  EXPECT_EQ(d.filter, "Text Files(*.txt),*.txt");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  EXPECT_EQ(testenv::readBytes("cond.txt"),
            QString("13***\tLMN\t>=\t2\t前二\t\r\n2****\tK**\t=\t35\t前二\t\r\n").toUtf8());

  // The same rows come back, appended below what the list holds.
  w->cb_7->click();
  addCondition(w, {{5}, "A", "", "<", "1"});
  dialogs->boxes.clear();
  dialogs->chooseFile("cond.txt");
  w->cb_6->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "您已成功导入了(2) 条历史记录。"});
  EXPECT_EQ(rowTexts(w->dw_9->grid()).mid(1), rows);
  EXPECT_EQ(w->dw_9->currentRow(), 3);

  // A file in GB18030, an unreadable one, a cancelled dialog.
  writeFile("gb.txt", QStringEncoder("GB18030").encode(QString("1****\tA**\t>\t0\t后二\r\n")));
  dialogs->boxes.clear();
  dialogs->chooseFile("gb.txt");
  w->cb_6->click();
  EXPECT_EQ(rowTexts(w->dw_9->grid()).last(), "1****|A**|>|0|后二|~");
  dialogs->chooseFile("missing.txt");
  w->cb_6->click();
  dialogs->cancelFile();
  w->cb_6->click();
  EXPECT_EQ(boxTexts(), QStringList({kFull + "您已成功导入了(1) 条历史记录。",
                                     "错误！|数据导入出错，请检查要导入的数据是否符合条件。"}));
  EXPECT_EQ(w->dw_9->rowCount(), 4);

  // Back two, and a file that cannot be written.
  w->cbx_2->click();
  dialogs->boxes.clear();
  dialogs->chooseFile(testenv::workDir() + "/no/such/dir/c.txt");
  w->cb_5->click();
  EXPECT_EQ(dialogs->fileDialogs.last().title, "旗鱼时时彩后二组选条件");
  EXPECT_EQ(dialogs->fileDialogs.last().initialPath, "[20140506023期], 时时彩后二组选条件");
  EXPECT_EQ(boxTexts(), QStringList{"错误！|导出文件失败，请检查文件能否写入。"});
}

TEST_F(ZxFilterTest, BaseSetImportAndClear) {
  w_zx* w = readyWindow();
  w->dw_10->grid().setColumn("ls_issue", {"03,07"});
  w->mle_1->setText("03,07 ");
  dialogs->cancelFile();
  w->cb_10->click();
  EXPECT_EQ(boxTexts(), QStringList{"错误！|数据导入出错，请检查要导入的数据是否符合条件。"});
  EXPECT_EQ(w->dw_10->rowCount(), 1);

  writeFile("base.txt", "01,02\r\n 1,2 \r\n01,02,03\r\n01,02\r\n");
  dialogs->boxes.clear();
  dialogs->chooseFile("base.txt");
  w->cb_10->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "您已成功导入了(4) 条历史记录。"});
  // Blanks separate items: they are not kept around one.
  EXPECT_EQ(w->dw_10->grid().column("ls_issue"),
            QStringList({"03,07", "01,02", "1,2", "01,02,03", "01,02"}));
  EXPECT_EQ(w->dw_10->currentRow(), 5);
  EXPECT_EQ(w->mle_1->text(), "03,07 ");

  // An imported base set stays when a condition is added.
  addCondition(w, {{1}, "A", "", ">", "0"});
  EXPECT_EQ(w->dw_10->rowCount(), 5);

  gg_xz.ll_dw10 = 7;
  dialogs->boxes.clear();
  w->cb_15->click();
  EXPECT_EQ(w->dw_10->rowCount(), 0);
  EXPECT_EQ(w->mle_1->text(), "");
  EXPECT_EQ(w->dw_9->rowCount(), 1);
  EXPECT_EQ(gg_xz.ll_dw10, 7);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(ZxFilterTest, FilterRunKeepsTheSurvivorsAndVerifies) {
  w_zx* w = readyWindow();
  addCondition(w, {{1}, "A", "", ">=", "1"});
  addCondition(w, {{1}, "B", "", "<", "1"});
  ASSERT_EQ(w->dw_10->rowCount(), 110);
  ASSERT_TRUE(w->cb_23->isVisibleTo(w->tabpage_7));
  w->cb_23->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "旗鱼过后的结果还有15注"});
  EXPECT_EQ(w->mle_1->text(), kANotB);
  EXPECT_EQ(w->dw_10->grid().column("ls_issue").join(' ') + ' ', kANotB);
  EXPECT_EQ(gg_xz.ll_dw10, 15);
  // The verification ran over the history grid, the statistics after it.
  EXPECT_EQ(w->dw_11->rowCount(), w->dw_2->rowCount());
  EXPECT_EQ(w->dw_11->grid().column("ls_issue"), w->dw_2->grid().column("ls_issue"));
  EXPECT_EQ(w->st_14->text(), "前二统计   注数15  数据A");
  // The heading shows on its own white over the statistics grid's header.
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_GT(testenv::groundShare(*w->st_14), 0.5);
  EXPECT_EQ(w->dw_15->text(1, "ls_issue"), "总统计期数");
  EXPECT_EQ(w->dw_15->text(1, "ls_a1"), "30 期");
  EXPECT_EQ(w->tab_3->selectedTab(), 1);

  // The line layout; the kept items filtered again keep themselves.
  dialogs->boxes.clear();
  w->cb_9_clicked();
  // The edit keeps its lines in the platform's form.
  EXPECT_EQ(w->mle_1->text(), QString(kANotB).trimmed().split(' ').join("\n") + "\n");
  EXPECT_EQ(boxTexts(), QStringList{kFull + "旗鱼过后的结果还有15注"});

  // Nothing passes: the list and the count stay, no verification.
  addCondition(w, {{1}, "A", "", ">", "5"});
  w->dw_11->grid().reset();
  dialogs->boxes.clear();
  w->cb_23->click();
  EXPECT_EQ(boxTexts(),
            QStringList{kFull + "您设定的条件可能有错误,如按您设定的条件得出的结果为[ 0 ]注!"});
  EXPECT_EQ(w->dw_10->rowCount(), 15);
  EXPECT_EQ(w->mle_1->text(), "");
  EXPECT_EQ(gg_xz.ll_dw10, 15);
  EXPECT_EQ(w->dw_11->rowCount(), 0);

  // An empty list and no conditions: both notices, in order.
  w->cb_7->click();
  w->cb_15->click();
  dialogs->boxes.clear();
  w->cb_23->click();
  EXPECT_EQ(boxTexts(), QStringList({kFull + "请您导入大底后在进行此项操作！",
                                     kFull + "请先设定好旗鱼的条件后在进行此项操作！"}));
}

// A base file without blanks or line breaks is one item; the run that
// keeps it shows it whole in the result edit, wrapped anywhere, and copies
// it whole. A later run over short items wraps between them again.
TEST_F(ZxFilterTest, FilterRunShowsAKeptLongItemWholeAndCopiesIt) {
  w_zx* w = readyWindow();
  addCondition(w, {{1, 2, 3, 4, 5}, "", "LMN", ">=", "0"});
  QByteArray item;
  for (int k = 0; item.size() < 300'000; k = (k + 1) % 11)
    item += QByteArray::number(k + 1).rightJustified(2, '0') + ',';
  writeFile("long.txt", item);
  w->cb_15->click();
  dialogs->chooseFile("long.txt");
  w->cb_10->click();
  ASSERT_EQ(w->dw_10->rowCount(), 1);
  const auto wrap = [w] {
    const QTextBlock b = w->mle_1->document()->firstBlock();
    w->mle_1->document()->documentLayout()->blockBoundingRect(b);  // lays it out
    return b.layout()->textOption().wrapMode();
  };

  dialogs->boxes.clear();
  w->cb_23->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "旗鱼过后的结果还有1注"});
  const QString shown = QString::fromLatin1(item) + ' ';
  EXPECT_EQ(w->mle_1->text(), shown);
  EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
  emit w->st_18->clicked();
  EXPECT_EQ(clipboard->value, shown);
  EXPECT_EQ(w->mle_1->selectedText(), shown);

  w->cb_15->click();
  w->dw_10->grid().setColumn("ls_issue", {"01,02", "03,04"});
  dialogs->boxes.clear();
  w->cb_23->click();
  EXPECT_EQ(w->mle_1->text(), "01,02 03,04 ");
  EXPECT_EQ(wrap(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(ZxFilterTest, HistoryVerificationStatisticsAndWorkbook) {
  storePattern("MMHMHM");
  w_zx* w = readyWindow(0);
  w->cb_16->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "没有可以导出的注数，请正确操作。"});
  dialogs->boxes.clear();
  w->cb_13->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "您还没有设定任何旗鱼的条件！"});
  EXPECT_EQ(w->dw_11->rowCount(), 0);

  addCondition(w, {{1}, "A", "", "=", "", "1"});
  addCondition(w, {{1, 2, 3, 4, 5}, "", "LMN", ">=", "0"});
  gg_xz.ll_dw10 = 10;
  w->em_1->setText("19");
  dialogs->boxes.clear();
  w->cb_13->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  EXPECT_EQ(rowTexts(w->dw_11->grid()),
            QStringList({"20240101001|1|0|~|~|~|错|1", "20240101002|1|0|~|~|~|错|2",
                         "20240101003|0|0|~|~|~|中|1", "20240101004|1|0|~|~|~|错|1",
                         "20240101005|0|0|~|~|~|中|1", "20240101006|1|0|~|~|~|错|1"}));
  EXPECT_EQ(w->dw_11->currentRow(), 6);
  EXPECT_EQ(w->st_14->text(), "前二统计   注数10  数据A");
  EXPECT_EQ(rowTexts(w->dw_15->grid()),
            QStringList({"总统计期数|6 期|~", "中出期数|2 期|~", "不中期数|4 期|~",
                         "总投入金额|120 元|~", "中奖金额|38 元|~", "赢余|-82 元|~", "|~|~",
                         "最大间隔|2|~", "间隔 1|1 次|~", "间隔 2|1 次|~"}));

  // The workbook: every row as text cells, no header.
  w->st_3->setText("20240101007");
  dialogs->chooseFile("v.xlsx");
  w->cb_16->click();
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  EXPECT_EQ(dialogs->fileDialogs[0].title, "旗鱼多时时彩验证条件");
  EXPECT_EQ(dialogs->fileDialogs[0].initialPath, "[20240101007期], 时时彩前二直选验证条件");
  EXPECT_EQ(dialogs->fileDialogs[0].ext, "xlsx");
  EXPECT_EQ(dialogs->fileDialogs[0].filter, "Text Files(*.xlsx),*.xlsx");
  EXPECT_EQ(boxTexts(), QStringList{"成功|导出文件成功"});
  const QList<QStringList> sheet = sheet::sheetRows("v.xlsx");
  ASSERT_EQ(sheet.size(), 6);
  EXPECT_EQ(sheet[0], QStringList({"A=20240101001", "B=1", "C=0", "G=错", "H=1"}));
  EXPECT_EQ(sheet[4], QStringList({"A=20240101005", "B=0", "C=0", "G=中", "H=1"}));
  dialogs->boxes.clear();
  dialogs->chooseFile(testenv::workDir() + "/no/such/dir/v.xlsx");
  w->cb_16->click();
  EXPECT_EQ(boxTexts(), QStringList{"错误！|导出文件失败，请检查文件能否写入。"});

  // Without bets the money rows go; an empty grid leaves the statistics.
  gg_xz.ll_dw10 = 0;
  w->cb_13->click();
  EXPECT_EQ(w->dw_15->rowCount(), 7);
  EXPECT_EQ(w->st_14->text(), "前二统计   注数0  数据A");
  w->dw_11->grid().reset();
  w->cb_21_clicked();
  EXPECT_EQ(w->dw_15->rowCount(), 7);
}

TEST_F(ZxFilterTest, NewestDrawsVerification) {
  storePattern("MHMMHHMMMHMMMMMMHMHMMH");  // 22 draws
  w_zx* w = openZx();
  // The page switch shows how many draws the window read.
  w->tab_3->setCurrentIndex(1);
  EXPECT_EQ(w->st_16->text(), "10");
  chooseMode(w, "数据A");
  w->cbx_1->click();
  w->tab_3->setCurrentIndex(0);
  EXPECT_EQ(w->st_16->text(), "22");
  dialogs->boxes.clear();

  w->cb_12->click();  // nothing chosen: N = 0, the conditions are checked next
  EXPECT_EQ(boxTexts(), QStringList{kFull + "您还没有设定任何旗鱼的条件！"});
  addCondition(w, {{1}, "A", "", "=", "", "1"});
  dialogs->boxes.clear();
  w->cb_12->click();
  ASSERT_EQ(w->dw_11->rowCount(), 22);
  EXPECT_EQ(w->dw_11->text(21, "ls_a6"), "");
  EXPECT_EQ(rowTexts(w->dw_11->grid()).last(), "20240101022|0|~|~|~|~|中|0");

  for (const char* tooMany : {"30", "10000"}) {
    w->ddlb_6->setText(tooMany);
    w->cb_12->click();
    EXPECT_EQ(boxTexts().last(), kFull + "数据库中并没有这么多期数据可供验证");
  }
  EXPECT_EQ(w->dw_11->grid().column("ls_a6").count(""), 21);  // unchanged

  dialogs->boxes.clear();
  w->ddlb_6->setText("20");
  w->cb_12->click();
  EXPECT_TRUE(dialogs->boxes.isEmpty());
  ASSERT_EQ(w->dw_11->rowCount(), 22);
  EXPECT_EQ(w->dw_11->item(1, "ls_a1"), std::nullopt);
  EXPECT_EQ(w->dw_11->text(1, "ls_issue"), "20240101001");
  // Rows 2..22: H M M H H M M M H M M M M M M H M H M M H; a hit reads 0.
  EXPECT_EQ(w->dw_11->grid().column("ls_b3").mid(1),
            QString("0 1 2 0 0 1 2 3 0 1 2 3 4 5 6 0 1 0 1 2 0").split(' '));
  EXPECT_EQ(w->dw_15->text(1, "ls_a1"), "21 期");
  EXPECT_EQ(w->dw_15->text(2, "ls_a1"), "7 期");
  EXPECT_EQ(w->dw_15->text(5, "ls_issue"), "最大间隔");  // no bets, no money rows
  EXPECT_EQ(w->dw_15->text(5, "ls_a1"), "6");
}

TEST_F(ZxFilterTest, FilterPool) {
  w_zx* w = readyWindow();
  w->cb_27->click();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "当前没有任何可以加入过滤池的号码！"});
  EXPECT_EQ(w->dw_17->rowCount(), 0);

  dialogs->boxes.clear();
  w->dw_10->grid().setColumn("ls_issue", {"01,02", " 03,04 ", "junk"});
  w->cb_27->click();
  w->dw_10->grid().reset();
  w->dw_10->grid().setColumn("ls_issue", {"01,02", "11,10"});
  w->cb_27->click();
  EXPECT_EQ(boxTexts(), QStringList(2, kFull + "号码已成功添加入了过滤池！"));
  EXPECT_EQ(w->dw_17->grid().column("ls_issue"),
            QStringList({"01,02", " 03,04 ", "junk", "01,02", "11,10"}));

  struct Case {
    const char* field;
    QStringList items;
  };
  const Case cases[] = {
      {" 2 ", {"01,02"}},
      {"1", {"03,04", "11,10"}},
      {"12", {"01,02", "03,04", "11,10"}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    w->sle_2->setText(c.field);
    w->cb_28->click();
    EXPECT_EQ(w->dw_10->grid().column("ls_issue"), c.items);
    EXPECT_EQ(w->mle_1->text(), filter::resultText(c.items, filter::ResultLayout::Blanks));
  }
  // "0": every candidate not in the pool; an empty field changes nothing.
  w->sle_2->setText("0");
  w->cb_28->click();
  EXPECT_EQ(w->dw_10->rowCount(), 107);
  w->sle_2->setText("");
  w->cb_28->click();
  EXPECT_EQ(w->dw_10->rowCount(), 107);

  w->cb_26->click();
  EXPECT_EQ(w->dw_17->rowCount(), 0);
  EXPECT_EQ(w->dw_10->rowCount(), 107);
  EXPECT_EQ(dialogs->boxes.size(), 2);
}

// Dialogs that give the result text the focus back while the copy's notice
// is up, as a closing box does.
class FocusReturningDialogs : public rt::ScriptedDialogs {
 public:
  std::function<void()> whileShown;
  int messageBox(const QString& title, const QString& text, rt::Icon icon, rt::Buttons buttons,
                 int defaultButton) override {
    const int rc = ScriptedDialogs::messageBox(title, text, icon, buttons, defaultButton);
    if (whileShown) whileShown();
    return rc;
  }
};

TEST_F(ZxFilterTest, CopyTheResultText) {
  w_zx* w = readyWindow();
  auto owned = std::make_unique<FocusReturningDialogs>();
  FocusReturningDialogs* boxes = owned.get();
  rt::setDialogService(std::move(owned));
  boxes->whileShown = [w] { w->mle_1_getfocus(); };

  clipboard->value = "before";
  emit w->st_18->clicked();
  w->mle_1_getfocus();
  EXPECT_EQ(clipboard->value, "before");
  EXPECT_TRUE(boxes->boxes.isEmpty());

  const QString text = "01,02\r\n03,04\r\n";
  w->mle_1->setText(text);
  emit w->st_18->clicked();
  EXPECT_EQ(clipboard->value, text);
  ASSERT_EQ(boxes->boxes.size(), 1);
  EXPECT_EQ(boxes->boxes[0].title + "|" + boxes->boxes[0].text, kFull + "号码复制成功。");
  EXPECT_EQ(w->focusWidget(), w->dw_10);

  clipboard->value.clear();
  w->mle_1->setText("  ");
  w->mle_1_getfocus();
  EXPECT_EQ(clipboard->value, "  ");
  EXPECT_EQ(w->mle_1->selectedText(), "  ");
  EXPECT_EQ(boxes->boxes.size(), 2);  // the returning focus copied nothing more
}

// A clipboard that keeps nothing.
class DeadClipboard : public rt::ClipboardService {
 public:
  QString text() override { return {}; }
  void setText(const QString&) override {}
};

TEST_F(ZxFilterTest, FailedCopyIsReported) {
  w_zx* w = readyWindow();
  rt::setClipboardService(std::make_unique<DeadClipboard>());
  w->mle_1->setText("01,02 ");
  w->mle_1_getfocus();
  EXPECT_EQ(boxTexts(), QStringList{kFull + "号码复制失败，请重试。"});
}

}  // namespace
