#pragma once
#include <QList>
#include <QQueue>
#include <QString>

#include <memory>

// Message boxes and file dialogs. Every window goes through one service so
// that tests can script the user's answers and read what was shown.
namespace rt {

enum class Icon { None, Information, StopSign, Exclamation, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// Number of buttons of a set (Ok = 1, YesNoCancel = 3 ...).
int buttonCount(Buttons b);

struct FileChoice {
  int rc = 0;    // 1 chosen, 0 cancelled, -1 error
  QString path;  // full path of the chosen file
  QString name;  // its file name alone
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Returns the 1-based number of the button pressed.
  virtual int messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons,
                         int defaultButton) = 0;
  // filter in the program's form: "Text Files(*.txt),*.txt,All Files(*.*),*.*"
  virtual FileChoice getFileOpenName(const QString& title, const QString& initialPath,
                                     const QString& ext, const QString& filter) = 0;
  virtual FileChoice getFileSaveName(const QString& title, const QString& initialPath,
                                     const QString& ext, const QString& filter) = 0;
};

// The real dialogs (plain text only).
class QtDialogs : public DialogService {
 public:
  int messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons,
                 int defaultButton) override;
  FileChoice getFileOpenName(const QString& title, const QString& initialPath, const QString& ext,
                             const QString& filter) override;
  FileChoice getFileSaveName(const QString& title, const QString& initialPath, const QString& ext,
                             const QString& filter) override;
};

// For tests: records everything shown and answers from queues. An empty
// answer queue presses the default button / cancels the file dialog.
class ScriptedDialogs : public DialogService {
 public:
  struct Box {
    QString title, text;
    Icon icon;
    Buttons buttons;
    int defaultButton;
    // Whether a busy (override) pointer was up while the box was shown.
    bool busyPointer = false;
  };
  struct FileDialog {
    bool save;
    QString title, initialPath, ext, filter;
  };

  QList<Box> boxes;
  QList<FileDialog> fileDialogs;
  QQueue<int> answers;
  QQueue<FileChoice> fileAnswers;

  void answer(int button) { answers.enqueue(button); }
  // Queues a chosen file (rc 1, name taken from the path).
  void chooseFile(const QString& path);
  void cancelFile() { fileAnswers.enqueue(FileChoice{0, {}, {}}); }

  int messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons,
                 int defaultButton) override;
  FileChoice getFileOpenName(const QString& title, const QString& initialPath, const QString& ext,
                             const QString& filter) override;
  FileChoice getFileSaveName(const QString& title, const QString& initialPath, const QString& ext,
                             const QString& filter) override;
};

// Replaces the service (nullptr restores the Qt one). Returns nothing; the
// service lives until replaced.
void setDialogService(std::unique_ptr<DialogService> service);
DialogService& dialogService();
// Installs a fresh ScriptedDialogs and returns it (owned by the runtime).
ScriptedDialogs* installScriptedDialogs();

int messageBox(const QString& title, const QString& text, Icon icon = Icon::Information,
               Buttons buttons = Buttons::Ok, int defaultButton = 1);
FileChoice getFileOpenName(const QString& title, const QString& initialPath = {},
                           const QString& ext = {}, const QString& filter = {});
FileChoice getFileSaveName(const QString& title, const QString& initialPath = {},
                           const QString& ext = {}, const QString& filter = {});

// "Text Files(*.txt),*.txt,All(*.*),*.*" -> "Text Files(*.txt);;All(*.*)"
QString toQtFilter(const QString& filter);

}  // namespace rt
