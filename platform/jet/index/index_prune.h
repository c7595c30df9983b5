#pragma once

#include "platform/jet/table/row_set.h"
#include "platform/jet/table/table_def.h"

namespace jet {

// Removes the entries of `rows` in one pass over the leaves, then builds the nodes anew over the leaves that
// are left. Mending the old nodes would not always do: a leaf's new last key can be longer than the one it
// replaces, and no longer fit its parent.
void PruneIndex(Pager& pager, const TableDef& table, const RealIndex& index, const RowSet& rows);

// The same for a table that has no rows left.
void EmptyIndex(Pager& pager, const TableDef& table, const RealIndex& index);

}  // namespace jet
