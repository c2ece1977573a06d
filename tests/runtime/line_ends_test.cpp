/*
 * Checks that withCrLf turns a lone LF, a lone CR and an existing pair each into one CR LF:
 * \n\r\n\r holds three breaks, not four.
 */
#include <gtest/gtest.h>

#include "runtime/line_ends.h"

namespace {

TEST(LineEnds, EveryBreakBecomesCrLf) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"01,02 ", "01,02 "},
      {"01\n02\n", "01\r\n02\r\n"},
      {"01\r\n02\r\n", "01\r\n02\r\n"},
      {"01\r02", "01\r\n02"},
      {"\n\r\n\r", "\r\n\r\n\r\n"},
      {"01\r\n 02\n ", "01\r\n 02\r\n "},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::withCrLf(c.in), QString(c.out)) << c.in;
}

}  // namespace
