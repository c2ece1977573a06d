/*
 * Checks how a data mode text such as 数据B turns into a query and a range of rows. The text is
 * resolved to a mode record, whose tail length shapes the query arguments and whose minimum and
 * keep values decide which loaded rows stay. The resulting range uses row numbers from 1 with both
 * ends included, and the copy between grids takes it in that form.
 */
#include <gtest/gtest.h>

#include "filter/data_mode.h"
#include "filter/grid_objects.h"
#include "runtime/grid.h"
#include "support/test_env.h"

namespace {

TEST(DataMode, ModesOfTheListTexts) {
  struct Case {
    const char* text;
    char letter;
    int tail, minimum, keep;
    const char* status;
  };
  const Case cases[] = {
      {"数据A", 'A', 0, 0, 101, "正常历史开奖循序排列...."},
      {"数据B", 'B', 1, 200, 101, "历史开奖期号同一位排列...."},
      {"数据C", 'C', 2, 200, 101, "历史开奖期号同二位排列...."},
      {"数据D", 'D', 3, 200, 101, "历史开奖期号同三位排列...."},
      {"数据E", 'E', 4, 50, 46, "历史开奖期号同四位排列...."},
      {"数据F", 'F', 5, 0, 0, "历史开奖期号同五位排列...."},
      {"数据G", 'G', 6, 0, 0, "历史开奖期号同六位排列...."},
      {" 数据H ", 'H', 7, 0, 0, "历史开奖期号同七位排列...."},
  };
  for (const Case& c : cases) {
    const auto m = filter::dataModeOf(QString::fromUtf8(c.text));
    ASSERT_TRUE(m) << c.text;
    EXPECT_EQ(m->letter, QChar(c.letter));
    EXPECT_EQ(m->tail, c.tail) << c.text;
    EXPECT_EQ(m->minimum, c.minimum) << c.text;
    EXPECT_EQ(m->keep, c.keep) << c.text;
    EXPECT_EQ(m->status, QString::fromUtf8(c.status));
  }
  // An empty text, a letter past H and a lower-case letter give no mode, so callers must test the
  // result before using it.
  EXPECT_FALSE(filter::dataModeOf(""));
  EXPECT_FALSE(filter::dataModeOf("数据I"));
  EXPECT_FALSE(filter::dataModeOf("数据a"));
}

TEST(DataMode, KeptRows) {
  struct Case {
    const char* mode;
    int m, first, count;
    bool tooFew;
  };
  const Case cases[] = {
      {"数据A", 15000, 14900, 101, false},
      {"数据A", 101, 1, 101, false},
      {"数据A", 5, 1, 5, false},
      {"数据A", 0, 1, 0, false},
      {"数据B", 200, 1, 0, true},
      {"数据B", 201, 101, 101, false},
      {"数据D", 0, 1, 0, true},
      {"数据E", 50, 1, 0, true},
      {"数据E", 51, 6, 46, false},
      {"数据F", 0, 1, 0, false},
      {"数据G", 3, 1, 3, false},
      {"数据H", 500, 1, 500, false},
  };
  // The newest end of the range stays: 15000 rows with a keep of 101 start at 15000 - 101 + 1 =
  // 14900. A keep of 0 sets no limit. A non-zero minimum must be exceeded, so mode B fails at 200
  // rows and passes at 201.
  for (const Case& c : cases) {
    const auto r = filter::keptRows(*filter::dataModeOf(c.mode), c.m);
    EXPECT_EQ(r.count(), c.count) << c.mode << " m=" << c.m;
    if (c.count) {
      EXPECT_EQ(r.first, c.first) << c.mode << " m=" << c.m;
      EXPECT_EQ(r.last, c.m);
    }
    EXPECT_EQ(r.tooFew, c.tooFew) << c.mode << " m=" << c.m;
  }
}

TEST(DataMode, TailTravelsAsParameter) {
  const QString base = filter::drawSelect();
  const auto a = filter::modeQuery(*filter::dataModeOf("数据A"), "20140506023");
  EXPECT_TRUE(a.args.isEmpty());
  EXPECT_TRUE(a.sql.contains("LIMIT 15000"));
  const char* tails[] = {"3", "23", "023", "6023", "06023", "506023", "0506023"};
  for (int k = 1; k <= 7; ++k) {
    const auto m = filter::dataModeOf(QStringLiteral("数据") + QChar(u'A' + k));
    // The first argument is the tail length, the second that many characters from the end of the
    // trimmed issue: mode D gives 3 and 023.
    const auto q = filter::modeQuery(*m, " 20140506023 ");
    EXPECT_TRUE(q.sql.startsWith(base));
    // The tails 3 and 23 do not contain 023, but the whole issue does, so this also notices an
    // issue written into the query text.
    EXPECT_FALSE(q.sql.contains("023"));
    ASSERT_EQ(q.args.size(), 2);
    EXPECT_EQ(q.args[1].toString(), QString(tails[k - 1]));
    EXPECT_EQ(q.args[0].toInt(), int(strlen(tails[k - 1])));
  }
  // A quote in the issue stays data.
  const auto q = filter::modeQuery(*filter::dataModeOf("数据C"), "x' OR '1");
  EXPECT_EQ(q.args[1].toString(), "'1");
}

TEST(DataMode, CopyDrawsAppendsTheRangeInOrder) {
  rt::Grid from, to;
  from.setObject(filter::dw_datasj7());
  to.setObject(filter::dw_datasj7());
  for (int i = 1; i <= 5; ++i) {
    // Row 0 means append, and the call returns the new row's number, so rows 1 to 5 hold issues 1
    // to 5.
    const int r = from.insertRow(0);
    from.setItem(r, "ls_issue", QString::number(i));
    from.setItem(r, "ls_a5", QString::number(10 + i));
  }
  filter::copyDraws(from, to, {2, 4, false});
  ASSERT_EQ(to.rowCount(), 3);
  EXPECT_EQ(to.column("ls_issue"), QStringList({"2", "3", "4"}));
  EXPECT_EQ(to.text(3, "ls_a5"), "14");
  EXPECT_FALSE(to.item(1, "ls_a1").has_value());  // no value stays no value
}

}  // namespace
