#pragma once
// Number hand-over into a direct filter window: the sender names the window
// type (w_zx for two-number items, the three-number twin for three), the
// items and the play position; the receiver ends with data mode "数据A", the
// position ticked with its pattern tables built, the given pattern boxes
// ticked and exactly the handed items in its number list.
#include <QList>
#include <QStringList>

#include "filter/filter_window.h"
#include "runtime/window.h"

namespace filter {

// Returns the receiving window, or nullptr (nothing opened) when items is
// empty: a sender shows its own notice for that. closeFirst closes an open
// receiver so that the items land in a freshly opened window. openWhenEmpty
// opens and prepares the receiver for no items too (its list then ends
// empty), for a sender whose user expects the window either way.
template <class W>
W* handOver(const QStringList& items, PlayPosition position, const QList<int>& patternGroups = {},
            bool closeFirst = false, bool openWhenEmpty = false) {
  if (items.isEmpty() && !openWhenEmpty) return nullptr;
  if (closeFirst)
    if (W* open = rt::windowVar<W>()) open->close();
  W* w = rt::openWindow<W>();
  if (w) w->receiveHandOver(items, position, patternGroups);
  return w;
}

}  // namespace filter
