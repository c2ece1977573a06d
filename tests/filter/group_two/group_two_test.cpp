// The group-two pairs, play rules and export names, without a window.
#include <gtest/gtest.h>

#include "classify/classify.h"
#include "filter/grid_objects.h"
#include "filter/group_two/group_two.h"
#include "filter/group_two/w_zx_2fs.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace g2 = filter::group_two;

namespace filter::group_two {
namespace {
// The helper sits in an unnamed namespace inside filter::group_two, so the alias g2 reaches it. It
// passes the window's own export names to the shared function, and gives no dialog when neither
// box is ticked.
std::optional<SaveDialog> conditionExport(bool front, bool back, const QString& issue) {
  return conditionExportDialog(*w_zx_2fs::windowSpec().conditionExport, front, back, issue);
}
// Unlike the condition export this always returns a dialog. With neither box ticked only its name
// is empty.
SaveDialog verificationExport(bool front, bool back, const QString& issue) {
  return verificationExportDialog(*w_zx_2fs::windowSpec().verificationExport, front, back, issue);
}
}  // namespace
}  // namespace filter::group_two

// Eleven numbers give 11 * 10 / 2 = 55 pairs. Ten of them start with 01 and fill indexes 0 to 9,
// so 02,03 stands at index 10.
TEST(GroupTwoPairs, FiftyFiveSmallerFirstInOrder) {
  const QStringList& p = g2::allPairs();
  ASSERT_EQ(p.size(), 55);
  EXPECT_EQ(p.first(), "01,02");
  EXPECT_EQ(p[9], "01,11");
  EXPECT_EQ(p[10], "02,03");
  EXPECT_EQ(p.last(), "10,11");
  // Numbers always have two digits, so comparing the strings compares the values. The strict order
  // also rules out duplicates.
  for (int i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1], p[i]);
  for (const QString& s : p) EXPECT_LT(s.left(2), s.mid(3, 2)) << s;
}

TEST(GroupTwoPairs, DrawPairIsSortedByValue) {
  rt::Grid h(filter::dw_datasj7().columns);
  const int r = h.insertRow(0);
  const char* nums[5] = {"09", "04", "11", "10", "02"};
  for (int c = 0; c < 5; ++c) h.setItem(r, QStringLiteral("ls_a%1").arg(c + 1), nums[c]);
  struct Case {
    bool front, back;
    const char* pair;
  };
  // From 09,04,11,10,02 the front pair sorts to 04,09 and the back pair to 02,10. With both flags
  // set the back pair wins, and with none the result is empty.
  const Case cases[] = {
      {true, false, "04,09"}, {false, true, "02,10"}, {true, true, "02,10"}, {false, false, ""}};
  for (const Case& c : cases) EXPECT_EQ(g2::drawPair(h, r, c.front, c.back), c.pair);
  EXPECT_EQ(g2::pairOf("05", "05"), "05,05");
}

TEST(GroupTwoRules, KeysAndClassifier) {
  const filter::PlayRules& r = g2::rules();
  const filter::Draw d{"20140101001", {"07", "03", "01", "11", "06"}};
  EXPECT_EQ(r.drawKey(d, "前二"), "03,07");
  EXPECT_EQ(r.drawKey(d, "后二"), "06,11");
  // A play name that is not one of the two pairs gives an empty key. An item's own key is the item
  // unchanged, provided a play is named.
  EXPECT_EQ(r.drawKey(d, "个位"), "");
  EXPECT_EQ(r.itemKey("03,07", "后二"), "03,07");
  EXPECT_EQ(r.itemKey("03,07", ""), "");
  // The second number counts: some pairs with the same first number classify
  // differently.
  bool differs = false;
  for (const QString& p : g2::allPairs())
    for (const QString& q : g2::allPairs())
      if (p.left(2) == q.left(2) && r.classify(p, "A") != r.classify(q, "A")) differs = true;
  EXPECT_TRUE(differs);
  EXPECT_EQ(r.equals, filter::EqualsRule::WholeNumber);
}

TEST(GroupTwoExports, NamesFollowTheTickedBox) {
  struct Case {
    bool front, back;
    const char* title;
    const char* name;
    const char* sheet;
  };
  const Case cases[] = {
      {true, false, "旗鱼时时彩组选前二选条件", "[20140506023期], 时时彩组选前二选条件",
       "[20140506023期], 时时彩组选前二验证条件"},
      {false, true, "旗鱼时时彩组选后二组选条件", "[20140506023期], 时时彩组选后二组选条件",
       "[20140506023期], 时时彩组选后二验证条件"},
  };
  for (const Case& c : cases) {
    const auto d = g2::conditionExport(c.front, c.back, "20140506023");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title, c.title);
    EXPECT_EQ(d->name, c.name);
    const filter::SaveDialog v = g2::verificationExport(c.front, c.back, "20140506023");
    // The title of the verification export is the same for both boxes; only the proposed name
    // tells front from back.
    EXPECT_EQ(v.title, "旗鱼时时彩验证条件");
    EXPECT_EQ(v.name, c.sheet);
  }
  EXPECT_FALSE(g2::conditionExport(false, false, "x"));
  EXPECT_EQ(g2::verificationExport(false, false, "x").name, "");
}
