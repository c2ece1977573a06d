/*
 * Runs the two-number filter on plain string lists, with no window open. Conditions built by cond
 * go through runFilter with directTwoRules, and the kept items, their text and the notices are
 * compared with expected values. Further tests check the ordered item lists the filter starts
 * from, the splitting of an imported base set, the choice of items by how often they occur in a
 * pool, and the copy to the clipboard. That last test replaces the clipboard service shared by the
 * process, so it takes its own service out again at the end.
 */
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "filter/direct_two/direct_two.h"
#include "filter/filter_run.h"
#include "filter/number_pool.h"
#include "runtime/clipboard.h"
#include "support/test_env.h"

using namespace filter;

namespace {

// The literals are read as UTF-8, which keeps the Chinese position names intact, and the last
// member of the condition stays without a value.
Condition cond(const char* pattern, const char* letters, const char* comparison, const char* digits,
               const char* position = "前二") {
  return {QString::fromUtf8(pattern), QString::fromUtf8(letters),  QString::fromUtf8(comparison),
          QString::fromUtf8(digits),  QString::fromUtf8(position), std::nullopt};
}

// Group A: category A holds for a first number in 01 02 06 09 10 and a second
// in 01 02 05 06 07; category B for a first in 01 02 08 09 10 and a second in
// 01 03 04 06 09.
const char* const kCategoryA =
    "01,02 01,05 01,06 01,07 02,01 02,05 02,06 02,07 06,01 06,02 06,05 06,07 "
    "09,01 09,02 09,05 09,06 09,07 10,01 10,02 10,05 10,06 10,07 ";
// These are the 22 pairs of kCategoryA less the 7 that also have category B, such as 01,06 and
// 10,01, which leaves 15. The blank after the last pair belongs to the expected text.
const char* const kCategoryANotB =
    "01,02 01,05 01,07 02,05 02,07 06,01 06,02 06,05 06,07 09,02 09,05 09,07 "
    "10,02 10,05 10,07 ";

}  // namespace

TEST(NumberList, FullSetsInGeneratorOrder) {
  const QStringList& pairs = directTwoItems();
  ASSERT_EQ(pairs.size(), 110);
  EXPECT_EQ(pairs[0], "01,02");
  EXPECT_EQ(pairs[9], "01,11");
  EXPECT_EQ(pairs[10], "02,01");
  EXPECT_EQ(pairs[11], "02,03");
  EXPECT_EQ(pairs[109], "11,10");
  // item a,b stands at 10(a-1)+b, less one when b > a
  EXPECT_EQ(pairs.indexOf("07,03") + 1, 10 * 6 + 3);
  // 03,03 is left out of the list, so each later pair starting with 03 moves up one place: 03,07
  // is item 26, not 27.
  EXPECT_EQ(pairs.indexOf("03,07") + 1, 10 * 2 + 7 - 1);
  EXPECT_FALSE(pairs.contains("01,01"));

  const QStringList triples = orderedItems(3);
  // Three different numbers out of 11 in every order give 11 * 10 * 9 = 990 items.
  EXPECT_EQ(triples.size(), 990);
  EXPECT_EQ(triples.first(), "01,02,03");
  EXPECT_EQ(triples.last(), "11,10,09");
}

TEST(FilterRun, FullSetSurvivorsTextAndCount) {
  const PlayRules& rules = directTwoRules();
  struct Case {
    const char* what;
    QList<Condition> conditions;
    QString text;
  } cases[] = {
      {"one flag", {cond("1****", "A**", "=", "1")}, kCategoryA},
      {"typed digits: any one", {cond("1****", "A**", "=", "13")}, kCategoryA},
      {"two conditions",
       {cond("1****", "A**", ">=", "1"), cond("1****", "B**", "<", "1")},
       kCategoryANotB},
      {"letter group over all groups",
       {cond("12345", "LMN", ">=", "0")},
       resultText(directTwoItems(), ResultLayout::Blanks)},
      {"position without a case classifies the item",
       {cond("1****", "A**", "=", "1", "个位")},
       kCategoryA},
  };
  for (const Case& c : cases) {
    const FilterRun run = runFilter(directTwoItems(), c.conditions, rules, ResultLayout::Blanks);
    ASSERT_TRUE(run.kept) << c.what;
    EXPECT_EQ(run.text, c.text) << c.what;
    // In the Blanks layout one blank follows each item, the last included, so counting blanks
    // counts items: 22 for kCategoryA and 110 for the full set.
    const int n = int(c.text.count(u' '));
    EXPECT_EQ(run.kept->size(), n) << c.what;
    EXPECT_EQ(run.notices, QStringList{QStringLiteral("旗鱼过后的结果还有%1注").arg(n)}) << c.what;
  }
}

// An empty base does not end the run by itself: with conditions present the zero notice follows,
// while missing conditions end it before that notice. The notices are compared as a list, so their
// order counts too.
TEST(FilterRun, GuardsAndZeroResult) {
  const PlayRules& rules = directTwoRules();
  const QString noBase = "请您导入大底后在进行此项操作！";
  const QString noConditions = "请先设定好旗鱼的条件后在进行此项操作！";
  const QString zero = "您设定的条件可能有错误,如按您设定的条件得出的结果为[ 0 ]注!";
  const QList<Condition> two = {cond("1****", "A**", ">=", "0"), cond("2****", "B**", ">=", "0")};
  struct Case {
    const char* what;
    QStringList base;
    QList<Condition> conditions;
    QStringList notices;
  } cases[] = {
      {"empty base, conditions", {}, two, {noBase, zero}},
      {"empty base, no conditions", {}, {}, {noBase, noConditions}},
      {"no conditions", directTwoItems(), {}, {noConditions}},
      {"nothing passes", directTwoItems(), {cond("1****", "A**", ">", "9")}, {zero}},
      {"unknown comparison", directTwoItems(), {cond("1****", "A**", "=>", "0")}, {zero}},
      {"empty typed digits", directTwoItems(), {cond("1****", "A**", "=", "")}, {zero}},
  };
  for (const Case& c : cases) {
    const FilterRun run = runFilter(c.base, c.conditions, rules, ResultLayout::Blanks);
    // A run that keeps nothing leaves kept without a value instead of holding an empty list, so
    // callers must test it before reading it.
    EXPECT_FALSE(run.kept) << c.what;
    EXPECT_EQ(run.text, "") << c.what;
    EXPECT_EQ(run.notices, c.notices) << c.what;
  }
}

