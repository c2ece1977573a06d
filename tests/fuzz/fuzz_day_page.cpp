// A day's result page: decoded, cut and read into draws.
#include "fuzz_common.h"
#include "history/draws.h"
#include "runtime/fetch.h"

// Parses both the cut for each game and the whole page, since the cut is empty when a marker is
// missing and would give the parser nothing to read. Any draw accepted must have an
// eleven-character issue.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body = fuzz::bytes(data, size);
  const QString page = rt::decodePage(body, QByteArray());
  for (const QString game : {QStringLiteral("1"), QStringLiteral("2")}) {
    const QString cut = history::pageCut(page, history::endMarker(game));
    for (const QString& text : {cut, page})
      for (const history::ScratchRow& row : history::parseDayPage(text))
        if (const auto d = history::fetchedDraw(row)) fuzz::require(d->issue.size() == 11);
  }
  return 0;
}
