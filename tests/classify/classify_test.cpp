/*
 * Checks the classifiers that sort a number pair, two or three symbols, or a sum into 14
 * categories, A to N, under one of five groups. Their result is a text of 14 places, one per
 * category: flags of 0 or 1 from gf_rq1 and gf_k3hz, counts of matching symbols from gf_rq4 and
 * gf_rq5. The tables here hold the expected sets in readable form; the sweeps build their expected
 * results from them, and the worked cases pin single results and odd inputs. Two text conversions
 * and the sharing of result strings are checked last.
 */
#include "classify/classify.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstring>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The position in this list is the first index into kAdmits, kPairSets and kSums, so the order
// must match the order of their groups.
const QStringList kGroups = {"A", "B", "C", "D", "E"};
const QString kZeros(14, u'0');

QString num(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Flag string with "1" at the given category letters.
QString ones(const char* letters) {
  // A copy, so writing the flags leaves kZeros as it is. ACE sets places 0, 2 and 4 and gives
  // 10101000000000. Letters must lie in A to N, as the letter's distance from A is the place
  // written to.
  QString s = kZeros;
  for (const char* p = letters; *p; ++p) s[*p - 'A'] = u'1';
  return s;
}

// The number texts that each category admits as first and as second number.
struct Admits {
  // Both lists have to agree: an item is in the category when its first number is in the first
  // list and its second number in the second one.
  const char* first;
  const char* second;
};
// Indexed by group, then category. For 01,02 in group A the first list has 01 in categories A, B,
// C, E, H and M, and of these the second list has 02 in A, C and E, which gives the set ACE used
// below.
const Admits kAdmits[5][14] = {
    {
        // group A
        {"01 02 06 09 10", "01 02 05 06 07"},
        {"01 02 08 09 10", "01 03 04 06 09"},
        {"01 02 03 05 08", "02 04 06 09 11"},
        {"04 05 06 07 08", "04 05 07 09 10"},
        {"01 02 04 09 10", "02 04 05 06 10"},
        {"02 03 04 08 10", "01 07 08 09 11"},
        {"02 03 04 06 09", "01 02 05 08 10"},
        {"01 03 04 05 10", "01 04 08 09 10"},
        {"02 06 07 08 10", "02 03 05 10 11"},
        {"04 06 07 08 11", "01 03 05 06 09"},
        {"03 04 05 07 10", "01 03 06 07 10"},
        {"03 05 06 07 09", "02 03 06 07 08"},
        {"01 03 06 07 08", "01 03 04 05 08"},
        {"02 03 07 08 11", "03 04 08 09"},
    },
    {
        // group B
        {"01 02 08 09 11", "01 02 03 04 06"},
        {"01 02 04 07 09", "01 02 03 05 10"},
        {"01 02 03 07 08", "02 05 06 08 10"},
        {"01 04 05 06 08", "01 03 04 05 06"},
        {"03 05 06 07 09", "01 03 04 08 10"},
        {"01 02 03 04 10", "02 05 06 07 08"},
        {"03 04 05 06 08", "01 04 05 07 08"},
        {"01 02 04 06 07", "01 02 07 08 10"},
        {"02 03 05 06 10", "01 02 04 08 09"},
        {"01 04 05 09 10", "04 05 09 10 11"},
        {"02 03 06 08 11", "01 02 06 07 09"},
        {"02 04 08 09 10", "03 04 06 07 11"},
        {"04 07 08 10 11", "04 06 07 09 10"},
        {"01 04 06 07 10", "03 05 07 11"},
    },
    {
        // group C
        {"01 03 05 06 11", "02 04 05 06 11"},
        {"02 03 04 06 09", "03 04 07 08 11"},
        {"01 02 04 07 11", "02 03 06 07 10"},
        {"01 05 06 09 10", "01 04 06 07 09"},
        {"02 04 05 06 10", "03 07 08 09 10"},
        {"01 03 04 08 09", "02 05 06 07 10"},
        {"02 04 05 08 10", "03 04 05 09 10"},
        {"02 03 04 08 10", "02 03 04 05 09"},
        {"03 04 05 07 08", "01 02 04 05 10"},
        {"05 06 07 09 10", "01 02 04 07 08"},
        {"01 03 04 07 10", "02 06 09 10 11"},
        {"01 02 07 08 11", "01 05 06 08 09"},
        {"02 03 05 07 08", "01 03 04 05 07"},
        {"06 07 09 10 11", "01 05 06 07 10"},
    },
    {
        // group D
        {"02 03 04 07 11", "02 04 05 06 10"},
        {"01 02 04 05 06", "01 04 05 07 10"},
        {"01 04 06 07 11", "01 02 06 07 11"},
        {"01 03 04 07 11", "02 05 07 09 10"},
        {"05 06 08 09 11", "01 05 06 09 11"},
        {"01 02 04 06 10", "01 05 07 08 10"},
        {"01 03 06 08 10", "01 02 06 08 09"},
        {"01 02 03 08 10", "03 04 08 09 10"},
        {"02 03 05 06 09", "01 03 06 08 10"},
        {"03 04 05 07 09", "03 05 06 07 09"},
        {"02 07 08 09 11", "01 02 03 09 10"},
        {"02 05 07 09 10", "02 03 05 08 10"},
        {"01 03 04 09 10", "03 04 06 07 11"},
        {"03 04 08 09 10", "02 07 08 09 11"},
    },
    {
        // group E
        {"01 05 09 10 11", "02 04 06 07 09"},
        {"01 03 04 08 10", "01 02 03 04 06"},
        {"02 04 06 08 09", "01 02 04 08 09"},
        {"02 05 07 08 09", "02 05 07 09 10"},
        {"02 04 05 06 11", "01 06 07 08 10"},
        {"06 07 08 10", "01 02 03 04 08"},
        {"01 02 05 06 07", "03 07 08 09 10"},
        {"02 04 07 08 10", "01 03 04 10 11"},
        {"03 05 06 09 10", "01 04 05 07 11"},
        {"01 03 05 06 08", "02 04 05 06 07"},
        {"01 02 03 09 10", "02 04 05 09 10"},
        {"01 02 03 07 09", "01 03 05 09 11"},
        {"03 04 05 06 07", "01 03 05 07 08"},
        {"02 03 07 08 10", "02 03 09 10 11"},
    },
};

// The sums that each category of each group holds.
const char* const kSums[5][14] = {
    {
        // group A
        "3, 16, 18, 21",
        "4, 6, 7, 22",
        "5, 8, 12, 23",
        "6, 13, 14, 24",
        "7, 9, 11, 25",
        "8, 14, 17, 26",
        "9, 16, 17, 27",
        "4, 8, 9, 26",
        "5, 6, 10, 27",
        "6, 9, 11, 28",
        "11, 12, 13, 29",
        "6, 8, 14, 30",
        "10, 15, 16, 19",
        "5, 6, 9, 20",
    },
    {
        // group B
        "7, 10, 17, 23",
        "3, 11, 12, 24",
        "4, 5, 18, 25",
        "6, 7, 8, 26",
        "3, 15, 17, 27",
        "9, 14, 16, 28",
        "4, 6, 7, 19",
        "3, 11, 17, 20",
        "5, 6, 7, 21",
        "9, 13, 15, 22",
        "6, 13, 16, 23",
        "3, 12, 13, 24",
        "4, 16, 17, 25",
        "6, 9, 14, 26",
    },
    {
        // group C
        "3, 9, 11, 28",
        "3, 6, 8, 29",
        "6, 9, 11, 30",
        "5, 16, 17, 19",
        "6, 7, 15, 20",
        "4, 8, 16, 21",
        "5, 16, 17, 22",
        "3, 8, 9, 23",
        "3, 6, 7, 24",
        "4, 5, 17, 25",
        "10, 11, 13, 26",
        "3, 7, 12, 27",
        "6, 11, 15, 28",
        "13, 14, 16, 29",
    },
    {
        // group D
        "8, 9, 16, 20",
        "3, 5, 6, 21",
        "3, 10, 11, 22",
        "14, 16, 17, 23",
        "3, 13, 17, 24",
        "5, 6, 7, 25",
        "10, 11, 16, 26",
        "3, 12, 18, 27",
        "4, 6, 9, 28",
        "12, 16, 17, 29",
        "10, 15, 16, 30",
        "7, 8, 13, 19",
        "9, 14, 18, 20",
        "3, 6, 9, 21",
    },
    {
        // group E
        "5, 7, 11, 29",
        "6, 8, 9, 30",
        "11, 12, 17, 19",
        "13, 15, 16, 20",
        "6, 9, 10, 21",
        "8, 13, 17, 22",
        "9, 13, 14, 23",
        "11, 12, 16",
        "6, 8, 10",
        "13, 15, 17",
        "9, 10, 11",
        "5, 6, 18",
        "3, 13, 14",
        "5, 10, 14",
    },
};

// Compares whole entries, so 3 is not found in 13 or 30 as a plain text search would find it. The
// separator must be exact: kSums needs a comma and a blank, since splitting at the comma alone
// would leave the blank on the entries.
bool listed(const char* list, const QString& value, const char* sep) {
  return QString::fromLatin1(list).split(QString::fromLatin1(sep)).contains(value);
}

// ------------------------------------------------------- group letters

// Group letters that name no pattern group, as literals (nullptr included)
// and as texts (null included).
const char* const kBadLetters[] = {"a", "F", " A", "A ", "AB", "", nullptr};

// An unknown group is answered in two ways: gf_rq1 and gf_k3hz give an empty text that is not
// null, gf_rq4 and gf_rq5 give 14 zeros. The letter must match exactly; lower case, a blank beside
// it or a second letter makes it unknown.
TEST(GroupLetters, UnknownLettersInBothForms) {
  for (const char* bad : kBadLetters) {
    const QString text = bad ? QString(bad) : QString();
    const std::string shown = bad ? bad : "(null)";
    for (const QString& r :
         {gf_rq1("01,02", bad), gf_rq1("01,02", text), gf_k3hz("06", bad), gf_k3hz("06", text)})
      EXPECT_TRUE(r.isEmpty() && !r.isNull()) << shown;
    EXPECT_EQ(gf_rq4("01,02", bad), kZeros) << shown;
    EXPECT_EQ(gf_rq4("01,02", text), kZeros) << shown;
    EXPECT_EQ(gf_rq5("123", bad, 2), kZeros) << shown;
    EXPECT_EQ(gf_rq5("123", text, 2), kZeros) << shown;
  }
}

TEST(GroupLetters, LiteralAndTextFormsAgree) {
  for (const char* g : {"A", "B", "C", "D", "E"}) {
    const QString text(g);
    EXPECT_EQ(gf_rq1("03,07", g), gf_rq1("03,07", text)) << g;
    EXPECT_EQ(gf_rq4("37", g), gf_rq4("37", text)) << g;
    EXPECT_EQ(gf_rq5("123", g, 2), gf_rq5("123", text, 2)) << g;
    EXPECT_EQ(gf_k3hz("21", g), gf_k3hz("21", text)) << g;
  }
}

// ------------------------------------------------------------- gf_rq1

TEST(NumberItemClassifier, EveryCategoryForEveryPairOfNumbers) {
  for (int g = 0; g < 5; ++g)
    for (int n1 = 1; n1 <= 11; ++n1)
      for (int n2 = 1; n2 <= 11; ++n2) {
        const QString item = num(n1) + "," + num(n2);
        QString expected = kZeros;
        for (int k = 0; k < 14; ++k)
          if (listed(kAdmits[g][k].first, num(n1), " ") &&
              listed(kAdmits[g][k].second, num(n2), " "))
            expected[k] = u'1';
        EXPECT_EQ(gf_rq1(item, kGroups[g]), expected) << item.toStdString() << " in " << g;
      }
}

TEST(NumberItemClassifier, WorkedItems) {
  struct Case {
    const char* item;
    const char* group;
    const char* set;
  };
  // The order of the numbers counts: 01,02 gives ACE in group A but 02,01 gives ABFG. A number
  // place is two characters wide and its blanks are dropped, so a 9 with a blank on either side
  // reads as 9. Dot and star must not act as wildcards, or the item would match by its other
  // number alone.
  const Case cases[] = {
      {"01,02", "A", "ACE"},
      {"01,02", "B", "ABCFH"},
      {"01,02", "C", "ACFK"},
      {"01,02", "D", "CDG"},
      {"01,02", "E", "ABJK"},
      {"02,01", "A", "ABFG"},
      {"11,11", "C", "A"},
      {"11,11", "A", ""},
      // A second number "9" is held by one irregular set only.
      {"03, 9", "A", "N"},
      {"03,9 ", "A", "N"},
      {"03,9", "A", "N"},
      // Blanks are spaces: a tab stays part of the number text.
      {"03,\t9", "A", ""},
      // Pattern characters are plain text, in no set.
      {". ,02", "A", ""},
      {"* ,02", "E", ""},
      {"01,. ", "A", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gf_rq1(c.item, c.group), ones(c.set)) << c.item << " in " << c.group;
}

TEST(NumberItemClassifier, ReadsOnlyTheTwoNumberPlaces) {
  for (const QString& g : kGroups) {
    // Characters 0 and 1 hold the first number, 3 and 4 the second; the separator at place 2 and
    // whatever follows place 4 are ignored, so 01;02 equals 01,02.
    const QString base = gf_rq1("01,02", g);
    for (const char* same : {"01,02,03", "01;02", "01 02", "01,02 trailing"})
      EXPECT_EQ(gf_rq1(same, g), base) << same << " in " << g.toStdString();
  }
}

TEST(NumberItemClassifier, IncompleteOrForeignItemsGiveNoFlags) {
  // A known group gives 14 zeros for bad items, a null or short one included; the empty text is
  // kept for an unknown group. 00 and 12 lie just outside the numbers 01 to 11.
  for (const QString& g : kGroups)
    for (const QString& item :
         {QString(), QString(""), QString("01"), QString("01,"), QString(",02"), QString("12,01"),
          QString("01,12"), QString("00,00"),
          // Shifted by a blank: the places read " 0" and ",0".
          QString(" 01,02")})
      EXPECT_EQ(gf_rq1(item, g), kZeros) << item.toStdString() << " in " << g.toStdString();
}

// ------------------------------------------------------------- gf_rq4

// The digit sets of the pair classifier, per group and category.
const char* const kPairSets[5][14] = {
    {"1237", "1245", "1260", "1289", "1340", "1358", "1369", "1468", "1479", "1567", "1590", "1780",
     "2348", "2356"},
    {"2390", "2469", "2470", "2579", "2580", "2678", "3459", "3467", "3789", "3680", "4560", "4578",
     "4890", "5689"},
    {"6790", "1250", "1450", "1380", "1690", "1670", "1290", "1470", "1356", "1245", "1589", "1579",
     "1578", "1237"},
    {"1349", "1269", "1268", "1468", "1467", "1248", "1789", "3590", "3570", "5680", "2590", "4570",
     "2360", "3460"},
    {"2340", "3790", "2460", "6790", "2780", "4890", "2359", "2358", "3458", "3457", "2567", "4569",
     "2458", "5789"},
};

TEST(PairSymbolClassifier, EachDigitCountsInItsSets) {
  for (int g = 0; g < 5; ++g)
    for (char d = '0'; d <= '9'; ++d) {
      QString expected = kZeros;
      for (int k = 0; k < 14; ++k)
        if (std::strchr(kPairSets[g][k], d)) expected[k] = u'1';
      // A comma lies in no set, so only the digit counts.
      const QString pair = QString(QChar::fromLatin1(d)) + ",";
      EXPECT_EQ(gf_rq4(pair, kGroups[g]), expected) << d << " in " << g;
    }
}

TEST(PairSymbolClassifier, WorkedPairs) {
  struct Case {
    const char* a1;
    const char* group;
    const char* counts;
  };
  // Just the first two symbols are read, so 01,02 counts 0 and 1, the same as 10,11. A place tells
  // how many of the two lie in its set: for 37 in group A, 1237 holds both and gives 2, 1245 holds
  // neither and gives 0, 1340 holds the 3 and gives 1.
  const Case cases[] = {
      {"01,02", "A", "11212111112200"},
      {"10,11", "A", "11212111112200"},
      {"37", "A", "20001110110111"},
      {"73", "A", "20001110110111"},
      {"03,07", "B", "20101011121010"},
      {"05,06", "D", "00000002222211"},
      // One character: the missing second symbol is in no set.
      {"3", "A", "10001110000011"},
      // Pattern characters count as nothing.
      {".3", "A", "10001110000011"},
      {"[3", "A", "10001110000011"},
  };
  for (const Case& c : cases) EXPECT_EQ(gf_rq4(c.a1, c.group), QString(c.counts)) << c.a1;
}

TEST(PairSymbolClassifier, NoCountsWithoutTwoDifferentSymbols) {
  // Two equal symbols give zeros, not twos; 11,05 counts as such a pair because its first two
  // symbols are 1 and 1. In an empty text both symbols are missing and thus equal.
  for (const QString& g : kGroups)
    for (const QString& a1 : {QString("11,05"), QString("33"), QString(""), QString()})
      EXPECT_EQ(gf_rq4(a1, g), kZeros) << a1.toStdString() << " in " << g.toStdString();
}

// ------------------------------------------------------------- gf_rq5

TEST(TripleSymbolClassifier, WorkedTriples) {
  struct Case {
    const char* a1;
    const char* group;
    int form;
    const char* counts;
  };
  // Form 1 takes triples with exactly two equal symbols, form 2 those with three different ones,
  // and the other values tried give zeros. A repeated symbol counts each time: 112 in form 1 gives
  // 3 for the set 1237 and 2 for 1340. 01,02,03 reads as 0, 1 and the comma, three different
  // symbols, so it fits form 2. 65538 is 65536 plus 2 and would pass for form 2 if the value were
  // cut to 16 bits.
  const Case cases[] = {
      {"112", "A", 1, "33332222222211"},
      {"211", "A", 1, "33332222222211"},
      {"111", "A", 1, "00000000000000"},
      {"123", "A", 1, "00000000000000"},
      {"123", "A", 2, "32222221111122"},
      {"321", "A", 2, "32222221111122"},
      {"112", "A", 2, "00000000000000"},
      {"112", "E", 1, "20101011001010"},
      {"01,02,03", "A", 2, "11212111112200"},
      {"01,02,03", "A", 1, "00000000000000"},
      {"11,02,03", "A", 1, "22222222222200"},
      {"123", "F", 2, "00000000000000"},
      {"123", "A", 3, "00000000000000"},
      {"123", "A", 0, "00000000000000"},
      {"123", "A", -1, "00000000000000"},
      {"123", "A", 65538, "00000000000000"},
      // Missing symbols are equal empty texts and lie in no set.
      {"3", "A", 1, "10001110000011"},
      {"3", "A", 2, "00000000000000"},
      {"37", "A", 2, "20001110110111"},
      {"37", "A", 1, "00000000000000"},
      {"", "A", 1, "00000000000000"},
      {"", "A", 2, "00000000000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gf_rq5(c.a1, c.group, c.form), QString(c.counts))
        << c.a1 << " in " << c.group << " form " << c.form;
}

TEST(TripleSymbolClassifier, SharesThePairSetsButOne) {
  // The triple sets equal the pair sets but for group E, category A, where 1340 stands in place of
  // 2340. So 112 in group E counts 2 at the first place, for its two ones; with 2340 it would
  // count 1, for the 2.
  for (int g = 0; g < 5; ++g)
    for (char d = '0'; d <= '9'; ++d) {
      const QString digit(QChar::fromLatin1(d));
      QString expected = gf_rq4(digit + ",", kGroups[g]);
      if (g == 4) expected[0] = std::strchr("1340", d) ? u'1' : u'0';
      // The two commas are the equal pair that form 1 asks for; they lie in no set, so just the
      // digit counts.
      EXPECT_EQ(gf_rq5(digit + ",,", kGroups[g], 1), expected) << d << " in " << g;
    }
}

TEST(TripleSymbolClassifier, NullTextGivesNoCounts) {
  for (int form : {1, 2})
    for (const QString& g : kGroups) EXPECT_EQ(gf_rq5(QString(), g, form), kZeros);
}

// ------------------------------------------------------------- gf_k3hz

TEST(SumClassifier, EveryCategoryForEverySum) {
  for (int g = 0; g < 5; ++g)
    for (int sum = 3; sum <= 30; ++sum) {
      QString expected = kZeros;
      for (int k = 0; k < 14; ++k)
        if (listed(kSums[g][k], QString::number(sum), ", ")) expected[k] = u'1';
      EXPECT_EQ(gf_k3hz(num(sum), kGroups[g]), expected) << sum << " in " << g;
    }
}

TEST(SumClassifier, WorkedSums) {
  struct Case {
    const char* sum;
    const char* group;
    const char* set;
  };
  const Case cases[] = {
      {"03", "A", "A"}, {"06", "A", "BDIJLN"}, {" 06 ", "A", "BDIJLN"}, {"18", "C", ""},
      {"29", "B", ""},  {"30", "B", ""},       {"04", "E", ""},         {"24", "E", ""},
      {"28", "E", ""},  {"29", "C", "BN"},     {"30", "E", "B"},        {"29", "A", "K"},
      {"30", "A", "L"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gf_k3hz(c.sum, c.group), ones(c.set)) << c.sum << " in " << c.group;
}

TEST(SumClassifier, TextsWithoutSumCodeGiveNoFlags) {
  // Two digits are required, so 3 and 6 fail where 03 and 06 work; 02 and 31 lie just outside the
  // range 03 to 30. A tab is not trimmed as a blank is, and a blank between the digits is not
  // removed.
  for (const QString& g : kGroups)
    for (const QString& s :
         {QString(), QString(""), QString("3"), QString("6"), QString("00"), QString("02"),
          QString("31"), QString("\t06"), QString("a"), QString("+"), QString("0 6")})
      EXPECT_EQ(gf_k3hz(s, g), kZeros) << "'" << s.toStdString() << "' in " << g.toStdString();
}

// ------------------------------------------------------------- f_h18

TEST(SumCodeConversion, BothDirectionsOfEveryRow) {
  // The place in this text plus 3 is the sum: a stands for 3, z for 28, + for 29 and @ for 30.
  const QString codes = "abcdefghijklmnopqrstuvwxyz+@";
  for (int sum = 3; sum <= 30; ++sum) {
    const QString code = codes.mid(sum - 3, 1);
    // Direction 1 turns a code into its sum; the other values tried here turn a sum into its code,
    // so 15 gives m and m gives 15 back.
    for (int toCode : {2, 0, -1, 7}) EXPECT_EQ(f_h18(num(sum), toCode), code) << sum;
    EXPECT_EQ(f_h18(code, 1), num(sum)) << sum;
  }
}

TEST(SumCodeConversion, TextsOutsideTheTableGiveEmptyText) {
  struct Case {
    const char* text;
    int direction;
  };
  // The lookup is exact and trims nothing, unlike gf_k3hz: 07 with a blank beside it, a capital
  // letter or a two-letter text finds no row. A text of the wrong kind for its direction, such as
  // 03 with 1 or a with 2, gives an empty text as well.
  const Case cases[] = {{"3", 2},  {"7", 2}, {"02", 2}, {"31", 2}, {" 07", 2}, {"07 ", 2},
                        {"a", 2},  {"", 2},  {"03", 1}, {"A", 1},  {"Z", 1},   {" a", 1},
                        {"ab", 1}, {"", 1},  {"-", 1},  {"99", 2}};
  for (const Case& c : cases) {
    const QString r = f_h18(c.text, c.direction);
    EXPECT_TRUE(r.isEmpty() && !r.isNull()) << "'" << c.text << "' " << c.direction;
  }
  EXPECT_TRUE(f_h18(QString(), 1).isEmpty());
  EXPECT_TRUE(f_h18(QString(), 2).isEmpty());
}

// ------------------------------------------------------------- f_1_11zh

TEST(DigitTextConversion, Modes) {
  struct Case {
    const char* text;
    int mode;
    const char* result;
  };
  // Mode 1 trims blanks and accepts exactly one digit: 7 with blanks around it gives 7, while 07
  // and 10 are too long. A tab is not trimmed. The other modes tried give an empty text even for
  // 7.
  const Case cases[] = {{"7", 1, "7"}, {" 7 ", 1, "7"}, {"0", 1, "0"}, {"9", 1, "9"},
                        {"07", 1, ""}, {"10", 1, ""},   {"", 1, ""},   {"   ", 1, ""},
                        {"a", 1, ""},  {"\t7", 1, ""},  {"7", 0, ""},  {"7", 2, ""},
                        {"7", -1, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(f_1_11zh(c.text, c.mode), QString(c.result)) << "'" << c.text << "' " << c.mode;
  EXPECT_TRUE(f_1_11zh(QString(), 1).isEmpty());
}

}  // namespace

// Results of well-formed inputs are one shared string each (no allocation per
// call), and a caller writing into its copy changes no later result.
TEST(SharedResults, SameDataAndCopyOnWrite) {
  struct Case {
    const char* name;
    QString (*call)();
  };
  const Case cases[] = {
      {"gf_rq1", [] { return gf_rq1("03,07", "B"); }},
      {"gf_rq1 text group", [] { return gf_rq1(QString("11,01"), QString("E")); }},
      {"gf_rq4", [] { return gf_rq4("37", "A"); }},
      {"gf_rq4 no counts", [] { return gf_rq4("33", "A"); }},
      {"gf_rq5", [] { return gf_rq5("321", "A", 2); }},
      {"gf_k3hz", [] { return gf_k3hz(" 15 ", "C"); }},
      {"f_h18 code", [] { return f_h18("15", 0); }},
      {"f_h18 text", [] { return f_h18("m", 1); }},
      {"f_1_11zh", [] { return f_1_11zh(" 7 ", 1); }},
  };
  for (const Case& c : cases) {
    // Both results are held while their addresses are compared. If the first were released early,
    // a new allocation could get the same address and look like sharing.
    const QString first = c.call();
    const QString second = c.call();
    EXPECT_EQ(first.constData(), second.constData()) << c.name;
    QString mine = c.call();
    const QString before = mine;
    // Writing through the non-const index makes Qt detach mine from the shared data; the next call
    // must still give the text kept in before.
    mine[0] = u'X';
    EXPECT_EQ(c.call(), before) << c.name;
  }
  // The same for an order of the symbols: counts do not depend on it.
  EXPECT_EQ(gf_rq4("73", "A").constData(), gf_rq4("37", "A").constData());
  EXPECT_EQ(gf_rq5("123", "D", 2).constData(), gf_rq5("312", "D", 2).constData());
}
