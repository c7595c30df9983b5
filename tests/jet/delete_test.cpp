/*
 * Runs SQL deletes on sample files and on databases built in the test, then checks the rows that
 * are left, the fault that stopped a refused delete, and the soundness of the file. The first
 * tests cover conditions, relationships and cascades, with expected rows worked out beforehand or
 * selected before the delete. The later ones share UnevenKeys, whose index must take longer keys
 * as rows go, and use Nodes to look at that index's pages directly.
 */
#include <numeric>
#include <random>

#include "platform/jet/index/index_tree.h"
#include "platform/jet/table/catalog.h"
#include "tests/support/databases.h"

namespace jet {
namespace {

using namespace support;
using enum ColumnType;
using runtime::NumberText;
using testing::IsEmpty;

// The nodes of the second index of table `t`, the root first.
std::vector<IndexPage> Nodes(const TestFile& file) {
  // Opens the file anew, so the nodes are those on disk after the last delete. Index 1 of
  // UnevenKeys is the one on key; index 0 is on id.
  const File source = File::OpenForReading(file.Path());
  const Pager pager(source, u"");
  const Catalog catalog(pager);
  const TableDef& table = catalog.Definition(catalog.Require(u"t"));
  const IndexTree tree(pager, table, table.real_indexes[1]);
  std::vector<IndexPage> nodes;
  for (const PageNumber number : tree.Nodes()) nodes.push_back(IndexPage::Read(pager, number, table.page));
  return nodes;
}

TEST(Delete, FromTheSamples) {
  SKIP_WITHOUT_SAMPLES();
  const struct {
    const char* sample;
    std::u16string condition;
    std::size_t affected;
  } cases[] = {
      {"jet3-nopassword-1997.mdb", u"A = 'a'", 1},
      {"jet3-relationships.mdb", u"otherfk1 = 1", 2},
      {"jet4-relationships.mdb", u"otherfk1 = 1", 2},
      {"jet4-overflow-rows.mdb", u"data1 is null", 3},
      {"jet4-rc4-encoded.mdb", u"col1 = 'hello'", 1},
      {"jet4-twolevel-index.mdb", u"CD_AGENTE > 108 or CD_AGENTE is null", 505},
      {"jet4-twolevel-index.mdb", u"CD_AGENTE <= 108 or CD_AGENTE is null", 9},
  };
  for (const auto& [sample, condition, affected] : cases) {
    SCOPED_TRACE(sample);
    const TestFile file(sample);
    // Selected before the delete, since the condition's rows are gone afterwards. A null makes
    // both a comparison and its negation unknown, so the two-level cases add "is null" to keep
    // such rows out of this set.
    const auto others = file.Select(u"select * from Table1 where not (" + condition + u")");
    EXPECT_EQ(file.Delete(u"delete from Table1 where " + condition), affected);
    EXPECT_TRUE(file.Select(u"select * from Table1") == others);
    EXPECT_TRUE(file.IsSound());

    EXPECT_EQ(file.Delete(u"delete from Table1"), others.size());
    EXPECT_THAT(file.Select(u"select * from Table1"), IsEmpty());
    EXPECT_TRUE(file.IsSound());
  }
}

TEST(Delete, HonoursTheRelationshipsThatAccessMade) {
  SKIP_WITHOUT_SAMPLES();
  for (const char* sample : {"jet3-relationships.mdb", "jet4-relationships.mdb"}) {
    SCOPED_TRACE(sample);
    const TestFile file(sample);
    // The refusal has to come before the first change to the file, as the next line checks.
    EXPECT_EQ(FaultOf([&] { file.Delete(u"delete from Table3 where id >= 12"); }), Fault::kRelatedRows);
    EXPECT_TRUE(file.IsUntouched());

    // The count covers only the table named in the statement. The rows of Table1 that the cascade
    // takes show up only in the ids left there, 0 and 3.
    EXPECT_EQ(file.Delete(u"delete from Table2 where id = 1"), 1U);
    EXPECT_EQ(file.SelectIds(u"select id from Table1"), (Ids{0, 3}));
    EXPECT_EQ(file.Delete(u"delete from Table3 where id in (11, 12)"), 2U);
    EXPECT_TRUE(file.IsSound());
  }
}

TEST(Delete, ThePurgeStatements) {
  for (const std::uint32_t encoding_key : {0U, 0xA7B773E0U}) {
    // Of 3000 readers 900 have no loan, which leaves 2100. The loan without a reader comes on top
    // of the 9000, so the loans add up to 9001.
    const fixture::Library library = {
        .readers = 3000, .loans = 9000, .loans_without_reader = 1, .password = kPassword};
    fixture::Database contents = library.Describe();
    contents.encoding_key = encoding_key;
    const TestFile file(contents);
    const auto loans = file.Select(u"select * from prestamos");

    // The order of the statements matters: readers can't all go while loans refer to them, so this
    // one is refused here and passes only after kDeleteLoans.
    EXPECT_EQ(FaultOf([&] { file.Delete(kDeleteReaders); }), Fault::kRelatedRows);
    // A delete that matches no row is no error, but it must leave the file as it was.
    EXPECT_EQ(file.Delete(u"delete from lectores where idlector < 0"), 0U);
    EXPECT_TRUE(file.IsUntouched());

    EXPECT_EQ(file.Delete(kDeleteIdleReaders), 900U);
    EXPECT_EQ(file.SelectIds(u"select idlector from lectores"), library.Borrowers());
    EXPECT_TRUE(file.Select(u"select * from prestamos") == loans);
    EXPECT_TRUE(file.IsSound());

    EXPECT_EQ(file.Delete(kDeleteLoans), 9001U);
    EXPECT_EQ(file.Delete(kDeleteReaders), 2100U);
    EXPECT_THAT(file.Select(u"select * from lectores"), IsEmpty());
    EXPECT_TRUE(file.IsSound());
  }
}

fixture::Table Linked(std::u16string name, std::vector<fixture::Row> rows) {
  // The index on id is flagged true and the one on up is not, so several rows may have the same
  // parent. A row {10, 1} has id 10 and refers to id 1.
  return fixture::Table{std::move(name), {{u"id", kLong}, {u"up", kLong}}, {{{u"id"}, true}, {{u"up"}}}}
      .WithRows(std::move(rows));
}

fixture::Relationship Link(std::u16string parent, std::u16string child, OnDelete on_delete,
                           bool enforced = true) {
  return {std::move(parent), {u"id"}, std::move(child), {u"up"}, on_delete, enforced};
}

TEST(Delete, FollowsCascadesAndStopsAtTheFirstRuleBroken) {
  // Deleting 1 from a takes 10 from b by cascade, and last_link decides what happens to 100 in c,
  // which refers to 10. A link that isn't enforced is ignored, so c keeps its rows and the delete
  // passes. An enforced restrict or set-null link undoes the whole statement, including the step
  // from a to b.
  const struct {
    fixture::Relationship last_link;
    Fault fault;
    Ids left_in_c;
  } cases[] = {
      {Link(u"b", u"c", OnDelete::kCascade), {}, {200, 300}},
      {Link(u"b", u"c", OnDelete::kCascade, false), {}, {100, 200, 300}},
      {Link(u"b", u"c", OnDelete::kRestrict, false), {}, {100, 200, 300}},
      {Link(u"b", u"c", OnDelete::kRestrict), Fault::kRelatedRows, {100, 200, 300}},
      {Link(u"b", u"c", OnDelete::kSetNull), Fault::kCascadeToNull, {100, 200, 300}},
  };
  for (const auto& [last_link, fault, left_in_c] : cases) {
    const TestFile file(
        fixture::Database{{Linked(u"a", {{1, Null()}, {2, Null()}}), Linked(u"b", {{10, 1}, {20, 2}}),
                           Linked(u"c", {{100, 10}, {200, 20}, {300, Null()}})},
                          {Link(u"a", u"b", OnDelete::kCascade), last_link}});
    // When Delete throws, the inner check is skipped and FaultOf gives the fault; Fault{} stands
    // for none.
    EXPECT_EQ(FaultOf([&] { EXPECT_EQ(file.Delete(u"delete from a where id = 1"), 1U); }), fault);
    EXPECT_EQ(file.SelectIds(u"select id from c"), left_in_c);
    EXPECT_TRUE(fault == Fault{} ? file.IsSound() : file.IsUntouched());
  }
}

TEST(Delete, FromATableRelatedToItself) {
  const fixture::Table tree =
      Linked(u"t", {{1, 3}, {2, 1}, {3, 2}, {4, 3}, {5, Null()}});  // 1, 2, 3: a cycle
  const TestFile cascading(fixture::Database{{tree}, {Link(u"t", u"t", OnDelete::kCascade)}});
  // From 1 the cascade goes to 2, then 3, then to 4 and back to 1, where it must stop. Four rows
  // go, but only the one that the condition matched is counted.
  EXPECT_EQ(cascading.Delete(u"delete from t where id = 1"), 1U);
  EXPECT_EQ(cascading.SelectIds(u"select id from t"), Ids{5});

  const TestFile restricting(fixture::Database{{tree}, {Link(u"t", u"t", OnDelete::kRestrict)}});
  // Row 4 stays and refers to 3, so this is refused. With id < 5 every referring row goes in the
  // same statement, and the rule isn't broken.
  EXPECT_EQ(FaultOf([&] { restricting.Delete(u"delete from t where id < 4"); }), Fault::kRelatedRows);
  EXPECT_EQ(restricting.Delete(u"delete from t where id < 5"), 4U);
}

TEST(Delete, MatchesAKeyOfSeveralColumnsAsAWhole) {
  const std::vector<std::u16string> key = {u"n", u"t"};
  fixture::Table parent = {u"p", {{u"n", kLong}, {u"t", kText}}, {{key}}};
  fixture::Table child = {u"c", parent.columns, parent.indexes};
  const TestFile file(fixture::Database{{parent.WithRows({{1, u"ab"}, {1, u"cd"}, {2, u"ab"}}),
                                         child.WithRows({{1, u"AB"}, {1, u"cd"}, {2, u"ab"}, {1, Null()}})},
                                        {{u"p", key, u"c", key, OnDelete::kCascade}}});
  // Only (1, AB) goes, so text keys match regardless of case. The other rows share just one column
  // with the deleted key, or have a null, which matches no parent.
  file.Delete(u"delete from p where n = 1 and t = 'ab'");
  EXPECT_TRUE(file.Select(u"select * from c") ==
              (std::vector<fixture::Row>{{1, u"cd"}, {2, u"ab"}, {1, Null()}}));
}

// Long keys and short keys alternate, and nearly every leaf ends on a short one.
fixture::Table UnevenKeys(std::size_t rows) {
  return {u"t",
          {{u"id", kLong}, {u"odd", kLong}, {u"key", kText}},
          {{{u"id"}, true}, {{u"key"}}},
          rows,
          [](std::int64_t i) -> fixture::Row {
            // Row 3 gets "100003" and 230 x's, row 4 just "100004". Starting at 100000 keeps six
            // digits for up to 900000 rows, so the text order is the order of the ids.
            return {i, i % 2, NumberText(100000 + i) + std::u16string(i % 2 * 230, u'x')};
          }};
}

TEST(Delete, GrowsAnIndexWhoseNodesNoLongerHoldTheirKeys) {
  // With the filler, the new pages lie beyond what the index's inline map can cover.
  for (const std::size_t filler_pages : {0, 600}) {
    const fixture::Table filler = {u"filler", {{u"m", kMemo}}, {}, filler_pages, [](std::size_t) {
                                     return fixture::Row{std::u16string(100, u'f')};
                                   }};
    const TestFile file(fixture::Database{{UnevenKeys(2000), filler}});
    // One node holds the whole upper part of the index at first, so the nodes counted below come
    // from the delete.
    ASSERT_EQ(Nodes(file).size(), 1U);

    EXPECT_EQ(file.Delete(u"delete from t where odd = 0"), 1000U);
    // A root that splits gives at least two nodes and a new root above them.
    EXPECT_GT(Nodes(file).size(), 2U);
    EXPECT_TRUE(file.IsSound());
  }
}

TEST(Delete, LinksNodesOnlyToThoseWithTheSameParent) {
  const TestFile file(fixture::Database{{UnevenKeys(12000)}});
  file.Delete(u"delete from t where odd = 0");
  const std::vector<IndexPage> nodes = Nodes(file);
  ASSERT_EQ(nodes.front().level, 3);

  for (const IndexPage& parent : nodes) {
    // The children of a level 1 node are leaves, which Nodes doesn't return, so the search below
    // would not find them.
    if (parent.level == 1) continue;
    const std::vector<PageNumber> children = parent.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      const IndexPage& child = *std::ranges::find(nodes, children[i], &IndexPage::number);
      // The first and last child have no neighbour on their outer side, even where another parent
      // has a node next to them.
      EXPECT_EQ(child.previous, i == 0 ? kNoPage : children[i - 1]);
      EXPECT_EQ(child.next, i + 1 == children.size() ? kNoPage : children[i + 1]);
    }
  }
  EXPECT_THAT(file.Findings(), IsEmpty());
}

TEST(Delete, KeepsADeepIndexSoundWhileRangesGoUntilNothingIsLeft) {
  constexpr int kRows = 12000;
  const TestFile file(fixture::Database{{UnevenKeys(kRows)}});
  Ids expected(kRows);
  std::iota(expected.begin(), expected.end(), 0);

  for (std::mt19937 random(7); !expected.empty();) {
    // Between 1 and half the remaining rows plus one, which is never more than there are: 12000
    // rows give at most 6001, and 1 row gives 1. So the subtractions below can't wrap, and each
    // round takes a row, which ends the loop.
    const std::size_t length = 1 + random() % (expected.size() / 2 + 1);
    // From the front, from the back (the tail pages), or from anywhere.
    const std::size_t starts[] = {0, expected.size() - length, random() % (expected.size() - length + 1)};
    const auto first = expected.begin() + starts[random() % 3];
    // The bounds are ids still present at both ends of the stretch, so the range matches exactly
    // length rows, whatever gaps earlier rounds left.
    ASSERT_EQ(file.Delete(u"delete from t where id >= " + NumberText(*first) + u" and id <= " +
                          NumberText(first[length - 1])),
              length);
    expected.erase(first, first + length);
    ASSERT_EQ(file.SelectIds(u"select id from t"), expected);
    ASSERT_THAT(file.Findings(), IsEmpty());
  }
  EXPECT_EQ(Nodes(file).size(), 0U);
}

}  // namespace
}  // namespace jet
