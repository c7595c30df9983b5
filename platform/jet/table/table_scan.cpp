#include "platform/jet/table/table_scan.h"

#include "platform/jet/storage/usage_map.h"

namespace jet {

TablePages::TablePages(const Pager& pager, const TableDef& table)
    : pager_(pager), table_(table), numbers_(UsageMap(pager, table.owned_map).Pages()) {}

bool TablePages::Next() {
  while (next_ < numbers_.size()) {
    if (page_.TryRead(pager_, numbers_[next_++]) && page_.Owner() == table_.page) {
      for (std::size_t slot = 0; slot < page_.SlotCount(); ++slot) {
        live_rows_ += page_.IsLive(slot);
      }
      return true;
    }
    foreign_page_ = page_.Number();
  }
  page_ = DataPage();
  // A map may still list a page that the table gave up. But when rows are missing too, that page held them.
  if (foreign_page_ != kNoPage && live_rows_ < table_.row_count) FailOnPage(Fault::kDamaged, foreign_page_);
  return false;
}

std::vector<RowId> ForwardingChain(const Pager& pager, const TableDef& table, RowId target) {
  constexpr std::size_t kLongestChain = 16;
  for (std::vector<RowId> chain = {target};;) {
    const auto [number, slot] = chain.back();
    const DataPage page(pager, number);
    // A live slot is another row's own, and deleting through it would take that row too.
    if (page.Owner() != table.page || page.IsLive(slot) || chain.size() > kLongestChain) {
      FailOnPage(Fault::kDamaged, number);
    }
    if (!page.Forwards(slot)) return chain;
    chain.push_back(page.ForwardTarget(slot));
  }
}

bool TableScan::Next() {
  for (;; next_slot_ = 0) {
    while (next_slot_ < pages_.Page().SlotCount()) {
      if (pages_.Page().IsLive(next_slot_++)) return true;
    }
    if (!pages_.Next()) return false;
  }
}

Row TableScan::Current() {
  const DataPage& page = pages_.Page();
  const std::size_t slot = next_slot_ - 1;
  if (!page.Forwards(slot)) return {pager_, page.Record(slot)};

  const RowId place = ForwardingChain(pager_, table_, page.ForwardTarget(slot)).back();
  forwarded_ = DataPage(pager_, place.page);
  return {pager_, forwarded_.Record(place.slot)};
}

}  // namespace jet
