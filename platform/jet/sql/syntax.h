#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/jet/value.h"

// A parsed statement. Names are as written; nothing has been looked up yet.
namespace jet::sql {

struct ColumnName {
  std::u16string table;  // empty where the name is not qualified
  std::u16string column;
};

using Operand = std::variant<ColumnName, Value>;

struct Condition;
struct Select;

// `<=` is {true, true, false}.
struct Comparison {
  Operand left;
  Operand right;
  bool when_less;
  bool when_equal;
  bool when_greater;
};

struct NullTest {
  Operand operand;
};

struct InList {
  Operand operand;
  std::vector<Value> members;
};

struct InQuery {
  Operand operand;
  std::unique_ptr<Select> query;
};

struct Not {
  std::unique_ptr<Condition> condition;
};

struct Junction {
  enum class Kind { kAnd, kOr };
  Kind kind;
  std::vector<Condition> terms;
};

struct Condition {
  std::variant<Comparison, NullTest, InList, InQuery, Not, Junction> node;
};

// FROM table [WHERE condition]
struct Source {
  std::u16string table;
  std::unique_ptr<Condition> where;
};

struct Select {
  std::vector<ColumnName> columns;  // none for `*`
  Source from;
};

struct Delete {
  Source from;
};

using Statement = std::variant<Select, Delete>;

}  // namespace jet::sql
