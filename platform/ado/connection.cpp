/*
 * Wraps a jet::Database as a connection. Provider failures go through Fail, which lists and raises
 * them, while misuse is raised without being listed. Run does not check that the database is open:
 * Recordset::Open does so before calling it.
 */
#include "platform/ado/connection.h"

#include <utility>

#include "platform/ado/connection_string.h"
#include "platform/runtime/text.h"

namespace ado {
namespace {

constexpr char16_t kObject[] = u"Connection";

}  // namespace

void Connection::Open(const std::u16string& ConnectionString, const std::u16string& UserID,
                      const std::u16string& Password, int Options) {
  if (database_) FailMisuse(adErrObjectOpen, kObject);
  if (!UserID.empty() || !Password.empty() || Options != adConnectUnspecified) {
    FailMisuse(adErrInvalidArgument, kObject);
  }
  const std::optional<ConnectionSettings> settings = ParseConnectionString(ConnectionString);
  // No part of the string is quoted: in a malformed one, any part may be the password.
  if (!settings) Fail({E_FAIL, u"La cadena de connexió està mal formada o té una clau desconeguda."});
  if (!runtime::EqualsIgnoringCase(settings->provider, kJetProvider)) {
    FailMisuse(adErrProviderNotFound, kObject);
  }

  try {
    // Opened as a local, so that a failure in either step leaves the connection closed.
    jet::Database database(settings->data_source, settings->database_password);
    database.RequireWritable();
    database_ = std::move(database);
  } catch (const jet::Error& failure) {
    Fail(Error::From(failure));
  }
  errors_.Clear();
}

void Connection::Close() {
  RequireOpen();
  // Closes before raising, so the connection counts as closed even when this throws. The exchange
  // also empties the kept failure, which would otherwise block statements after a new Open.
  database_.reset();
  if (const std::optional<Error> failure = std::exchange(file_failure_, std::nullopt)) Fail(*failure);
}

void Connection::RollbackTrans() {
  RequireOpen();
  Fail({XACT_E_NOTRANSACTION, u"No hi ha cap transacció pendent."});
}

jet::Result Connection::Run(const std::u16string& statement) {
  // If the first of two deletes hits a file failure, the second raises the same error here without
  // reaching the engine.
  if (file_failure_) Fail(*file_failure_);
  try {
    return database_->Execute(statement);
  } catch (const jet::Error& failure) {
    if (!failure.RefusesOnlyTheStatement()) file_failure_ = Error::From(failure);
    Fail(Error::From(failure));
  }
}

void Connection::RequireOpen() const {
  if (!database_) FailMisuse(adErrObjectClosed, kObject);
}

void Connection::Fail(const Error& error) {
  // The list thus holds one error at most, that of the last failure.
  errors_.Clear();
  errors_.Append(error);
  error.Raise();
}

}  // namespace ado
