#pragma once

#include <optional>
#include <string>

#include "platform/ado/errors.h"
#include "platform/jet/database.h"

namespace ado {

inline constexpr int adStateClosed = 0;
inline constexpr int adStateOpen = 1;
inline constexpr int adConnectUnspecified = -1;

// A connection to an Access file, for reading and writing.
//
// A statement that fails because of the file (damage, a full disk, another program moving in) is not just
// that statement's problem. As with a stream, the failure sticks: no later statement runs on top of the
// missing one, and Close raises it once more, so that a caller who checks only the close still learns that
// its work was not done.
class Connection {
 public:
  // Also refuses a file that could not be written. There are no user accounts: `UserID` and `Password` must
  // be empty.
  void Open(const std::u16string& ConnectionString, const std::u16string& UserID = {},
            const std::u16string& Password = {}, int Options = adConnectUnspecified);
  void Close();
  int State() const { return database_ ? adStateOpen : adStateClosed; }

  // Every statement commits on its own, so no transaction is ever pending, and that is what this reports.
  void RollbackTrans();

  ErrorList& Errors() { return errors_; }

 private:
  friend class Recordset;

  jet::Result Run(const std::u16string& statement);
  void RequireOpen() const;
  [[noreturn]] void Fail(const Error& error);

  std::optional<jet::Database> database_;
  std::optional<Error> file_failure_;
  ErrorList errors_;
};

}  // namespace ado
