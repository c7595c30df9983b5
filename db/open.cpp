/*
 * Opens all databases registered under a key: new connections go into the slots first, then the
 * strings are built, then each connection is opened. If a step throws, HandleFailure either raises
 * the error again or turns it into a false answer.
 */
#include "db/open.h"

#include <algorithm>

#include "db/registry.h"
#include "platform/runtime/error.h"
#include "platform/runtime/message_box.h"

namespace db {
namespace {

using runtime::Err;

constexpr char16_t MOTOR_ACCESS[] = u"ACCESS";

void CreateAndOpen(const std::u16string& strNombreBD) {
  for (const RegisteredDatabase& database : Registry()) {
    if (database.key == strNombreBD) database.slot = std::make_shared<ado::Connection>();
  }
  // For any other key the engine must have been set before, or the strings stay as they were.
  if (strNombreBD == BD_BIBLIOTECA) strMotorBD = MOTOR_ACCESS;

  // The family's other engines, "ORACLE" and "SQLSERVER", have no strings to build.
  if (strMotorBD == MOTOR_ACCESS) {
    // Builds the strings of all databases, not just the key's, so each call also asks the secret
    // store for the library's password.
    for (const RegisteredDatabase& database : Registry()) {
      database.connection_string = database.build_connection_string();
    }
  }
  for (const RegisteredDatabase& database : Registry()) {
    if (database.key == strNombreBD) {
      database.slot->Open(database.connection_string, u"", u"", ado::adConnectUnspecified);
    }
  }
}

// Looks at the main connection's errors whichever database failed to open.
void HandleFailure() {
  // Below this line cnnPrincipal is not null and has at least one error listed.
  if (!cnnPrincipal || cnnPrincipal->Errors().Count() == 0) Err.RaiseAgain();

  ado::ErrorList& errors = cnnPrincipal->Errors();
  if (std::ranges::find(errors, ado::kNativeWrongPassword, &ado::Error::NativeError) != errors.end()) {
    errors.Clear();
  } else if (Err.Number() == ado::E_FAIL) {
    runtime::MsgBox(u"Error de base de dades: La base de dades no és accessible.");
  } else {
    runtime::MsgBox(u"Error de base de dades: " + Err.Description());
  }
  Err.Clear();
}

}  // namespace

bool Abrir_BD(const std::u16string& strNombreBD) {
  if (runtime::Try([&] { CreateAndOpen(strNombreBD); })) return true;
  HandleFailure();
  return false;
}

}  // namespace db
