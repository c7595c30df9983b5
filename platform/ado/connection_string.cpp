/*
 * Parses connection strings and quotes values for them, so that TakeValue reads back what
 * QuoteValue writes. The parser keeps no index: each helper cuts what it has read off the front of
 * the view. One malformed pair voids the whole string.
 */
#include "platform/ado/connection_string.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace ado {
namespace {

using runtime::TrimBlanks;

std::u16string* SettingFor(std::u16string_view key, ConnectionSettings& settings) {
  if (runtime::EqualsIgnoringCase(key, u"Provider")) return &settings.provider;
  if (runtime::EqualsIgnoringCase(key, u"Data Source")) return &settings.data_source;
  if (runtime::EqualsIgnoringCase(key, u"Jet OLEDB:Database Password")) return &settings.database_password;
  return nullptr;
}

// Takes the text up to the separator, or all of it, and leaves the separator.
std::u16string_view TakeUntil(std::u16string_view& rest, char16_t separator) {
  // Without a separator, find gives npos and everything is taken. The empty rest then tells the
  // caller that the separator was missing.
  const std::u16string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(taken.size());
  return taken;
}

std::optional<std::u16string> TakeValue(std::u16string_view& rest) {
  rest = TrimBlanks(rest);
  if (!rest.starts_with(u'"') && !rest.starts_with(u'\'')) {
    return std::u16string(TrimBlanks(TakeUntil(rest, u';')));
  }

  const char16_t quote = rest.front();
  std::u16string value;
  // Each further pass stands for a doubled quote, added to the value once. From "a""b" the first
  // pass takes a, the second adds a quote and takes b, and the result is a"b.
  for (;; value += quote) {
    rest.remove_prefix(1);
    value += TakeUntil(rest, quote);
    if (rest.empty()) return std::nullopt;
    rest.remove_prefix(1);
    if (!rest.starts_with(quote)) break;
  }
  // After the closing quote only blanks may come before the semicolon or the end.
  if (!TrimBlanks(TakeUntil(rest, u';')).empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ConnectionSettings> ParseConnectionString(std::u16string_view text) {
  ConnectionSettings settings;
  for (;;) {
    // Skips empty pairs too. When nothing but separators is left, find gives npos and min turns
    // that into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(u"; "), text.size()));
    if (text.empty()) return settings;

    std::u16string* setting = SettingFor(TrimBlanks(TakeUntil(text, u'=')), settings);
    // An empty rest means that the key had no equals sign.
    if (!setting || text.empty()) return std::nullopt;
    text.remove_prefix(1);
    std::optional<std::u16string> value = TakeValue(text);
    if (!value) return std::nullopt;
    *setting = std::move(*value);
  }
}

std::u16string QuoteValue(std::u16string_view value) {
  // Blanks at either end also call for quotes, since the parser would trim them.
  if (value.find_first_of(u";\"'") == value.npos && TrimBlanks(value) == value) return std::u16string(value);
  std::u16string quoted = u"\"";
  for (const char16_t c : value) quoted.append(c == u'"' ? 2 : 1, c);
  return quoted + u'"';
}

}  // namespace ado
