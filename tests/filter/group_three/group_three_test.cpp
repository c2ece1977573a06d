// The group-three triples, play rules and export names, without a window.
#include <gtest/gtest.h>

#include "filter/grid_objects.h"
#include "filter/group_three/group_three.h"
#include "filter/group_three/w_zx_3fs.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace g3 = filter::group_three;

namespace filter::group_three {
namespace {
// Takes the export settings from the window's own specification, so the tests see the texts the
// window is set up with. The result has no value when neither position is ticked.
std::optional<SaveDialog> conditionExport(bool front, bool back, const QString& issue) {
  return conditionExportDialog(*w_zx_3fs::windowSpec().conditionExport, front, back, issue);
}
// Unlike the condition export, this returns a dialog even with neither position ticked; its name
// is then empty.
SaveDialog verificationExport(bool front, bool back, const QString& issue) {
  return verificationExportDialog(*w_zx_3fs::windowSpec().verificationExport, front, back, issue);
}
}  // namespace
}  // namespace filter::group_three

TEST(GroupThreeTriples, AllAscendingInOrder) {
  const QStringList& t = g3::allTriples();
  // Order does not matter here, so the 990 ordered triples shrink by their 6 arrangements to 165.
  ASSERT_EQ(t.size(), 165);
  EXPECT_EQ(t.first(), "01,02,03");
  EXPECT_EQ(t[1], "01,02,04");
  EXPECT_EQ(t.last(), "09,10,11");
  // Comparing as text matches the order by value because each number has two digits; the strict
  // comparison also rules out duplicates.
  for (int i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1], t[i]);
  for (const QString& s : t) {
    EXPECT_LT(s.left(2), s.mid(3, 2)) << s;
    EXPECT_LT(s.mid(3, 2), s.mid(6, 2)) << s;
  }
}

TEST(GroupThreeTriples, OrderingRule) {
  struct Case {
    const char *a, *b, *c, *item;
  };
  const Case cases[] = {
      // The six orders of three different numbers.
      {"02", "07", "11", "02,07,11"},
      {"02", "11", "07", "02,07,11"},
      {"07", "02", "11", "02,07,11"},
      {"07", "11", "02", "02,07,11"},
      {"11", "02", "07", "02,07,11"},
      {"11", "07", "02", "02,07,11"},
      // Damaged rows: equal first pair gives nothing; other ties by the table.
      {"05", "05", "01", ""},
      {"09", "04", "04", "04,04,09"},
      {"09", "04", "09", "04,09,09"},
      {"04", "09", "04", "04,04,09"},
      // Texts stay as stored; order by value.
      {"10", "2", "09", "2,09,10"},
  };
  // As text, 10 would come before 2, so the last case tells ordering by value from ordering by
  // text.
  for (const Case& c : cases) EXPECT_EQ(g3::tripleOf(c.a, c.b, c.c), c.item) << c.a << c.b << c.c;
}

TEST(GroupThreeTriples, DrawTripleByTickedPosition) {
  rt::Grid h(filter::dw_datasj7().columns);
  const int r = h.insertRow(0);
  // The front triple is 07 02 11 and the back triple 11 05 09, so the middle number belongs to
  // both.
  const char* nums[5] = {"07", "02", "11", "05", "09"};
  for (int c = 0; c < 5; ++c) h.setItem(r, QStringLiteral("ls_a%1").arg(c + 1), nums[c]);
  EXPECT_EQ(g3::drawTriple(h, r, true, false), "02,07,11");
  EXPECT_EQ(g3::drawTriple(h, r, false, true), "05,09,11");
  // With both positions ticked the back one wins.
  EXPECT_EQ(g3::drawTriple(h, r, true, true), "05,09,11");
  EXPECT_EQ(g3::drawTriple(h, r, false, false), "");
}

TEST(GroupThreeRules, KeysAndEquals) {
  const filter::PlayRules& r = g3::rules();
  const filter::Draw d{"20140101001", {"07", "03", "01", "11", "06"}};
  EXPECT_EQ(r.drawKey(d, "前三"), "01,03,07");
  EXPECT_EQ(r.drawKey(d, "后三"), "01,06,11");
  // A position the rules do not know gives an empty key, not a failure. The same holds for itemKey
  // below, where 组选前三 is not accepted in place of 前三.
  EXPECT_EQ(r.drawKey(d, "前二"), "");
  EXPECT_EQ(r.itemKey("01,02,03", "后三"), "01,02,03");
  EXPECT_EQ(r.itemKey("01,02,03", "组选前三"), "");
  EXPECT_EQ(r.equals, filter::EqualsRule::WholeNumber);
  // Only the two smaller numbers decide the flags.
  EXPECT_EQ(r.classify("03,08,11", "C"), r.classify("03,08,10", "C"));
}

TEST(GroupThreeExports, DialogTextsByPosition) {
  EXPECT_FALSE(g3::conditionExport(false, false, "x").has_value());
  const auto front = g3::conditionExport(true, false, "20140506023");
  ASSERT_TRUE(front.has_value());
  EXPECT_EQ(front->title, "旗鱼时时彩组选前三选条件");
  EXPECT_EQ(front->name, "[20140506023期], 时时彩组选前三直选条件");
  // Both ticks select the back texts, as in drawTriple, and the issue goes into the name
  // untrimmed: the blank in front of 1 stays.
  const auto back = g3::conditionExport(true, true, " 1");
  EXPECT_EQ(back->title, "旗鱼时时彩组选后三组选条件");
  EXPECT_EQ(back->name, "[ 1期], 时时彩组选后三组选条件");

  const filter::SaveDialog v = g3::verificationExport(true, false, "20140506023");
  EXPECT_EQ(v.title, "旗鱼多时时彩验证条件");
  EXPECT_EQ(v.name, "[20140506023期], 时时彩组选前三直选验证条件");
  EXPECT_EQ(g3::verificationExport(false, true, "7").name, "[7期], 时时彩组选后三组选验证条件");
  EXPECT_EQ(g3::verificationExport(false, false, "7").name, "");
}
