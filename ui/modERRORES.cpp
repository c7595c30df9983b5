#include "ui/modERRORES.h"

#include <limits>

#include "db/commands.h"
#include "platform/runtime/error.h"
#include "ui/frmERRORES.h"

namespace ui {

using forms::Screen;

void Mostrar_Error(const std::u16string& strDescripcion, const std::u16string& strProcedimiento,
                   std::int16_t intCodigo, bool bPermitirReintento, bool& bReintento) {
  // First of all: the dialog's own look-ups reset the error object.
  frmERRORES.captured_error = {runtime::Err.Number(), runtime::Err.Description()};

  Screen.SetMousePointer(forms::vbDefault);
  frmERRORES.Load();
  frmERRORES.DescripcionError(strDescripcion);
  frmERRORES.Procedimiento(strProcedimiento);
  frmERRORES.BotonReintentar(bPermitirReintento);

  const int pointer = Screen.MousePointer();
  Screen.SetMousePointer(forms::vbDefault);
  frmERRORES.Show(forms::vbModal);
  Screen.SetMousePointer(pointer);

  const bool retry = frmERRORES.REINTENTAR();
  frmERRORES.Unload();
  bReintento = retry;
  if (retry) return;

  db::Deshacer_Transaccion(db::cnnPrincipal);
  if (intCodigo == ERROR_FATAL) db::Cerrar_Aplicacion();
}

std::u16string Reemplazar_Texto(std::u16string strCadena, std::u16string strBuscar,
                                std::u16string strReemplazo) {
  if (strBuscar.empty()) return strCadena;
  const std::u16string written = strReemplazo.substr(0, strBuscar.size());
  // An overwrite that changes nothing would find the same match for ever.
  const std::size_t step = strBuscar.starts_with(written) ? 1 : 0;

  for (std::size_t at = strCadena.find(strBuscar); at != strCadena.npos;
       at = strCadena.find(strBuscar, at + step)) {
    if (at + 1 > std::size_t{std::numeric_limits<std::int16_t>::max()}) return {};
    written.copy(&strCadena[at], written.size());
  }
  return strCadena;
}

}  // namespace ui
