/*
 * Compares values, turns them into hash keys and renders them as text. Numbers of different types
 * meet in Decimal, whose text has one spelling for each number, so equal numbers have equal texts.
 * Compare uses that path for numbers unless both are whole, and lets keys decide everything else.
 * KeyOf starts from the same decimal text, so a key and a comparison agree on which values are
 * equal.
 */
#include "platform/jet/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/jet/collation.h"
#include "platform/runtime/text.h"

namespace jet {
namespace {

using runtime::ShortestDigits;

// A NaN is not below zero, so it takes the positive end together with infinity.
template <class Real>
Decimal RealToDecimal(Real number) {
  // Access makes no infinities or NaNs; in a file that has them, they sort at the ends.
  const Real size = std::isfinite(number) ? std::fabs(number) : std::numeric_limits<Real>::max();
  // Fixed notation keeps exponents out, because Decimal takes plain digits.
  std::string digits = ShortestDigits(size, std::chars_format::fixed);
  const std::size_t point = digits.find('.');
  if (point == std::string::npos) return {number < 0, digits, 0};
  digits.erase(point, 1);
  // 12.5 gives "12.5" with the point at 2; without the point "125" has three digits, so the scale
  // is 3 - 2 = 1.
  return {number < 0, digits, static_cast<int>(digits.size() - point)};
}

// Numbers of different types meet as decimals, which lose nothing of any of them.
Decimal ToDecimal(const Value& value) {
  // True counts as -1, so the flag doubles as the sign.
  if (const auto* flag = std::get_if<bool>(&value)) return {*flag, *flag ? "1" : "0", 0};
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    // The sign is cut from the text, since the smallest 64-bit number has no positive counterpart
    // to negate into.
    return {*whole < 0, std::to_string(*whole).substr(*whole < 0 ? 1 : 0), 0};
  }
  if (const auto* single = std::get_if<float>(&value)) return RealToDecimal(*single);
  if (const auto* real = std::get_if<double>(&value)) return RealToDecimal(*real);
  if (const auto* date = std::get_if<Date>(&value)) return RealToDecimal(date->days);
  return std::get<Decimal>(value);
}

// Null passes this test as well, and the std::get that ends ToDecimal would throw on it, so Null
// must be kept out beforehand.
bool IsNumber(const Value& value) {
  return !std::holds_alternative<std::u16string>(value) && !std::holds_alternative<Guid>(value) &&
         !std::holds_alternative<Bytes>(value);
}

std::string Hex(ByteView bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += "0123456789ABCDEF"[byte >> 4];
    text += "0123456789ABCDEF"[byte & 15];
  }
  return text;
}

// std::visit needs an overload for each alternative, hence the one for text, although ToText
// returns text before visiting.
struct AsciiText {
  std::string operator()(Null) const { return {}; }
  std::string operator()(bool flag) const { return flag ? "1" : "0"; }
  std::string operator()(std::int64_t whole) const { return std::to_string(whole); }
  std::string operator()(float single) const { return ShortestDigits(single); }
  std::string operator()(double real) const { return ShortestDigits(real); }
  std::string operator()(const Decimal& exact) const { return exact.Text(); }
  std::string operator()(const std::u16string& text) const { return runtime::ToUtf8(text); }
  std::string operator()(Date date) const { return date.Text(); }
  std::string operator()(const Bytes& bytes) const { return Hex(bytes); }

  std::string operator()(const Guid& guid) const {
    // The prefix takes 20 characters and the terminator one more.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-", U32(guid.bytes, 0), U16(guid.bytes, 4),
                  U16(guid.bytes, 6));
    return buffer + Hex(Slice(guid.bytes, 8, 2)) + '-' + Hex(SliceFrom(guid.bytes, 10)) + '}';
  }
};

}  // namespace

// "1250" with scale 2 is padded to "0001250", pointed to "00012.50" and trimmed to "12.5". "25"
// with scale 2 becomes "000.25" and then "0.25".
Decimal::Decimal(bool negative, std::string digits, int scale) {
  if (scale < 0) digits.append(-scale, '0');
  const std::size_t places = std::max(scale, 0);
  // Padding guarantees a digit before the point even when there are fewer digits than places.
  digits.insert(0, places + 1, '0');
  digits.insert(digits.size() - places, 1, '.');
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.find('.') - 1));
  // The point is still there at this stage and stops the trimming, so "100." keeps its zeros.
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  // Equality compares texts, so a "-0" would differ from "0".
  if (negative && digits != "0") text_ += '-';
  text_ += digits;
}

double Decimal::ToDouble() const {
  double number = 0;
  std::from_chars(text_.data(), text_.data() + text_.size(), number);
  return number;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
  const bool negative = text_.front() == '-';
  if (negative != (other.text_.front() == '-')) {
    return negative ? std::strong_ordering::less : std::strong_ordering::greater;
  }

  // With as many digits before the point, the order of the texts is the order of the sizes.
  const auto size = [](std::string_view text) {
    // 9 comes before 12.5 because one digit is fewer than two. A minus sign lengthens both texts
    // alike, and for negatives the sides are swapped: -3 is above -12.
    return std::pair(std::min(text.find('.'), text.size()), text);
  };
  return negative ? size(other.text_) <=> size(text_) : size(text_) <=> size(other.text_);
}

std::strong_ordering Compare(const Value& a, const Value& b) {
  const bool both_whole = std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b);
  // Keys could not order mixed numbers: 7 has an integer key and 2.5 a text key, and a variant
  // compares the kind first.
  return IsNumber(a) && !both_whole ? ToDecimal(a) <=> ToDecimal(b) : KeyOf(a) <=> KeyOf(b);
}

Key KeyOf(const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* text = std::get_if<std::u16string>(&value)) return SortKey(*text);
  if (!IsNumber(value)) return ToText(value);

  const std::string digits = ToDecimal(value).Text();
  std::int64_t whole = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  // The whole text must be used up: a double 7.0 reads "7" and gets the key 7, while "2.5" stops
  // at the point and stays text, as does a number beyond 64 bits.
  if (error == std::errc() && end == digits.data() + digits.size()) return whole;
  return runtime::FromUtf8(digits);
}

std::u16string ToText(const Value& value) {
  if (const auto* text = std::get_if<std::u16string>(&value)) return *text;
  return runtime::FromUtf8(std::visit(AsciiText(), value));
}

}  // namespace jet
