/*
 * Checks the condition rows that narrow a list of number combinations, from the arithmetic of one
 * row up to its file form. A row names groups, category letters, a comparison and digits. The
 * first tests count matching flags with a fake classifier, then judge a given count, then join
 * both steps through the direct-two rules. Later ones build rows from editor input, pass them
 * through text files and a grid, and check the notices and dialog texts.
 */
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "classify/classify.h"
#include "filter/conditions.h"
#include "filter/direct_two/direct_two.h"
#include "filter/direct_two/w_zx.h"
#include "filter/grid_objects.h"
#include "support/test_env.h"

using namespace filter;

namespace {

std::optional<SaveDialog> directTwoConditionExport(bool front, bool back, const QString& issue) {
  return conditionExportDialog(*w_zx::windowSpec().conditionExport, front, back, issue);
}

Condition cond(const char* pattern, const char* letters, const char* comparison, const char* digits,
               const char* position = "前二") {
  // A null pointer becomes a cell without value, an empty string a cell holding empty text. The
  // cases below rely on the difference: with ">" an empty digits field reads as 0 and can hold, a
  // missing one does not.
  auto cell = [](const char* s) -> rt::Cell {
    if (!s) return std::nullopt;
    return QString::fromUtf8(s);
  };
  return {cell(pattern), cell(letters),  cell(comparison),
          cell(digits),  cell(position), std::nullopt};
}

// One key with a known flag string per group:
//          ABCDEFGHIJKLMN
// A: A C J K L     B: A B L     C: none     D: A M N     E: C N
QString fakeClassify(const QString& key, const char* group) {
  // Any other key gives fourteen zeros, so a count above 0 also shows that the key arrived
  // unchanged.
  if (key != u"K") return QString(14, u'0');
  switch (group[0]) {
    case 'A': return QStringLiteral("10100000011100");
    case 'B': return QStringLiteral("11000000000100");
    case 'C': return QStringLiteral("00000000000000");
    case 'D': return QStringLiteral("10000000000011");
    case 'E': return QStringLiteral(" 00100000000001 ");  // blanks are trimmed
  }
  return QString();
}

}  // namespace

TEST(ConditionTest, CountsNamedCategoriesOverNamedGroups) {
  const Classifier fake = fakeClassify;
  struct Case {
    const char* pattern;
    const char* letters;
    int count;
  } cases[] = {
      {"1****", "A**", 1}, {"12***", "A**", 2},  {"12345", "A**", 3},   {"31***", "A**", 1},
      {"11***", "A**", 1}, {"13***", "ABC", 2},  {"12***", "JKL", 4},   {"12***", "LMN", 2},
      {"12345", "LMN", 5}, {"*****", "A**", 0},  {"12345", " ABC", 6},  {"1****", "aBC", 1},
      {"1****", "xxA", 1}, {"1****", "xxxA", 0}, {"12***", "AA*", 2},   {"5****", "N**", 1},
      {"1****", "***", 0}, {nullptr, "A**", 0},  {"1****", nullptr, 0},
  };
  // The set flags are added up over the named groups: 12*** with JKL finds 3 in group A and 1 in
  // group B, so 4. Repeats add nothing: 11*** with A** gives 1 and 12*** with AA* gives 2. Letters
  // are trimmed and case-sensitive, and only the first three places count, so xxA finds A but xxxA
  // does not.
  for (const Case& c : cases) {
    const PreparedCondition p(cond(c.pattern, c.letters, ">", "0"), EqualsRule::AnyDigit);
    EXPECT_EQ(p.count(QStringLiteral("K"), fake), c.count)
        << (c.pattern ? c.pattern : "null") << " " << (c.letters ? c.letters : "null");
  }
}

