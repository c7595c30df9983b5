#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jet::sql {

struct Token {
  enum class Kind { kWord, kBracketedName, kString, kNumber, kSymbol, kEnd };

  Kind kind;
  std::u16string text;  // without its quotes or brackets
};

// The last token is always kEnd.
std::vector<Token> Tokenize(std::u16string_view statement);

}  // namespace jet::sql
