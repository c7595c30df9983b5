/*
 * Cuts a statement into tokens from left to right, with the first character deciding the kind of
 * each. The lexer keeps a view of the text still to be read, and every Take function removes what
 * it returns from the front of that view. Tokens own copies of their text, so they may outlive the
 * statement.
 */
#include "platform/jet/sql/lexer.h"

#include "platform/jet/error.h"

namespace jet::sql {
namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsWordCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || IsDigit(c) || c >= 0x80;
}

class Lexer {
 public:
  explicit Lexer(std::u16string_view statement) : rest_(statement) {}

  Token Next() {
    TakeWhile(IsBlank);
    if (rest_.empty()) return {Token::Kind::kEnd, {}};

    const char16_t c = rest_.front();
    if (c == u'\'' || c == u'"') return {Token::Kind::kString, TakeString(c)};
    if (c == u'[') return {Token::Kind::kBracketedName, TakeEnclosed(u']')};
    // A point starts a number only when a digit follows, as in .5; otherwise it is the symbol
    // between a table and its column.
    if (IsDigit(c) || (c == u'.' && rest_.size() > 1 && IsDigit(rest_[1]))) {
      return {Token::Kind::kNumber, TakeNumber()};
    }
    if (IsWordCharacter(c)) return {Token::Kind::kWord, TakeWhile(IsWordCharacter)};
    const bool pair = rest_.starts_with(u"<>") || rest_.starts_with(u"<=") || rest_.starts_with(u">=");
    return {Token::Kind::kSymbol, Take(pair ? 2 : 1)};
  }

 private:
  std::u16string Take(std::size_t length) {
    std::u16string taken(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return taken;
  }

  std::u16string TakeWhile(bool (*belongs)(char16_t)) {
    std::size_t length = 0;
    while (length < rest_.size() && belongs(rest_[length])) ++length;
    return Take(length);
  }

  std::u16string TakeEnclosed(char16_t closing) {
    const std::size_t end = rest_.find(closing, 1);
    if (end == rest_.npos) Fail(Fault::kSyntax, rest_);
    // For [ab] the closing bracket is at 3: four characters are taken, and the two from position 1
    // are returned.
    return Take(end + 1).substr(1, end - 1);
  }

  // A doubled quote stands for itself.
  std::u16string TakeString(char16_t quote) {
    // 'it''s' is read as two enclosed pieces, it and s, joined by one quote.
    std::u16string text = TakeEnclosed(quote);
    while (rest_.starts_with(quote)) text.append(1, quote).append(TakeEnclosed(quote));
    return text;
  }

  std::u16string TakeNumber() {
    std::u16string text = TakeWhile(IsDigit);
    if (rest_.starts_with(u'.')) {
      text += Take(1);
      text += TakeWhile(IsDigit);
    }
    // Without this, 12abc would split into a number and a name; 1e5 is refused by the same test.
    if (!rest_.empty() && IsWordCharacter(rest_.front())) {
      Fail(Fault::kSyntax, text + TakeWhile(IsWordCharacter));
    }
    return text;
  }

  std::u16string_view rest_;
};

}  // namespace

std::vector<Token> Tokenize(std::u16string_view statement) {
  Lexer lexer(statement);
  std::vector<Token> tokens;
  do {
    tokens.push_back(lexer.Next());
  } while (tokens.back().kind != Token::Kind::kEnd);
  return tokens;
}

}  // namespace jet::sql
