/*
 * Tests the database access layer from connection strings to recordsets, statements and disk
 * failures. The fixture supplies a password-protected library file and a connection that is not
 * yet open, so each test opens it at the point it needs. Failures are checked by error number
 * through ErrorOf, and a disk monitor simulates a full disk.
 */
#include "platform/ado/command.h"
#include "platform/ado/connection_string.h"
#include "tests/support/databases.h"

namespace ado {
namespace {

using namespace support;
using runtime::Variant;

std::u16string StringFor(const TestFile& file, const std::u16string& password = kPassword) {
  return u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + QuoteValue(file.Name()) +
         u";Jet OLEDB:Database Password=" + QuoteValue(password);
}

TEST(ConnectionString, ParsesByTheRules) {
  // The accepted cases show that key case, blanks around keys and empty parts do not matter, that
  // the last of two equal keys wins, and that a doubled quote inside quotes stands for one. The
  // refused ones have a part without "=", an unclosed quote, text after the closing quote, or a
  // setting that is not accepted.
  const std::pair<std::u16string, std::optional<std::u16string>> cases[] = {
      {u";; DATA source = /a b/ç=1.mdb ;", u"/a b/ç=1.mdb"},
      {u"Data Source=first;Data Source=d'Or", u"d'Or"},
      {u"Data Source=' a;''\"' ;Provider=x", u" a;'\""},
      {u"Data Source=;", u""},
      {u"Data Source", std::nullopt},
      {u"Data Source=a;b", std::nullopt},
      {u"Data Source=\"open", std::nullopt},
      {u"Data Source=\"a\"b", std::nullopt},
      {u"Data Source=a;Mode=Read", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = ParseConnectionString(text);
    EXPECT_EQ(parsed ? std::optional(parsed->data_source) : std::nullopt, expected) << runtime::ToUtf8(text);
  }
  // Round trip through QuoteValue, with values that would be cut or altered if written bare:
  // separators, quotes and blanks at the edges.
  for (const std::u16string value : {u"x;Provider=y", u"\"", u"'a'", u" a", u"a ", u"a\"\"b", u""}) {
    EXPECT_EQ(ParseConnectionString(u"Data Source=" + QuoteValue(value) + u";").value().data_source, value);
  }
}

class Ado : public testing::Test {
 protected:
  // The monitor outlives the fixture object, so it is removed here even when a test stops halfway.
  ~Ado() override { jet::SetDiskMonitor(nullptr); }

  // Gives 0 when the statement succeeds.
  std::int32_t ErrorRunning(const std::u16string& statement) const {
    return ErrorOf([&] { Command{connection, statement}.Execute(); }).Number();
  }

  const TestFile file{fixture::Library{.password = kPassword}};
  const std::shared_ptr<Connection> connection = std::make_shared<Connection>();
};

TEST_F(Ado, AFailedOpenLeavesItClosedAndListsWhatTheProviderSaid) {
  const TestFile read_only(fixture::Library{});
  std::filesystem::permissions(read_only.Path(), std::filesystem::perms(0444));
  // No native number means that the connection's error list must stay empty. As later keys
  // override earlier ones, text appended to a good string spoils just one part of it.
  const struct {
    std::u16string text;
    std::int32_t number;
    std::optional<std::int32_t> native;
  } cases[] = {
      {u"", adErrProviderNotFound, {}},
      {StringFor(file) + u";Provider=SQLOLEDB", adErrProviderNotFound, {}},
      {StringFor(file, u"secret") + u";secret", E_FAIL, 0},
      {StringFor(file, u"secret"), DB_SEC_E_AUTH_FAILED, -1905},
      {StringFor(file) + u";Data Source=missing.mdb", E_FAIL, 3024},
      {StringFor(read_only), E_FAIL, 3907},
  };
  for (const auto& c : cases) {
    // A new connection for each case, so errors listed by an earlier one cannot count.
    Connection fresh;
    const runtime::Error error = ErrorOf([&] { fresh.Open(c.text); });
    EXPECT_EQ(error.Number(), c.number) << error.what();
    // "secret" is the wrong password and also the malformed tail, and neither may leak into the
    // message.
    EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(fresh.State(), adStateClosed);
    EXPECT_EQ(fresh.Errors().Count() > 0 ? std::optional(fresh.Errors().begin()->NativeError) : std::nullopt,
              c.native);
  }
}

TEST_F(Ado, ARecordsetWalksItsRowsAndRefusesMisuse) {
  Recordset rows;
  const std::u16string query = u"select * from lectores where idlector < 3";
  EXPECT_EQ(ErrorOf([&] { rows.Open(query, connection); }).Number(), adErrInvalidConnection);
  // The failed Open has left the recordset closed, so even asking for the end raises.
  EXPECT_EQ(ErrorOf([&] { rows.Eof(); }).Number(), adErrObjectClosed);

  connection->Open(StringFor(file));
  EXPECT_EQ(ErrorOf([&] { connection->Open(StringFor(file)); }).Number(), adErrObjectOpen);
  rows.Open(query, connection);
  // The filter lets two rows through; this steps to the second, and the next MoveNext reaches the
  // end.
  rows.MoveNext();
  // Variant equality includes the kind, so this also checks that the column arrives as a 32-bit
  // integer. The capitals check that field names ignore case.
  EXPECT_EQ(rows.Fields(u"IDLECTOR").Value, Variant(2));
  EXPECT_EQ(rows.Fields(u"nombre").Value, Variant(u"Martí"));
  EXPECT_EQ(rows.Fields(u"activo").Value, Variant(true));
  EXPECT_EQ(runtime::ToText(rows.Fields(u"alta").Value), u"2004-01-15 00:00:00");
  EXPECT_TRUE(runtime::IsNull(rows.Fields(u"notas").Value));
  EXPECT_EQ(ErrorOf([&] { rows.Fields(u"other"); }).Number(), adErrItemNotFound);

  rows.MoveNext();
  EXPECT_TRUE(rows.Eof());
  EXPECT_EQ(ErrorOf([&] { rows.Fields(u"nombre"); }).Number(), adErrNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rows.MoveNext(); }).Number(), adErrNoCurrentRecord);
  connection->Close();
  // Closing the connection has closed its recordset too.
  EXPECT_EQ(ErrorOf([&] { rows.Eof(); }).Number(), adErrObjectClosed);
}

TEST_F(Ado, ARefusedStatementLeavesTheConnectionUsable) {
  connection->Open(StringFor(file));
  // Three different refusals, for the syntax, an unknown table and a delete that the engine turns
  // down; the next delete must still work.
  EXPECT_EQ(ErrorRunning(u"delete lectores"), DB_E_ERRORSINCOMMAND);
  EXPECT_EQ(ErrorRunning(u"delete from libros"), DB_E_NOTABLE);
  EXPECT_EQ(ErrorRunning(kDeleteReaders), E_FAIL);

  std::size_t affected = 0;
  // A delete yields no rows, so the recordset it returns is closed.
  EXPECT_EQ((Command{connection, kDeleteLoans}.Execute(&affected).State()), adStateClosed);
  EXPECT_EQ(affected, 50U);
  EXPECT_NO_THROW(connection->Close());
}

TEST_F(Ado, AFailureOfTheFileStopsLaterStatementsAndFailsTheClose) {
  connection->Open(StringFor(file));
  // Every monitored disk call now reports a full disk.
  jet::SetDiskMonitor([](jet::DiskCall) { return ENOSPC; });
  EXPECT_EQ(ErrorRunning(kDeleteLoans), E_FAIL);
  // With the disk working again, the next statement can fail only because the connection remembers
  // the earlier failure.
  jet::SetDiskMonitor(nullptr);

  EXPECT_EQ(ErrorRunning(kDeleteIdleReaders), E_FAIL);
  // Close reports the original lack of disk space, not the later refusal.
  EXPECT_THAT(ErrorOf([&] { connection->Close(); }).what(), testing::HasSubstr("espai al disc"));
  EXPECT_TRUE(file.IsUntouched());

  // Although Close raised, the connection did close: it opens again and the refused statement now
  // succeeds.
  connection->Open(StringFor(file));
  EXPECT_EQ(ErrorRunning(kDeleteIdleReaders), 0);
}

}  // namespace
}  // namespace ado
