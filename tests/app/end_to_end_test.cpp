/*
 * Starts the built program as a child process on real database files, lets a scripted user answer
 * its windows, and compares what was seen, the exit status and the file afterwards. A Session
 * holds the password put in the keyring and extra environment settings. Its Play runs one script
 * and returns the windows in order, and the two Expect methods wrap Play for the usual courses, a
 * purge that finishes and a file that is refused. Most tests build a file, run a session against
 * it, then read the file back.
 */
#include <sstream>

#include "tests/support/databases.h"
#include "tests/support/process.h"

// The real program, on real files, with its password in a real keyring.
namespace support {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The layout of this text is the one ReportMainWindow in the plug-in builds, so a change to either
// must be made in both.
const std::string kMainWindow = "Tervak- Quelvari | minimized | 312x213 | centred | 2 icons";
const std::string kPrompt =
    "box | Quelvari | no icon | Triau l'arxiu de la base de dades de l'Orvel | D'acord";
const std::string kFileDialog = "file dialog | Obre";
// Compared whole, line break included. The ampersand in &No is what lets the script answer with
// Alt+N.
const std::string kQuestion =
    "box | Quelvari | no icon | Vol esborrar també els préstecs? En cas afirmatiu s'esborraran tots els "
    "préstecs i els "
    "lectors.\n En cas contrari, només s'esborraran els lectors que no tenguin préstecs associats. | &Sí, "
    "&No";
const std::string kFinished = "box | Quelvari | no icon | Operació finalitzada | D'acord";

// Only the start, the end and one fragment are fixed, so the wording around the fragment may
// change without breaking a test.
auto ErrorDialog(const std::string& number, const std::string& about) {
  return testing::AllOf(testing::StartsWith("form | Erro da Aplicación |  " + number + "\n"),
                        testing::HasSubstr(about),
                        testing::EndsWith("\nmodInicial.Main | &Aceptar, &Detalles >>"));
}

struct Session {
  // What the keyring holds, which need not be the password of the file. The PasswordSetting tests
  // rely on the difference.
  std::u16string stored_password = kPassword;
  // Further NAME=value settings for env. They follow the fixed ones, so they win where a name is
  // repeated.
  std::vector<std::string> environment = {};

  // Answers the windows seen, and expects the exit status.
  std::vector<std::string> Play(const std::vector<std::string>& script, int status) const {
    // The plug-in splits this value at line breaks and skips empty parts, so a script line can be
    // neither empty nor broken in two. A line is taken as a path only if it begins with a slash,
    // so paths must be absolute.
    std::string lines = "SCRIPTED_USER=";
    for (const std::string& line : script) lines += line + "\n";
    std::vector<std::string> command = {PROJECT_DIR "/tests/support/with_keyring",
                                        "env",
                                        "QT_QPA_PLATFORM=offscreen",
                                        "QT_PLUGIN_PATH=" PLUGIN_DIR,
                                        "QT_QPA_GENERIC_PLUGINS=scripted_user",
                                        lines};
    // These have to precede the program's name, because env runs the first argument without an
    // equals sign and hands it all that follow.
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(QUELVARI);

    const Outcome outcome = Run(command, runtime::ToUtf8(stored_password));
    EXPECT_EQ(outcome.status, status) << outcome.err;
    // The password must not leak to either stream, whichever one the keyring was given.
    EXPECT_EQ((outcome.out + outcome.err).find(runtime::ToUtf8(kPassword)), std::string::npos);
    std::vector<std::string> seen;
    std::istringstream transcript(outcome.out);
    // NUL ends a window because the texts hold line breaks themselves. Stray output would join a
    // window or make an extra one, and so fail the comparison.
    for (std::string window; std::getline(transcript, window, '\0');) seen.push_back(window);
    return seen;
  }

  // Four script lines give five windows, since the main window is reported by a step of its own
  // that uses up no line.
  void ExpectPurge(const TestFile& file, const std::string& answer) const {
    EXPECT_THAT(Play({"Return", file.Path(), answer, "Return"}, 0),
                ElementsAre(kMainWindow, kPrompt, kFileDialog, kQuestion, kFinished));
    EXPECT_TRUE(file.IsSound());
  }

