#include "resources/draw_objects.h"

#include "resources/draw_table.h"

namespace draws {
namespace {

QList<rt::Column> drawColumns(bool listHeaders) {
  const auto col = [](const char* name, const char* header, int width) {
    rt::Column c{QString::fromUtf8(name), rt::ColType::Text, QString::fromUtf8(header), width};
    c.align = Qt::AlignCenter;
    c.maxLength = QByteArrayView(name) == "ls_issue" ? 14 : 2;
    return c;
  };
  // Narrow enough for the smallest window that shows the list.
  // clang-format off
  if (listHeaders)
    return {col("ls_issue", "期号", 420), col("ls_a1", "1", 105), col("ls_a2", "2", 105),
            col("ls_a3", "3", 105), col("ls_a4", "4", 105), col("ls_a5", "5", 105)};
  return {col("ls_issue", "Ls Issue", 420), col("ls_a1", "Ls A1", 105),
          col("ls_a2", "Ls A2", 105),       col("ls_a3", "Ls A3", 105),
          col("ls_a4", "Ls A4", 105),       col("ls_a5", "Ls A5", 105)};
  // clang-format on
}

}  // namespace

const rt::GridObject& dw_datasj7() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_datasj7");
    o.columns = drawColumns(true);
    o.select = selectAll();
    o.updateTable = tableName();
    o.keyColumns = keyColumns();
    // Every window reads the history oldest first, newest last.
    o.sort = QStringLiteral("ls_issue A");
    // 9 points of the sans font here are as wide as the list's 10-point face
    // was where the widths were measured.
    o.fontPointSize = 9;
    return o;
  }();
  return obj;
}

const rt::GridObject& dw_datasj() {
  static const rt::GridObject obj = [] {
    rt::GridObject o;
    o.name = QStringLiteral("dw_datasj");
    o.columns = drawColumns(false);
    o.select = selectAll();
    o.updateTable = tableName();
    o.keyColumns = keyColumns();
    return o;
  }();
  return obj;
}

}  // namespace draws
