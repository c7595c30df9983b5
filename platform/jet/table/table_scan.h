#pragma once

#include <vector>

#include "platform/jet/storage/data_page.h"
#include "platform/jet/table/row.h"

namespace jet {

// The data pages of a table, one at a time, in storage order.
class TablePages {
 public:
  TablePages(const Pager& pager, const TableDef& table);

  bool Next();
  DataPage& Page() { return page_; }
  const DataPage& Page() const { return page_; }
  // Of the pages read so far, as they were read.
  std::size_t LiveRows() const { return live_rows_; }

 private:
  const Pager& pager_;
  const TableDef& table_;
  std::vector<PageNumber> numbers_;
  std::size_t next_ = 0;
  DataPage page_;
  std::size_t live_rows_ = 0;
  PageNumber foreign_page_ = kNoPage;
};

// The places that a forwarded row has passed through, from `target` on. Its data is in the last.
std::vector<RowId> ForwardingChain(const Pager& pager, const TableDef& table, RowId target);

// The live rows of a table, in storage order.
class TableScan {
 public:
  TableScan(const Pager& pager, const TableDef& table) : pager_(pager), table_(table), pages_(pager, table) {}

  bool Next();
  RowId Id() const { return {pages_.Page().Number(), static_cast<std::uint8_t>(next_slot_ - 1)}; }
  // Good until the next call of Next().
  Row Current();

 private:
  const Pager& pager_;
  const TableDef& table_;
  TablePages pages_;
  std::size_t next_slot_ = 0;
  DataPage forwarded_;
};

}  // namespace jet
