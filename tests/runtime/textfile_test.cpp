#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include "runtime/fetch.h"
#include "runtime/grid.h"
#include "runtime/ini.h"
#include "runtime/textfile.h"
#include "support/failing_reads.h"
#include "support/failing_sync.h"
#include "support/test_env.h"

namespace {

QByteArray gb(const QString& s) { return QStringEncoder("GB18030").encode(s); }

QList<rt::Column> columns() {
  rt::Column a, b;
  a.name = "a";
  b.name = "b";
  return {a, b};
}

void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(DecodeText, OneReadingForEveryEdge) {
  const QString zh = QStringLiteral("十一运夺金\t01 02");
  const struct {
    const char* what;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"utf-8", zh.toUtf8(), zh},
      {"utf-8 with BOM", "\xEF\xBB\xBF" + zh.toUtf8(), zh},
      {"BOM only", "\xEF\xBB\xBF", ""},
      {"gb18030", gb(zh), zh},
      {"gb18030 is never read after a BOM", "\xEF\xBB\xBF" + gb(QStringLiteral("金")),
       QString(2, QChar::ReplacementCharacter)},
      {"invalid in both", QByteArray("a\x80z"), QStringLiteral("a\uFFFDz")},
      {"broken sequence", QByteArray("ok\xFF"), QStringLiteral("ok") + QChar::ReplacementCharacter},
      {"empty", QByteArray(), ""},
      {"CR LF kept", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"LF kept", "a\nb\n", "a\nb\n"},
  };
  for (const auto& c : cases) {
    const QString t = rt::decodeText(c.bytes);
    EXPECT_EQ(t, c.text) << c.what;
    EXPECT_FALSE(t.isNull()) << c.what;
  }
}

TEST(DecodeText, LinesOfLfAndCrLfAlike) {
  const struct {
    QString text;
    QStringList lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::textLines(c.text), c.lines) << c.text.toStdString();
}

// The readers of files and pages read the same bytes the same way.
TEST(DecodeText, GridImportIniAndPagesAgree) {
  const QString zh = QStringLiteral("江西11选5");
  QTemporaryDir dir(testenv::root() + "/dec-XXXXXX");
  for (const QByteArray& body : {"\xEF\xBB\xBF" + zh.toUtf8(), gb(zh), zh.toUtf8()}) {
    put(dir.filePath("g.txt"), body + "\t1\r\n");
    rt::Grid g(columns());
    ASSERT_EQ(g.importString(rt::decodeText(rt::readFile(dir.filePath("g.txt")).value())), 1);
    EXPECT_EQ(g.text(1, 1), zh);
    put(dir.filePath("s.ini"),
        (body.startsWith("\xEF") ? QByteArray("\xEF\xBB\xBF") : QByteArray()) +
            "[s]\r\nk=" + body.mid(body.startsWith("\xEF") ? 3 : 0) + "\r\n");
    EXPECT_EQ(rt::profileString(dir.filePath("s.ini"), "s", "k", "none"), zh);
    EXPECT_EQ(rt::decodePage(body, "text/html"), zh);
  }
}

// A full disk, played by a file size limit: every write fails, says so, and
// leaves the file it was to replace as it was.
class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  }
  void TearDown() override {
    limit(saved.rlim_cur);
    std::signal(SIGXFSZ, oldHandler);
  }
  void limit(rlim_t bytes) {
    rlimit l = saved;
    l.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &l), 0);
  }
  // No temporary file of a failed write is left beside the file.
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir{testenv::root() + "/full-XXXXXX"};
  rlimit saved{};
  void (*oldHandler)(int) = SIG_DFL;
};

TEST_F(FullDiskTest, AFailedWriteKeepsTheOldFile) {
  const QString path = dir.filePath("out.txt");
  put(path, "old content\r\n");
  limit(4096);
  EXPECT_FALSE(rt::writeFile(path, QByteArray(10000, 'n')));
  EXPECT_EQ(testenv::readBytes(path), "old content\r\n");
  EXPECT_EQ(files(), QStringList{"out.txt"});
  // Within the limit the same call replaces the file.
  EXPECT_TRUE(rt::writeFile(path, QByteArray(1000, 'n')));
  EXPECT_EQ(testenv::readBytes(path), QByteArray(1000, 'n'));
  // No folder: no file.
  EXPECT_FALSE(rt::writeFile(dir.filePath("no/such/x.txt"), "x"));
}

// A disk that takes the bytes but cannot write them back: the file is not
// replaced, however small, and the sync came after every byte was written.
TEST_F(FullDiskTest, AFailedSyncKeepsTheOldFile) {
  const QString path = dir.filePath("out.txt");
  put(path, "old content\r\n");
  {
    testenv::FailingSync lost;
    EXPECT_FALSE(rt::writeFile(path, "new"));
    EXPECT_EQ(lost.sizes(), QList<qint64>{3});
  }
  EXPECT_EQ(testenv::readBytes(path), "old content\r\n");
  EXPECT_EQ(files(), QStringList{"out.txt"});
  EXPECT_TRUE(rt::writeFile(path, "new"));
  EXPECT_EQ(testenv::readBytes(path), "new");
}

