#pragma once

#include <memory>

#include "platform/ado/recordset.h"

namespace ado {

class Command {
 public:
  std::shared_ptr<Connection> ActiveConnection;
  std::u16string CommandText;

  // Returns when the statement is done. The recordset is open only for a SELECT.
  Recordset Execute(std::size_t* RecordsAffected = nullptr) const;
};

}  // namespace ado
