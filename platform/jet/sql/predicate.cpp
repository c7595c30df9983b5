/*
 * Compiles a condition tree into nested closures that judge one row at a time in three-valued
 * logic. Bind dispatches on the node type through Binder, which calls Bind again for the terms of
 * NOT, AND and OR. Names, types and subqueries are settled while binding, so errors of that sort
 * appear before the first row is tested. The closures capture what they need rather than the
 * Binder itself, but they point to columns of the table definition, which must outlive them.
 */
#include "platform/jet/sql/predicate.h"

#include <algorithm>
#include <optional>

#include "platform/jet/collation.h"
#include "platform/jet/key_set.h"
#include "platform/jet/sql/select.h"

namespace jet::sql {
namespace {

Truth TruthOf(bool value) {
  return value ? Truth::kTrue : Truth::kFalse;
}

// NULL has no domain: it may stand beside anything.
std::optional<Domain> DomainOfLiteral(const Value& literal) {
  if (IsNull(literal)) return std::nullopt;
  return std::holds_alternative<std::u16string>(literal) ? Domain::kText : Domain::kNumber;
}

// Comparing a text with a number is an error, not "unequal": under NOT IN that would select every row.
void RequireComparable(std::optional<Domain> a, std::optional<Domain> b) {
  // A missing domain means NULL, which passes here and makes a comparison unknown when the row is
  // tested.
  if (a && b && *a != *b) Fail(Fault::kTypeMismatch);
}

// Either a column to read from each row or, where the pointer is null, a fixed literal.
struct BoundOperand {
  const Column* column = nullptr;
  Value literal;

  Value In(const Row& row) const { return column ? row.Get(*column) : literal; }
  std::optional<Domain> ValueDomain() const {
    return column ? column->ValueDomain() : DomainOfLiteral(literal);
  }
};

Predicate Membership(BoundOperand operand, KeySet members) {
  return [operand = std::move(operand), members = std::move(members)](const Row& row) {
    const Value value = operand.In(row);
    // Both the members and the tested value go through KeyOf, so that equal values meet as equal
    // keys. A Null operand gives kUnknown even when the set is empty.
    return IsNull(value) ? Truth::kUnknown : TruthOf(members.Contains(KeyOf(value)));
  };
}

// As in Access, a Null among the members is passed over rather than making NOT IN unknown for every row.
void AddMember(KeySet& members, const Value& value) {
  if (!IsNull(value)) members.Insert(KeyOf(value));
}

class Binder {
 public:
  Binder(const Catalog& catalog, const TableDef& table) : catalog_(catalog), table_(table) {}

  Predicate operator()(const Comparison& test) const {
    BoundOperand left = BindOperand(test.left);
    BoundOperand right = BindOperand(test.right);
    RequireComparable(left.ValueDomain(), right.ValueDomain());
    return [left = std::move(left), right = std::move(right), less = test.when_less, equal = test.when_equal,
            greater = test.when_greater](const Row& row) {
      const Value a = left.In(row);
      const Value b = right.In(row);
      // A Null on either side decides the result before Compare is reached, so x = NULL selects no
      // rows, and neither does its negation.
      if (IsNull(a) || IsNull(b)) return Truth::kUnknown;
      const std::strong_ordering order = Compare(a, b);
      return TruthOf(order < 0 ? less : order > 0 ? greater : equal);
    };
  }

  Predicate operator()(const NullTest& test) const {
    return [operand = BindOperand(test.operand)](const Row& row) { return TruthOf(IsNull(operand.In(row))); };
  }

  Predicate operator()(const InList& test) const {
    BoundOperand operand = BindOperand(test.operand);
    KeySet members;
    for (const Value& member : test.members) {
      RequireComparable(operand.ValueDomain(), DomainOfLiteral(member));
      AddMember(members, member);
    }
    return Membership(std::move(operand), std::move(members));
  }

  Predicate operator()(const InQuery& test) const {
    BoundOperand operand = BindOperand(test.operand);
    // The subquery binds its condition against its own table alone, so it cannot name columns of
    // the outer one. That is why a single run serves for every outer row.
    Selection query(catalog_, *test.query);
    // Counts the resolved columns, so * is accepted where the table has exactly one.
    if (query.Columns().size() != 1) Fail(Fault::kSyntax, u"la subconsulta ha de tenir un sol camp");
    const Column& column = *query.Columns().front();
    RequireComparable(operand.ValueDomain(), column.ValueDomain());

    KeySet members;
    while (query.Next()) AddMember(members, query.Current().Get(column));
    return Membership(std::move(operand), std::move(members));
  }

  Predicate operator()(const Not& negation) const {
    return [inner = Bind(catalog_, table_, *negation.condition)](const Row& row) {
      const Truth truth = inner(row);
      // Unknown stays unknown under NOT; only true and false change places.
      return truth == Truth::kUnknown ? truth : TruthOf(truth == Truth::kFalse);
    };
  }

  Predicate operator()(const Junction& junction) const {
    std::vector<Predicate> terms;
    for (const Condition& term : junction.terms) terms.push_back(Bind(catalog_, table_, term));
    return [terms = std::move(terms), all = junction.kind == Junction::Kind::kAnd](const Row& row) {
      // Starts from the value that leaves the other terms unchanged: true for AND, false for OR.
      // True AND unknown is then the lesser, unknown, while true OR unknown is true.
      Truth result = TruthOf(all);
      for (const Predicate& term : terms) {
        result = all ? std::min(result, term(row)) : std::max(result, term(row));
      }
      return result;
    };
  }

 private:
  BoundOperand BindOperand(const Operand& operand) const {
    if (const auto* name = std::get_if<ColumnName>(&operand)) return {&Resolve(table_, *name), Null()};
    return {nullptr, std::get<Value>(operand)};
  }

  const Catalog& catalog_;
  const TableDef& table_;
};

}  // namespace

Predicate Bind(const Catalog& catalog, const TableDef& table, const Condition& condition) {
  return std::visit(Binder(catalog, table), condition.node);
}

const Column& Resolve(const TableDef& table, const ColumnName& name) {
  const bool qualified = !name.table.empty();
  // A name qualified with another table is reported as an unknown column, even if this table has a
  // column so called.
  const Column* column =
      !qualified || SameName(name.table, table.name) ? table.FindColumn(name.column) : nullptr;
  if (!column) Fail(Fault::kUnknownColumn, qualified ? name.table + u'.' + name.column : name.column);
  return *column;
}

}  // namespace jet::sql
