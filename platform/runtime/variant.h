#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/date.h"

namespace runtime {

// Holds nothing yet; counts as "" and as 0.
struct Empty {
  bool operator==(const Empty&) const = default;
};

// The database's "no value"; converts to nothing.
struct Null {
  bool operator==(const Null&) const = default;
};

// A value whose kind is known only at run time. `==` on two of them is identity: same kind, same value.
using Variant = std::variant<Empty, Null, bool, std::int16_t, std::int32_t, double, Date, std::u16string,
                             std::vector<std::uint8_t>>;

inline bool IsNull(const Variant& value) {
  return std::holds_alternative<Null>(value);
}

// Raises for Null and for binary data.
std::u16string ToText(const Variant& value);

// Halves round to the even number. Raises for Null, for a text that is no number, and beyond 16 bits.
std::int16_t ToInteger(const Variant& value);

// Exact and case-sensitive. Empty equals the empty text; Null equals nothing.
bool EqualsText(const Variant& value, std::u16string_view text);

}  // namespace runtime
