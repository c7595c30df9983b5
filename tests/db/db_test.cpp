/*
 * Exercises opening, closing and running statements on the program's databases, which are chosen
 * by key and by code and kept in global connection slots. The fixture resets those globals, points
 * them at a library file protected by a password, and records message boxes instead of showing
 * them. Opening ORVSS comes first in most tests, because it also sets the engine that the other
 * keys need. The tests then compare return values, raised errors, connection states and the
 * contents of the files.
 */
#include "db/commands.h"
#include "db/open.h"
#include "platform/runtime/message_box.h"
#include "tests/support/databases.h"

namespace db {
namespace {

using namespace support;
using runtime::Err;
using testing::IsEmpty;

class Db : public testing::Test {
 protected:
  Db() {
    // Slots and strings are global and would otherwise carry connections from one test into the
    // next.
    for (const RegisteredDatabase& database : Registry()) {
      database.slot.reset();
      database.connection_string.clear();
    }
    strMotorBD = strRutaDatos = strRutaListados = strRutaIdioma = u"";
    strRutaBiblioteca = library.Name();
    strClaveBiblioteca = [] { return kPassword; };
    // Each box is kept as prompt, style and title joined by bars and answered with OK, so no test
    // waits for a user.
    runtime::SetMessageBoxProvider(
        [this](const std::u16string& prompt, int style, const std::u16string& title) {
          boxes.push_back(prompt + u"|" + runtime::NumberText(style) + u"|" + title);
          return runtime::IDOK;
        });
  }

  // Opens the library, and then the family's database of that key on a file of its own.
  std::unique_ptr<TestFile> OpenFamily(const std::u16string& key) const {
    auto file = std::make_unique<TestFile>(fixture::Library{}.Describe(), runtime::ToUtf8(key) + ".MDB");
    // Joining an empty name leaves a separator at the end of the folder, which matters where a
    // file name is simply appended to the string.
    strRutaDatos = strRutaListados = (file->Folder() / "").u16string();
    strRutaIdioma = file->Name();
    // ORVSS has to be opened first; without the engine it sets, the other key would raise
    // adErrProviderNotFound.
    EXPECT_TRUE(Abrir_BD(u"ORVSS") && Abrir_BD(key));
    return file;
  }

