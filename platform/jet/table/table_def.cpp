#include "platform/jet/table/table_def.h"

#include <algorithm>

#include "platform/jet/collation.h"
#include "platform/jet/storage/text_codec.h"

namespace jet {
namespace {

constexpr std::size_t kNextPage = 4;
constexpr std::size_t kPageHeaderSize = 8;
constexpr std::size_t kMaxDefinitionPages = 64;  // 255 columns with the longest names take 11
constexpr std::size_t kMaxIndexColumns = 10;
constexpr std::size_t kNumericScale = 12;
constexpr std::uint16_t kNoColumn = 0xFFFF;
constexpr std::uint8_t kFixedLength = 0x01;
constexpr std::uint8_t kIgnoresNulls = 0x02;

// A long definition goes on over further pages; its offsets count as if it were one.
Bytes JoinPages(const Pager& pager, PageNumber first) {
  Bytes joined;
  std::size_t count = 0;
  for (PageNumber number = first; count == 0 || number != kNoPage; ++count) {
    const Bytes page = pager.Read(number);
    if (U8(page, 0) != kTableDefPage || count == kMaxDefinitionPages) FailOnPage(Fault::kDamaged, number);
    AppendBytes(joined, SliceFrom(page, count == 0 ? 0 : kPageHeaderSize));
    number = U32(page, kNextPage);
  }
  return joined;
}

// Reads the variable part of a definition from front to back.
class DefinitionReader {
 public:
  DefinitionReader(ByteView definition, const Header& header)
      : header_(header), format_(*header.format), rest_(SliceFrom(definition, format_.table.variable_part)) {}

  ByteView Take(std::size_t length) {
    const ByteView taken = Slice(rest_, 0, length);
    rest_ = rest_.subspan(length);
    return taken;
  }

  std::u16string TakeName() {
    const std::size_t length = U8OrU16(Take(format_.count_width), 0, format_.count_width);
    return DecodeText(Take(length), header_);
  }

  Column TakeColumn() {
    const auto& at = format_.column;
    const ByteView bytes = Take(at.size);
    Column column;
    column.type = static_cast<ColumnType>(U8(bytes, 0));
    column.number = U16(bytes, at.number);
    column.fixed = (U8(bytes, at.flags) & kFixedLength) != 0;
    column.fixed_offset = U16(bytes, at.fixed_offset);
    column.length = U16(bytes, at.length);
    column.variable_slot = U16(bytes, at.variable_slot);
    if (column.type == ColumnType::kNumeric) column.scale = U8(bytes, kNumericScale);
    return column;
  }

  RealIndex TakeRealIndex() {
    const auto& at = format_.real_index;
    const ByteView bytes = Take(at.size);
    RealIndex index;
    for (std::size_t i = 0; i < kMaxIndexColumns; ++i) {
      if (const auto column = U16(bytes, at.columns + 3 * i); column != kNoColumn) {
        index.columns.push_back(column);
      }
    }
    index.owned_map = RowId::Unpack(U32(bytes, at.owned_map));
    index.root = U32(bytes, at.root);
    index.ignores_nulls = (U8(bytes, at.flags) & kIgnoresNulls) != 0;
    return index;
  }

  LogicalIndex TakeLogicalIndex() {
    const auto& at = format_.logical_index;
    const ByteView bytes = Take(at.size);
    LogicalIndex index;
    index.number = U32(bytes, at.number);
    index.real_index = U32(bytes, at.real_index);
    if (U8(bytes, at.type) == LogicalIndex::kRelationshipType) {
      index.side = static_cast<LogicalIndex::Side>(U8(bytes, at.side));
      index.other_table = U32(bytes, at.other_table);
      index.other_index = U32(bytes, at.other_index);
      const std::uint8_t flags = U8(bytes, at.on_delete);
      index.on_delete = flags & 1 ? OnDelete::kCascade : flags & 2 ? OnDelete::kSetNull : OnDelete::kRestrict;
    }
    return index;
  }

  // For each memo or OLE column: its number, the map of its pages, the map of those with room left.
  std::vector<RowId> TakeLongValueMaps() {
    constexpr std::size_t kEntrySize = 10;
    std::vector<RowId> maps;
    while (rest_.size() >= kEntrySize && U16(rest_, 0) != kNoColumn) {
      maps.push_back(RowId::Unpack(U32(Take(kEntrySize), 2)));
    }
    return maps;
  }

 private:
  const Header& header_;
  const Format& format_;
  ByteView rest_;
};

}  // namespace

Domain Column::ValueDomain() const {
  switch (type) {
    case ColumnType::kBoolean:
    case ColumnType::kByte:
    case ColumnType::kInteger:
    case ColumnType::kLong:
    case ColumnType::kCurrency:
    case ColumnType::kSingle:
    case ColumnType::kDouble:
    case ColumnType::kDateTime:
    case ColumnType::kNumeric:
      return Domain::kNumber;
    case ColumnType::kText:
    case ColumnType::kMemo:
      return Domain::kText;
    case ColumnType::kGuid:
      return Domain::kGuid;
    default:
      return Domain::kBinary;
  }
}

const Column* TableDef::FindColumn(std::u16string_view column_name) const {
  const auto found =
      std::ranges::find_if(columns, [&](const Column& c) { return SameName(c.name, column_name); });
  return found == columns.end() ? nullptr : &*found;
}

const Column& TableDef::RequireColumn(std::u16string_view column_name) const {
  const Column* column = FindColumn(column_name);
  if (!column) FailOnPage(Fault::kDamaged, page);
  return *column;
}

std::vector<const Column*> TableDef::ColumnsOf(const RealIndex& index) const {
  std::vector<const Column*> result;
  for (const std::uint16_t number : index.columns) {
    const auto found = std::ranges::find(columns, number, &Column::number);
    if (found == columns.end()) FailOnPage(Fault::kDamaged, page);
    result.push_back(&*found);
  }
  return result;
}

TableDef ReadTableDef(const Pager& pager, PageNumber page, std::u16string name) {
  const Bytes definition = JoinPages(pager, page);
  const auto& at = pager.Layout().table;
  const std::size_t real_index_count = U32(definition, at.real_index_count);

  TableDef table;
  table.name = std::move(name);
  table.page = page;
  table.row_count = U32(definition, at.row_count);
  table.owned_map = RowId::Unpack(U32(definition, at.owned_map));

  DefinitionReader reader(definition, pager.FileHeader());
  reader.Take(real_index_count * at.index_counter_size);
  for (std::size_t n = U16(definition, at.column_count); n > 0; --n) {
    table.columns.push_back(reader.TakeColumn());
  }
  for (Column& column : table.columns) column.name = reader.TakeName();
  for (std::size_t n = real_index_count; n > 0; --n) table.real_indexes.push_back(reader.TakeRealIndex());
  for (std::size_t n = U32(definition, at.logical_index_count); n > 0; --n) {
    table.logical_indexes.push_back(reader.TakeLogicalIndex());
  }
  for (const LogicalIndex& index : table.logical_indexes) {
    reader.TakeName();
    if (index.real_index >= real_index_count) FailOnPage(Fault::kDamaged, page);
  }
  table.long_value_maps = reader.TakeLongValueMaps();

  std::ranges::sort(table.columns, {}, &Column::number);
  return table;
}

void WriteRowCount(Pager& pager, const TableDef& table, std::uint32_t row_count) {
  Bytes page = pager.Read(table.page);
  Store(page, pager.Layout().table.row_count, row_count);
  pager.Write(table.page, page);
}

}  // namespace jet
