#pragma once
// A game database for window tests: a per-user data source on a SQLite file
// below the test's current folder, `sqlca` connected to it with the schema
// the program creates, and synthetic draws.
#include <QString>
#include <QStringList>

#include <cstdint>

#include "resources/draw_table.h"

namespace testenv {

// Registers data source Wqy11x5 (game "1") or Wqy11x5_2 (game "2") on
// data/<name>.db below the current folder, sets the process's game, connects
// sqlca (auto-commit off) and creates the draw table. False on any failure.
// busyTimeoutMs: how long a statement waits for another process's lock (the
// program's own time-out unless a test wants a shorter wait).
bool connectGameDatabase(const QString& game = QStringLiteral("1"), int busyTimeoutMs = 2000);
// The path of the game's database file below the current folder.
QString gameDatabaseFile(const QString& game = QStringLiteral("1"));

// One draw row: issue and five numbers "01".."11".
using Draw = draws::Draw;

// n draws of consecutive issues from firstIssue on (78 a day, then the next
// calendar day's 001), five distinct numbers each, reproducible by seed.
QList<Draw> syntheticDraws(int n, const QString& firstIssue = QStringLiteral("20140101001"),
                           std::uint32_t seed = 1);

// Inserts the draws into ls_datasj through sqlca and commits. False on failure.
bool insertDraws(const QList<Draw>& draws);

// Writes to the game database of `game` from a second connection (as another
// program would) and commits, waiting at most a fraction of a second for a
// lock. The empty text when the write went through, else the driver's text:
// a transaction left open by the program makes it fail.
QString writeFromSecondConnection(const QString& game = QStringLiteral("1"));

// Disconnects sqlca and forgets its connect text (as a new process would be).
void disconnectGameDatabase();

}  // namespace testenv
