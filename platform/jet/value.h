#pragma once

#include <array>
#include <compare>
#include <string>
#include <variant>

#include "platform/jet/storage/bytes.h"
#include "platform/runtime/variant.h"

namespace jet {

using runtime::Date;
using runtime::Null;

// An exact number (Currency, Decimal, a literal), as its shortest digits: "-12.5", "0.25", "7".
class Decimal {
 public:
  // `digits` with the point `scale` places from the right.
  Decimal(bool negative, std::string digits, int scale);

  const std::string& Text() const { return text_; }
  double ToDouble() const;

  bool operator==(const Decimal&) const = default;
  std::strong_ordering operator<=>(const Decimal& other) const;

 private:
  std::string text_;
};

struct Guid {
  std::array<std::uint8_t, 16> bytes;
  bool operator==(const Guid&) const = default;
};

using Value =
    std::variant<Null, bool, std::int64_t, float, double, Decimal, Date, Guid, std::u16string, Bytes>;

inline bool IsNull(const Value& value) {
  return std::holds_alternative<Null>(value);
}

// Values can be compared only within one domain. Dates count as numbers, and so does Yes/No (-1 and 0).
enum class Domain { kNumber, kText, kGuid, kBinary };

// Both are of one domain, and neither is Null.
std::strong_ordering Compare(const Value& a, const Value& b);

// A hashable stand-in for a value that is not Null: two are equal exactly when Compare finds the values
// equal.
using Key = std::variant<std::int64_t, std::u16string>;
Key KeyOf(const Value& value);

// Null gives the empty text; dates are "YYYY-MM-DD hh:mm:ss", Yes/No is 1 or 0, binary data is hexadecimal.
std::u16string ToText(const Value& value);

}  // namespace jet
