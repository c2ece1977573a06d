#pragma once
// Screenshots of the windows for the README. Each window registers one shot
// in a file of its own (shot_<window>.cpp); tools/screenshots.sh runs them
// all under Xvfb.
#include <QString>
#include <QWidget>

#include <functional>

namespace shots {

// A shot prepares its window (data, settings, clicks), returns it shown;
// the tool grabs it to <dir>/<name>.png.
using Shot = std::function<QWidget*(const QString& workDir)>;

struct Registrar {
  Registrar(const char* name, Shot shot);
};

// Saves a widget to <dir>/<name>.png after letting it paint.
bool save(QWidget* w, const QString& dir, const QString& name);

}  // namespace shots
