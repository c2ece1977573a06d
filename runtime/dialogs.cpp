/*
 * Shows message boxes and file choosers through one replaceable service, kept in a static slot and
 * created as the Qt one when first needed. The free functions at the end take down busy pointers
 * and forward to that service. The Qt service translates the program's button sets, icons and
 * filters into Qt's, then turns the outcome into a button number or a FileChoice. The scripted
 * service opens no window: it records the call and answers from its queues.
 */
#include "runtime/dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace rt {

// Must agree with the lists in standardButtons(); the scripted service uses it as the highest
// default answer.
int buttonCount(Buttons b) {
  switch (b) {
    case Buttons::Ok: return 1;
    case Buttons::OkCancel:
    case Buttons::YesNo:
    case Buttons::RetryCancel: return 2;
    case Buttons::YesNoCancel:
    case Buttons::AbortRetryIgnore: return 3;
  }
  return 1;
}

namespace {

// The order matters: QtDialogs::messageBox() returns a button's place in this list plus one, so No
// in YesNoCancel gives 2.
QList<QMessageBox::StandardButton> standardButtons(Buttons b) {
  using SB = QMessageBox::StandardButton;
  switch (b) {
    case Buttons::Ok: return {SB::Ok};
    case Buttons::OkCancel: return {SB::Ok, SB::Cancel};
    case Buttons::YesNo: return {SB::Yes, SB::No};
    case Buttons::YesNoCancel: return {SB::Yes, SB::No, SB::Cancel};
    case Buttons::RetryCancel: return {SB::Retry, SB::Cancel};
    case Buttons::AbortRetryIgnore: return {SB::Abort, SB::Retry, SB::Ignore};
  }
  return {SB::Ok};
}

QMessageBox::Icon qtIcon(Icon i) {
  switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::StopSign: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::Information;
}

// Qt's file dialogs return an empty path when cancelled, which becomes rc 0 here.
FileChoice chosen(const QString& path) {
  if (path.isEmpty()) return FileChoice{0, {}, {}};
  return FileChoice{1, path, QFileInfo(path).fileName()};
}

// A default extension is added when the typed name has none, as the
// program's users expect from "TXT".
QString withExtension(QString path, const QString& ext) {
  // An empty path stays empty, so a cancelled dialog still reads as cancelled. With ext "TXT",
  // "report" becomes "report.txt" and "report.dat" is kept.
  if (!path.isEmpty() && !ext.isEmpty() && QFileInfo(path).suffix().isEmpty())
    path += "." + ext.toLower();
  return path;
}

// A function-local static is built on first use, so it is ready even for a caller running during
// static initialization.
std::unique_ptr<DialogService>& slot() {
  static std::unique_ptr<DialogService> s;
  return s;
}

}  // namespace

// Reads the parts as pairs of description and pattern: "Text Files(*.txt),*.txt" gives "Text Files
// (*.txt *.TXT)". Pairs are joined with ";;", Qt's separator.
QString toQtFilter(const QString& filter) {
  if (filter.isEmpty()) return {};
  const QStringList parts = filter.split(',');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QString pattern = parts[i + 1].trimmed();
    // Qt separates the patterns of one filter with spaces, not semicolons.
    pattern.replace(';', ' ');
    // File names are case-sensitive here, unlike where the program's files
    // were first written: "*.txt" must also show "NOTES.TXT".
    QStringList tokens;
    for (const QString& t : pattern.split(' ', Qt::SkipEmptyParts))
      for (const QString& v : {t, t.toLower(), t.toUpper()})
        if (!tokens.contains(v)) tokens << v;
    // A description ending in its own pattern loses it here, or the pattern would be shown twice.
    const QString shown = "(" + pattern + ")";
    if (desc.endsWith(shown)) desc.chop(shown.size());
    out << desc.trimmed() + " (" + tokens.join(' ') + ")";
  }
  // A last part without a partner is passed on as it stands.
  if (parts.size() % 2) out << parts.last().trimmed();
  return out.join(";;");
}

