/*
 * Turns the tokens of one statement into a syntax tree by recursive descent, with one token of
 * lookahead and no backtracking. ParseStatement chooses between DELETE and SELECT, and both reach
 * conditions through ParseSource. Precedence comes from the call order: OR terms are made of AND
 * terms, and those of factors. The methods share the position in the token list, which moves only
 * past a token that has matched, so it stays at or before the closing kEnd.
 */
#include "platform/jet/sql/parser.h"

#include <algorithm>

#include "platform/jet/error.h"
#include "platform/jet/sql/lexer.h"
#include "platform/runtime/text.h"

namespace jet::sql {
namespace {

constexpr int kMaxNesting = 100;  // keeps every recursion over a statement within the stack

constexpr std::u16string_view kKeywords[] = {u"AND",    u"DELETE", u"DISTINCT", u"FALSE", u"FROM",
                                             u"IN",     u"IS",     u"NOT",      u"NULL",  u"OR",
                                             u"SELECT", u"TRUE",   u"WHERE"};

Value NumberValue(bool negative, std::u16string_view written) {
  std::string digits = runtime::ToUtf8(written);
  // 1.50 has its point at 1, leaving the digits 150 and a scale of 2. Without a point the position
  // is the length, so the erase removes nothing and the scale is 0.
  const std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  const Decimal exact(negative, digits, static_cast<int>(digits.size() - point));
  const Key key = KeyOf(exact);
  // A number whose key is an integer is stored as that integer; the others keep their exact
  // decimal form.
  if (const auto* whole = std::get_if<std::int64_t>(&key)) return *whole;
  return exact;
}

Condition NegatedIf(bool negated, Condition condition) {
  if (!negated) return condition;
  return {Not{std::make_unique<Condition>(std::move(condition))}};
}

class Parser {
 public:
  explicit Parser(std::u16string_view statement) : tokens_(Tokenize(statement)) {}

  Statement ParseStatement() {
    Statement statement;
    if (Accept(u"DELETE")) {
      Accept(u"*");
      statement = Delete{ParseSource()};
    } else {
      statement = ParseSelect();
    }
    Accept(u";");
    if (Peek().kind != Token::Kind::kEnd) Unexpected();
    return statement;
  }

 private:
  const Token& Peek() const { return tokens_[next_]; }

  bool At(std::u16string_view keyword_or_symbol) const {
    // The kind is checked so that a quoted 'AND' or a bracketed [AND] does not pass for the
    // keyword.
    return (Peek().kind == Token::Kind::kWord || Peek().kind == Token::Kind::kSymbol) &&
           runtime::EqualsIgnoringCase(Peek().text, keyword_or_symbol);
  }

  bool AtName() const {
    // Brackets let a keyword serve as a name, so [SELECT] is a column where SELECT is not.
    if (Peek().kind == Token::Kind::kBracketedName) return !Peek().text.empty();
    return Peek().kind == Token::Kind::kWord &&
           std::ranges::none_of(kKeywords, [&](auto k) { return At(k); });
  }

  bool Accept(std::u16string_view keyword_or_symbol) {
    const bool found = At(keyword_or_symbol);
    if (found) ++next_;
    return found;
  }

  void Expect(std::u16string_view keyword_or_symbol) {
    if (!Accept(keyword_or_symbol)) Unexpected();
  }

  [[noreturn]] void Unexpected() const {
    // The end token has no text to quote, so it gets a message of its own.
    Fail(Fault::kSyntax, Peek().kind == Token::Kind::kEnd ? u"està incompleta" : Peek().text);
  }

  std::u16string ParseName() {
    if (!AtName()) Unexpected();
    return tokens_[next_++].text;
  }

  ColumnName ParseColumn() {
    std::u16string first = ParseName();
    if (!Accept(u".")) return {{}, std::move(first)};
    return {std::move(first), ParseName()};
  }

