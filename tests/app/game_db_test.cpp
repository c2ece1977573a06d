// The shared test database helper that every window test stands on.
#include <QSet>

#include "app_fixture.h"
#include "support/game_db.h"

namespace {

class GameDbTest : public AppTest {};

TEST_F(GameDbTest, SyntheticDrawsAreValidConsecutiveAndStored) {
  const auto draws = testenv::syntheticDraws(160, "20141231077", 7);
  ASSERT_EQ(draws.size(), 160);
  EXPECT_EQ(draws[0].issue, "20141231077");
  EXPECT_EQ(draws[2].issue, "20150101001");  // 78 a day, then the next day
  for (const auto& d : draws) {
    ASSERT_EQ(d.numbers.size(), 5);
    EXPECT_EQ(QSet<QString>(d.numbers.begin(), d.numbers.end()).size(), 5);
    for (const auto& n : d.numbers) EXPECT_TRUE(n >= "01" && n <= "11" && n.size() == 2) << n;
  }
  // Equal arguments must give equal numbers, so results from separate calls can be compared.
  EXPECT_EQ(testenv::syntheticDraws(5, "20140101001", 7)[3].numbers,
            testenv::syntheticDraws(5, "20140101001", 7)[3].numbers);

  ASSERT_TRUE(testenv::connectGameDatabase("2"));
  EXPECT_EQ(marlinapp::game(), "2");
  ASSERT_TRUE(testenv::insertDraws(draws));
  auto rows = sqlca.select("SELECT COUNT(*), MAX(ls_issue) FROM ls_datasj");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].toInt(), 160);
  // MAX compares the issues as text, which follows the draw order because they have a fixed width
  // with the date first. Two draws on the first day, 78 on each of the next two and two more make
  // 160, so the last issue is 20150103002.
  EXPECT_EQ(rows[0][1].toString(), draws.last().issue);
  testenv::disconnectGameDatabase();
}

}  // namespace
