/*
 * Converts run-time typed values to text and numbers, raising an Error where no conversion exists.
 * ToNumber and ToText call each other, but each handles by itself the kinds that the other hands
 * over, so the calls end.
 */
#include "platform/runtime/variant.h"

#include <cmath>
#include <limits>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace runtime {
namespace {

[[noreturn]] void FailToConvert(const Variant& value) {
  if (IsNull(value)) throw Error(kInvalidUseOfNull, u"Ús no vàlid de Null.");
  throw Error(kTypeMismatch, u"Els tipus no coincideixen.");
}

double ToNumber(const Variant& value) {
  if (std::holds_alternative<Empty>(value)) return 0;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? -1 : 0;
  if (const auto* integer = std::get_if<std::int16_t>(&value)) return *integer;
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* date = std::get_if<Date>(&value)) return date->days;

  // Text, Null and binary data get this far, and ToText raises for the last two.
  const std::string text = ToUtf8(TrimBlanks(ToText(value)));
  const char* const end = text.data() + text.size();
  double number = 0;
  // from_chars accepts no leading plus sign, so it is skipped.
  const auto parsed = std::from_chars(text.data() + text.starts_with('+'), end, number);
  // "12a" leaves characters over and a blank text has no number, so both fail. The finite check is
  // for "inf" and "nan", which from_chars does accept.
  if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) FailToConvert(value);
  return number;
}

}  // namespace

std::u16string ToText(const Variant& value) {
  if (IsNull(value) || std::holds_alternative<std::vector<std::uint8_t>>(value)) FailToConvert(value);
  if (std::holds_alternative<Empty>(value)) return {};
  if (const auto* text = std::get_if<std::u16string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? u"True" : u"False";
  if (const auto* date = std::get_if<Date>(&value)) return FromUtf8(date->Text());
  if (const auto* real = std::get_if<double>(&value)) return FromUtf8(ShortestDigits(*real));
  // Just the two integer kinds remain, and a double holds both exactly.
  return NumberText(static_cast<std::int64_t>(ToNumber(value)));
}

std::int16_t ToInteger(const Variant& value) {
  using Limits = std::numeric_limits<std::int16_t>;
  const double whole = std::nearbyint(ToNumber(value));
  // The range is checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
  // and overflows.
  if (!(whole >= Limits::min() && whole <= Limits::max())) throw Error(kOverflow, u"Desbordament.");
  return static_cast<std::int16_t>(whole);
}

bool EqualsText(const Variant& value, std::u16string_view text) {
  // Null is tested first because ToText would raise for it; binary data still raises.
  return !IsNull(value) && ToText(value) == text;
}

}  // namespace runtime
