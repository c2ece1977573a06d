// Every caption of every window fits its box in the program's own font;
// every grid column its header, and its cells and totals as the grid draws
// them at the largest values a real history gives; every grid's header and
// summary strip its height.
#include <gtest/gtest.h>

#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "fit.h"
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "support/window_test.h"
#include "windows_fixture.h"

namespace {

using legibility::Misfit;

// Boxes too small for their text in any reasonable font, with the reason the
// layout keeps them as they are. Key: "window/control".
const QString kHiddenHelper = QStringLiteral("hidden button run by code, never shown");
const QString kNarrowIssue = QStringLiteral(
    "issue column narrower than 11 digits in any face; the start is elided, the "
    "day's draw number stays");
const QMap<QString, QString> kExceptions = {
    {"w_zjsh/cb_1", kHiddenHelper},
    {"w_zjsh/cb_1#height", kHiddenHelper},
    {"w_zjsh/cb_2", kHiddenHelper},
    {"w_zjsh/cb_2#height", kHiddenHelper},
    {"w_zjsh/cb_3", kHiddenHelper},
    {"w_zjsh/cb_3#height", kHiddenHelper},
    {"w_zjsh/cb_4", kHiddenHelper},
    {"w_zjsh/cb_4#height", kHiddenHelper},
    {"w_zx_3fs/cb_2", kHiddenHelper},
    {"w_zx_hz27/cb_2", kHiddenHelper},
    {"w_zx_hz27/dw_9.ls_issue", kNarrowIssue},
    {"w_zx/dw_9.ls_issue", kNarrowIssue},
    {"w_zx_2fs/dw_9.ls_issue", kNarrowIssue},
    {"w_zx_3/dw_9.ls_issue", kNarrowIssue},
    {"w_zx_3fs/dw_9.ls_issue", kNarrowIssue},
    // 61 px box: four characters at 10 pt need 48 px beside the arrow; the
    // dropped-down list shows the item whole.
    {"w_qyhsfx/ddlb_5", QStringLiteral("four characters in a 61 px box with its arrow")},
};

// Misfits by pattern: the counts and totals of a history of more than
// 100,000 draws fit neither the letter columns (22 or 23 px) nor the letter
// groups (29 or 30 px), even at the smallest size; they are elided there,
// not run into the next column.
const QList<QRegularExpression> kElided = {
    QRegularExpression(QStringLiteral("^w_\\w+/dw_\\d+\\.ls_[abc]\\d#total-largest$")),
    QRegularExpression(QStringLiteral("^w_\\w+/dw_13\\.ls_[abc]\\d#largest$")),
};

bool excepted(const QString& key) {
  return kExceptions.contains(key) ||
         std::any_of(kElided.cbegin(), kElided.cend(),
                     [&](const QRegularExpression& re) { return re.match(key).hasMatch(); });
}

// Texts the program writes into empty captions, at their widest: measured
// as if written.
struct Sample {
  const char* window;
  const char* control;
  const char* text;
};
const Sample kSamples[] = {
    {"w_main", "st_12", "2026/12/19"},   {"w_zx", "st_16", "10000"},
    {"w_zx_2fs", "st_16", "10000"},      {"w_zx_3", "st_16", "10000"},
    {"w_zx_3fs", "st_16", "10000"},      {"w_zx_hz27", "st_16", "10000"},
    {"w_znch_2", "st_2", "20140822037"}, {"w_hm_yz", "st_2", "20140822037"},
};

class FitTest : public legibility::WindowsTest {
 protected:
  void SetUp() override {
    legibility::WindowsTest::SetUp();
    rt::applyUiLook();
  }
};

TEST_F(FitTest, EveryCaptionAndColumnFitsItsBox) {
  // Comparing candidate faces: MARLIN_FIT_FAMILY names another family.
  const QByteArray family = qgetenv("MARLIN_FIT_FAMILY");
  if (!family.isEmpty()) rt::setUiFontFamily(QString::fromUtf8(family));
  const QByteArray scale = qgetenv("MARLIN_FIT_PX_PER_PT");
  if (!scale.isEmpty()) rt::setPixelsPerPoint(scale.toDouble());
  const bool report = qEnvironmentVariableIsSet("MARLIN_FIT_REPORT");
  QStringList seen, built;
  int total = 0;
  for (const auto& maker : legibility::allWindows()) {
    QPointer<QWidget> w = maker.make();
    ASSERT_TRUE(w) << maker.name.toStdString();
    built << maker.name;
    w->show();
    for (const Sample& sm : kSamples) {
      if (maker.name != QLatin1String(sm.window)) continue;
      auto* t = w->findChild<rt::StaticText*>(QString::fromLatin1(sm.control));
      ASSERT_NE(t, nullptr) << sm.window << "/" << sm.control;
      t->setText(QString::fromUtf8(sm.text));
    }
    for (const Misfit& m : legibility::misfits(w)) {
      const QString key = maker.name + "/" + m.key();
      seen << key;
      ++total;
      if (report)
        std::printf("%s\t%s\tneed %d have %d\n", qPrintable(key), qPrintable(m.text), m.need,
                    m.have);
      else
        EXPECT_TRUE(excepted(key)) << key.toStdString() << " \"" << m.text.toStdString()
                                   << "\" needs " << m.need << " px, has " << m.have;
    }
    delete w.data();
  }
  if (report)
    std::printf("TOTAL %d misfits in %s at %.2f px/pt\n", total, qPrintable(rt::uiFontFamily()),
                rt::pixelsPerPoint());
  if (!report && family.isEmpty() && scale.isEmpty())
    for (auto it = kExceptions.cbegin(); it != kExceptions.cend(); ++it)
      if (built.contains(it.key().section(QLatin1Char('/'), 0, 0))) {
        EXPECT_TRUE(seen.contains(it.key()))
            << "exception no longer needed: " << it.key().toStdString();
      }
  if (!report && family.isEmpty() && scale.isEmpty()) {
    for (const QRegularExpression& re : kElided) {
      EXPECT_TRUE(std::any_of(seen.cbegin(), seen.cend(),
                              [&](const QString& k) { return re.match(k).hasMatch(); }))
          << "pattern no longer needed: " << re.pattern().toStdString();
    }
  }
}

}  // namespace

namespace {

// A drop-down list opens as tall as its layout height allows: several items
// at once, not one row at a time.
TEST_F(FitTest, DropDownListsOpenWithSeveralItems) {
  for (const auto& maker : legibility::allWindows()) {
    QPointer<QWidget> w = maker.make();
    for (auto* d : w->findChildren<rt::DropDownListBox*>()) {
      if (d->count() < 4) continue;
      EXPECT_GE(d->maxVisibleItems(), 4)
          << maker.name.toStdString() << "/" << d->objectName().toStdString();
    }
    delete w.data();
  }
}

}  // namespace
