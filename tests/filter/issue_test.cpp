/*
 * Checks the arithmetic on issue strings, which are eight date digits followed by a three-digit
 * draw number. Stepping forward or back moves within a day of 78 draws and crosses to the
 * neighbouring calendar day at its ends; text that is no issue comes back trimmed. Finding the
 * issue after the newest draw follows slightly different rules, so it has its own table of cases.
 */
#include <gtest/gtest.h>

#include "filter/issue.h"
#include "support/test_env.h"

namespace {

struct StepCase {
  const char* before;
  const char* forward;
  const char* back;
};

// Day ends at draw 78; month and year ends follow the calendar.
const StepCase kSteps[] = {
    {"20140506023", "20140506024", "20140506022"},
    {"20140506009", "20140506010", "20140506008"},
    {"20140506078", "20140507001", "20140506077"},
    {"20140506079", "20140507001", "20140506078"},
    {"20140506001", "20140506002", "20140505078"},
    {"20140506000", "20140506001", "20140505078"},
    {"20140531078", "20140601001", "20140531077"},
    {"20140228078", "20140301001", "20140228077"},  // not a leap year
    {"20160228078", "20160229001", "20160228077"},  // leap year
    {"20140430078", "20140501001", "20140430077"},
    {"20140601001", "20140601002", "20140531078"},
    {"20140301001", "20140301002", "20140228078"},
    {"20160301001", "20160301002", "20160229078"},
    {"20141001001", "20141001002", "20140930078"},
    {"20141231078", "20150101001", "20141231077"},
    {"20150101001", "20150101002", "20141231078"},
    // Not an issue: left as it stands (trimmed).
    {"", "", ""},
    {" 2014050602 ", "2014050602", "2014050602"},
    {"2014050602x", "2014050602x", "2014050602x"},
    {"20140532023", "20140532023", "20140532023"},
    {"20141301001", "20141301001", "20141301001"},
};

// Numbers outside 1 to 78 are pulled back into the day's range: 079 steps back to 078, and 000
// steps back to 078 of the day before.
TEST(IssueStep, ForwardAndBack) {
  for (const StepCase& c : kSteps) {
    EXPECT_EQ(filter::stepIssueForward(c.before), QString(c.forward)) << c.before;
    EXPECT_EQ(filter::stepIssueBack(c.before), QString(c.back)) << c.before;
  }
}

TEST(IssueStep, BlanksAroundAreTrimmed) {
  EXPECT_EQ(filter::stepIssueForward("  20140506023 "), "20140506024");
  EXPECT_EQ(filter::stepIssueBack("\t20140506023"), "20140506022");
}

// The walk crosses the year end in both directions. It returns to its start only because that
// start lies within 1 to 78: from 079, forward gives 001 of the next day and back gives 078.
TEST(IssueStep, ForwardThenBackReturnsWithinADay) {
  QString issue = "20141230070";
  for (int i = 0; i < 200; ++i) issue = filter::stepIssueForward(issue);
  EXPECT_EQ(issue, "20150102036");  // 8 more on the 30th, 78 on the 31st and on 1 Jan, 36
  for (int i = 0; i < 200; ++i) issue = filter::stepIssueBack(issue);
  EXPECT_EQ(issue, "20141230070");
}

TEST(NextIssue, AfterNewestDraw) {
  // Only number 078 rolls over to the next day here, so 080 becomes 081, where a forward step from
  // 079 already changes the day. Text of the wrong length or with a non-digit gives an empty
  // string instead of being returned.
  const std::pair<const char*, const char*> cases[] = {
      {"20140506023", "20140506024"},
      {"20140506077", "20140506078"},
      {"20140506078", "20140507001"},
      {"20140531078", "20140601001"},
      {"20141231078", "20150101001"},
      {"20140506080", "20140506081"},
      {"20140506009", "20140506010"},
      {" 20140506023 ", "20140506024"},
      {"", ""},
      {"2014050602", ""},
      {"201405060231", ""},
      {"2014-506023", ""},
  };
  for (const auto& [newest, next] : cases)
    EXPECT_EQ(filter::nextIssueAfter(newest), QString(next)) << newest;
}

}  // namespace
