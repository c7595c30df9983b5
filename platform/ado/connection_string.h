#pragma once

#include <optional>
#include <string>
#include <string_view>

// `key=value;` pairs. Keys have no case, and blanks around keys and values do not count. A value may stand in
// single or double quotes, inside which that quote is written twice. Of two equal keys the later holds.
namespace ado {

struct ConnectionSettings {
  std::u16string provider;
  std::u16string data_source;
  std::u16string database_password;
};

// Nothing where the string is malformed or has an unknown key.
std::optional<ConnectionSettings> ParseConnectionString(std::u16string_view text);

// The value as it must be written to be read back unchanged; in quotes only where it needs them.
std::u16string QuoteValue(std::u16string_view value);

}  // namespace ado
