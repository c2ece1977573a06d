// The one draw check: every way into the draw table refuses the same draws,
// stores numbers as two digits, and a re-imported history adds only what is new.
#include <QApplication>

#include "history/draws.h"
#include "history_fixture.h"
#include "resources/draw_table.h"

namespace {

using testenv::Draw;
using testenv::syntheticDraws;

// Exercises the draw check directly, through the page reader and through the window's add, modify,
// file import and appending import, comparing the message boxes and the stored table after the
// clicks. Refused input must leave the table as it was, and an import is all or nothing. shown()
// yields the boxes raised since its last call, so each expected box has to be read before the next
// action or it would turn up in a later comparison.
const QString kTip = "提示！";
const QString kImportError = "错误！|数据导入出错，请检查要导入的数据是否符合条件。";

TEST(DrawCheck, IssueDateDrawNumberAndNumbers) {
  using draws::Refusal;
  const QStringList good = {"01", "05", "07", "10", "11"};
  const struct Case {
    QString issue;
    QStringList numbers;
    Refusal want;
  } cases[] = {
      {"20140506023", good, Refusal::None},
      {" 20140506023 ", {" 1", "5", "07", "10 ", "11"}, Refusal::None},
      {"20140506023", {"09", "", "", "", ""}, Refusal::None},
      {"20000229001", good, Refusal::None},  // a leap day
      {"2014082203A", good, Refusal::Issue},
      {"2014AB", good, Refusal::Issue},
      {"2014082201", good, Refusal::Issue},  // ten digits: the appending import's old form
      {"201408220011", good, Refusal::Issue},
      {"20140230001", good, Refusal::Issue},  // no 30 February
      {"20141301001", good, Refusal::Issue},
      {"20140822000", good, Refusal::Issue},
      {"２0140822001", good, Refusal::Issue},  // a full-width digit
      {"20140506023", {"00", "05", "07", "10", "11"}, Refusal::Number},
      {"20140506023", {"12", "05", "07", "10", "11"}, Refusal::Number},
      {"20140506023", {"1a", "05", "07", "10", "11"}, Refusal::Number},
      {"20140506023", {"011", "05", "07", "10", "11"}, Refusal::Number},
      {"20140506023", {"-1", "05", "07", "10", "11"}, Refusal::Number},
      {"20140506023", {"01", "05", "07", "10", "1"}, Refusal::Repeated},
      {"20140506023", {"9", "09", "", "", ""}, Refusal::Repeated},
  };
  for (const Case& c : cases) {
    const draws::Checked got = draws::checkDraw(c.issue, c.numbers);
    EXPECT_EQ(got.refusal, c.want)
        << c.issue.toStdString() << " " << c.numbers.join(',').toStdString();
  }
  // Blanks around the issue and the numbers are trimmed before padding. An empty number stays
  // empty and is no refusal, so a stored draw may have gaps.
  const draws::Checked padded = draws::checkDraw(" 20140506023 ", {" 1", "5", "07", "10 ", ""});
  EXPECT_EQ(padded.draw.issue, "20140506023");
  EXPECT_EQ(padded.draw.numbers, QStringList({"01", "05", "07", "10", ""}));
  // storedForm only pads single digits: "1" becomes "01", while "x" and "011" pass through
  // unchanged. It does not replace checkDraw.
  EXPECT_EQ(draws::storedForm({"1", "x", "11", "", "011"}),
            QStringList({"01", "x", "11", "", "011"}));
}

TEST(DrawCheck, ThePageReaderKeepsOnlyDrawsOfRealDays) {
  EXPECT_TRUE(history::fetchedDraw({"20140506023", "01 02 03 04 05"}).has_value());
  EXPECT_FALSE(history::fetchedDraw({"20140231023", "01 02 03 04 05"}).has_value());
  EXPECT_FALSE(history::fetchedDraw({"20140506000", "01 02 03 04 05"}).has_value());
  // The line still has fourteen characters, but its first place holds "1 ". The page reader
  // refuses that, although checkDraw pads a typed single digit.
  EXPECT_FALSE(history::fetchedDraw({"20140506023", "1  02 03 04 05"}).has_value());
}

TEST_F(WDataTest, AddAndModifyRefuseWhatTheCheckRefusesAndStoreTwoDigits) {
  w_data* w = openOn(syntheticDraws(3, "20140506001"));
  // The reference for every refusal below: neither a refused add nor a refused modify may change a
  // row.
  const QStringList before = table();
  const QString addRefused = kTip + "|数据添加出现错误，请重新核对后在试。";
  const std::pair<const char*, const char*> refused[] = {
      {"2014082203A", "01,02,03,04,05"}, {"20140230004", "01,02,03,04,05"},
      {"20140506000", "01,02,03,04,05"}, {"20140506004", "01,02,03,04,12"},
      {"20140506004", "01,02,03,04,01"}, {"20140506004", "00,02,03,04,05"}};
  for (const auto& [issue, line] : refused) {
    // Going to page 1 first makes the return to page 0 a real change of page on every pass, not
    // just the first.
    w->tab_1->setCurrentIndex(1);
    w->tab_1->setCurrentIndex(0);
    w->sle_1->setText(issue);
    w->sle_15->setText(line);
    w->cb_1->click();
    EXPECT_EQ(shown(), QStringList{addRefused}) << issue << " " << line;
    EXPECT_EQ(table(), before) << issue << " " << line;
  }
  // A typed "9" is stored as "09", as every window classifies it.
  w->sle_1->setText("20140506004");
  // Numbers are read at fixed places, two characters at offsets 0, 3, 6, 9 and 12. The blank after
  // each digit keeps the next one in its place: "9 " at 0, "2 " at 3, and so on.
  w->sle_15->setText("9 ,2 ,3 ,4 ,5");
  w->cb_1->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的添加了一条数据。"});
  EXPECT_EQ(table().last(), "20140506004 09 02 03 04 05");

  const QString modifyRefused = kTip + "|数据修改失败，请重新修改。";
  const std::pair<const char*, QStringList> badModify[] = {
      {"2014AB", {"01", "02", "03", "04", "05"}},
      {"20140506002", {"01", "02", "03", "04", "4"}},
      {"20140506002", {"13", "02", "03", "04", "05"}}};
  for (const auto& [issue, numbers] : badModify) {
    // The row is selected again on each pass because the last pass left refused values in the
    // fields. Rows count from 1 here, so row 2 is table()[1].
    w->dw_1_clicked(2);
    w->tab_1->setCurrentIndex(1);
    w->sle_2->setText(issue);
    rt::SingleLineEdit* fields[] = {w->sle_3, w->sle_6, w->sle_7, w->sle_8, w->sle_9};
    for (int k = 0; k < 5; ++k) fields[k]->setText(numbers[k]);
    w->cb_2->click();
    EXPECT_EQ(shown(), QStringList{modifyRefused}) << issue;
    EXPECT_EQ(table()[1], before[1]) << issue;
  }
  w->dw_1_clicked(2);
  w->tab_1->setCurrentIndex(1);
  w->sle_3->setText("3");
  w->sle_6->setText("1");
  w->sle_7->setText("");
  w->sle_8->setText("11");
  w->sle_9->setText("7");
  w->cb_2->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功的修改了{20140506002}这条数据。"});
  // The numbers keep the order of their fields and are not sorted. The cleared third field is
  // stored empty, which shows as two blanks between 01 and 11.
  EXPECT_EQ(table()[1], "20140506002 03 01  11 07");
}

// Builds an import file with one draw per line: the issue and five numbers separated by tabs,
// ended by CR LF. Latin-1 is enough as long as the draws hold only ASCII text.
QByteArray sixColumn(const QList<Draw>& draws) {
  QByteArray out;
  for (const Draw& d : draws) out += (d.issue + '\t' + d.numbers.join('\t') + "\r\n").toLatin1();
  return out;
}

// Stores the first 3000 of 3010 draws, then imports files holding all of them. Matching stored
// draws are skipped without an error, so the first import reports 10 and the second 0.
TEST_F(WDataTest, ReImportOfTheWholeHistoryAddsOnlyTheNewDraws) {
  const QList<Draw> all = syntheticDraws(3010, "20140101001", 5);
  w_data* w = openOn(all.mid(0, 3000));
  // The day's download lists the newest draw first.
  QList<Draw> newestFirst(all.rbegin(), all.rend());
  dialogs->chooseFile(writeFile("history.txt", sixColumn(newestFirst)));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(10) 条历史记录。"});
  // The file runs from newest to oldest, yet the table must read back oldest first, so its order
  // cannot depend on the order of the file.
  EXPECT_EQ(table(), lines(all));
  EXPECT_EQ(w->dw_1->rowCount(), 3010);
  // The count is 1 after the import that stored rows. It is still 1 at the end of the test, so
  // neither an import with nothing new nor a refused one may raise it.
  EXPECT_EQ(mainRuns, 1);

  // Once more: nothing new, nothing refused.
  dialogs->chooseFile(writeFile("history.txt", sixColumn(newestFirst)));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(0) 条历史记录。"});
  EXPECT_EQ(table(), lines(all));

  // A stored issue with other numbers refuses the file at its line; nothing is stored.
  QList<Draw> changed = newestFirst;
  changed.prepend({"20150101001", {"01", "02", "03", "04", "05"}});
  changed[1500].numbers = {"11", "10", "09", "08", "07"};
  // If the generated draw happened to have these same numbers there would be no conflict, and the
  // refusal expected below would test nothing.
  ASSERT_NE(changed[1500].numbers, newestFirst[1499].numbers);
  dialogs->chooseFile(writeFile("changed.txt", sixColumn(changed)));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kImportError + "（第1501行）"});
  EXPECT_EQ(table(), lines(all));

  // A line the check refuses, after good new ones: the file is refused whole.
  dialogs->chooseFile(writeFile("bad.txt",
                                "20150101001\t01\t02\t03\t04\t05\r\n"
                                "\r\n"
                                "20150101002\t01\t02\t03\t04\t04\r\n"));
  w->cb_3->click();
  EXPECT_EQ(shown(), QStringList{kImportError + "（第3行）"});
  EXPECT_EQ(table(), lines(all));
  EXPECT_EQ(mainRuns, 1);
}

