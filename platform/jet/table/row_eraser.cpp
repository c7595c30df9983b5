#include "platform/jet/table/row_eraser.h"

#include "platform/jet/table/table_scan.h"

namespace jet {

std::size_t EraseRows(Pager& pager, const TableDef& table, const RowSet& rows) {
  std::vector<RowId> forward_targets;
  TablePages pages(pager, table);
  while (pages.Next()) {
    DataPage& page = pages.Page();
    bool changed = false;
    for (std::size_t slot = 0; slot < page.SlotCount(); ++slot) {
      if (!rows.Contains({page.Number(), static_cast<std::uint8_t>(slot)})) continue;
      if (page.Forwards(slot)) forward_targets.push_back(page.ForwardTarget(slot));
      page.MarkDeleted(slot);
      changed = true;
    }
    if (changed) page.Write(pager);
  }

  // Some readers list a forwarded row from its new place, so that must be marked as well.
  for (const RowId target : forward_targets) {
    for (const RowId place : ForwardingChain(pager, table, target)) {
      DataPage page(pager, place.page);
      page.MarkDeleted(place.slot);
      page.Write(pager);
    }
  }

  const std::size_t remaining = pages.LiveRows() - rows.Size();
  WriteRowCount(pager, table, static_cast<std::uint32_t>(remaining));
  return remaining;
}

}  // namespace jet
