/*
 * Checks the settings-file functions of runtime/ini.h by writing entries, reading them back and
 * looking at the raw bytes on disk. A file is either built by setProfileString itself or laid down
 * byte for byte with writeBytes, where layout, encoding or odd numbers matter. The setter answers
 * 1 or -1, while the getters hand back the caller's default when there is nothing to read. The
 * tests share the current directory, so each uses file names of its own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include "support/test_env.h"
#include "runtime/ini.h"

namespace {

// Returns void because ASSERT_TRUE needs it; a failed open ends only this helper, not the calling
// test. The file closes when f goes out of scope, so the bytes are on disk before the test reads
// them.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

}  // namespace

TEST(Ini, ValuesRoundTripVerbatim) {
  const QString file = QStringLiteral("verbatim.ini");
  const QStringList values = {
      QStringLiteral("a,b,c"),
      QStringLiteral("  leading and trailing  "),
      QStringLiteral("C:\\data\\zxqh\\"),
      QStringLiteral("前二,后三 第1期"),
      QStringLiteral("x=y;z"),
      QString(),
  };
  // All values are written before the first is read, so a write that damaged an earlier entry
  // shows up.
  for (int i = 0; i < values.size(); ++i)
    ASSERT_EQ(rt::setProfileString(file, "yuche", QStringLiteral("t%1").arg(i), values[i]), 1);
  // The default differs from every value, so the empty t5 must be found as a stored entry and not
  // be taken for a missing key.
  for (int i = 0; i < values.size(); ++i)
    EXPECT_EQ(rt::profileString(file, "yuche", QStringLiteral("t%1").arg(i), "dflt"), values[i])
        << i;
  // Relative names are in the current directory, written as UTF-8.
  EXPECT_TRUE(testenv::readBytes(QDir::current().filePath(file)).contains("t3=前二,后三 第1期"));
}

TEST(Ini, OverwriteKeepsOtherEntriesAndIgnoresCase) {
  const QString file = QStringLiteral("case.ini");
  // first6 starts with the name first, and [other] has a first of its own: a prefix match or a
  // search that ignores sections would hit the wrong line.
  writeBytes(file, "; settings\n[Start]\nFirst=1\nfirst6=2\n\n[other]\nfirst=9\n");
  EXPECT_EQ(rt::profileString(file, "start", "FIRST", ""), "1");
  ASSERT_EQ(rt::setProfileString(file, "START", "first", "0"), 1);
  ASSERT_EQ(rt::setProfileString(file, "start", "newkey", "v"), 1);
  ASSERT_EQ(rt::setProfileString(file, "added", "k", "w"), 1);
  EXPECT_EQ(rt::profileString(file, "start", "first", ""), "0");
  EXPECT_EQ(rt::profileString(file, "start", "first6", ""), "2");
  EXPECT_EQ(rt::profileString(file, "start", "newkey", ""), "v");
  EXPECT_EQ(rt::profileString(file, "other", "first", ""), "9");
  EXPECT_EQ(rt::profileString(file, "added", "k", ""), "w");
  const QByteArray text = testenv::readBytes(file);
  // The new key joins the end of its section, ahead of the blank line, and First keeps its
  // spelling though it was set as first.
  EXPECT_TRUE(text.startsWith("; settings\n[Start]\nFirst=0\nfirst6=2\nnewkey=v\n"))
      << text.constData();
  // The count minds case, so First=0 is not included.
  EXPECT_EQ(text.count("first="), 1);  // [other] keeps its own entry once
}

TEST(Ini, LineBreaksRemovedOnWrite) {
  const QString file = QStringLiteral("breaks.ini");
  // A break kept in the value would start a new line in the file, and reading k would stop at
  // "one".
  ASSERT_EQ(rt::setProfileString(file, "s", "k", "one\r\ntwo\nthree"), 1);
  ASSERT_EQ(rt::setProfileString(file, "s", "after", "x"), 1);
  EXPECT_EQ(rt::profileString(file, "s", "k", ""), "onetwothree");
  EXPECT_EQ(rt::profileString(file, "s", "after", ""), "x");
}

TEST(Ini, ReadsGb18030WhenNotUtf8) {
  QStringEncoder gb("GB18030");
  const QByteArray body =
      "[yuche]\r\nyz1=" + QByteArray(gb.encode(QStringLiteral("直选二,组选"))) + "\r\n";
  writeBytes("gb.ini", body);
  EXPECT_EQ(rt::profileString("gb.ini", "yuche", "yz1", ""), QStringLiteral("直选二,组选"));
  // A write re-saves the file as UTF-8 without losing the old entry.
  ASSERT_EQ(rt::setProfileString("gb.ini", "yuche", "yz2", "三"), 1);
  EXPECT_EQ(rt::profileString("gb.ini", "yuche", "yz1", ""), QStringLiteral("直选二,组选"));
  // The search text is UTF-8, so an entry carried over in its old bytes would not match.
  EXPECT_TRUE(testenv::readBytes("gb.ini").contains("yz1=直选二,组选"));
}

TEST(Ini, MissingFileSectionOrKeyGivesDefault) {
  writeBytes("d.ini", "[a]\nk=v\n");
  EXPECT_EQ(rt::profileString("nofile.ini", "a", "k", "def"), "def");
  EXPECT_EQ(rt::profileString("d.ini", "b", "k", "def"), "def");
  EXPECT_EQ(rt::profileString("d.ini", "a", "x", "def"), "def");
  EXPECT_EQ(rt::profileInt("nofile.ini", "a", "k", 7), 7);
  EXPECT_FALSE(QFile::exists("nofile.ini"));
}

TEST(Ini, ProfileIntParsing) {
  writeBytes(
      "n.ini",
      "[s]\nplain=12\nblanks=  34  \nneg=-5\nsuffix=56abc\nword=abc\nempty=\nhuge=99999999999\n");
  // Leading digits count, so 56abc gives 56; no digits gives the default -1, and so does
  // 99999999999, which does not fit an int.
  const struct {
    const char* key;
    int want;
  } cases[] = {
      {"plain", 12}, {"blanks", 34}, {"neg", -5},  {"suffix", 56},
      {"word", -1},  {"empty", -1},  {"huge", -1}, {"missing", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::profileInt("n.ini", "s", c.key, -1), c.want) << c.key;
}

TEST(Ini, BadNamesOrUnwritableFileFail) {
  EXPECT_EQ(rt::setProfileString("bad.ini", "", "k", "v"), -1);
  EXPECT_EQ(rt::setProfileString("bad.ini", "s", "a=b", "v"), -1);
  EXPECT_EQ(rt::setProfileString("bad.ini", "s\n", "k", "v"), -1);
  EXPECT_EQ(rt::setProfileString("no/such/folder/x.ini", "s", "k", "v"), -1);
}
