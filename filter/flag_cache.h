#pragma once
// Flag strings of the keys met in one filter run or verification: a key is
// classified once per pattern group however often conditions and draws name
// it again. The classifiers are pure, so the result is the same as calling
// them every time.
#include <QHash>
#include <QList>
#include <QString>

#include <array>

#include "filter/conditions.h"

namespace filter {

class FlagCache {
 public:
  explicit FlagCache(const Classifier& classify) : classify_(classify) {}
  // The flag strings of `key` in `groups` (0 = "A" .. 4 = "E"), in that order.
  const QList<QString>& flags(const QString& key, const QList<int>& groups) {
    static const char* const letters[5] = {"A", "B", "C", "D", "E"};
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.insert(key, Entry{});
    Entry& e = *it;
    scratch_.clear();
    for (int g : groups) {
      if (!e.done[g]) {
        e.flags[g] = classify_(key, letters[g]);
        e.done[g] = true;
      }
      scratch_.push_back(e.flags[g]);
    }
    return scratch_;
  }

 private:
  struct Entry {
    std::array<QString, 5> flags;
    std::array<bool, 5> done{};
  };
  const Classifier& classify_;
  QHash<QString, Entry> cache_;
  QList<QString> scratch_;
};

}  // namespace filter
