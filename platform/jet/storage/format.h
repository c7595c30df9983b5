#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/jet/error.h"
#include "platform/runtime/text.h"

// Where things lie in a Jet 3 (Access 97) and a Jet 4 (Access 2000 to 2003) file.
namespace jet {

using PageNumber = std::uint32_t;

inline constexpr PageNumber kNoPage = 0;  // page 0 is the file header, so nothing ever points at it
inline constexpr PageNumber kCatalogPage = 2;

// Byte 0 of every page.
enum PageType : std::uint8_t {
  kDataPage = 1,
  kTableDefPage = 2,
  kIndexNodePage = 3,
  kIndexLeafPage = 4,
  kBitmapPage = 5,
};

// Data and index pages start alike.
inline constexpr std::size_t kPageFreeSpace = 2;
inline constexpr std::size_t kPageOwner = 4;

// A row's address. Slots are never renumbered, because indexes point at them.
struct RowId {
  PageNumber page = kNoPage;
  std::uint8_t slot = 0;

  static RowId Unpack(std::uint32_t packed) { return {packed >> 8, static_cast<std::uint8_t>(packed)}; }
  std::uint32_t Pack() const { return page << 8 | slot; }
  bool operator==(const RowId&) const = default;
};

struct Format {
  bool jet4;
  std::size_t page_size;
  std::size_t count_width;  // of name lengths, of the counts and offsets in a row, of an index page's prefix
  std::size_t slot_count;   // on a data page; the slots follow it

  struct {
    std::size_t row_count, column_count, logical_index_count, real_index_count, owned_map, variable_part;
    std::size_t index_counter_size;
  } table;
  struct {
    std::size_t size, number, variable_slot, flags, fixed_offset, length;
  } column;
  struct {
    std::size_t size, columns, owned_map, root, flags;
  } real_index;
  struct {
    std::size_t size, number, real_index, side, other_index, other_table, on_delete, type;
  } logical_index;
  struct {
    std::size_t previous, next, tail, prefix_length, level, bitmap, entries;
  } index_page;
};

inline constexpr Format kJet3 = {
    .jet4 = false,
    .page_size = 2048,
    .count_width = 1,
    .slot_count = 0x08,
    .table = {0x0C, 0x19, 0x1B, 0x1F, 0x23, 0x2B, 8},
    .column = {18, 1, 3, 13, 14, 16},
    .real_index = {39, 0, 30, 34, 38},
    .logical_index = {20, 0, 4, 8, 9, 13, 18, 19},
    .index_page = {0x08, 0x0C, 0x10, 0x14, 0x15, 0x16, 0xF8},
};

inline constexpr Format kJet4 = {
    .jet4 = true,
    .page_size = 4096,
    .count_width = 2,
    .slot_count = 0x0C,
    .table = {0x10, 0x2D, 0x2F, 0x33, 0x37, 0x3F, 12},
    .column = {25, 5, 7, 15, 21, 23},
    .real_index = {52, 4, 34, 38, 46},
    .logical_index = {28, 4, 8, 12, 13, 17, 22, 23},
    .index_page = {0x0C, 0x10, 0x14, 0x18, 0x1A, 0x1B, 0x1E0},
};

[[noreturn]] inline void FailOnPage(Fault fault, PageNumber page) {
  Fail(fault, std::u16string(u"pàgina ").append(runtime::NumberText(page)));
}

}  // namespace jet
