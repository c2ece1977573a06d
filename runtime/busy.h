#pragma once

namespace rt {
// Shows the hourglass while long work runs on the GUI thread; the cursor
// comes back on every way out of the scope, exceptions included.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};
}  // namespace rt
