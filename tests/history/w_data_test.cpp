// The draw history window, driven as a user would, on a real database.
#include <QFile>

#include "history_fixture.h"

namespace {

using testenv::Draw;
using testenv::syntheticDraws;

const QString kTip = "提示！";

TEST_F(WDataTest, OpensWithTheListOldestFirstAndTheCount) {
  QList<Draw> draws = syntheticDraws(5, "20140506074");
  QList<Draw> shuffled = {draws[3], draws[0], draws[4], draws[2], draws[1]};
  w_data* w = openOn(shuffled);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "历史数据维护...");
  QStringList want;
  for (const auto& d : draws) want << d.issue;
  EXPECT_EQ(issues(w), want);
  EXPECT_EQ(w->st_11->text(), "5");
  EXPECT_TRUE(w->cb_7->isVisibleTo(w));
  EXPECT_FALSE(w->cb_15->isVisibleTo(w));

  // The modify page shows the newest draw until one is chosen; the add page proposes the next.
  w->tab_1->setCurrentIndex(1);
  EXPECT_EQ(w->sle_2->text(), "20140506078");
  EXPECT_FALSE(w->cb_2->isEnabled());
  w->tab_1->setCurrentIndex(0);
  EXPECT_EQ(w->sle_1->text(), "20140506079");
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(WDataTest, GameTwoShowsItsOwnUpdateButtonAndEmptyListRefusesPages) {
  w_data* w = openOn({}, "2");
  EXPECT_TRUE(w->cb_15->isVisibleTo(w));
  EXPECT_FALSE(w->cb_7->isVisibleTo(w));
  EXPECT_EQ(w->st_11->text(), "0");
  w->tab_1->setCurrentIndex(1);
  w->tab_1->setCurrentIndex(0);
  EXPECT_EQ(shown(), QStringList({kTip + "|请先导入数据后在进行此项操作。",
                                  kTip + "|请先导入数据后在进行此项操作。"}));
}

TEST_F(WDataTest, AddStoresTypedOrPickedNumbersAndRefusesADuplicateOnItsOwn) {
  w_data* w = openOn(syntheticDraws(3, "20140506001"));
  w->sle_1->setText("20140506004");
  w->sle_15->setText("01,02,03,04,05");
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的添加了一条数据。"});
  EXPECT_EQ(table().last(), "20140506004 01 02 03 04 05");
  EXPECT_FALSE(w->cb_1->isEnabled());
  EXPECT_EQ(w->st_11->text(), "3");  // the count follows only the opening and the online update

  // Picked numbers, duplicate issue: refused, and the refused row does not stick.
  w->cbx_1->setChecked(false);
  w->ddlb_1->selectItem(7);
  w->tab_1->setCurrentIndex(2);
  w->tab_1->setCurrentIndex(0);
  ASSERT_TRUE(w->cb_1->isEnabled());
  w->sle_1->setText("20140506002");
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|数据添加出现错误，请重新核对后在试。"});
  EXPECT_EQ(w->dw_1->rowCount(), 4);
  w->sle_1->setText("20140506005");
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的添加了一条数据。"});
  EXPECT_EQ(table().last(), "20140506005 07    ");
  EXPECT_EQ(issues(w).size(), 5);

  // No first number: a notice; no issue: nothing at all.
  w->tab_1->setCurrentIndex(3);
  w->tab_1->setCurrentIndex(0);
  w->ddlb_1->selectItem(0);
  w->cb_1->click();
  w->ddlb_1->selectItem(3);
  w->sle_1->clear();
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|请输入开奖号码后在按添加按键。"});
  EXPECT_EQ(table().size(), 5);
  EXPECT_EQ(mainRuns, 0);
}

TEST_F(WDataTest, ModifyWorksOnTheChosenDrawByItsIssue) {
  const auto draws = syntheticDraws(4, "20140506001");
  w_data* w = openOn(draws);
  w->cb_2->click();  // disabled until a draw is chosen
  EXPECT_TRUE(shown().isEmpty());

  w->dw_1_clicked(2);
  EXPECT_EQ(w->sle_4->text(), "20140506002");
  EXPECT_TRUE(w->cb_2->isEnabled());
  w->tab_1->setCurrentIndex(1);
  EXPECT_EQ(w->sle_2->text(), "20140506002");
  EXPECT_EQ(w->sle_3->text(), draws[1].numbers[0]);
  // An add re-reads the list and moves rows; the modify still finds its draw.
  w->tab_1->setCurrentIndex(0);
  w->sle_1->setText("20140505078");
  w->sle_15->setText("11 10 09 08 07");
  w->cb_1->click();
  shown();
  w->tab_1->setCurrentIndex(1);
  w->sle_3->setText(" 5");
  w->sle_9->clear();
  w->cb_2->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的修改了{20140506002}这条数据。"});
  // Every number is stored as two digits.
  EXPECT_EQ(table()[2], "20140506002 05 " + draws[1].numbers.mid(1, 3).join(' ') + " ");
  EXPECT_EQ(table()[0], "20140505078 11 10 09 08 07");
  EXPECT_EQ(mainRuns, 1);
  EXPECT_FALSE(w->cb_2->isEnabled());

  // Another draw's issue is refused and the list shows the table again.
  w->dw_1_clicked(3);
  ASSERT_EQ(w->sle_2->text(), "20140506002");
  w->sle_2->setText("20140506003");
  w->cb_2->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|数据修改失败，请重新修改。"});
  EXPECT_EQ(issues(w), QStringList({"20140505078", "20140506001", "20140506002", "20140506003",
                                    "20140506004"}));
  EXPECT_EQ(mainRuns, 1);

  // A chosen draw that is gone is refused with a notice.
  ASSERT_EQ(sqlca.execute("DELETE FROM ls_datasj WHERE ls_issue = ?", {"20140506004"}), 0);
  ASSERT_EQ(sqlca.commit(), 0);
  ASSERT_GE(w->dw_1->retrieve(), 0);
  w->dw_1_clicked(4);
  ASSERT_EQ(sqlca.execute("DELETE FROM ls_datasj WHERE ls_issue = ?", {"20140506003"}), 0);
  ASSERT_EQ(sqlca.commit(), 0);
  ASSERT_GE(w->dw_1->retrieve(), 0);
  w->cb_2->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|请先在左边的列表中选择要修改的数据。"});
}

TEST_F(WDataTest, DeleteByEachComparison) {
  struct Case {
    rt::CommandButton* w_data::*button;
    QStringList left;
  };
  const Case cases[] = {{&w_data::cb_9, {"20140506023", "20140506024"}},
                        {&w_data::cb_10, {"20140506022", "20140506023"}},
                        {&w_data::cb_6, {"20140506022", "20140506024"}}};
  for (const Case& c : cases) {
    w_data* w = openOn(syntheticDraws(3, "20140506022"));
    w->rb_2->click();
    w->cb_6->click();  // nothing chosen yet
    EXPECT_EQ(shown(), QStringList{kTip + "|请选择好要删除的数据后在进行此项操作。"});
    w->dw_1_clicked(2);
    dialogs->answer(2);  // declined
    (w->*c.button)->click();
    EXPECT_EQ(table().size(), 3);
    (w->*c.button)->click();
    EXPECT_EQ(shown(), QStringList({"确认删除?|你确认要删除{20140506023}这条数据吗？",
                                    "确认删除?|你确认要删除{20140506023}这条数据吗？",
                                    kTip + "|您已成功的删除了这条数据。"}));
    EXPECT_EQ(issues(w), c.left);
    EXPECT_FALSE((w->*c.button)->isEnabled());
    // A blank issue never reaches the statement.
    w->sle_4->setText("  ");
    w->rb_2->click();
    (w->*c.button)->click();
    EXPECT_EQ(shown(), QStringList{kTip + "|请选择好要删除的数据后在进行此项操作。"});
    EXPECT_EQ(mainRuns, 0);
    delete w;
    ASSERT_EQ(sqlca.execute("DELETE FROM ls_datasj"), 0);
    ASSERT_EQ(sqlca.commit(), 0);
  }
}

TEST_F(WDataTest, DeleteAllEmptiesTheTableAndRefreshesTheMainWindow) {
  w_data* w = openOn(syntheticDraws(3));
  EXPECT_FALSE(w->cb_5->isEnabled());
  w->rb_2->click();
  w->rb_1->click();
  EXPECT_TRUE(w->cb_5->isEnabled());
  EXPECT_FALSE(w->cb_6->isEnabled());
  EXPECT_TRUE(w->cb_10->isEnabled());
  w->cb_5->click();
  EXPECT_EQ(shown(), QStringList({"确认删除？|您确认要删除所有历史数据吗？",
                                  kTip + "|您已成功删除了历史数据。"}));
  EXPECT_TRUE(table().isEmpty());
  EXPECT_EQ(w->dw_1->rowCount(), 0);
  EXPECT_EQ(mainRuns, 1);
  EXPECT_EQ(w->st_11->text(), "3");
}

TEST_F(WDataTest, ExportedFileImportsBackIntoTheSameTable) {
  auto draws = syntheticDraws(300, "20140506001", 3);
  draws[7].numbers = {"1", "2", "3", "4", "5"};  // as the appending import stores them
  w_data* w = openOn(draws);
  const QStringList before = table();
  const QString file = dir_.path() + "/draws.txt";

  dialogs->chooseFile(file);
  w->cb_4->click();
  EXPECT_EQ(shown(), QStringList{"成功|导出文件成功"});
  ASSERT_EQ(dialogs->fileDialogs.size(), 1);
  EXPECT_EQ(dialogs->fileDialogs[0].title, "请输入导出的文件名");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(
      bytes.startsWith(draws[0].issue.toLatin1() + '\t' + draws[0].numbers[0].toLatin1() + '\t'));
  EXPECT_EQ(bytes.count("\r\n"), 300);

  // Importing into the same list skips every line: all are stored already.
  dialogs->chooseFile(file);
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(0) 条历史记录。"});
  EXPECT_EQ(table(), before);

  w->rb_1->click();
  w->cb_5->click();
  shown();
  dialogs->chooseFile(file);
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(300) 条历史记录。"});
  // The draw stored with one-digit numbers comes back written as two digits.
  QStringList padded = before;
  padded[7] = draws[7].issue + " 01 02 03 04 05";
  EXPECT_EQ(table(), padded);
  EXPECT_EQ(w->dw_1->rowCount(), 300);
  EXPECT_EQ(mainRuns, 2);  // the delete-all and the import
}

TEST_F(WDataTest, ImportReadsOnlyLinesAfterTheListAndTakesAFileWholeOrNotAtAll) {
  const auto draws = syntheticDraws(5, "20140506001");
  w_data* w = openOn(draws.mid(0, 3));
  QByteArray text;
  for (const auto& d : draws) text += (d.issue + '\t' + d.numbers.join('\t') + "\r\n").toLatin1();
  dialogs->chooseFile(writeFile("more.txt", text));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(2) 条历史记录。"});
  EXPECT_EQ(table(), lines(draws));

  // A line whose issue is stored with other numbers: nothing of the file is
  // saved, the box names the line, the list is the table.
  ASSERT_NE(draws[0].numbers, QStringList({"11", "10", "09", "08", "07"}));
  text += (draws[0].issue + "\t11\t10\t09\t08\t07\r\n").toLatin1();
  text += "20140506099\t01\t02\t03\t04\t05\r\n";
  dialogs->chooseFile(writeFile("dup.txt", text));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{"错误！|数据导入出错，请检查要导入的数据是否符合条件。（第6行）"});
  EXPECT_EQ(table(), lines(draws));
  EXPECT_EQ(w->dw_1->rowCount(), 5);

