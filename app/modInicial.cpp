/*
 * Runs the job inside a Try, so that an escaping error ends in the error dialog.
 */
#include "app/modInicial.h"

#include "app/frmMDI.h"
#include "app/modProceso.h"
#include "platform/forms/application.h"
#include "platform/runtime/error.h"
#include "ui/modERRORES.h"

namespace app {

void Main() {
  const bool succeeded = runtime::Try([] {
    forms::DoEvents();
    frmMDI.Show();
    Ejecutar_Proceso();
  });
  if (!succeeded) {
    // Needed only as an argument: its value is not read after the call.
    bool bReintento = false;
    ui::Mostrar_Error(ui::strDescripcionError, u"modInicial.Main", ui::ERROR_FATAL, false, bReintento);
  }
}

}  // namespace app