  const TestFile library{fixture::Library{.password = kPassword}.Describe(), "préstecs 2007.mdb"};
  std::vector<std::u16string> boxes;
};

TEST_F(Db, OpensPurgesAndClosesTheLibrary) {
  EXPECT_TRUE(Abrir_BD(u"ORVSS"));
  // The password contains a semicolon, so it must stand in quotes or it would end the setting
  // early.
  EXPECT_EQ(strConexionBiblioteca, u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + library.Name() +
                                       u";Jet OLEDB:Database Password=\"Clau;d'10ç\";");
  EXPECT_NE(strConexionQuelvari.find(runtime::App.Path() + u"/Quelvari.MDB;"), std::u16string::npos);

  // Loans still refer to readers, so the deletion is refused. The caller learns it only from -1:
  // Err stays at 0, and cmdComando stays set, whereas a success clears it.
  EXPECT_EQ(Ejecutar_Comando(kDeleteReaders, u"10"), -1);
  EXPECT_TRUE(cmdComando && Err.Number() == 0 && library.IsUntouched());
  EXPECT_EQ(Ejecutar_Comando(kDeleteIdleReaders, u"10"), 1);
  EXPECT_FALSE(cmdComando);
  EXPECT_EQ(library.SelectIds(u"select idlector from lectores"), fixture::Library{}.Borrowers());
  // Loans go first so that nothing refers to the readers any more. The second deletion of readers
  // finds an empty table and still gives 1, so the result means that the statement ran and is not
  // a row count.
  for (const char16_t* statement : {kDeleteLoans, kDeleteReaders, kDeleteReaders}) {
    EXPECT_EQ(Ejecutar_Comando(statement, u"10"), 1);
  }
  EXPECT_THAT(library.Select(u"select * from lectores"), IsEmpty());

  Cerrar_BD(u"ORVSS");
  EXPECT_EQ(cnnBiblioteca->State(), ado::adStateClosed);
  EXPECT_EQ(Ejecutar_Comando(kDeleteLoans, u"10"), -1);
  // Closing twice raises an error, while a statement on the closed connection only returned -1.
  EXPECT_EQ(ErrorOf([] { Cerrar_BD(u"ORVSS"); }).Number(), ado::adErrObjectClosed);
  EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Db, KeysAndCodesAreComparedExactly) {
  // An unknown key, even one that differs only in case or by a space, is reported as opened though
  // nothing happens.
  const std::u16string strangers[] = {u"orvss", u" ORVSS", u"ORVSS ", u""};
  for (const std::u16string& key : strangers) EXPECT_TRUE(Abrir_BD(key));
  EXPECT_TRUE(!cnnBiblioteca && strMotorBD.empty() && strConexionBiblioteca.empty());
  EXPECT_EQ(ErrorOf([] { Cerrar_BD(u"ORVSS"); }).Number(), runtime::kObjectNotSet);
  EXPECT_EQ(ErrorOf([] { Abrir_BD(u"Quelvari"); }).Number(),
            ado::adErrProviderNotFound);  // no engine, so no string

  Abrir_BD(u"ORVSS");
  // Codes are compared as text, so 010 is not 10. Codes 1 and 3 belong to Principal, which is not
  // open here.
  for (const char16_t* code : {u"", u" 10", u"10 ", u"010", u"1", u"3", u"4", u"5", u"6", u"1996", u"2008"}) {
    EXPECT_EQ(Ejecutar_Comando(kDeleteLoans, code), -1);
  }
  for (const std::u16string& key : strangers) Cerrar_BD(key);
  Cerrar_BD(u"Quelvari");
  EXPECT_EQ(cnnBiblioteca->State(), ado::adStateOpen);
  EXPECT_TRUE(library.IsUntouched());
}

TEST_F(Db, EachOfTheFamilysKeysHasItsCode) {
  // Principal answers to two codes, so it is opened twice, each time on a new file.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"Principal", u"1"}, {u"Principal", u"3"}, {u"Listados", u"2"},         {u"Personal", u"7"},
      {u"Mensajes", u"8"},  {u"Distancia", u"9"}, {u"Historico1997", u"1997"}, {u"Historico2007", u"2007"}};
  for (const auto& [key, code] : cases) {
    const auto file = OpenFamily(key);
    EXPECT_EQ(Ejecutar_Comando(kDeleteLoans, code), 1);
    EXPECT_THAT(file->Select(u"select * from prestamos"), IsEmpty());
    Cerrar_BD(key);
    EXPECT_EQ(Ejecutar_Comando(kDeleteLoans, code),
              key == u"Personal" ? 1 : -1);  // that one has no key to close it
  }
  EXPECT_EQ(cnnIdioma->State(), ado::adStateClosed);
}

TEST_F(Db, ASecondOpenReplacesTheConnectionAndAFileNameCannotAddSettings) {
  Abrir_BD(u"ORVSS");
  // This second owner keeps the first connection alive, so its state can still be read after the
  // slot is given another. It turns out to be left open.
  const Slot first = cnnBiblioteca;
  // Put into the connection string without quoting, this name would close its own setting and add
  // a second Data Source.
  const TestFile odd(fixture::Library{}.Describe(), "a\";Data Source=b ");
  strRutaBiblioteca = odd.Name();

  EXPECT_TRUE(Abrir_BD(u"ORVSS"));
  EXPECT_TRUE(cnnBiblioteca != first && first->State() == ado::adStateOpen);
  EXPECT_EQ(Ejecutar_Comando(kDeleteLoans, u"10"), 1);
  EXPECT_THAT(odd.Select(u"select * from prestamos"), IsEmpty());
  EXPECT_TRUE(library.IsUntouched());
}

TEST_F(Db, AFailedOpenGoesToTheCallerUnchanged) {
  WriteFile(library.Folder() / "notes.txt", "not a database");
  strClaveBiblioteca = [] { return u"wrong"; };
  // With no main connection, or with one whose error list is empty, the error passes through to
  // the caller.
  for (const Slot& main : {Slot(), std::make_shared<ado::Connection>()}) {
    cnnPrincipal = main;
    // The right file with a wrong password gives the authentication error; a missing file and a
    // text file both give E_FAIL.
    for (const std::u16string& path :
         {library.Name(), library.Name() + u"x", (library.Folder() / "notes.txt").u16string()}) {
      strRutaBiblioteca = path;
      const runtime::Error error = ErrorOf([] { Abrir_BD(u"ORVSS"); });
      EXPECT_EQ(error.Number(), path == library.Name() ? ado::DB_SEC_E_AUTH_FAILED : ado::E_FAIL);
      EXPECT_EQ(error.Source(), ado::kJetProvider);
      EXPECT_EQ(error.Description(), cnnBiblioteca->Errors().begin()->Description);
      EXPECT_EQ(cnnBiblioteca->State(), ado::adStateClosed);
    }
  }
  EXPECT_EQ(strMotorBD, u"ACCESS");
  EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Db, ErrorsOnTheMainConnectionMakeTheHandlerAnswerItself) {
  cnnPrincipal = std::make_shared<ado::Connection>();
  // One earlier error in this list is enough to change the outcome: Abrir_BD now returns false
  // instead of raising.
  cnnPrincipal->Errors().Append({1, u"earlier", 7});
  strClaveBiblioteca = [] { return u"wrong"; };
  EXPECT_FALSE(Abrir_BD(u"ORVSS"));
  // Read before the next open, which puts another connection in the slot.
  const std::u16string description = cnnBiblioteca->Errors().begin()->Description;
  strRutaBiblioteca += u"x";
  EXPECT_FALSE(Abrir_BD(u"ORVSS"));
  cnnPrincipal->Errors().Append({2, u"password", -1905});
  EXPECT_FALSE(Abrir_BD(u"ORVSS"));

  // Three opens failed but only two boxes were shown.
  EXPECT_THAT(boxes, testing::ElementsAre(u"Error de base de dades: " + description + u"|0|",
                                          u"Error de base de dades: La base de dades no és accessible.|0|"));
  EXPECT_EQ(cnnPrincipal->Errors().Count(), 0U);
  EXPECT_EQ(Err.Number(), 0);
}

TEST_F(Db, RollBackAndCloseDownInEveryStateOfTheMainConnection) {
  const auto file = OpenFamily(u"Principal");
  // The main connection is tried open, never opened and absent. The copy in the list keeps it
  // alive to be examined once the slot is cleared.
  for (const Slot& main : {Slot(cnnPrincipal), std::make_shared<ado::Connection>(), Slot()}) {
    cnnPrincipal = main;
    // Both slots now share one connection. After the close-down cnnQuelvari is empty while
    // cnnIdioma is still open, which shows that the slot is released and its connection not
    // closed.
    cnnQuelvari = cnnIdioma;
    Deshacer_Transaccion(cnnPrincipal);
    EXPECT_EQ(Err.Number(), 0);

    EXPECT_EQ(EndOf(Cerrar_Aplicacion), runtime::ExitCode::kFatalError);
    EXPECT_TRUE(!cnnPrincipal && !cnnQuelvari && (!main || main->State() == ado::adStateClosed));
    EXPECT_TRUE(cnnIdioma->State() == ado::adStateOpen && cnnBiblioteca->State() == ado::adStateOpen);
  }
}

}  // namespace
}  // namespace db
