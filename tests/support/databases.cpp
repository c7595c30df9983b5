/*
 * Makes database files in temporary folders, queries them and judges their state afterwards. Each
 * statement opens the database anew, so only the file carries anything from one to the next.
 * original_ keeps the bytes the test itself last put there, and IsUntouched measures against them.
 */
#include "tests/support/databases.h"

#include "platform/jet/table/catalog.h"
#include "tests/support/process.h"

namespace support {

namespace fs = std::filesystem;

fs::path SamplesFolder() {
  return fs::path(PROJECT_DIR) / "../shared/samples";
}

TestFile::TestFile(const fixture::Database& contents, const std::string& name)
    : path_(folder_ / name), password_(contents.password) {
  fixture::WriteDatabase(path_, contents);
  original_ = ReadFile(path_);
}

TestFile::TestFile(const char* sample, std::u16string password)
    : path_(folder_ / sample), password_(std::move(password)), original_(ReadFile(SamplesFolder() / sample)) {
  WriteFile(path_, original_);
}

std::vector<fixture::Row> TestFile::Select(std::u16string_view statement) const {
  std::vector<fixture::Row> rows;
  for (const auto cursor = Open().Execute(statement).rows; cursor->Next();) {
    fixture::Row& row = rows.emplace_back();
    for (std::size_t column = 0; column < cursor->ColumnCount(); ++column) row.push_back(cursor->Get(column));
  }
  return rows;
}

Ids TestFile::SelectIds(std::u16string_view statement) const {
  Ids ids;
  // The first column must hold a 64-bit integer; std::get throws on any other value.
  for (const fixture::Row& row : Select(statement)) ids.push_back(std::get<std::int64_t>(row.front()));
  return ids;
}

void TestFile::Patch(const std::function<void(std::string&)>& change) {
  // The kept copy changes along with the file, so IsUntouched afterwards compares with the patched
  // state.
  change(original_);
  WriteFile(path_, original_);
}

testing::AssertionResult TestFile::IsUntouched() const {
  if (ReadFile(path_) != original_) return testing::AssertionFailure() << "the file has changed";
  // The one name allowed is the database itself; a lock or scratch file left behind would be a
  // second.
  if (folder_.Names().size() != 1) {
    return testing::AssertionFailure() << testing::PrintToString(folder_.Names());
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult TestFile::IsSound() const {
  if (const auto findings = Findings(); !findings.empty()) {
    return testing::AssertionFailure() << runtime::ToUtf8(findings.front());
  }
  // Runs only once our own check has found nothing. The password goes in through standard input,
  // and the script's error output becomes the failure message.
  const Outcome compared =
      Run({"node", PROJECT_DIR "/tests/oracles/cross_check.mjs", JETSQL, path_}, runtime::ToUtf8(password_));
  if (compared.status != 0) return testing::AssertionFailure() << compared.err;
  return testing::AssertionSuccess();
}

std::size_t OffsetOfPage(const TestFile& file, std::u16string_view table, jet::PageType type) {
  const jet::File source = jet::File::OpenForReading(file.Path());
  const jet::Pager pager(source, kPassword);
  const jet::PageNumber owner = jet::Catalog(pager).Require(table).page;
  // The search has no upper bound, so the table must own a page of the wanted type. The table's
  // own page is accepted by its number, without a look at its owner field.
  for (jet::PageNumber number = 1;; ++number) {
    const jet::Bytes page = pager.Read(number);
    if (page[0] == type && (number == owner || jet::U32(page, jet::kPageOwner) == owner)) {
      return number * page.size();
    }
  }
}

}  // namespace support
