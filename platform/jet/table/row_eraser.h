#pragma once

#include "platform/jet/table/row_set.h"
#include "platform/jet/table/table_def.h"

namespace jet {

// Takes rows out of a table's pages and sets its row count; answers how many rows remain. The rows' bytes and
// their memo data stay where they are, unreachable, until the file is compacted.
std::size_t EraseRows(Pager& pager, const TableDef& table, const RowSet& rows);

}  // namespace jet
