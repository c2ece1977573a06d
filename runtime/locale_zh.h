#pragma once
// The program speaks Chinese: Qt's own texts (standard buttons, file
// dialogs) and dates where the user's locale says nothing.
#include <QDate>
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace rt {

// Loads Qt's zh_CN translation into the application; false when the
// translation files are not installed (Qt's texts then stay English).
bool installQtChinese(QCoreApplication& app);

// A date in the short form of the locale; the C locale (no locale set) has
// no form of its own for a Chinese program, so it gets the Chinese one.
QString shortDateText(const QDate& date, const QLocale& locale = QLocale::system());

}  // namespace rt