int QtDialogs::messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons,
                          int defaultButton) {
  QMessageBox box(qtIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
  // By default Qt guesses the format and would render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  const auto list = standardButtons(buttons);
  QList<QAbstractButton*> made;
  for (auto sb : list) made << box.addButton(sb);
  // A number outside the set leaves the choice of default button to Qt.
  if (defaultButton >= 1 && defaultButton <= made.size())
    box.setDefaultButton(static_cast<QPushButton*>(made[defaultButton - 1]));
  box.exec();
  const int idx = made.indexOf(box.clickedButton());
  if (idx >= 0) return idx + 1;
  // Closed with Escape or the close box: the last button (Cancel/No/Ok).
  return int(made.size());
}

FileChoice QtDialogs::getFileOpenName(const QString& title, const QString& initialPath,
                                      const QString&, const QString& filter) {
  return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialPath,
                                             toQtFilter(filter)));
}

FileChoice QtDialogs::getFileSaveName(const QString& title, const QString& initialPath,
                                      const QString& ext, const QString& filter) {
  return chosen(withExtension(QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                           initialPath, toQtFilter(filter)),
                              ext));
}

void ScriptedDialogs::chooseFile(const QString& path) {
  fileAnswers.enqueue(FileChoice{1, path, QFileInfo(path).fileName()});
}

int ScriptedDialogs::messageBox(const QString& title, const QString& text, Icon icon,
                                Buttons buttons, int defaultButton) {
  boxes.append(
      Box{title, text, icon, buttons, defaultButton, QGuiApplication::overrideCursor() != nullptr});
  // Queued answers are returned as they are, without a check against the button set.
  if (!answers.isEmpty()) return answers.dequeue();
  // The default is pulled into range: with YesNo, 5 gives 2 and 0 gives 1.
  return qBound(1, defaultButton, buttonCount(buttons));
}

FileChoice ScriptedDialogs::getFileOpenName(const QString& title, const QString& initialPath,
                                            const QString& ext, const QString& filter) {
  fileDialogs.append(FileDialog{false, title, initialPath, ext, filter});
  return fileAnswers.isEmpty() ? FileChoice{0, {}, {}} : fileAnswers.dequeue();
}

FileChoice ScriptedDialogs::getFileSaveName(const QString& title, const QString& initialPath,
                                            const QString& ext, const QString& filter) {
  fileDialogs.append(FileDialog{true, title, initialPath, ext, filter});
  return fileAnswers.isEmpty() ? FileChoice{0, {}, {}} : fileAnswers.dequeue();
}

// The previous service is destroyed here, so a pointer from installScriptedDialogs() is valid only
// until the next replacement. After nullptr, dialogService() makes a QtDialogs on its next call.
void setDialogService(std::unique_ptr<DialogService> service) { slot() = std::move(service); }

DialogService& dialogService() {
  if (!slot()) slot() = std::make_unique<QtDialogs>();
  return *slot();
}

ScriptedDialogs* installScriptedDialogs() {
  auto s = std::make_unique<ScriptedDialogs>();
  // Taken before the move, which leaves s empty.
  ScriptedDialogs* p = s.get();
  setDialogService(std::move(s));
  return p;
}

namespace {
// A box is answered with the ordinary pointer, whatever busy pointers the
// handlers under it have put up; they are put back, in their order, when the
// box is closed, so each busy guard still restores its own.
class PointerLift {
 public:
  PointerLift() {
    // Cursors come off the top of Qt's stack and are prepended, so with A set before B the list
    // ends as A, B and the destructor puts B back on top. Each is copied before the restore call
    // removes it.
    while (const QCursor* c = QGuiApplication::overrideCursor()) {
      lifted_.prepend(*c);
      QGuiApplication::restoreOverrideCursor();
    }
  }
  ~PointerLift() {
    for (const QCursor& c : lifted_) QGuiApplication::setOverrideCursor(c);
  }
  // A copy would put the same cursors back twice.
  PointerLift(const PointerLift&) = delete;
  PointerLift& operator=(const PointerLift&) = delete;

 private:
  QList<QCursor> lifted_;
};
}  // namespace

int messageBox(const QString& title, const QString& text, Icon icon, Buttons buttons,
               int defaultButton) {
  // Lives until the answer has been returned, so the busy pointers stay down for the whole dialog.
  const PointerLift lift;
  return dialogService().messageBox(title, text, icon, buttons, defaultButton);
}
FileChoice getFileOpenName(const QString& title, const QString& initialPath, const QString& ext,
                           const QString& filter) {
  const PointerLift lift;
  return dialogService().getFileOpenName(title, initialPath, ext, filter);
}
FileChoice getFileSaveName(const QString& title, const QString& initialPath, const QString& ext,
                           const QString& filter) {
  const PointerLift lift;
  return dialogService().getFileSaveName(title, initialPath, ext, filter);
}

}  // namespace rt
