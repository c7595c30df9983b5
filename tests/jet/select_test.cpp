/*
 * Runs SQL text against a small two-table file and checks the rows found, the fault raised, or
 * what a cursor still sees after a deletion. The fixture makes a new file for each test, but the
 * cases within a test share it, so the looped statements must leave it as it was. Conditions are
 * judged by the ids of the selected rows, in the order they come.
 */
#include "tests/support/databases.h"

namespace jet {
namespace {

using namespace support;
using enum ColumnType;

class Select : public testing::Test {
 protected:
  // Row 4 has a null text and row 5 an empty one, so a condition can tell the two apart. Row 2
  // differs from row 1 by its accent and a trailing blank.
  const TestFile file{fixture::Database{{
      fixture::Table{u"Gent Jove",
                     {{u"id", kLong}, {u"Nóm", kText}, {u"n", kLong}, {u"x", kDouble}, {u"b", kBoolean}}}
          .WithRows({{1, u"Àlex", 10, 0.1, true},
                     {2, u"alex ", -5, 10.0, false},
                     {3, u"d'Or", Null(), -2.5, false},
                     {4, Null(), 30, Null(), true},
                     {5, u"", 0, 9.75, false},
                     {6, u"Zoè", 10, 1e20, false}}),
      fixture::Table{u"refs", {{u"n", kLong}, {u"t", kText}}}.WithRows({{10, u"ZOÈ"}, {Null(), Null()}}),
  }}};
};

TEST_F(Select, Conditions) {
  // 4294967306 is 2^32 + 10, so a comparison cut to 32 bits would find the rows where n is 10. A
  // null inside a list or subquery is passed over: n not in (0, null) still finds 1, 2, 4 and 6.
  // Row 3, whose own n is null, stays out even where the subquery yields no rows.
  const std::pair<std::u16string, Ids> cases[] = {
      {u"n = 10", {1, 6}},
      {u"n <> 10", {2, 4, 5}},
      {u"n<0", {2}},
      {u"n <= 0", {2, 5}},
      {u"10 < n", {4}},
      {u"n >= -5.0", {1, 2, 4, 5, 6}},
      {u"n = 4294967306", {}},
      {u"n < 99999999999999999999", {1, 2, 4, 5, 6}},
      {u"x = .1 or x < -2.25", {1, 3}},
      {u"x > 9.8", {2, 6}},
      {u"x > n", {2, 5, 6}},
      {u"b = true and b = -1", {1, 4}},
      // Case and trailing blanks do not count; accents do, but sort beside their letter.
      {u"NÓM = 'ALEX'", {2}},
      {u"nóm = \"àLEX\"", {1}},
      {u"nóm < 'b'", {1, 2, 5}},
      {u"nóm = 'd''or'", {3}},
      {u"nóm = 'dor'", {}},
      {u"nóm = ''", {5}},
      // A comparison with Null is neither true nor false.
      {u"nóm is null", {4}},
      {u"n IS NOT NULL and not (n > 0)", {2, 5}},
      {u"n = null or not n = null", {}},
      {u"n = 10 or id = 3", {1, 3, 6}},
      {u"not (n = 10 and id = 1)", {2, 3, 4, 5, 6}},
      {u"id = 1 or id = 2 and n = 0", {1}},
      {u"(id = 1 or id = 2) and n = -5", {2}},
      {u"[Gent Jove].n in (0, 30.0, null)", {4, 5}},
      {u"n not in (0, null)", {1, 2, 4, 6}},
      {u"n not in (select refs.n from refs)", {2, 4, 5}},
      {u"n not in (select n from refs where n = 0)", {1, 2, 4, 5, 6}},
      {u"x in (select n from refs)", {2}},
      {u"nóm in (select t from refs)", {6}},
  };
  for (const auto& [condition, ids] : cases) {
    // The odd case, extra blanks, bracketed name and final semicolon are tried along with each
    // condition. The id must come first in the column list, because SelectIds reads the first
    // column.
    EXPECT_EQ(file.SelectIds(u"  SeLeCt id, n FROM [gent jove] WHERE " + condition + u" ;"), ids)
        << runtime::ToUtf8(condition);
  }
}

TEST_F(Select, RefusesWhatItDoesNotUnderstand) {
  // The long run of parentheses must end in a fault, not in an exhausted stack. A subquery sees
  // only its own tables: refs has no id, so the name is unknown there and does not fall back to
  // the outer table.
  const std::pair<std::u16string, Fault> cases[] = {
      {u"", Fault::kSyntax},
      {u"update refs set n = 1", Fault::kSyntax},
      {u"select * from refs order by n", Fault::kSyntax},
      {u"select * from refs, refs", Fault::kSyntax},
      {u"delete from refs; delete from refs", Fault::kSyntax},
      {u"delete from refs wher n = 1", Fault::kSyntax},
      {u"delete from refs where", Fault::kSyntax},
      {u"delete from refs where n", Fault::kSyntax},
      {u"delete from refs where n = 1e1", Fault::kSyntax},
      {u"delete from refs where n = 9 + 1", Fault::kSyntax},
      {u"delete from refs where t = 'open", Fault::kSyntax},
      {u"delete from refs where t like 'Z%'", Fault::kSyntax},
      {u"delete from refs where n in (select * from refs)", Fault::kSyntax},
      {u"delete from refs where " + std::u16string(100000, u'('), Fault::kSyntax},
      {u"delete from nowhere", Fault::kUnknownTable},
      {u"delete from MSysObjects", Fault::kSystemTable},
      {u"select other.n from refs", Fault::kUnknownColumn},
      {u"delete from [Gent Jove] where id in (select id from refs)", Fault::kUnknownColumn},
      {u"delete from refs where t <> 1", Fault::kTypeMismatch},
      {u"delete from refs where n not in (select t from refs)", Fault::kTypeMismatch},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultOf([&] { file.Open().Execute(c.first); }), c.second)
        << runtime::ToUtf8(c.first.substr(0, 80));
  }
  // Checked once for the whole list, so a deletion that wrote something before its fault shows up
  // here.
  EXPECT_TRUE(file.IsUntouched());
}

TEST_F(Select, GoesOnReadingTheFileAsItWas) {
  // The cursor outlives the temporary database object it came from and first advances after
  // another one has deleted both rows.
  const auto cursor = file.Open().Execute(u"select n from refs").rows;
  EXPECT_EQ(file.Delete(u"delete * from refs"), 2U);
  ASSERT_TRUE(cursor->Next());
  EXPECT_EQ(ToText(cursor->Get(0)), u"10");
}

}  // namespace
}  // namespace jet
