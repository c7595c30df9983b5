/*
 * Runs the text through a new recordset, which brings back the count and any rows.
 */
#include "platform/ado/command.h"

namespace ado {

Recordset Command::Execute(std::size_t* RecordsAffected) const {
  Recordset recordset;
  recordset.Open(CommandText, ActiveConnection);
  if (RecordsAffected) *RecordsAffected = recordset.result_.affected;
  return recordset;
}

}  // namespace ado