  void ExpectRefusal(const fs::path& path, const std::string& number, const std::string& about) const {
    EXPECT_THAT(Play({"Return", path, "Return"}, 1),
                ElementsAre(kMainWindow, kPrompt, kFileDialog, ErrorDialog(number, about)));
  }
};

const fixture::Library kLibrary = {
    .readers = 400, .loans = 900, .loans_without_reader = 1, .password = kPassword};

// The name has a space, an accent, an apostrophe and a semicolon, and the semicolon is also what
// separates the settings of a connection string.
TEST(Purge, EnterAnswersYesAndEverythingGoes) {
  const TestFile file(kLibrary.Describe(), "biblioteca d'Artà; 2007.mdb");
  Session().ExpectPurge(file, "Return");
  EXPECT_THAT(file.Select(u"select * from prestamos"), IsEmpty());
  EXPECT_THAT(file.Select(u"select * from lectores"), IsEmpty());
}

TEST(Purge, NoTakesExactlyTheReadersWithoutLoans) {
  const TestFile file(kLibrary);
  const auto loans = file.Select(u"select * from prestamos");
  Session().ExpectPurge(file, "Alt+N");
  EXPECT_TRUE(file.Select(u"select * from prestamos") == loans);
  EXPECT_EQ(file.SelectIds(u"select idlector from lectores"), kLibrary.Borrowers());
}

// With no file chosen there is no question, yet the closing box still appears and the status is 0.
TEST(Purge, CancelOpensNothing) {
  EXPECT_THAT(Session().Play({"Escape", "Escape", "Return"}, 0),
              ElementsAre(kMainWindow, kPrompt, kFileDialog, kFinished));
}

TEST(Purge, AStatementThatTheDatabaseRefusesGoesUnreported) {
  fixture::Database contents = kLibrary.Describe();
  contents.tables.push_back(
      fixture::Table{u"sanciones", {{u"idlector", jet::ColumnType::kLong}}, {{{u"idlector"}}}}.WithRows(
          {{7}}));
  // The row for reader 7 now depends on lectores, so the statement that deletes the readers is
  // refused as a whole: the loans go, all 400 readers stay, and the windows are the same as after
  // a full purge.
  contents.relationships.push_back({u"lectores", {u"idlector"}, u"sanciones", {u"idlector"}});
  const TestFile file(contents);
  Session().ExpectPurge(file, "Return");
  EXPECT_THAT(file.Select(u"select * from prestamos"), IsEmpty());
  EXPECT_EQ(file.Select(u"select * from lectores").size(), 400U);
}

TEST(Purge, TheReadersGoEvenWhereTheLoansStatementFails) {
  // Only the readers' table is kept, so the loans statement has no table to work on.
  const TestFile file(fixture::Database{{kLibrary.Describe().tables.front()}});
  Session().ExpectPurge(file, "Return");
  EXPECT_THAT(file.Select(u"select * from lectores"), IsEmpty());
}

TEST(Purge, AFileThatCannotServeEndsInTheErrorDialogBeforeTheQuestion) {
  const struct {
    std::function<void(TestFile&)> spoil;
    std::string about;
  } cases[] = {
      {[](TestFile& f) { f.Patch([](std::string& bytes) { bytes = "Benvolguts pares,"; }); },
       "no és una base de dades"},
      {[](TestFile& f) { f.Patch([](std::string& bytes) { bytes.resize(bytes.size() - 4096); }); },
       "incomplet"},
      {[](TestFile& f) { fs::permissions(f.Path(), fs::perms(0444)); }, "només de lectura"},
  };
  for (const auto& [spoil, about] : cases) {
    // Each case needs a fresh file, because spoil alters it.
    TestFile file(kLibrary);
    spoil(file);
    Session().ExpectRefusal(file.Path(), "-2147467259", about);
    EXPECT_TRUE(file.IsUntouched());
  }

  const TestFile other(fixture::Database{{{u"receptes", {{u"id", jet::ColumnType::kLong}}}}});
  Session().ExpectRefusal(other.Path(), "-2147217865", "no és una base de dades de l'Orvel");
  Session().ExpectRefusal(other.Folder() / "missing.mdb", "-2147467259", "No s'ha trobat l'arxiu");
  EXPECT_TRUE(other.IsUntouched());
}

TEST(Purge, AFailureOfTheFileAfterTheQuestionIsNotCalledFinished) {
  const TestFile file(kLibrary);
  // The command runs while the question is on screen and reports no window, so five lines still
  // give five windows. By then the file has been opened while writable, and the failure comes only
  // with the deletion. The single quotes hold because this path has no apostrophe.
  EXPECT_THAT(
      Session().Play({"Return", file.Path(), "!chmod a-w '" + file.Path().string() + "'", "Return", "Return"},
                     1),
      ElementsAre(kMainWindow, kPrompt, kFileDialog, kQuestion,
                  ErrorDialog("-2147467259", "només de lectura")));
  EXPECT_TRUE(file.IsUntouched());
}

TEST(PasswordSetting, WrongAbsentOrOutOfReachIsAWrongPassword) {
  const TestFile file(kLibrary);
  for (const Session& session : {Session{u"una altra"}, Session{u""},
                                 Session{kPassword, {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"}}}) {
    session.ExpectRefusal(file.Path(), "-2147217843", "contrasenya");
  }
  EXPECT_TRUE(file.IsUntouched());
}

TEST(PasswordSetting, IsNotNeededForAFileWithoutOneAndIsFoundUnderKdeToo) {
  // The temporary file lives to the end of the full expression, so it outlasts the purge and the
  // checks on it.
  Session{u""}.ExpectPurge(TestFile(fixture::Library{}), "Alt+N");
  Session{kPassword, {"XDG_CURRENT_DESKTOP=KDE", "KDE_SESSION_VERSION=4"}}.ExpectPurge(TestFile(kLibrary),
                                                                                       "Alt+N");
}

TEST(Installation, PutsTheToolInTheDesktopsMenu) {
  const TempFolder prefix;
  // The qualifier is needed inside a TEST body, where plain Run would find the member of
  // testing::Test. Session is no test class and can do without it.
  ASSERT_EQ(support::Run({CMAKE, "--install", BUILD_DIR, "--prefix", prefix.Path()}).status, 0);
  EXPECT_EQ(support::Run({"desktop-file-validate", prefix / "share/applications/quelvari.desktop"}).status,
            0);
  for (const char* file : {"bin/quelvari", "share/icons/hicolor/16x16/apps/quelvari.png",
                           "share/icons/hicolor/32x32/apps/quelvari.png"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
}

}  // namespace
}  // namespace support
