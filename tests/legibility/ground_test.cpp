// The static texts that have a ground of their own show it under their text,
// in every window as it opens.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSet>
#include <QTest>

#include "runtime/controls.h"
#include "support/ground_shot.h"
#include "windows_fixture.h"

namespace {

using GroundTest = legibility::WindowsTest;

TEST_F(GroundTest, TextsWithAGroundShowItUnderTheirText) {
  // The windows are shown on a colour no text has, so that a text whose
  // ground is not drawn shows that colour instead.
  const QColor unused(1, 254, 3);
  const QSet<QString> seen = {"w_tabxz/st_1", "w_main/st_1",    "w_main/st_2",    "w_zx/st_18",
                              "w_zx_3/st_18", "w_zx_3fs/st_18", "w_zx_hz27/st_18"};
  // The statistics heading is empty until a run writes it; written, it shows
  // on its white in every filter window.
  const QSet<QString> filters = {"w_zx", "w_zx_2fs", "w_zx_3", "w_zx_3fs", "w_zx_hz27"};
  QSet<QString> checked;
  for (const legibility::WindowMaker& m : legibility::allWindows()) {
    SCOPED_TRACE(m.name.toStdString());
    QPointer<QWidget> w = m.make();
    ASSERT_TRUE(w);
    if (filters.contains(m.name)) {
      auto* heading = w->findChild<rt::StaticText*>("st_14");
      ASSERT_TRUE(heading);
      heading->setText(QStringLiteral("前二统计   注数15  数据A"));
    }
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, unused);
    w->setPalette(pal);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    for (rt::StaticText* t : w->findChildren<rt::StaticText*>()) {
      if (!t->hasGround() || t->text().isEmpty() || !t->isVisible()) continue;
      const QString name = m.name + '/' + t->objectName();
      SCOPED_TRACE(name.toStdString());
      ASSERT_NE(t->palette().color(QPalette::Window), unused);
      // The text's ink covers less than half of its box.
      EXPECT_GT(testenv::groundShare(*t), 0.5);
      checked << name;
    }
    delete w.data();
  }
  for (const QString& name : seen) EXPECT_TRUE(checked.contains(name)) << name.toStdString();
  for (const QString& f : filters) EXPECT_TRUE(checked.contains(f + "/st_14")) << f.toStdString();
}

}  // namespace
