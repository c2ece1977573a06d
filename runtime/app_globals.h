#pragma once
// What every window of the program shares: the transactions, the hand-over
// records and the game chosen at start-up.
#include <QString>
#include <QStringList>

#include "runtime/transaction.h"

// Analysis state shared by the filter windows.
struct g_xz {
  long ll_dw10 = 0;  // number items left by the last filter run of any filter window
};

// The record a window fills before it opens the number output or the number
// verification window; receivers read it live, never a copy.
struct st_hm_yz {
  QString ls_issue;
  QString ls_xz;    // play type text ("前二" … "组选后三")
  QStringList ls_hm;
  QStringList ls_hm1;
  QString ls_xz2;   // ticked pattern groups as letters "A".."E"
};

extern rt::Transaction sqlca;   // the local database of the chosen game
extern rt::Transaction tr_sql;  // the remote chat database
extern QString gs_qh;           // the day (key) of the online update in progress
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

// Settings of the local databases and of the chat, kept in system.ini.
QString databasePassword();
QString chatConnectString();  // empty: no chat configured
QString chatName();

}  // namespace marlinapp
