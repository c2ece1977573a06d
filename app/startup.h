#pragma once
// The start-up sequence: single instance, lottery choice, first-start setup of
// the data sources, main window.
#include <QString>

class w_main;

namespace rt {
class SingleInstance;
}

namespace marlinapp {

// The kind of operating system, as far as the first-start setup cares.
enum class OsKind { Linux, Other, Unknown };
OsKind currentOsKind();

struct StartupConfig {
  QString driver = QStringLiteral("SQLite3");  // ODBC driver of the game databases
  OsKind os = currentOsKind();
  rt::SingleInstance* lock = nullptr;  // nullptr: the process-wide one
};

// The database file of a game below a folder ("data/Wqy11x5.db").
QString databaseFile(const QString& folder, const QString& fileName);

// Runs the start-up sequence. Returns the open main window, or nullptr when
// the program must end (a refusal was shown, or the main window halted).
w_main* startUp(const StartupConfig& config = {});

// Called from main(): creates the application, runs the sequence and the
// event loop.
int run(int argc, char** argv);

}  // namespace marlinapp