  Value ParseLiteral() {
    if (Accept(u"NULL")) return Null();
    if (Accept(u"TRUE")) return true;
    if (Accept(u"FALSE")) return false;
    if (Peek().kind == Token::Kind::kString) return tokens_[next_++].text;
    const bool negative = Accept(u"-");
    if (Peek().kind != Token::Kind::kNumber) Unexpected();
    return NumberValue(negative, tokens_[next_++].text);
  }

  Operand ParseOperand() {
    // NULL, TRUE and FALSE are keywords, so AtName turns them down and they reach ParseLiteral.
    if (AtName()) return ParseColumn();
    return ParseLiteral();
  }

  Select ParseSelect() {
    Expect(u"SELECT");
    Select select;
    if (!Accept(u"*")) {
      do {
        select.columns.push_back(ParseColumn());
      } while (Accept(u","));
    }
    select.from = ParseSource();
    return select;
  }

  Source ParseSource() {
    Expect(u"FROM");
    Source source = {ParseName(), nullptr};
    if (Accept(u"WHERE")) source.where = std::make_unique<Condition>(ParseJunction(Junction::Kind::kOr));
    return source;
  }

  Condition ParseJunction(Junction::Kind kind) {
    const bool is_or = kind == Junction::Kind::kOr;
    Junction junction = {kind, {}};
    do {
      junction.terms.push_back(is_or ? ParseJunction(Junction::Kind::kAnd) : ParseFactor());
    } while (Accept(is_or ? u"OR" : u"AND"));
    // A lone term is returned bare, so a = 1 passes through both the OR and the AND level without
    // gaining a junction.
    if (junction.terms.size() == 1) return std::move(junction.terms.front());
    return {std::move(junction)};
  }

  Condition ParseFactor() {
    // Parentheses, NOT and subqueries all nest through here, so this one counter bounds them
    // together. It goes down again after each factor, so a long flat chain of AND terms does not
    // count as deep.
    if (++nesting_ > kMaxNesting) Fail(Fault::kSyntax, u"és massa complexa");
    Condition factor = Accept(u"NOT") ? NegatedIf(true, ParseFactor())
                       : Accept(u"(") ? ParseParenthesized()
                                      : ParseTest(ParseOperand());
    --nesting_;
    return factor;
  }

  Condition ParseParenthesized() {
    Condition condition = ParseJunction(Junction::Kind::kOr);
    Expect(u")");
    return condition;
  }

  Condition ParseTest(Operand left) {
    for (const std::u16string_view symbol : {u"=", u"<>", u"<", u">", u"<=", u">="}) {
      if (!Accept(symbol)) continue;
      // The signs in the symbol are the orderings that satisfy it: <> holds < and >, so it is true
      // for less and greater but not for equal.
      const auto has = [&](char16_t sign) { return symbol.find(sign) != symbol.npos; };
      return {Comparison{std::move(left), ParseOperand(), has(u'<'), has(u'='), has(u'>')}};
    }
    const bool null_test = Accept(u"IS");
    // NOT is looked for after IS, which admits both IS NOT NULL and NOT IN. Without IS, the only
    // word that may follow is IN.
    const bool negated = Accept(u"NOT");
    Expect(null_test ? u"NULL" : u"IN");
    return NegatedIf(negated,
                     null_test ? Condition{NullTest{std::move(left)}} : ParseMembers(std::move(left)));
  }

  Condition ParseMembers(Operand left) {
    Expect(u"(");
    if (At(u"SELECT")) {
      auto query = std::make_unique<Select>(ParseSelect());
      Expect(u")");
      return {InQuery{std::move(left), std::move(query)}};
    }
    // At least one literal is required, so IN () is a syntax error.
    std::vector<Value> members;
    do {
      members.push_back(ParseLiteral());
    } while (Accept(u","));
    Expect(u")");
    return {InList{std::move(left), std::move(members)}};
  }

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  int nesting_ = 0;
};

}  // namespace

Statement Parse(std::u16string_view statement) {
  return Parser(statement).ParseStatement();
}

}  // namespace jet::sql
