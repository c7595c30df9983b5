#pragma once

#include <functional>

#include "platform/jet/sql/syntax.h"
#include "platform/jet/table/catalog.h"
#include "platform/jet/table/row.h"

namespace jet::sql {

// Ordered so that AND is the least of its terms and OR the greatest.
enum class Truth { kFalse, kUnknown, kTrue };

using Predicate = std::function<Truth(const Row&)>;

// Looks up the names, checks the types and runs each subquery once, into a hash set.
Predicate Bind(const Catalog& catalog, const TableDef& table, const Condition& condition);

const Column& Resolve(const TableDef& table, const ColumnName& name);

}  // namespace jet::sql
