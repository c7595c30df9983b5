/*
 * Runs statements and closes connections through the registry's slots. Ejecutar_Comando reduces a
 * failure to -1, whereas Cerrar_BD lets it escape, which is where a file failure kept by the
 * connection comes out.
 */
#include "db/commands.h"

#include "platform/runtime/error.h"
#include "platform/runtime/program.h"

namespace db {

std::int16_t Ejecutar_Comando(const std::u16string& strSentencia, const std::u16string& strSelector) {
  const bool ran = runtime::Try([&] {
    cmdComando = std::make_unique<ado::Command>();
    // An unknown selector leaves the connection null. Execute then fails, and the answer is -1.
    if (const Slot* slot = SlotOfSelector(strSelector)) cmdComando->ActiveConnection = *slot;
    cmdComando->CommandText = strSentencia;
    cmdComando->Execute();
    cmdComando.reset();
  });
  runtime::Err.Clear();
  return ran ? 1 : -1;
}

void Cerrar_BD(const std::u16string& strNombreBD) {
  for (const RegisteredDatabase& database : Registry()) {
    // An error here leaves the loop, so later databases under the same key are not closed.
    if (database.key == strNombreBD && database.closed_by_key) runtime::Require(database.slot).Close();
  }
}

void Deshacer_Transaccion(const Slot& cnnConexion) {
  runtime::SkipOnError([&] { runtime::Require(cnnConexion).RollbackTrans(); });
}

void Cerrar_Aplicacion() {
  if (cnnPrincipal && cnnPrincipal->State() == ado::adStateOpen) cnnPrincipal->Close();
  cnnPrincipal.reset();
  cnnQuelvari.reset();
  runtime::End(runtime::ExitCode::kFatalError);
}

}  // namespace db
