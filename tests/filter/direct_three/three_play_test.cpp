// The direct-three plays' item set, outer pairs, keys and dialog texts.
#include <gtest/gtest.h>

#include <QSet>

#include "classify/classify.h"
#include "filter/direct_three/three_play.h"
#include "filter/direct_three/w_zx_3.h"
#include "filter/filter_run.h"
#include "filter/grid_objects.h"
#include "support/test_env.h"

namespace filter {
namespace {
// The unnamed namespace sits inside filter, so the tests below can call this helper as
// filter::directThreeConditionExport although it is local to this file.
std::optional<SaveDialog> directThreeConditionExport(bool front, bool back, const QString& issue) {
  return conditionExportDialog(*w_zx_3::windowSpec().conditionExport, front, back, issue);
}
SaveDialog directThreeVerificationExport(bool front, bool back, const QString& issue) {
  return verificationExportDialog(*w_zx_3::windowSpec().verificationExport, front, back, issue);
}
}  // namespace
}  // namespace filter

namespace {

TEST(DirectThreeItems, AllOrderedTriplesInLoopOrder) {
  // There are 11 * 10 * 9 = 990 triples, with the third number changing fastest. Each leading pair
  // has nine entries, so index 9 starts 01,03; each first number has 90, so index 90 is the first
  // entry with 02.
  const QStringList& items = filter::directThreeItems();
  ASSERT_EQ(items.size(), 990);
  EXPECT_EQ(items[0], "01,02,03");
  EXPECT_EQ(items[8], "01,02,11");
  EXPECT_EQ(items[9], "01,03,02");
  EXPECT_EQ(items[89], "01,11,10");
  EXPECT_EQ(items[90], "02,01,03");
  EXPECT_EQ(items[989], "11,10,09");
  EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), 990);
  for (const QString& i : items) {
    ASSERT_EQ(i.size(), 8);
    const QStringList n = i.split(',');
    ASSERT_TRUE(n[0] != n[1] && n[0] != n[2] && n[1] != n[2]) << i;
  }
}

TEST(DirectThreeItems, DrawsAndItemsAreClassifiedByTheirOuterPair) {
  rt::Grid h(filter::dw_datasj7().columns);
  h.setColumn("ls_issue", {"20140101001"});
  const QStringList nums = {"03", "07", "01", "09", "11"};
  for (int k = 0; k < 5; ++k) h.setItem(1, QStringLiteral("ls_a%1").arg(k + 1), nums[k]);
  // The front triple is 03,07,01 and the back triple 01,09,11, and the middle number is dropped
  // from each. With both ticked the back wins; with neither the result is empty.
  EXPECT_EQ(filter::directThreeItem(h, 1, true, false), "03,01");
  EXPECT_EQ(filter::directThreeItem(h, 1, false, true), "01,11");
  EXPECT_EQ(filter::directThreeItem(h, 1, true, true), "01,11");
  EXPECT_EQ(filter::directThreeItem(h, 1, false, false), "");

  const filter::PlayRules& r = filter::directThreeRules();
  const filter::Draw d{"20140101001", {"03", "07", "01", "09", "11"}};
  EXPECT_EQ(r.drawKey(d, "前三"), "03,01");
  EXPECT_EQ(r.drawKey(d, "后三"), "01,11");
  EXPECT_EQ(r.drawKey(d, "前二"), "");
  // An item is already a single triple, so front and back give the same key. The position still
  // has to be one this play knows, or the key is empty.
  EXPECT_EQ(r.itemKey("01,05,09", "前三"), "01,09");
  EXPECT_EQ(r.itemKey("01,05,09", "后三"), "01,09");
  EXPECT_EQ(r.itemKey("01,05,09", "个位"), "");
}

TEST(DirectThreeItems, FilterTestsTheOuterPairOnly) {
  // Category A of group 1 over the outer pair: the middle number never matters.
  filter::Condition c{QString("1****"), QString("A**"),  QString(">="),
                      QString("1"),     QString("前三"), std::nullopt};
  const QStringList kept =
      filter::filterItems(filter::directThreeItems(), {c}, filter::directThreeRules());
  ASSERT_FALSE(kept.isEmpty());
  int expected = 0;
  for (const QString& i : filter::directThreeItems()) {
    // Works out the verdict without the play rules: characters 0-1 and 6-7 are the outer numbers,
    // so 01,05,09 is classified as 01,09, and flag 0 is category A.
    const bool a = gf_rq1(i.left(2) + "," + i.mid(6, 2), "A").at(0) == u'1';
    expected += a;
    EXPECT_EQ(kept.contains(i), a) << i;
  }
  EXPECT_EQ(kept.size(), expected);
}

TEST(DirectThreeItems, DialogTexts) {
  const auto front = filter::directThreeConditionExport(true, false, "20140506023");
  ASSERT_TRUE(front);
  EXPECT_EQ(front->title, "旗鱼时时彩前三选条件");
  EXPECT_EQ(front->name, "[20140506023期], 时时彩前三选条件");
  // With both positions ticked the back texts are used, matching the choice directThreeItem makes;
  // with neither there is no dialog.
  const auto back = filter::directThreeConditionExport(true, true, "X");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->title, "旗鱼时时彩后三条件");
  EXPECT_EQ(back->name, "[X期], 时时彩后三条件");
  EXPECT_FALSE(filter::directThreeConditionExport(false, false, "X"));

  // The title checked here names no play; front or back shows in the proposed file name.
  const auto v = filter::directThreeVerificationExport(false, true, "20140506023");
  EXPECT_EQ(v.title, "旗鱼时时彩验证条件");
  EXPECT_EQ(v.name, "[20140506023期], 时时彩后三选验证条件");
  EXPECT_EQ(filter::directThreeVerificationExport(true, false, "1").name,
            "[1期], 时时彩前三选验证条件");
}

}  // namespace
