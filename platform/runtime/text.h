#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// Both conversions put U+FFFD in the place of ill-formed input.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// Decimal digits, a leading minus sign when negative, no grouping.
std::u16string NumberText(std::int64_t number);

// The fewest digits that read back as the same number, optionally in a given std::chars_format.
template <class Real, class... Style>
std::string ShortestDigits(Real number, Style... style) {
  char buffer[400];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, number, style...).ptr};
}

std::u16string_view TrimBlanks(std::u16string_view text);

// For keywords and member names; only ASCII letters have a case here.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace runtime
