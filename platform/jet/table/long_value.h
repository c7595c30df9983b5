#pragma once

#include "platform/jet/storage/pager.h"

// Memo and OLE data. The row holds a header: the length with the kind of storage, and the id of the first
// piece.
namespace jet {

inline constexpr std::size_t kLongValueHeaderSize = 12;
inline constexpr std::uint32_t kLongValueInline = 0x80000000;     // the data follows the header
inline constexpr std::uint32_t kLongValueSingleRow = 0x40000000;  // with neither flag: a chain of rows

Bytes ReadLongValue(const Pager& pager, ByteView field);

}  // namespace jet
