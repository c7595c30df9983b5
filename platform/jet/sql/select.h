#pragma once

#include <vector>

#include "platform/jet/sql/predicate.h"
#include "platform/jet/table/table_scan.h"

namespace jet::sql {

// The rows of a table that meet a statement's condition.
class FilteredScan {
 public:
  FilteredScan(const Catalog& catalog, const Source& source);

  const TableDef& Table() const { return table_; }
  bool Next();
  RowId Id() const { return scan_.Id(); }
  Row Current() { return scan_.Current(); }

 private:
  const TableDef& table_;
  Predicate where_;
  TableScan scan_;
};

// A running SELECT.
class Selection : public FilteredScan {
 public:
  Selection(const Catalog& catalog, const Select& select);

  const std::vector<const Column*>& Columns() const { return columns_; }

 private:
  std::vector<const Column*> columns_;
};

}  // namespace jet::sql
