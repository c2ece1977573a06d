/*
 * Renders registered windows to PNG files for the screenshots. Registrar objects enter their shots
 * in a registry during static initialisation; main then runs them in name order, all or just those
 * named on the command line. Each shot gets its own folder and a closed connection, and its
 * windows are deleted before the next. The exit code is 2 for missing arguments, 1 if a shot
 * failed, otherwise 0.
 */
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>

#include "resources/resources.h"
#include "runtime/app_globals.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/locale_zh.h"
#include "runtime/odbc_setup.h"
#include "shots.h"

namespace shots {
namespace {
// A function-local static exists as soon as the first Registrar needs it, whatever order the
// source files are initialised in.
QMap<QString, Shot>& registry() {
  static QMap<QString, Shot> r;
  return r;
}
}  // namespace

Registrar::Registrar(const char* name, Shot shot) { registry().insert(name, std::move(shot)); }

bool save(QWidget* w, const QString& dir, const QString& name) {
  // Twenty rounds of at least 20 ms give delayed layout and painting time to finish.
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
  return w->grab().save(dir + "/" + name + ".png");
}
}  // namespace shots

// Usage: marlin_screenshots <output dir> [shot names...]
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output dir> [shot...]\n", argv[0]);
    return 2;
  }
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  // Shots run in a throw-away working folder and data-source file.
  QTemporaryDir work;
  qputenv("ODBCINI", (work.path() + "/odbc.ini").toLocal8Bit());
  rt::ensureUtf8Ctype();
  QApplication app(argc, argv);
  QDir().mkpath(out);
  QDir::setCurrent(work.path());
  rt::setPictureProvider(&resources::picture);
  rt::installQtChinese(app);
  rt::applyUiLook();
  rt::installScriptedDialogs();
  QStringList wanted;
  for (int i = 2; i < argc; ++i) wanted << QString::fromLocal8Bit(argv[i]);
  int failed = 0;
  for (auto it = shots::registry().cbegin(); it != shots::registry().cend(); ++it) {
    if (!wanted.isEmpty() && !wanted.contains(it.key())) continue;
    // Each shot starts as a fresh program would: its own folder, no connection.
    const QString dir = work.path() + "/" + it.key();
    QDir().mkpath(dir);
    QDir::setCurrent(dir);
    sqlca.disconnect();
    sqlca.DBParm.clear();
    QWidget* w = it.value()(dir);
    const bool ok = w && shots::save(w, out, it.key());
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(it.key()));
    failed += ok ? 0 : 1;
    // Deleting one window may destroy another; the QPointers then turn null.
    QList<QPointer<QWidget>> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (!top->parentWidget()) windows << top;
    for (const QPointer<QWidget>& top : windows) delete top.data();
  }
  return failed ? 1 : 0;
}
