// Condition files of the filter windows.
#include "filter/conditions.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<filter::Condition> read = filter::parseConditionFile(fuzz::bytes(data, size));
  // Once written by the program, a condition list reads back as it was.
  const QList<filter::Condition> once =
      filter::parseConditionFile(filter::conditionFileText(read).toUtf8());
  fuzz::require(once.size() == read.size());
  fuzz::require(filter::parseConditionFile(filter::conditionFileText(once).toUtf8()) == once);
  return 0;
}
