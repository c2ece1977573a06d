// Dialog service, clipboard, busy cursor and the single-instance lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "runtime/busy.h"
#include "runtime/clipboard.h"
#include "runtime/dialogs.h"
#include "runtime/single_instance.h"
#include "support/test_env.h"

using namespace rt;

TEST(Dialogs, ScriptedRecordsBoxesAndAnswersFromTheQueue) {
  ScriptedDialogs* d = installScriptedDialogs();
  // Answers are button numbers counted from 1, so 2 is No in a YesNo box.
  d->answer(2);
  EXPECT_EQ(messageBox("提示!", "确定删除?", Icon::Question, Buttons::YesNo), 2);
  // Empty queue: the default button.
  EXPECT_EQ(messageBox("错误", "未安装", Icon::Information, Buttons::YesNoCancel, 3), 3);
  // Icon, buttons and default are left out here; the checks below expect Information, Ok and
  // button 1.
  EXPECT_EQ(messageBox("t", "x"), 1);
  ASSERT_EQ(d->boxes.size(), 3);
  EXPECT_EQ(d->boxes[0].title, "提示!");
  EXPECT_EQ(d->boxes[0].text, "确定删除?");
  EXPECT_EQ(d->boxes[0].icon, Icon::Question);
  EXPECT_EQ(d->boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(d->boxes[2].icon, Icon::Information);
  EXPECT_EQ(d->boxes[2].buttons, Buttons::Ok);

  d->chooseFile("/tmp/x/draws.txt");
  FileChoice c = getFileOpenName("请选择导入的文件", "", "TXT", "Text Files(*.txt),*.txt");
  EXPECT_EQ(c.rc, 1);
  EXPECT_EQ(c.path, "/tmp/x/draws.txt");
  EXPECT_EQ(c.name, "draws.txt");
  EXPECT_EQ(getFileSaveName("请输入导出的文件名").rc, 0);  // nothing queued: cancelled
  ASSERT_EQ(d->fileDialogs.size(), 2);
  EXPECT_FALSE(d->fileDialogs[0].save);
  EXPECT_EQ(d->fileDialogs[0].ext, "TXT");
  EXPECT_EQ(d->fileDialogs[0].filter, "Text Files(*.txt),*.txt");
  EXPECT_TRUE(d->fileDialogs[1].save);
  // Brings back the real dialogs, so later tests do not land in the script.
  setDialogService(nullptr);
}

TEST(Dialogs, RealMessageBoxShowsPlainTextAndReturnsButtonNumber) {
  setDialogService(nullptr);
  QString shownText;
  Qt::TextFormat format = Qt::AutoText;
  // messageBox does not return until the box is answered, so the click is scheduled first. The
  // timer fires inside the box's own event loop, while the captured locals are still alive.
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownText = box->text();
    format = box->textFormat();
    box->button(QMessageBox::No)->click();
  });
  // With automatic format detection Qt would take this text for markup and hide the tags.
  EXPECT_EQ(messageBox("t", "<b>1 < 2</b>", Icon::Question, Buttons::YesNo), 2);
  EXPECT_EQ(shownText, "<b>1 < 2</b>");
  EXPECT_EQ(format, Qt::PlainText);
}

TEST(Dialogs, FilterConversion) {
  // Input alternates label and patterns. A pattern in the label's brackets is dropped, and each
  // extension is listed as given and then in the other case, so *.XLSX gives *.XLSX *.xlsx; *.*
  // stays single.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"Text Files(*.txt),*.txt", "Text Files (*.txt *.TXT)"},
               {"Text,*.txt;*.csv,All(*.*),*.*", "Text (*.txt *.TXT *.csv *.CSV);;All (*.*)"},
               {"Book,*.XLSX", "Book (*.XLSX *.xlsx)"},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(toQtFilter(c.in), c.out) << c.in;
}

