#pragma once
// The data modes "数据A" to "数据H" of the filter windows: which draws a mode
// reads and which of them it keeps as the history.
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

namespace rt {
class Grid;
}

namespace filter {

struct DataMode {
  QChar letter;     // 'A'..'H'
  int tail = 0;     // characters of the current issue the draws share (0: none)
  int minimum = 0;  // more than this many draws must be found (0: any number)
  int keep = 0;     // newest draws kept (0: all)
  QString status;   // the arrangement's name in st_12
};

// What a window's data modes "数据A" .. "数据H" need and keep, in letter
// order: more than `minimum` draws found (0: any number), the newest `keep`
// of them kept (0: all).
struct ModeRows {
  int minimum = 0;
  int keep = 0;
};
using DataModeTable = std::array<ModeRows, 8>;
// The direct windows' modes: A keeps 101; B to D over 200 keep 101; E over
// 50 keeps 46; F to H keep all.
inline constexpr DataModeTable kDirectDataModes = {
    {{0, 101}, {200, 101}, {200, 101}, {200, 101}, {50, 46}, {0, 0}, {0, 0}, {0, 0}}};

// The mode of the data-mode list's text (its last character) under a
// window's table, or none.
std::optional<DataMode> dataModeOf(const QString& listText,
                                   const DataModeTable& table = kDirectDataModes);

// The statement of a mode and its bound values. Mode A reads the newest
// 15000 draws; the others the draws that share the current issue's tail,
// which travels as a parameter.
struct DrawQuery {
  QString sql;
  QVariantList args;
};
inline constexpr int kModeALimit = 15000;
DrawQuery modeQuery(const DataMode& mode, const QString& currentIssue);

// The last k characters of the trimmed issue, trimmed again.
QString issueTail(const QString& issue, int k);

// Rows first..last (1-based, inclusive) of m retrieved draws that a mode
// keeps; empty (first > last) when it keeps none. tooFew: the mode needs more
// draws than were found (the notice is due).
struct RowRange {
  int first = 1, last = 0;
  bool tooFew = false;
  int count() const { return last >= first ? last - first + 1 : 0; }
};
RowRange keptRows(const DataMode& mode, int m);

// Appends rows range of from (a draw grid) to to, columns by name.
void copyDraws(const rt::Grid& from, rt::Grid& to, RowRange range);

}  // namespace filter