TEST_F(WDataTest, AppendingImportSkipsStoredDrawsAndRefusesOtherNumbersForAStoredIssue) {
  w_data* w = openOn({{"20140822009", {"01", "02", "03", "04", "05"}},
                      {"20140822010", {"06", "07", "08", "09", "01"}}});
  w->ddlb_6->setText("100");
  emit w->ddlb_6->selectionChanged(1);
  // Stored draws written in the file's one-digit form are the same draws.
  dialogs->chooseFile(writeFile("a.txt",
                                "20140822-009\t12345\n20140822-010\t67891\n"
                                "20140822-011\t23456\n"));
  // 12345 becomes 01 02 03 04 05 and 67891 becomes 06 07 08 09 01, the numbers already stored for
  // 009 and 010. Only 011 is new, hence the count of 1.
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kTip + "|您已成功导入了(1) 条历史记录。"});
  EXPECT_EQ(table().last(), "20140822011 02 03 04 05 06");

  // The first entry is new and good, the second gives stored issue 010 other numbers. The message
  // names the entry by position and text, and the final size of 3 shows that 012 was not stored
  // from any of the refused files.
  dialogs->chooseFile(writeFile("b.txt", "20140822-012\t12345\n20140822-010\t12345\n"));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kImportError + "（第2条：20140822-010 12345）"});
  // A repeated number and a day that does not exist are refused as well.
  dialogs->chooseFile(writeFile("c.txt", "20140822-012\t12341\n"));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kImportError + "（第1条：20140822-012 12341）"});
  dialogs->chooseFile(writeFile("d.txt", "20140832-012\t12345\n"));
  w->cb_16->click();
  EXPECT_EQ(shown(), QStringList{kImportError + "（第1条：20140832-012 12345）"});
  EXPECT_EQ(table().size(), 3);
}