// A sync the file system keeps interrupting (a network or user-space mount)
// is tried again, but not for ever: the writer gives up after a few tries
// as on any failed sync, and one that goes through after a few
// interruptions writes the file.
TEST_F(FullDiskTest, AnInterruptedSyncIsTriedAgainButNotForEver) {
  // Far beyond any bound the writer may keep, so that a writer that would
  // retry for ever fails here instead of hanging.
  constexpr int kForEver = 100000;
  const struct {
    const char* what;
    int interruptions;
    bool written;
  } cases[] = {
      {"interrupted for ever", kForEver, false},
      {"interrupted once", 1, true},
      {"interrupted a few times", 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath("out.txt");
    put(path, "old content\r\n");
    int attempts = 0;
    rt::FileSyncer previous = rt::setFileSyncer([&](int fd) {
      if (++attempts <= c.interruptions) {
        errno = EINTR;
        return false;
      }
      if (attempts > kForEver) {
        errno = EIO;
        return false;
      }
      return ::fsync(fd) == 0;
    });
    const bool ok = rt::writeFile(path, "new");
    rt::setFileSyncer(std::move(previous));
    EXPECT_EQ(ok, c.written);
    EXPECT_EQ(testenv::readBytes(path), c.written ? QByteArray("new") : "old content\r\n");
    EXPECT_EQ(files(), QStringList{"out.txt"});
    if (c.written) {
      EXPECT_EQ(attempts, c.interruptions + 1);
    } else {
      EXPECT_GT(attempts, 5);
      EXPECT_LE(attempts, 50);
    }
  }
}

// Every writer of the program says so when its write could not be kept,
// whether the disk was full or the write-back failed.
enum class Fault { FullDisk, FailedSync };

class WriteFaultTest : public FullDiskTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(WriteFaultTest, GridExportsSettingsAndPageCacheReportTheFailure) {
  rt::Grid g(columns());
  for (int r = 0; r < 2000; ++r) {
    const int row = g.insertRow(0);
    g.setItem(row, 1, QStringLiteral("20140101%1").arg(r, 3, 10, QChar('0')));
    g.setItem(row, 2, QStringLiteral("01 02 03 04 05"));
  }
  const QString text = dir.filePath("export.txt");
  const QString book = dir.filePath("export.xlsx");
  const QString ini = dir.filePath("yu.ini");
  put(text, "old export");
  put(book, "old book");
  put(ini, "[yuche]\nt1=1000\n");
  QDir::setCurrent(dir.path());
  ASSERT_TRUE(rt::writePageCache("88888.db", "old cut"));
  const QByteArray oldCut = testenv::readBytes(dir.filePath("data/zxqh/88888.db"));

  std::optional<testenv::FailingSync> lost;
  if (GetParam() == Fault::FullDisk)
    limit(4096);
  else
    lost.emplace();
  EXPECT_EQ(g.saveAsText(text), -1);
  EXPECT_EQ(g.saveAsXlsx(book), -1);
  EXPECT_EQ(rt::setProfileString(ini, "yuche", "t2", QString(8000, QChar('x'))), -1);
  EXPECT_FALSE(rt::writePageCache("88888.db", QString(8000, QChar(u'统'))));
  if (lost) {
    EXPECT_EQ(lost->sizes().size(), 4);
  }
  QDir::setCurrent(testenv::workDir());

  EXPECT_EQ(testenv::readBytes(text), "old export");
  EXPECT_EQ(testenv::readBytes(book), "old book");
  EXPECT_EQ(testenv::readBytes(ini), "[yuche]\nt1=1000\n");
  EXPECT_EQ(testenv::readBytes(dir.filePath("data/zxqh/88888.db")), oldCut);
  EXPECT_EQ(files(), QStringList({"export.txt", "export.xlsx", "yu.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest,
                         ::testing::Values(Fault::FullDisk, Fault::FailedSync),
                         [](const auto& info) {
                           return info.param == Fault::FullDisk ? "FullDisk" : "FailedSync";
                         });

// A read that stops part-way is no shorter file: the reader and the settings
// reader refuse it, and a setting written meanwhile does not cut the file
// down to what was read. (The imports built on the reader are tried through
// their windows.)
TEST(ReadFile, AFileReadOnlyInPartIsNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QByteArray big;
  for (int i = 0; i < 40000; ++i)
    big += "20151225" + QByteArray::number(i) + "\t01\t02\t03\t04\t10\r\n";
  const QString path = dir.filePath("draws.txt");
  put(path, big);
  ASSERT_EQ(rt::readFile(path), big) << "a sound file reads whole";

  struct Case {
    const char* what;
    qint64 failAfter;
    bool endEarly;
  };
  const Case cases[] = {
      {"fails after the first chunk", 1 << 16, false},
      {"fails in the middle of a line", 100003, false},
      {"fails one byte before the end", big.size() - 1, false},
      {"fails at once", 0, false},
      {"ends early without an error", 100003, true},
  };
  for (const Case& c : cases) {
    testenv::FailingReads failing("draws.txt", c.failAfter, c.endEarly);
    EXPECT_EQ(rt::readFile(path), std::nullopt) << c.what;
  }

  // Of the device, read straight: a failure part-way gives nothing.
  testenv::FailDevice dev(path, 5000);
  ASSERT_TRUE(dev.open(QIODevice::ReadOnly));
  EXPECT_EQ(rt::readDevice(dev), std::nullopt);

  QByteArray ini = "[start]\r\nfirst6=2\r\n";
  for (int i = 0; i < 2000; ++i) ini += "key" + QByteArray::number(i) + "=value\r\n";
  const QString iniPath = dir.filePath("system.ini");
  put(iniPath, ini);
  {
    testenv::FailingReads failing("system.ini", 100);
    EXPECT_EQ(rt::profileString(iniPath, "start", "key1999", "none"), "none");
    EXPECT_EQ(rt::setProfileString(iniPath, "start", "first", "0"), -1);
  }
  EXPECT_EQ(testenv::readBytes(iniPath), ini);
  EXPECT_EQ(rt::profileString(iniPath, "start", "key1999", "none"), "value");
}
