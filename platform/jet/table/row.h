#pragma once

#include <optional>

#include "platform/jet/table/table_def.h"

namespace jet {

// A view of one stored row that decodes only the columns asked for.
//
//   column count | fixed data | variable data | offsets, last column first | [jumps] | their count | null
//   mask
class Row {
 public:
  Row(const Pager& pager, ByteView record);

  Value Get(const Column& column) const;

 private:
  std::optional<ByteView> VariableField(std::size_t slot) const;
  std::size_t Jet3Offset(std::size_t slot, std::size_t variable_count) const;
  Value Decode(const Column& column, ByteView field) const;

  const Pager& pager_;
  ByteView record_;
  std::size_t column_count_;
  ByteView null_mask_;
};

}  // namespace jet