TEST(FilterRun, ItemsTrimmedDuplicatesKeptLinesLayout) {
  const QStringList base = {" 01,02 ", "03,05", "03,05", "10,11\t"};
  const FilterRun run =
      runFilter(base, {cond("12345", "LMN", ">=", "0")}, directTwoRules(), ResultLayout::Lines);
  ASSERT_TRUE(run.kept);
  EXPECT_EQ(*run.kept, (QStringList{"01,02", "03,05", "03,05", "10,11"}));
  // The Lines layout ends each item with CR LF, including the last one.
  EXPECT_EQ(run.text, "01,02\r\n03,05\r\n03,05\r\n10,11\r\n");
  // The trimmed item is what is classified: " 06,05" has category A.
  EXPECT_EQ(filterItems({" 06,05", "05,06"}, {cond("1****", "A**", "=", "1")}, directTwoRules()),
            QStringList{"06,05"});
}

TEST(BaseSet, ItemsBetweenLineBreaksBlanksAndTabs) {
  // The text mixes line breaks, an empty line, double blanks and a tab, none of which may yield an
  // empty item. Malformed entries such as 1,2 stay in, because parsing splits the text but does
  // not check for pairs.
  const QString text =
      QStringLiteral("03,07\r\n\r\n1,2\n01,02,03\t备注\n 05,06 \n04,01 08,06  07,11");
  QStringEncoder gb("GB18030");
  // 备注 is the one part whose bytes differ between the two encodings, so it shows that both are
  // decoded correctly.
  for (const QByteArray& bytes : {text.toUtf8(), QByteArray(gb.encode(text))})
    EXPECT_EQ(parseBaseSet(bytes), (QStringList{"03,07", "1,2", "01,02,03", "备注", "05,06",
                                                "04,01", "08,06", "07,11"}));
  EXPECT_TRUE(parseBaseSet("").isEmpty());
  EXPECT_TRUE(parseBaseSet(" \r\n\t").isEmpty());
}

TEST(FilterPool, OccurrenceCountsSelectedByDigits) {
  // The count is looked up as a whole piece of text in the typed digits: 12 is found in 012, but
  // 10 is not, although both its digits occur there.
  EXPECT_TRUE(countSelected(12, "012"));
  EXPECT_TRUE(countSelected(0, "012"));
  EXPECT_FALSE(countSelected(10, "012"));
  EXPECT_TRUE(countSelected(10, "102"));
  EXPECT_FALSE(countSelected(1, ","));

  const QStringList& all = directTwoItems();
  // 01,02 twice, 02,01 once (its blanks ignored); other texts count nowhere.
  const QStringList pool = {"01,02", "02,01 ", "01,02", "1,2", "", "01,02,03"};
  struct Case {
    const char* field;
    QStringList items;
  } cases[] = {
      {"2", {"01,02"}}, {" 1 ", {"02,01"}}, {"12", {"01,02", "02,01"}}, {"3", {}}, {"   ", {}},
  };
  for (const Case& c : cases) {
    // A field of blanks still gives a result, with no items in it; the entirely empty field
    // further down gives no result at all.
    const auto r = poolFilter(all, pool, c.field);
    ASSERT_TRUE(r) << c.field;
    EXPECT_EQ(r->items, c.items) << c.field;
    EXPECT_EQ(r->text, resultText(c.items, ResultLayout::Blanks)) << c.field;
  }
  // Two of the 110 pairs occur in the pool, so 108 have the count 0.
  EXPECT_EQ(poolFilter(all, pool, "0")->items.size(), 108);
  EXPECT_EQ(poolFilter(all, {}, "0")->items, all);
  EXPECT_FALSE(poolFilter(all, pool, ""));
}

namespace {
// Drops whatever is written and reads back empty. setText returns nothing, so the lost text shows
// when text() is read again.
class DeadClipboard : public rt::ClipboardService {
 public:
  QString text() override { return {}; }
  void setText(const QString&) override {}
};
}  // namespace

TEST(ResultCopy, CopiesWholeTextAndReportsFailure) {
  rt::MemoryClipboard* mem = rt::installMemoryClipboard();
  mem->value = "before";
  EXPECT_FALSE(copyResultText(""));
  EXPECT_EQ(mem->value, "before");
  // The leading blank and the trailing line breaks must reach the clipboard untrimmed.
  const QString text = " 01,02\r\n\r\n";
  EXPECT_EQ(copyResultText(text), (Notice{"提示！", "号码复制成功。"}));
  EXPECT_EQ(mem->value, text);

  // This replaces the memory clipboard, so mem must not be used from here on.
  rt::setClipboardService(std::make_unique<DeadClipboard>());
  const auto failed = copyResultText("01,02 ");
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->text, "号码复制成功。");
  rt::setClipboardService(nullptr);
}
