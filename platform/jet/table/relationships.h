#pragma once

#include <optional>
#include <vector>

#include "platform/jet/table/catalog.h"
#include "platform/jet/table/row.h"

namespace jet {

// Bits of MSysRelationships.grbit.
inline constexpr std::int64_t kRelationshipNotEnforced = 0x2;
inline constexpr std::int64_t kRelationshipCascadesDeletes = 0x1000;
inline constexpr std::int64_t kRelationshipSetsNull = 0x2000;

struct Relationship {
  struct End {
    const TableDef* table;
    std::vector<const Column*> columns;

    // What links the row to the other end. A row with a Null in any of the columns is linked to nothing.
    std::optional<Key> KeyIn(const Row& row) const;
  };

  End parent;
  End child;
  OnDelete on_delete;
};

// Access records an enforced relationship twice: in the indexes of both tables and in MSysRelationships. One
// that either place knows counts; where they differ, the indexes hold.
std::vector<Relationship> EnforcedRelationships(const Catalog& catalog);

}  // namespace jet
