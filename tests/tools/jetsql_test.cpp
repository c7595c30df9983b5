/*
 * Runs the jetsql program as a process of its own on a small database file and compares exit
 * status, output and error text in one go. The calls share that file, so each sees what the
 * earlier ones changed. The password travels as the first line of standard input.
 */
#include "tests/support/databases.h"
#include "tests/support/process.h"

namespace support {
namespace {

using testing::FieldsAre;
using testing::StartsWith;

TEST(Jetsql, PrintsCsvCountsAndErrors) {
  TestFile file(fixture::Database{
      .tables = {fixture::Table{u"t", {{u"id", jet::ColumnType::kLong}, {u"a,b", jet::ColumnType::kText}}}
                     .WithRows({{1, u"pla"}, {2, u""}, {3, jet::Null()}, {4, u"di \"sí\"\nara"}})},
      .password = kPassword});
  const auto jetsql = [](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {JETSQL, "--password-stdin"});
    return support::Run(arguments, runtime::ToUtf8(kPassword) + "\n");
  };

  EXPECT_THAT(jetsql({"--tables", file.Path()}), FieldsAre(0, "t\n", ""));
  EXPECT_THAT(jetsql({file.Path(), "select * from t"}),
              FieldsAre(0, "id,\"a,b\"\n1,pla\n2,\"\"\n3,\n4,\"di \"\"sí\"\"\nara\"\n", ""));
  // The first statement removes rows 3 and 4 and its count is printed. The second one fails and
  // ends the run, so the last delete never happens.
  EXPECT_THAT(jetsql({file.Path(), "delete from t where id > 2", "nonsense", "delete from t"}),
              FieldsAre(1, "affected: 2\n", StartsWith("error 3075: ")));
  EXPECT_THAT(support::Run({JETSQL, "--tables", file.Path()}), FieldsAre(1, "", StartsWith("error 3031: ")));
  EXPECT_THAT(jetsql({file.Path()}), FieldsAre(2, "", StartsWith("usage")));

  EXPECT_THAT(jetsql({"--check", file.Path()}), FieldsAre(0, "ok\n", ""));
  // One more in the stored row count than the page holds gives the check something to find.
  const std::size_t count = OffsetOfPage(file, u"t", jet::kTableDefPage) + jet::kJet4.table.row_count;
  file.Patch([&](std::string& bytes) { ++bytes[count]; });
  EXPECT_THAT(jetsql({"--check", file.Path()}), FieldsAre(1, StartsWith("t: "), ""));
}

}  // namespace
}  // namespace support
