// Two-column lines of the appending import: "yyyymmdd-nnn<TAB>12345".
#include "fuzz_common.h"
#include "history/draws.h"

// Splits each decoded line at its first tab, converts both halves into a draw and keeps those that
// fit; a line without a tab gets an empty second half. With no last issue newerThan must keep
// every entry, and with one it must not add any.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QList<draws::Draw> entries;
  for (const QString& line : rt::textLines(fuzz::text(data, size))) {
    const qsizetype tab = line.indexOf(u'\t');
    const draws::Draw d = history::convertTwoColumn(line.left(tab < 0 ? line.size() : tab),
                                                    tab < 0 ? QString() : line.mid(tab + 1));
    if (history::twoColumnEntryFits(d)) entries << d;
  }
  const QList<draws::Draw> all = history::newerThan(entries, std::nullopt);
  fuzz::require(all.size() == entries.size());
  if (!entries.isEmpty()) {
    const QList<draws::Draw> newer = history::newerThan(entries, entries.first().issue);
    fuzz::require(newer.size() <= entries.size());
    (void)history::nextIssue(entries.last().issue);
  }
  return 0;
}
