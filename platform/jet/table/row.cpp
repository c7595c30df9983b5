#include "platform/jet/table/row.h"

#include <algorithm>

#include "platform/jet/storage/text_codec.h"
#include "platform/jet/table/long_value.h"

namespace jet {
namespace {

Decimal DecodeCurrency(ByteView field) {
  const auto units = Load<std::int64_t>(field);
  return {units < 0, std::to_string(units).substr(units < 0 ? 1 : 0), 4};
}

// A sign byte, then a 128-bit size as four words, the most significant first.
Decimal DecodeNumeric(ByteView field, int scale) {
  auto words = Load<std::array<std::uint32_t, 4>>(field, 1);
  std::string digits;
  while (words != decltype(words){}) {
    std::uint64_t remainder = 0;
    for (std::uint32_t& word : words) {
      const std::uint64_t dividend = remainder << 32 | word;
      word = static_cast<std::uint32_t>(dividend / 10);
      remainder = dividend % 10;
    }
    digits += static_cast<char>('0' + remainder);
  }
  std::ranges::reverse(digits);
  return {U8(field, 0) != 0, digits, scale};
}

}  // namespace

Row::Row(const Pager& pager, ByteView record)
    : pager_(pager), record_(record), column_count_(U8OrU16(record, 0, pager.Layout().count_width)) {
  null_mask_ = SliceFrom(record, record.size() - (column_count_ + 7) / 8);
}

Value Row::Get(const Column& column) const {
  // A row written before a column was added knows nothing of it.
  const bool present = column.number < column_count_ && TestBit(null_mask_, column.number);
  if (column.type == ColumnType::kBoolean) return present;
  if (!present) return Null();
  if (column.fixed) {
    return Decode(column, Slice(record_, pager_.Layout().count_width + column.fixed_offset, column.length));
  }
  const std::optional<ByteView> field = VariableField(column.variable_slot);
  return field ? Decode(column, *field) : Null();
}

std::optional<ByteView> Row::VariableField(std::size_t slot) const {
  const std::size_t width = pager_.Layout().count_width;
  const std::size_t count_at = record_.size() - null_mask_.size() - width;
  const std::size_t count = U8OrU16(record_, count_at, width);
  if (slot >= count) return std::nullopt;

  const auto offset = [&](std::size_t i) -> std::size_t {
    return pager_.Layout().jet4 ? U16(record_, count_at - 2 * (i + 1)) : Jet3Offset(i, count);
  };
  const std::size_t start = offset(slot);
  return Slice(record_, start, offset(slot + 1) - start);
}

// Jet 3 keeps only the low byte of each offset. For every 256 bytes of the row, a jump names the first slot
// that lies beyond them.
std::size_t Row::Jet3Offset(std::size_t slot, std::size_t variable_count) const {
  const std::size_t count_at = record_.size() - null_mask_.size() - 1;
  const std::size_t jumps = (record_.size() - 1) / 256;
  const std::size_t first_offset_at = count_at - jumps - 1;
  // Where only the row's trailer reaches the last 256 bytes, their jump is a filler.
  const std::size_t real_jumps = std::min(jumps, (first_offset_at - variable_count) / 256);

  std::size_t passed = 0;
  while (passed < real_jumps && U8(record_, count_at - 1 - passed) <= slot) ++passed;
  return passed * 256 + U8(record_, first_offset_at - slot);
}

Value Row::Decode(const Column& column, ByteView field) const {
  switch (column.type) {
    case ColumnType::kByte:
      return std::int64_t{U8(field, 0)};
    case ColumnType::kInteger:
      return std::int64_t{Load<std::int16_t>(field)};
    case ColumnType::kLong:
      return std::int64_t{Load<std::int32_t>(field)};
    case ColumnType::kCurrency:
      return DecodeCurrency(field);
    case ColumnType::kSingle:
      return Load<float>(field);
    case ColumnType::kDouble:
      return Load<double>(field);
    case ColumnType::kDateTime:
      return Load<Date>(field);
    case ColumnType::kGuid:
      return Load<Guid>(field);
    case ColumnType::kNumeric:
      return DecodeNumeric(field, column.scale);
    case ColumnType::kText:
      return DecodeText(field, pager_.FileHeader());
    case ColumnType::kMemo:
      return DecodeText(ReadLongValue(pager_, field), pager_.FileHeader());
    case ColumnType::kOle:
      return ReadLongValue(pager_, field);
    default:
      return Bytes(field.begin(), field.end());
  }
}

}  // namespace jet