TEST(ConditionTest, EveryComparisonAndBothEqualsRules) {
  constexpr auto any = EqualsRule::AnyDigit, whole = EqualsRule::WholeNumber;
  struct Case {
    int count;
    const char* comparison;
    const char* digits;
    EqualsRule rule;
    bool holds;
  } cases[] = {
      {2, ">", "1", any, true},
      {2, ">", "2", any, false},
      {2, "<", "3", any, true},
      {2, "<", "2", any, false},
      {2, ">=", "2", any, true},
      {2, ">=", "3", any, false},
      {2, "<=", "2", any, true},
      {2, "<=", "1", any, false},
      {2, "<>", "2", any, false},
      {2, "<>", "1", any, true},
      {2, "=", "2", any, true},
      {2, "=", "3", any, false},
      // "=" with typed digits: any one of them
      {0, "=", "024", any, true},
      {2, "=", "024", any, true},
      {4, "=", "024", any, true},
      {1, "=", "024", any, false},
      {3, "=", "024", any, false},
      {1, "=", "12", any, true},
      {12, "=", "12", any, false},
      {2, "=", "22", any, true},
      {0, "=", "1a", any, true},
      {0, "=", "", any, false},
      {0, "=", nullptr, any, false},
      // the field read as one number
      {12, "=", "12", whole, true},
      {1, "=", "12", whole, false},
      {2, "=", "2", whole, true},
      // other comparisons read the whole field; a non-number reads as 0
      {13, ">", "12", any, true},
      {0, "<>", "x", any, false},
      {1, ">", "", any, true},
      {5, ">", nullptr, any, false},
      // the comparison is trimmed; anything else never holds
      {2, " >= ", "2", any, true},
      {2, "==", "2", any, false},
      {2, "", "2", any, false},
      {2, nullptr, "2", any, false},
      {2, "=>", "1", any, false},
  };
  // The count goes straight to holdsFor, so pattern and letters are filler here. Under AnyDigit a
  // stray character reads as 0, which is why 0 matches 1a, and a count of 12 does not equal the
  // digits 12 because it is compared with 1 and 2 in turn.
  for (const Case& c : cases) {
    const PreparedCondition p(cond("1****", "A**", c.comparison, c.digits), c.rule);
    EXPECT_EQ(p.holdsFor(c.count), c.holds)
        << c.count << " " << (c.comparison ? c.comparison : "null") << " "
        << (c.digits ? c.digits : "null") << (c.rule == whole ? " whole" : " any");
  }
}

TEST(ConditionTest, DirectTwoClassifiesThePairItself) {
  // The order within the pair matters. In 06,05 both numbers are in their sets and the count is 1;
  // in 05,06 the first number is outside its set and the count is 0.
  const PlayRules& r = directTwoRules();
  // Group A, category A: first number in 01 02 06 09 10, second in 01 02 05 06 07.
  EXPECT_TRUE(conditionHolds(cond("1****", "A**", "=", "1"), "06,05", r.classify, r.equals));
  EXPECT_FALSE(conditionHolds(cond("1****", "A**", "=", "1"), "05,06", r.classify, r.equals));
  EXPECT_TRUE(conditionHolds(cond("1****", "A**", "=", "0"), "05,06", r.classify, r.equals));

  // The front key takes the first two of the five numbers, the back key the last two, and a
  // position this play does not know gives an empty key.
  Draw d{"20240101001", {"03", "07", "01", "11", "05"}};
  EXPECT_EQ(r.drawKey(d, "前二"), "03,07");
  EXPECT_EQ(r.drawKey(d, "后二"), "11,05");
  EXPECT_EQ(r.drawKey(d, "个位"), "");
}

TEST(ConditionEditor, ComposesRowsAndRefusesInOrder) {
  auto input = [](std::array<bool, 5> groups, const char* letter, const char* group,
                  const char* cmp, const char* digit, const char* typed) {
    EditorInput in;
    in.frontText = "前二";  // the direct-two window's position texts
    in.backText = "后二";
    in.front = true;
    in.groups = groups;
    in.letter = letter;
    in.letterGroup = group;
    in.comparison = cmp;
    in.digit = digit;
    in.typedDigits = typed;
    return in;
  };
  const std::array<bool, 5> g1{true, false, false, false, false};
  const std::array<bool, 5> g24{false, true, false, true, false};
  const std::array<bool, 5> all{true, true, true, true, true};
  const std::array<bool, 5> none{};
  // A letter group beats the single letter. Typed digits are used with "=" and trimmed; the ">="
  // case ignores the typed 9 and keeps 2. Neither source stands in for the other: ">" without a
  // digit is refused despite a typed 5, and "=" with blank typed text is refused despite the digit
  // 3.
  struct Case {
    const char* what;
    EditorInput in;
    std::optional<Condition> row;
    const char* notice;
  } cases[] = {
      {"letter", input(g24, "C", "", ">=", "2", "9"), cond("24***", "C**", ">=", "2"), ""},
      {"group wins", input(all, "B", "DEF", "<", "3", ""), cond("12345", "DEF", "<", "3"), ""},
      {"typed digits", input(g1, "A", "", "=", "4", "  135 "), cond("1****", "A**", "=", "135"),
       ""},
      {"no pattern", input(none, "A", "", ">", "1", ""), std::nullopt,
       "请先选择好形态后在进行此项操作！"},
      {"no letter first", input(g1, "", "", "", "", ""), std::nullopt,
       "请您从A-N中选择一个看好的条件！"},
      {"no comparison", input(g1, "A", "", "", "1", ""), std::nullopt, "请您选择><=的条件"},
      {"no digit", input(g1, "A", "", ">", "", "5"), std::nullopt,
       "请您从［0-9］里选择您看好的数字！"},
      {"blank typed", input(g1, "A", "", "=", "3", "   "), std::nullopt,
       "请您从［0-9］里选择您看好的数字！"},
  };
  for (const Case& c : cases) {
    const EditorOutcome out = composeCondition(c.in);
    EXPECT_EQ(out.row, c.row) << c.what;
    EXPECT_EQ(out.notice, QString::fromUtf8(c.notice)) << c.what;
  }

  EditorInput back = input(g1, "A", "", ">", "0", "");
  back.front = false;
  back.back = true;
  EXPECT_EQ(composeCondition(back).row->position, QStringLiteral("后二"));
  // With neither position ticked a row is still produced, and its position is empty text, not a
  // missing value.
  back.back = false;
  EXPECT_EQ(composeCondition(back).row->position, QStringLiteral(""));
  // Group numbers are packed to the left and padded with stars to five characters, so the third
  // group alone gives 3****, not **3**.
  EXPECT_EQ(patternField({false, false, true, false, false}), "3****");
}

