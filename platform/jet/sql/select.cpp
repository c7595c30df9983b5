/*
 * Runs a table scan through an optional bound condition, and for a SELECT also settles which
 * columns are wanted.
 */
#include "platform/jet/sql/select.h"

namespace jet::sql {

FilteredScan::FilteredScan(const Catalog& catalog, const Source& source)
    : table_(catalog.Definition(catalog.Require(source.table))),
      where_(source.where ? Bind(catalog, table_, *source.where) : nullptr),
      scan_(catalog.Pages(), table_) {}

bool FilteredScan::Next() {
  while (scan_.Next()) {
    // An unknown result drops the row just as false does; an empty predicate lets all rows
    // through.
    if (!where_ || where_(scan_.Current()) == Truth::kTrue) return true;
  }
  return false;
}

Selection::Selection(const Catalog& catalog, const Select& select) : FilteredScan(catalog, select.from) {
  for (const ColumnName& name : select.columns) columns_.push_back(&Resolve(Table(), name));
  // No listed columns means *, which takes them in table order.
  if (select.columns.empty()) {
    for (const Column& column : Table().columns) columns_.push_back(&column);
  }
}

}  // namespace jet::sql
