/*
 * Finds an object's computed texts and summaries by name and evaluates a summary over its grid;
 * positions count from 1 so that 0 can mean not found.
 */
#include "runtime/grid_object.h"

namespace rt {

int GridObject::computedIndex(QStringView n) const {
  // Of names differing only in case, the first wins.
  for (int i = 0; i < computed.size(); ++i)
    if (computed[i].name.compare(n, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}

int GridObject::summaryIndex(QStringView n) const {
  for (int i = 0; i < summaries.size(); ++i)
    if (summaries[i].name.compare(n, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}

QString summaryText(const Grid& g, QStringView summaryName) {
  const GridObject* obj = g.object();
  if (!obj) return {};
  const int i = obj->summaryIndex(summaryName);
  if (i == 0 || !obj->summaries[i - 1].value) return {};
  return obj->summaries[i - 1].value(g);
}

}  // namespace rt