TEST(ConditionFile, RoundTripAndEncodings) {
  const QList<Condition> rows = {cond("1****", "A**", "=", "135"),
                                 cond("24***", "JKL", ">=", "2", "后二")};
  // The sixth field has no value in these rows, but its separator is still written, so each line
  // has a tab just before the line break.
  const QString text = conditionFileText(rows);
  EXPECT_EQ(text, QStringLiteral("1****\tA**\t=\t135\t前二\t\r\n24***\tJKL\t>=\t2\t后二\t\r\n"));

  QStringEncoder gb("GB18030");
  // The parser gets no hint about the encoding. The Chinese position texts are what make the two
  // byte forms differ.
  for (const QByteArray& bytes : {text.toUtf8(), QByteArray(gb.encode(text))}) {
    const QList<Condition> back = parseConditionFile(bytes);
    ASSERT_EQ(back.size(), 2);
    for (int i = 0; i < 2; ++i) {
      Condition expected = rows[i];
      expected.extra = QString("");  // written empty, read back as the empty text
      EXPECT_EQ(back[i], expected) << i;
    }
  }
  // Any text is listed unchanged; short lines leave the rest without value.
  const QList<Condition> odd = parseConditionFile("9*\tZZ\t=>\r\n\r\nx\n");
  ASSERT_EQ(odd.size(), 2);
  EXPECT_EQ(odd[0], cond("9*", "ZZ", "=>", nullptr, nullptr));
  EXPECT_EQ(odd[1].pattern, QStringLiteral("x"));
  EXPECT_TRUE(parseConditionFile("").isEmpty());
  // Byte-order marks inside the text are dropped, so that a list written out
  // reads back as it was even where one stood at the start of a field.
  const QList<Condition> marked = parseConditionFile(
      "\r\xef\xbb\xbf\xef\xbb\xbf"
      "1****\tA**\xef\xbb\xbf\t>\t0");
  ASSERT_EQ(marked.size(), 1);
  EXPECT_EQ(marked[0], cond("1****", "A**", ">", "0", nullptr));
  // Missing fields come back as empty text after the first write, so stability is checked on the
  // second pass, where writing and reading must change nothing.
  const QList<Condition> once = parseConditionFile(conditionFileText(marked).toUtf8());
  ASSERT_EQ(once.size(), 1);
  EXPECT_EQ(once[0].pattern, QStringLiteral("1****"));
  EXPECT_EQ(parseConditionFile(conditionFileText(once).toUtf8()), once);

  // The grid round trip the list's own import and export use.
  rt::Grid g(dw_sstj().columns);
  appendConditions(g, rows);
  ASSERT_EQ(g.saveAsText("c.txt"), 1);
  // Saving reports success as 1, while importing returns the number of rows, here 2. The index in
  // value(1) below counts from 0 and so means the second row.
  rt::Grid back(dw_sstj().columns);
  EXPECT_EQ(importConditionFile(back, testenv::readBytes("c.txt")), 2);
  EXPECT_EQ(conditionsFromGrid(back).value(1).letters, QStringLiteral("JKL"));
}

TEST(ConditionFile, NoticesAndDialogNames) {
  EXPECT_EQ(importNotice(3), (Notice{"提示！", "您已成功导入了(3) 条历史记录。"}));
  for (int failed : {-1, -2})
    EXPECT_EQ(importNotice(failed),
              (Notice{"错误！", "数据导入出错，请检查要导入的数据是否符合条件。"}));
  EXPECT_FALSE(directTwoConditionExport(false, false, "20140506023"));
  const auto front = directTwoConditionExport(true, false, "20140506023");
  EXPECT_EQ(front->title, "旗鱼时时彩前二直选条件");
  EXPECT_EQ(front->name, "[20140506023期], 时时彩前二直选条件");
  EXPECT_EQ(directTwoConditionExport(false, true, "x")->name, "[x期], 时时彩后二组选条件");
}