TEST_F(WDataTest, AnImportThatFailsOnItsNineThousandthLineStoresNothing) {
  w_data* w = openOn(syntheticDraws(2, "20100101001"));
  const QStringList before = table();
  QList<Draw> file = syntheticDraws(9000, "20140101001", 9);
  // Line 9000 passes the check, but its issue is line 1's: the table's key refuses it
  // after 8,999 rows went in.
  file[8999].issue = file[0].issue;
  dialogs->chooseFile(writeFile("big.txt", sixColumn(file)));
  w->cb_3->click();
  const QStringList boxes = shown();
  // One box for the whole file, however many rows went in before the failure. Only its fixed
  // beginning and the word UNIQUE are compared, as the rest is the detail of the failed insert.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].startsWith(
      "错误！|数据保存失败，没有导入任何数据，请检查要导入的数据是否符合条件。\n"))
      << boxes[0];
  EXPECT_TRUE(boxes[0].contains("UNIQUE")) << boxes[0];
  // The rows that went in before the failure must be undone as well, so the table, the list and
  // the run count all stand where they were before the import.
  EXPECT_EQ(table(), before);
  EXPECT_EQ(w->dw_1->rowCount(), 2);
  EXPECT_EQ(mainRuns, 0);
}

TEST_F(WDataTest, EveryWholeTableHandlerShowsTheBusyCursor) {
  w_data* w = openOn(syntheticDraws(5, "20140506001"));
  QList<bool> busy;  // the cursor at each re-read of the list
  // The cursor has to be sampled during the reset: by the time a handler returns, its override is
  // gone again, as step checks.
  QObject::connect(&w->dw_1->grid(), &rt::Grid::modelReset, w, [&busy] {
    const QCursor* c = QApplication::overrideCursor();
    busy << (c && c->shape() == Qt::WaitCursor);
  });
  // Runs one handler and judges the cursor samples it produced. At least one re-read is required,
  // since an empty list would pass the check for false without proving anything. The closing
  // shown() discards the handler's boxes.
  const auto step = [&](const char* what, const std::function<void()>& act) {
    busy.clear();
    act();
    ASSERT_FALSE(busy.isEmpty()) << what;
    EXPECT_FALSE(busy.contains(false)) << what;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << what;
    shown();
  };
  // The steps share one window and build on each other. It opens with issues 001 to 005, and the
  // next ones bring in 006, 007 and 008, so each import has a new draw to store.
  step("open", [&] { w->open(); });
  step("add", [&] {
    w->sle_1->setText("20140506006");
    w->sle_15->setText("01,02,03,04,05");
    w->cb_1->click();
  });
  step("modify", [&] {
    w->dw_1_clicked(1);
    w->tab_1->setCurrentIndex(1);
    w->sle_3->setText("11");
    w->cb_2->click();
  });
  step("import", [&] {
    dialogs->chooseFile(writeFile("i.txt", "20140506007\t01\t02\t03\t04\t05\r\n"));
    w->cb_3->click();
  });
  step("appending import", [&] {
    w->ddlb_6->setText("100");
    emit w->ddlb_6->selectionChanged(1);
    dialogs->chooseFile(writeFile("a.txt", "20140506-008\t12345\n"));
    w->cb_16->click();
  });
  step("delete", [&] {
    w->dw_1_clicked(1);
    w->rb_2->click();
    // The answer is set before the click because the handler asks its question while it runs, and
    // click() returns only after that.
    dialogs->answer(1);
    w->cb_6->click();
  });
  step("delete all", [&] {
    w->rb_1->click();
    dialogs->answer(1);
    w->cb_5->click();
  });
  // An empty table shows that the confirmed deletion really took place and that the steps did not
  // merely re-read the list.
  EXPECT_TRUE(table().isEmpty());
}

}  // namespace
