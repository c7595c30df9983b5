#include "app/modProceso.h"

#include "app/Form1.h"
#include "db/commands.h"
#include "db/open.h"
#include "platform/runtime/error.h"
#include "platform/runtime/message_box.h"
#include "platform/runtime/program.h"

namespace app {
namespace {

using runtime::MsgBox;

std::int16_t Run(const std::u16string& statement) {
  return db::Ejecutar_Comando(statement, db::SELECTOR_BIBLIOTECA);
}

// In some other Access file every statement would fail unseen, and the user would be told that all is done.
void RequireLibraryDatabase() {
  if (Run(u"select idlector from lectores") == 1 || Run(u"select idlector from prestamos") == 1) return;
  db::Cerrar_BD(db::BD_BIBLIOTECA);
  runtime::Err.Raise(ado::DB_E_NOTABLE, runtime::App.Title,
                     u"L'arxiu no és una base de dades de l'Orvel: no té ni lectors ni préstecs. Arxiu: «" +
                         db::strRutaBiblioteca + u"».");
}

// A statement that the database refuses goes unreported. A failure of the file itself comes out at the close.
void DeleteReaders() {
  const int answer = MsgBox(
      u"Vol esborrar també els préstecs? En cas afirmatiu s'esborraran tots els préstecs i els lectors.\r\n"
      u" En cas contrari, només s'esborraran els lectors que no tenguin préstecs associats.",
      runtime::MB_YESNO);
  if (answer == runtime::IDYES) {
    Run(u"delete from prestamos");
    Run(u"delete from lectores");
  } else {
    Run(u"delete from lectores where idlector not in (select prestamos.idlector from prestamos)");
  }
}

}  // namespace

void Ejecutar_Proceso() {
  Depurar_Lectores();
}

void Depurar_Lectores() {
  MsgBox(u"Triau l'arxiu de la base de dades de l'Orvel", runtime::MB_OK);
  Form1.CommonDialog1->ShowOpen();
  db::strRutaBiblioteca = Form1.CommonDialog1->FileName();

  if (!db::strRutaBiblioteca.empty()) {
    db::Abrir_BD(db::BD_BIBLIOTECA);
    RequireLibraryDatabase();
    DeleteReaders();
    db::Cerrar_BD(db::BD_BIBLIOTECA);
  }
  MsgBox(u"Operació finalitzada", runtime::MB_OK);
  runtime::End();
}

}  // namespace app
