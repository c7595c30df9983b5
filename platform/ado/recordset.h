#pragma once

#include <memory>

#include "platform/ado/connection.h"
#include "platform/runtime/variant.h"

namespace ado {

inline constexpr int adOpenUnspecified = -1;
inline constexpr int adLockUnspecified = -1;
inline constexpr int adCmdUnspecified = -1;

struct Field {
  std::u16string Name;
  runtime::Variant Value;
};

// The rows of a query: forward-only and read-only. A statement that gives no rows leaves it closed, and so
// does the closing of its connection.
class Recordset {
 public:
  void Open(const std::u16string& Source, std::shared_ptr<Connection> ActiveConnection,
            int CursorType = adOpenUnspecified, int LockType = adLockUnspecified,
            int Options = adCmdUnspecified);
  void Close();
  int State() const { return result_.rows ? connection_->State() : adStateClosed; }

  // Spelled so because C owns the name EOF.
  bool Eof() const;
  // Of the current row. The name has no case.
  Field Fields(std::u16string_view name);
  void MoveNext();

 private:
  friend class Command;

  void RequireOpen() const;
  void RequireRow() const;
  template <class Read>
  auto FromProvider(Read read);

  std::shared_ptr<Connection> connection_;
  jet::Result result_;
  bool at_end_ = true;
};

}  // namespace ado
