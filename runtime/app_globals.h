#pragma once
// What every window of the program shares: the transactions, the hand-over
// records and the game chosen at start-up. It lives below the windows so that
// any of them can reach it without depending on the main window.
#include <QString>
#include <QStringList>

#include <functional>

#include "runtime/transaction.h"

// Analysis state shared by the filter windows.
struct g_xz {
  long ll_dw10 = 0;  // number items left by the last filter run of any filter window
};

// The record a window fills before it opens the number output or the number
// verification window; receivers read it live, never a copy.
struct st_hm_yz {
  QString ls_issue;
  QString ls_xz;  // play type text ("前二" … "组选后三")
  QStringList ls_hm;
  QStringList ls_hm1;
  QString ls_xz2;  // ticked pattern groups as letters "A".."E"
};

// The two transactions live for the whole process and are never destroyed:
// a connection must not be torn down after the SQL plugins have gone at exit.
extern rt::Transaction& sqlca;   // the local database of the chosen game
extern rt::Transaction& tr_sql;  // the remote chat database
extern QString gs_qh;            // the day (key) of the online update in progress
extern g_xz gg_xz;
extern st_hm_yz st_yz;

namespace marlinapp {

inline constexpr const char* kAppName = "marlinapp";
inline constexpr const char* kSystemIni = "system.ini";

// The game chosen at this start ("1" 江西11选5, "2" 十一运夺金, or what the
// settings held), read once after the lottery choice and kept for the run, so
// that a refused second start cannot change the running copy's game.
const QString& game();
void setGame(const QString& g);

// The main window's open handler, for the windows that must run it again
// after they changed the draw table (the main window registers it).
void setMainOpenHandler(std::function<void()> handler);
void runMainOpenHandler();

}  // namespace marlinapp
