#pragma once

#include <unordered_set>
#include <vector>

#include "platform/jet/value.h"

namespace jet {

// A hash set of keys. Whole numbers are mostly consecutive identifiers, so they are kept as bitmaps of 64 in
// a flat table, which stays small enough for the processor's cache.
class KeySet {
 public:
  void Insert(const Key& key);
  bool Contains(const Key& key) const;

 private:
  struct Group {
    std::int64_t number = 0;
    std::uint64_t members = 0;  // none: the place is vacant
  };

  // Where the group is, or would go.
  std::size_t PlaceOf(std::int64_t group_number) const;
  void Grow();

  std::vector<Group> groups_ = std::vector<Group>(16);  // a power of two, at most half of it taken
  std::size_t taken_ = 0;
  std::unordered_set<std::u16string> others_;
};

}  // namespace jet
