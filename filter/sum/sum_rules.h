#pragma once
// What the sum window tests with: its number list holds sums ("03" to "30")
// of the two or three numbers its sum type names, and a draw stands for the
// same sum of its own numbers.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "filter/conditions.h"
#include "filter/filter_window.h"

namespace filter::sum {

// The rules of a sum type (0 none, 1 "前二和值" .. 4 "后三和值"): gf_k3hz, "=" against the digit
// field read as one whole number; an entry is classified as it stands (trimmed) under any position,
// a draw by its sum text under "和值" (the numbers the sum type names added up, "00" for no sum
// type, the empty text when a named number has no value) and by the empty text, which is in no
// category, under any other position.
const PlayRules& sumRules(int sumType);

// Where the hand-off of a sum type goes: the direct-two window (two
// numbers) or the direct-three window, with its front or back box; nothing
// for a text that is none of the four sum types.
struct HandOffTarget {
  bool threeNumbers = false;
  PlayPosition position = PlayPosition::Front;
  friend bool operator==(const HandOffTarget&, const HandOffTarget&) = default;
};
std::optional<HandOffTarget> handOffTarget(const QString& sumTypeText);

}  // namespace filter::sum
