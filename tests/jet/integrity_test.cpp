/*
 * Shows that the integrity check reports damage, by spoiling single places in a sound library and
 * looking for a piece of the expected message. It also shows that a wrong row count alone doesn't
 * block a delete.
 */
#include "tests/support/databases.h"

namespace jet {
namespace {

using namespace support;

// Every test of a write leans on the check, so it has to be shown to see.
TEST(Integrity, FindsEachKindOfInconsistency) {
  // Large enough for the index on lectores to have a node above its leaves. The offsets are taken
  // from this model and used on other files, which works because the same description gives the
  // same layout.
  const fixture::Library library = {.readers = 1000, .loans = 1000, .percent_without_loans = 0};
  const TestFile model(library);
  ASSERT_THAT(model.Findings(), testing::IsEmpty());
  const std::size_t count = OffsetOfPage(model, u"lectores", kTableDefPage) + kJet4.table.row_count;
  const std::size_t first_slot = OffsetOfPage(model, u"lectores", kDataPage) + kJet4.slot_count + 2;
  const std::size_t leaf = OffsetOfPage(model, u"lectores", kIndexLeafPage);
  const std::size_t node = OffsetOfPage(model, u"lectores", kIndexNodePage);

  const std::pair<const char*, std::function<void(std::string&)>> cases[] = {
      {"recompte", [&](std::string& f) { ++f[count]; }},
      {"registre que no existeix", [&](std::string& f) { f[leaf + kJet4.index_page.entries + 8] = '\xFE'; }},
      {"desordenat", [&](std::string& f) { f[leaf + kJet4.index_page.entries + 4] = 9; }},
      {"el seu fill", [&](std::string& f) { ++f[node + kJet4.index_page.entries + 4]; }},
      {"pàgina", [&](std::string& f) { ++f[leaf + kJet4.index_page.next]; }},
      {"lliure", [&](std::string& f) { f.replace(2 * 4096 - 64, 8, 8, '\xFF'); }},
      {"ha perdut", [&](std::string& f) { f[first_slot + 1] |= '\xC0'; }},
  };
  for (const auto& [finding, damage] : cases) {
    TestFile file(library);
    file.Patch(damage);
    std::u16string all;
    // One damage can lead to several findings, so they are joined and only the expected piece is
    // looked for.
    for (const std::u16string& line : file.Findings()) all += line;
    EXPECT_THAT(runtime::ToUtf8(all), testing::HasSubstr(finding));
  }
}

TEST(Integrity, ADriftedRowCountIsNoReasonToRefuseAndADeleteMendsIt) {
  for (const int drift : {-3, 3}) {
    TestFile file(fixture::Library{});
    const std::size_t count = OffsetOfPage(file, u"lectores", kTableDefPage) + kJet4.table.row_count;
    // Taking the 6 deleted rows off the stored count would leave it 3 out, so empty findings mean
    // that the delete wrote the true count.
    file.Patch([&](std::string& bytes) { bytes[count] += drift; });
    EXPECT_EQ(file.Delete(kDeleteIdleReaders), 6U);
    EXPECT_THAT(file.Findings(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace jet
