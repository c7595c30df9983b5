#pragma once

#include <map>
#include <vector>

#include "platform/jet/table/table_def.h"

namespace jet {

// The tables stored in the file, as MSysObjects lists them. Tables linked from other files are not among
// them.
class Catalog {
 public:
  struct Entry {
    std::u16string name;
    PageNumber page;
    bool system;
  };

  explicit Catalog(const Pager& pager);

  const Pager& Pages() const { return pager_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  const Entry* Find(std::u16string_view name) const;
  const Entry* FindAt(PageNumber page) const;
  // Raises Fault::kUnknownTable.
  const Entry& Require(std::u16string_view name) const;

  // Read on first use; lives as long as the catalog.
  const TableDef& Definition(const Entry& entry) const;

 private:
  const Pager& pager_;
  std::vector<Entry> entries_;
  mutable std::map<PageNumber, TableDef> definitions_;
};

// A number from a system table. Null counts as 0.
std::int64_t SystemNumber(const Value& value);

}  // namespace jet
