#include "history/w_data.h"
#include "runtime/window.h"
#include "shots.h"
#include "support/game_db.h"

namespace {

// The draw history window with a few hundred draws of consecutive days.
shots::Registrar data("w_data", [](const QString&) -> QWidget* {
  if (!testenv::connectGameDatabase("1") ||
      !testenv::insertDraws(testenv::syntheticDraws(350, "20140818001", 3)))
    return nullptr;
  return rt::openWindow<w_data>();
});

}  // namespace
