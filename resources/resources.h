#pragma once
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The program ships no image files: every picture a layout names is drawn
// here, at the size the control asks for.
namespace resources {

// Draws the picture a layout names ("\旗鱼11选5\image\jx11x5.jpg", "001.bmp", …);
// only the file name counts. An empty size gives the picture's natural size.
QPixmap picture(const QString& name, QSize size = {});

// The natural pixel size of a named picture (the sizes the layouts give).
QSize naturalSize(const QString& name);

// The schema of a game database (statements separated by ';').
QString schemaSql();
// The same as single statements, comments removed.
QStringList schemaStatements();

// The application icon.
QIcon appIcon();

}  // namespace resources
