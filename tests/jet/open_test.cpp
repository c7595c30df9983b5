/*
 * Opens files that are damaged, of another format, absent or locked by a password, and checks that
 * each gives its own fault. The damage tests patch a fresh copy of one library at offsets found in
 * a model. The password tests try near misses, and check that the error doesn't give the password
 * away.
 */
#include <sys/stat.h>

#include <random>

#include "tests/support/databases.h"

namespace jet {
namespace {

using namespace support;

// The page size of the Jet 4 files that the fixture builds.
constexpr std::size_t kPageSize = 4096;

TEST(Open, RefusesWhatIsNotASoundJetFileAndNamesIt) {
  const fixture::Library library = {.readers = 600, .loans = 2000, .password = kPassword};
  const TestFile model(library);
  // Overwrites bytes in place, so the length stays and no later page shifts. A literal ends at its
  // first zero byte, so these cases can't write zeros. The returned function copies what it needs,
  // since it outlives this call.
  const auto set = [](std::size_t offset, std::string bytes) {
    return [=](std::string& file) { file.replace(offset, bytes.size(), bytes); };
  };
  const auto cut = [](std::size_t size) { return [=](std::string& file) { file.resize(size); }; };
  const std::size_t loans = OffsetOfPage(model, u"prestamos", kDataPage);
  const std::size_t node = OffsetOfPage(model, u"prestamos", kIndexNodePage);
  // Only the lowest byte of the page number, so the node points to itself only while it lies below
  // page 256. A much larger library would break that case.
  const auto own_number = static_cast<char>(node / kPageSize);

  // The values are octal: "\377\37" makes the slot 0x1FFF, or 8191, beyond a page of 4096 bytes.
  // "\2" is the catalog's own page number, so following the definition without a check would go
  // round for ever. The default seed gives the same random bytes on every run.
  const struct {
    const char* name;
    std::function<void(std::string&)> change;
    Fault fault;
  } cases[] = {
      {"empty", cut(0), Fault::kNotJet},
      {"random bytes", [](std::string& file) { std::ranges::generate(file, std::mt19937()); },
       Fault::kNotJet},
      {"MSISAM", set(4, "MSISAM Database"), Fault::kMsisamFormat},
      {"newer version", set(0x14, "\3"), Fault::kAceFormat},
      {"unknown version", set(0x14, "\77"), Fault::kUnknownVersion},
      {"cut within the header", cut(30), Fault::kTruncated},
      {"cut within a page", cut(model.Original().size() - 1), Fault::kTruncated},
      {"last page cut off", cut(model.Original().size() - kPageSize), Fault::kTruncated},
      {"header alone", cut(kPageSize), Fault::kNoCatalog},
      {"catalog overwritten", set(kCatalogPage * kPageSize, "\1"), Fault::kNoCatalog},
      {"type of a data page", set(loans, "\77"), Fault::kDamaged},
      {"owner of a data page", set(loans + kPageOwner, "\77"), Fault::kDamaged},
      {"rows lost from a page", set(loans + kJet4.slot_count, "\1"), Fault::kDamaged},
      {"slot beyond its page", set(loans + kJet4.slot_count + 2, "\377\37"), Fault::kDamaged},
      {"definition that continues in itself", set(kCatalogPage * kPageSize + 4, "\2"), Fault::kDamaged},
      {"node that is its own child", set(node + kJet4.index_page.tail, {own_number}), Fault::kDamaged},
  };
  for (const auto& [name, change, fault] : cases) {
    SCOPED_TRACE(name);
    TestFile file(library);
    file.Patch(change);
    // The file opens with its right password, so any fault comes from the change alone.
    const runtime::Error error = ErrorOf([&] { file.Open(); });
    EXPECT_EQ(error.Number(), static_cast<int>(fault)) << error.what();
    EXPECT_THAT(error.what(), testing::HasSubstr(file.Path()));
    EXPECT_TRUE(file.IsUntouched());
  }
}

TEST(Open, RefusesPathsThatLeadToNoFile) {
  const TestFile file(fixture::Library{});
  // Opening a pipe to read normally waits for a writer, and here none comes, so the engine must
  // turn it down without waiting. The name with a zero inside would, if cut there, lead to a file
  // that exists.
  ASSERT_EQ(::mkfifo((file.Folder() / "pipe").c_str(), 0600), 0);
  const std::pair<std::u16string, Fault> cases[] = {
      {u"", Fault::kFileNotFound},
      {file.Name() + u"x", Fault::kFileNotFound},
      {file.Name() + u'\0' + u"x", Fault::kFileNotFound},
      {file.Folder().Path().u16string(), Fault::kNotJet},
      {(file.Folder() / "pipe").u16string(), Fault::kNotJet},
  };
  for (const auto& c : cases) EXPECT_EQ(FaultOf([&] { Database(c.first, u""); }), c.second);
}

TEST(Open, ComparesThePasswordExactlyAndNeverTellsIt) {
  // The second password has 20 characters, two of them outside ASCII, so a comparison that stops
  // early or loses accents would show.
  for (const std::u16string password : {kPassword, u"Vint caràcters € 20."}) {
    const TestFile file(fixture::Library{.password = password});
    EXPECT_TRUE(file.IsSound());
    // Nothing, one character too many, a space at the end, the first or last character missing,
    // and the first letter in the other case: 'V' + 32 is 'v'.
    for (const std::u16string& wrong :
         {std::u16string(), password + u"x", password + u" ", password.substr(1),
          password.substr(0, password.size() - 1), char16_t(password[0] + 32) + password.substr(1)}) {
      const runtime::Error error = ErrorOf([&] { Database(file.Name(), wrong); });
      EXPECT_EQ(error.Number(), static_cast<int>(Fault::kWrongPassword));
      // Looks for six characters from the middle, such as "int ca", so a message that gives only
      // part of the password fails too.
      EXPECT_EQ(error.Description().find(password.substr(1, 6)), std::u16string::npos);
    }
  }
  // A file without a password opens with whatever is given. The temporary file lasts until the
  // whole expression ends, so it still exists while it is opened.
  EXPECT_NO_THROW(Database(TestFile(fixture::Library{}).Name(), u"not needed"));
}

TEST(Open, RefusesTheSamplesItMustRefuse) {
  SKIP_WITHOUT_SAMPLES();
  // The right password is given, so the format alone must be the reason.
  EXPECT_EQ(FaultOf([] { TestFile("ace-password-2010.accdb", u"password").Open(); }), Fault::kAceFormat);
  for (const char* sample :
       {"jet4-password-2000.mdb", "jet4-password-2003.mdb", "jet4-password-systables.mdb"}) {
    for (const char16_t* wrong : {u"", u"Password"}) {
      EXPECT_EQ(FaultOf([&] { TestFile(sample, wrong).Open(); }), Fault::kWrongPassword) << sample;
    }
  }
}

TEST(Open, ReadsAJet3PasswordInTheFilesCodePage) {
  SKIP_WITHOUT_SAMPLES();
  TestFile file("jet3-nopassword-1997.mdb");
  // The mask is a plain XOR, so a password goes in by XOR over the masked zeros.
  file.Patch([](std::string& bytes) {
    const std::string password = "clau\xE7\x80";
    // A masked zero is the mask byte itself, so XOR with a character leaves that character masked.
    // 0xE7 and 0x80 are ç and € in code page 1252.
    for (std::size_t i = 0; i < password.size(); ++i) bytes[0x42 + i] ^= password[i];
  });
  EXPECT_NO_THROW(Database(file.Name(), u"clauç€"));
  // The start of the right password must not be enough.
  EXPECT_EQ(FaultOf([&] { Database(file.Name(), u"clau"); }), Fault::kWrongPassword);
}

}  // namespace
}  // namespace jet
