// The kill-number statistics page: decoded, cut and parsed for every position.
#include "fuzz_common.h"
#include "kill/w_zjsh.h"
#include "kill/zjsh_logic.h"
#include "runtime/fetch.h"
#include "runtime/grid.h"

// Parses the decoded page for positions 0 to 6, each into a fresh grid, falling back to the whole
// page when the cut is empty. The second call covers parsing with no grid to fill.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString page = rt::decodePage(fuzz::bytes(data, size), QByteArray("text/html"));
  const QString cut = zjsh::cutPage(page);
  for (int position = 0; position <= 6; ++position) {
    rt::Grid g;
    g.setObject(zjsh::dw_zjsh());
    (void)zjsh::parsePage(cut.isEmpty() ? page : cut, position, &g);
    (void)zjsh::parsePage(cut, position, nullptr);
  }
  return 0;
}
