#pragma once

#include <string>
#include <vector>

#include "platform/jet/storage/pager.h"
#include "platform/jet/value.h"

namespace jet {

enum class ColumnType : std::uint8_t {
  kBoolean = 0x01,
  kByte = 0x02,
  kInteger = 0x03,
  kLong = 0x04,
  kCurrency = 0x05,
  kSingle = 0x06,
  kDouble = 0x07,
  kDateTime = 0x08,
  kBinary = 0x09,
  kText = 0x0A,
  kOle = 0x0B,
  kMemo = 0x0C,
  kGuid = 0x0F,
  kNumeric = 0x10,
};

struct Column {
  std::u16string name;
  ColumnType type = ColumnType::kBinary;
  std::uint16_t number = 0;  // its bit in a row's null mask, and its name in indexes
  bool fixed = false;
  std::uint16_t fixed_offset = 0;
  std::uint16_t length = 0;
  std::uint16_t variable_slot = 0;
  std::uint8_t scale = 0;

  Domain ValueDomain() const;
};

// A B-tree on disk.
struct RealIndex {
  std::vector<std::uint16_t> columns;
  RowId owned_map;
  PageNumber root = kNoPage;
  bool ignores_nulls = false;
};

enum class OnDelete : std::uint8_t { kRestrict = 0, kCascade = 1, kSetNull = 2 };

// An index as the user sees it, or one end of an enforced relationship. Several may share a real index.
struct LogicalIndex {
  enum class Side : std::uint8_t { kNone = 0, kParent = 1, kChild = 2 };
  static constexpr std::uint8_t kPrimaryKeyType = 1;
  static constexpr std::uint8_t kRelationshipType = 2;

  std::uint32_t number = 0;
  std::uint32_t real_index = 0;
  Side side = Side::kNone;
  PageNumber other_table = kNoPage;
  std::uint32_t other_index = 0;
  OnDelete on_delete = OnDelete::kRestrict;
};

struct TableDef {
  std::u16string name;
  PageNumber page = kNoPage;
  std::uint32_t row_count = 0;
  RowId owned_map;
  std::vector<Column> columns;  // by number
  std::vector<RealIndex> real_indexes;
  std::vector<LogicalIndex> logical_indexes;
  std::vector<RowId> long_value_maps;

  const Column* FindColumn(std::u16string_view column_name) const;
  // For columns that the file itself names: a missing one is damage.
  const Column& RequireColumn(std::u16string_view column_name) const;
  std::vector<const Column*> ColumnsOf(const RealIndex& index) const;
};

TableDef ReadTableDef(const Pager& pager, PageNumber page, std::u16string name);
void WriteRowCount(Pager& pager, const TableDef& table, std::uint32_t row_count);

}  // namespace jet
