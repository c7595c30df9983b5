/*
 * Sets up the application object and its icon, then hands over to app::Main.
 */
#include "app/frmMDI.h"
#include "app/modInicial.h"
#include "platform/forms/application.h"

int main() {
  const forms::Application application("quelvari", u"Quelvari");
  QApplication::setWindowIcon(app::ProgramIcon());
  app::Main();
}
