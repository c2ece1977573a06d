/*
 * Defines the storage behind the shared globals; the game and the open handler stay local here,
 * reached through their functions.
 */
#include "runtime/app_globals.h"

rt::Transaction& sqlca = *new rt::Transaction;
rt::Transaction& tr_sql = *new rt::Transaction;
QString gs_qh;
g_xz gg_xz;
st_hm_yz st_yz;

namespace marlinapp {
namespace {
QString g_game;
std::function<void()> g_mainOpen;
}  // namespace

const QString& game() { return g_game; }
void setGame(const QString& g) { g_game = g; }

void setMainOpenHandler(std::function<void()> handler) { g_mainOpen = std::move(handler); }
void runMainOpenHandler() {
  // Until a handler is registered the call does nothing.
  if (g_mainOpen) g_mainOpen();
}

}  // namespace marlinapp
