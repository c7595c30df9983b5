#pragma once

#include <bitset>
#include <vector>

#include "platform/jet/storage/data_page.h"

namespace jet {

// A set of rows as one bit a slot: 32 bytes a page, however many rows there are.
class RowSet {
 public:
  // Answers false where the row was in the set already.
  bool Insert(RowId row) {
    if (Contains(row)) return false;
    if (row.page >= pages_.size()) pages_.resize(row.page + 1);
    pages_[row.page].set(row.slot);
    ++size_;
    return true;
  }
  bool Contains(RowId row) const { return row.page < pages_.size() && pages_[row.page][row.slot]; }
  std::size_t Size() const { return size_; }

 private:
  std::vector<std::bitset<DataPage::kMaxSlots>> pages_;
  std::size_t size_ = 0;
};

}  // namespace jet
