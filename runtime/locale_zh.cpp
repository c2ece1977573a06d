/*
 * Loads a Qt translation from Qt's own translations folder and formats dates, picking the locale
 * on each call.
 */
#include "runtime/locale_zh.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rt {

bool installQtChinese(QCoreApplication& app) {
  // The application owns the translator, which must outlive this call because installTranslator()
  // does not take ownership.
  auto* tr = new QTranslator(&app);
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!tr->load(QStringLiteral("qtbase_zh_CN"), dir)) {
    delete tr;
    return false;
  }
  return QCoreApplication::installTranslator(tr);
}

QString shortDateText(const QDate& date, const QLocale& locale) {
  const QLocale use =
      locale.language() == QLocale::C ? QLocale(QLocale::Chinese, QLocale::China) : locale;
  return use.toString(date, QLocale::ShortFormat);
}

}  // namespace rt
