#pragma once

#include <gmock/gmock.h>

#include "platform/jet/database.h"
#include "tests/support/errors.h"
#include "tests/support/files.h"
#include "tools/fixture/library.h"

namespace support {

inline constexpr char16_t kPassword[] = u"Clau;d'10ç";
inline constexpr char16_t kDeleteLoans[] = u"delete from prestamos";
inline constexpr char16_t kDeleteReaders[] = u"delete from lectores";
inline constexpr char16_t kDeleteIdleReaders[] =
    u"delete from lectores where idlector not in (select prestamos.idlector from prestamos)";

using Ids = std::vector<std::int64_t>;

// Files made by Access itself. They are not part of the repository.
std::filesystem::path SamplesFolder();
#define SKIP_WITHOUT_SAMPLES()                            \
  if (!std::filesystem::exists(support::SamplesFolder())) \
  GTEST_SKIP() << "no folder " << support::SamplesFolder()

// A database file, alone in a temporary folder.
class TestFile {
 public:
  explicit TestFile(const fixture::Database& contents, const std::string& name = "library.mdb");
  explicit TestFile(const fixture::Library& library) : TestFile(library.Describe()) {}
  // A copy of a sample.
  explicit TestFile(const char* sample, std::u16string password = {});

  const TempFolder& Folder() const { return folder_; }
  const std::filesystem::path& Path() const { return path_; }
  std::u16string Name() const { return path_.u16string(); }
  jet::Database Open() const { return {Name(), password_}; }

  std::size_t Delete(std::u16string_view statement) const { return Open().Execute(statement).affected; }
  std::vector<fixture::Row> Select(std::u16string_view statement) const;
  // The first column.
  Ids SelectIds(std::u16string_view statement) const;
  std::vector<std::u16string> Findings() const { return jet::Database::Check(Name(), password_); }

  // Changes the file behind the engine's back.
  void Patch(const std::function<void(std::string&)>& change);
  // The contents as made or last patched.
  const std::string& Original() const { return original_; }

  // Byte for byte the original, with nothing left beside it.
  testing::AssertionResult IsUntouched() const;
  // Passes our integrity check, and mdbtools and mdb-reader find the same tables, rows and values in it as we
  // do.
  testing::AssertionResult IsSound() const;

 private:
  TempFolder folder_;
  std::filesystem::path path_;
  std::u16string password_;
  std::string original_;
};

template <class Step>
jet::Fault FaultOf(Step step) {
  return static_cast<jet::Fault>(ErrorOf(step).Number());
}

// Where the first page of a type begins, among those of a table of a plain Jet 4 file.
std::size_t OffsetOfPage(const TestFile& file, std::u16string_view table, jet::PageType type);

}  // namespace support
