// Six-column draw files: the line check and the grid import it guards.
#include "fuzz_common.h"
#include "history/draws.h"
#include "runtime/grid.h"

// Runs the line check and the grid import independently, so the import also meets text the check
// would refuse. The import must return -1, -4 or a positive count equal to the grid's rows, never
// zero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString file = fuzz::text(data, size);
  const int bad = history::firstBadSixColumnLine(file, 1);
  fuzz::require(bad >= 0);
  rt::Grid g;
  g.setObject(history::dw_datasj());
  const int rows = g.importString(file, 1);
  fuzz::require(rows == -1 || rows == -4 || (rows > 0 && rows == g.rowCount()));
  for (const QString& line : rt::textLines(file)) (void)history::sixColumnLineFits(line);
  (void)history::typedNumbers(file.left(64));
  return 0;
}
