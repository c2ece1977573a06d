/*
 * Checks the short date text for several locales and the Chinese captions on Qt's standard dialog
 * buttons. The date depends only on the QLocale passed in, while the captions come from
 * translations installed on the running application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "runtime/locale_zh.h"

namespace {

TEST(Locale, ShortDateFollowsTheUsersLocaleAndIsChineseUnderC) {
  // 19 cannot be a month, so a swapped day and month would show.
  const QDate d(2026, 12, 19);
  struct Case {
    QLocale locale;
    QString text;
  } cases[] = {
      {QLocale::c(), QStringLiteral("2026/12/19")},
      {QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("2026/12/19")},
      {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("12/19/26")},
      {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("19.12.26")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rt::shortDateText(d, c.locale), c.text) << c.locale.name().toStdString();
}

TEST(Locale, QtsOwnButtonsSpeakChinese) {
  // Installed before the box is built, since the buttons get their captions on creation.
  ASSERT_TRUE(rt::installQtChinese(*qApp));
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Yes | QDialogButtonBox::No |
                       QDialogButtonBox::Cancel);
  // The & only marks the shortcut letter, so it is removed before comparing.
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')),
            QStringLiteral("是(Y)"));
  EXPECT_EQ(box.button(QDialogButtonBox::No)->text().remove(QLatin1Char('&')),
            QStringLiteral("否(N)"));
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
            QStringLiteral("取消"));
  EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&')),
            QStringLiteral("确定"));
}

}  // namespace
