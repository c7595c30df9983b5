#pragma once

#include <string>
#include <vector>

#include "platform/jet/table/catalog.h"

namespace jet {

// The quick look that every open takes: raises where a table's pages or indexes are cut off or broken. It
// lets pass what Access itself leaves behind and lives with, such as a row count that has drifted.
void VerifyStructure(const Catalog& catalog);

// The thorough one: reads every value, and holds rows, row counts, indexes, page maps and relationships
// against each other. Answers a line for each thing that is off.
std::vector<std::u16string> FindInconsistencies(const Catalog& catalog);

}  // namespace jet
