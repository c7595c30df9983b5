#include "platform/jet/table/long_value.h"

#include <algorithm>
#include <unordered_set>

#include "platform/jet/storage/data_page.h"

namespace jet {

Bytes ReadLongValue(const Pager& pager, ByteView field) {
  Bytes data;
  if (field.empty()) return data;

  const std::uint32_t word = U32(field, 0);
  const std::size_t length = word & ~(kLongValueInline | kLongValueSingleRow);
  if (word & kLongValueInline) {
    AppendBytes(data, Slice(field, kLongValueHeaderSize, length));
    return data;
  }

  const bool chained = (word & kLongValueSingleRow) == 0;
  std::unordered_set<std::uint32_t> visited;
  for (RowId piece = RowId::Unpack(U32(field, 4)); data.size() < length;) {
    if (!visited.insert(piece.Pack()).second) FailOnPage(Fault::kDamaged, piece.page);
    const DataPage page(pager, piece.page);
    ByteView record = page.Record(piece.slot);
    if (chained) {
      piece = RowId::Unpack(U32(record, 0));
      record = SliceFrom(record, 4);
    }
    AppendBytes(data, record.first(std::min(record.size(), length - data.size())));
  }
  return data;
}

}  // namespace jet
