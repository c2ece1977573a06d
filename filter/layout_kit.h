#pragma once
// What the filter windows' layout tables share: their colours, fonts and the
// item lists of the drop-down lists that every filter window carries.
#include <QColor>
#include <QStringList>

#include "runtime/layout.h"

namespace filter::kit {

using rt::Border;
using rt::ControlSpec;
using rt::FontSpec;
using rt::Kind;

inline const QColor kBlue(0, 0, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kMagenta(255, 0, 255);
inline const QColor kWhite(255, 255, 255);
inline const QColor kPink(253, 228, 223);

inline FontSpec pt(int size, bool bold = false) {
  return FontSpec{.pointSize = size, .bold = bold};
}

inline const QStringList kModes = {"数据A", "数据B", "数据C", "数据D",
                                   "数据E", "数据F", "数据G", "数据H"};
inline const QStringList kLetters = {"A", "B", "C", "D", "E", "F", "G",
                                     "H", "I", "J", "K", "L", "M", "N"};
inline const QStringList kGroups = {"ABC", "DEF", "GHI", "JKL", "LMN"};
inline const QStringList kCompare = {">", "<", ">=", "<=", "<>", "="};
inline const QStringList kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// The period counts of the verification over the newest draws.
inline const QStringList kIssueCounts = {
    "20",  "30",   "40",   "50",   "60",   "70",   "80",   "90",   "100",  "110",
    "120", "130",  "140",  "150",  "200",  "300",  "400",  "500",  "600",  "700",
    "800", "1000", "1200", "1500", "3000", "5000", "7000", "8000", "10000"};

}  // namespace filter::kit