TEST(Clipboard, MemoryServiceAndSystemClipboard) {
  MemoryClipboard* m = installMemoryClipboard();
  setClipboardText("01 02 03");
  EXPECT_EQ(m->value, "01 02 03");
  // Set behind the runtime's back, so the next read must really come from the installed service.
  m->value = "x";
  EXPECT_EQ(clipboardText(), "x");
  // From here on the calls go to the system clipboard.
  setClipboardService(nullptr);
  setClipboardText("中文 07");
  EXPECT_EQ(clipboardText(), "中文 07");
}

TEST(BusyCursor, RestoredOnEveryExit) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  try {
    BusyCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Leaves the scope by unwinding, so only the guard's destructor can restore the pointer.
    throw std::runtime_error("abandoned");
  } catch (const std::runtime_error&) {}
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    BusyCursor outer;
    { BusyCursor inner; }
    // Qt stacks override cursors; the inner guard must pop its own and leave the outer one's.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);  // nested guards
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A box under busy guards is answered with the ordinary pointer; the busy
// pointers come back after it, and each guard still restores its own.
TEST(BusyCursor, LiftedWhileABoxOrFileDialogIsShown) {
  setDialogService(nullptr);
  // Starts as true, so the check below also fails if the timer never ran.
  bool busyWhileShown = true;
  QTimer::singleShot(50, [&] {
    busyWhileShown = QApplication::overrideCursor() != nullptr;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  {
    BusyCursor outer;
    BusyCursor inner;
    EXPECT_EQ(messageBox("t", "x"), 1);
    EXPECT_FALSE(busyWhileShown);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  // Two guards pop two cursors. Had the box put back more than it lifted, one would be left here.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  ScriptedDialogs* d = installScriptedDialogs();
  {
    BusyCursor busy;
    messageBox("t", "x");
    getFileOpenName("open");
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
  }
  messageBox("t", "y");
  // The file dialog is not counted among the boxes. The first box was shown under a guard and the
  // second without one; both must record an ordinary pointer.
  ASSERT_EQ(d->boxes.size(), 2);
  EXPECT_FALSE(d->boxes[0].busyPointer);
  EXPECT_FALSE(d->boxes[1].busyPointer);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  setDialogService(nullptr);
}

namespace {
// Another process holding the lock file with flock(1) until it is killed.
struct Holder {
  QProcess p;
  // The path arrives as $0. The shell opens it as descriptor 9 and locks that; exec then turns the
  // same process into sleep, which keeps the descriptor and so the lock. Waiting for "locked"
  // makes sure the lock is held before the constructor returns, and flock -n fails at once instead
  // of waiting if it is taken.
  explicit Holder(const QString& path) {
    // The shell itself holds the lock, so killing it ends the holder.
    p.start("/bin/sh", {"-c", "exec 9>\"$0\" && flock -n 9 && echo locked && exec sleep 30", path});
    EXPECT_TRUE(p.waitForReadyRead(5000));
    EXPECT_EQ(p.readAll().trimmed(), "locked");
  }
  void kill() {
    p.kill();
    // The lock goes only when the process has ended, so a test may try to acquire it only after
    // this wait.
    p.waitForFinished(5000);
  }
  ~Holder() {
    if (p.state() != QProcess::NotRunning) kill();
  }
};
}  // namespace

TEST(SingleInstance, SecondLockRefusedLiveHolderBlocksDeadOneDoesNot) {
  const QString path = SingleInstance::lockPath("marlinapp");
  EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
  {
    // Two objects in one process must exclude each other too, not just two processes.
    SingleInstance first, second;
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    first.release();
    EXPECT_TRUE(second.acquire());
  }
  // Both objects above are gone by now and must have let go of the lock, or flock -n would fail
  // here. acquire() takes no path, so this also shows that it uses the file lockPath names.
  Holder other(path);
  SingleInstance me;
  EXPECT_FALSE(me.acquire());
  other.kill();  // a dead holder leaves the file behind but no lock
  // The same object tries again, so a refused acquire must not spoil a later one.
  EXPECT_TRUE(me.acquire());
}
