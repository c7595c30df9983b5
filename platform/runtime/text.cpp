/*
 * Converts between UTF-8 and UTF-16 and offers small text helpers. Both conversions loop over a
 * TakeCharacter overload, which removes at least one unit from the front of the view and returns a
 * code point or the replacement, so the loops end on any input.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <bit>

namespace runtime {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// The text must not be empty.
char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  // A low half that comes first, or a high half with no low half after it, is replaced; the unit
  // that follows stays in the text and is read on its own.
  if (first >= 0xDC00 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return 0x10000 + ((first & 0x3FF) << 10) + (second & 0x3FF);
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence length: none for ASCII, while a single one marks a
  // continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed: C3 41 gives a replacement and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Indexed by length, the smallest code point that needs so many bytes. C0 80 decodes to 0, below
  // 0x80, and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return c < kSmallest[length] || c > 0x10FFFF || IsSurrogate(c) ? kReplacement : c;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const char32_t c = TakeCharacter(text);
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+00E7 has one following byte: the lead is C0 | 3 = C3, and the loop adds 80 | 27 = A7.
    result += static_cast<char>(kLead[following] | c >> (6 * following));
    for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
  }
  return result;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const char32_t c = TakeCharacter(text);
    if (c < 0x10000) {
      result += static_cast<char16_t>(c);
    } else {
      result += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      // 0x10000 has no bits among the lowest ten, so it need not be subtracted here.
      result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return result;
}

std::u16string NumberText(std::int64_t number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) -> int { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace runtime
