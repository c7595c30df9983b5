/*
 * Splits a whole number into a group number and a bit, finds the group by linear probing, and
 * leaves text keys to a separate set; probing for an absent group ends only because Insert calls
 * Grow before the table can fill.
 */
#include "platform/jet/key_set.h"

#include <utility>

namespace jet {
namespace {

// The shift rounds down for negative numbers too: -1 falls in group -1 at bit 63, and 70 in group
// 1 at bit 6.
std::int64_t GroupOf(std::int64_t whole) {
  return whole >> 6;
}

std::uint64_t BitOf(std::int64_t whole) {
  return std::uint64_t{1} << (whole & 63);
}

}  // namespace

void KeySet::Insert(const Key& key) {
  const auto* whole = std::get_if<std::int64_t>(&key);
  if (!whole) {
    others_.insert(std::get<std::u16string>(key));
    return;
  }
  Group& group = groups_[PlaceOf(GroupOf(*whole))];
  taken_ += group.members == 0;
  group = {GroupOf(*whole), group.members | BitOf(*whole)};
  if (2 * taken_ > groups_.size()) Grow();
}

bool KeySet::Contains(const Key& key) const {
  const auto* whole = std::get_if<std::int64_t>(&key);
  if (!whole) return others_.contains(std::get<std::u16string>(key));
  return (groups_[PlaceOf(GroupOf(*whole))].members & BitOf(*whole)) != 0;
}

std::size_t KeySet::PlaceOf(std::int64_t group_number) const {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  const std::size_t mask = groups_.size() - 1;
  // The product's top bits pick the place: 16 places give a mask of 15, a shift of 60 and so four
  // bits.
  std::size_t place = static_cast<std::uint64_t>(group_number) * kGoldenRatio >> std::countl_zero(mask);
  while (groups_[place].members != 0 && groups_[place].number != group_number) place = (place + 1) & mask;
  return place;
}

void KeySet::Grow() {
  // A place depends on the table's size, so the groups are probed for again in the new table.
  for (const Group& group : std::exchange(groups_, std::vector<Group>(2 * groups_.size()))) {
    if (group.members != 0) groups_[PlaceOf(group.number)] = group;
  }
}

}  // namespace jet
