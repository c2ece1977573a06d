// Every test binary starts here: it makes the run hermetic (offscreen Qt,
// a private ODBC user file, a private working folder and runtime folder)
// before any test touches the environment.
#include <QFile>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <sys/stat.h>

#include "support/test_env.h"

namespace {
QTemporaryDir* g_root = nullptr;
QtMessageHandler g_previous = nullptr;

// The offscreen platform cannot fade windows; its warning about every fade
// would bury the test output.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
  if (g_previous) g_previous(type, ctx, msg);
}
}  // namespace

namespace testenv {
QString root() { return g_root->path(); }
QString workDir() { return g_root->path() + "/work"; }
QString fixture(const QString& name) { return QStringLiteral(MARLIN_FIXTURES) + "/" + name; }
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
}  // namespace testenv

int main(int argc, char** argv) {
  if (!std::getenv("MARLIN_TEST_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The SQLite ODBC driver converts through the 8-bit locale.
  setenv("LC_CTYPE", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "C.UTF-8");

  QTemporaryDir root(QDir::tempPath() + "/marlin-test-XXXXXX");
  g_root = &root;
  const QByteArray base = root.path().toLocal8Bit();
  setenv("ODBCINI", (base + "/odbc.ini").constData(), 1);
  setenv("HOME", (base + "/home").constData(), 1);
  QDir().mkpath(root.path() + "/home");
  const QByteArray run = base + "/run";
  mkdir(run.constData(), 0700);
  setenv("XDG_RUNTIME_DIR", run.constData(), 1);
  QDir().mkpath(testenv::workDir());
  QDir::setCurrent(testenv::workDir());

  g_previous = qInstallMessageHandler(quietHandler);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  g_root = nullptr;
  return rc;
}