  dialogs->cancelFile();
  w->cb_3->click();
  dialogs->cancelFile();
  w->cb_4->click();
  EXPECT_EQ(shown(), QStringList({"错误！|数据导入出错，请检查要导入的数据是否符合条件。",
                                  kTip + "|出错了，请仔细核对后在试！"}));
  dialogs->chooseFile(dir_.path() + "/no/such/folder/x.txt");
  w->cb_4->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|出错了，请仔细核对后在试！"});
  EXPECT_EQ(mainRuns, 1);
}

TEST_F(WDataTest, ExportOfAnEmptyListAsksForNoFile) {
  w_data* w = openOn({});
  w->cb_4->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|没有可以导出的注数，请正确操作。"});
  EXPECT_TRUE(dialogs->fileDialogs.isEmpty());
}

TEST_F(WDataTest, AppendingImportStoresNewerDrawsFromEachFileFromItsFirstLine) {
  w_data* w = openOn({{"20140822010", {"01", "02", "03", "04", "05"}}});
  EXPECT_FALSE(w->cb_16->isEnabled());
  w->ddlb_6->selectItem(1);
  emit w->ddlb_6->selectionChanged(1);  // the user's choice
  ASSERT_TRUE(w->cb_16->isEnabled());
  w->ddlb_6->setText("3");

  dialogs->chooseFile(writeFile("a.txt",
                                "20140822-009\t12345\r\n20140822-011\t67891\r\n"
                                "20140822-012\t 2 4 \r\n20140822-013\t11111\r\n"));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(2) 条历史记录。"});
  EXPECT_EQ(table(), QStringList({"20140822010 01 02 03 04 05", "20140822011 06 07 08 09 01",
                                  "20140822012 02  04  "}));

  // A second file is read from its first line; a count above its lines takes what there is.
  w->ddlb_6->setText("100");
  dialogs->chooseFile(writeFile("b.txt", "20140822-013\t54321\n20140822-014\t12345\n"));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(2) 条历史记录。"});
  EXPECT_EQ(table().size(), 5);
  EXPECT_EQ(table()[3], "20140822013 05 04 03 02 01");

  // Two entries with one issue: refused as a whole, nothing stored.
  // The box carries the database's own words after its text.
  dialogs->chooseFile(writeFile("c.txt", "20140822-020\t12345\n20140822-020\t12345\n"));
  w->cb_16->click();
  const QStringList refused = shown();
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0].startsWith(
      "错误！|数据保存失败，没有导入任何数据，请检查要导入的数据是否符合条件。\n"));
  EXPECT_TRUE(refused[0].contains("UNIQUE")) << refused[0];
  EXPECT_EQ(table().size(), 5);

  // A count that is no number converts nothing.
  w->ddlb_6->setText("abc");
  dialogs->chooseFile(writeFile("d.txt", "20140822-030\t12345\n"));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(0) 条历史记录。"});
  dialogs->cancelFile();
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{"错误！|数据导入出错，请检查要导入的数据是否符合条件。"});
  EXPECT_EQ(table().size(), 5);
  EXPECT_EQ(mainRuns, 0);
}

TEST_F(WDataTest, AppendingIntoAnEmptyTableTakesEveryConvertedLine) {
  w_data* w = openOn({});
  w->ddlb_6->setText("100");
  emit w->ddlb_6->selectionChanged(1);
  QByteArray text;
  for (int i = 1; i <= 300; ++i)
    text += QString("20140822-%1\t12345\r\n").arg(i, 3, 10, QChar('0')).toLatin1();
  text += "garbage beyond the count\r\n";
  dialogs->chooseFile(writeFile("many.txt", text));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(100) 条历史记录。"});
  EXPECT_EQ(table().size(), 100);
  EXPECT_EQ(table().last(), "20140822100 01 02 03 04 05");
}

}  // namespace
