/*
 * Defines the main window, which starts minimised, and the icon shared by that window and the
 * whole application.
 */
#include "app/frmMDI.h"

namespace app {

MainForm frmMDI;

MainForm::MainForm()
    : MDIForm({.name = u"frmMDI",
               .caption = u"Tervak- Quelvari",
               .client = {.width = 4680, .height = 3195},
               .start_up_position = forms::StartUpPosition::kCenterScreen,
               .window_state = forms::WindowState::kMinimized,
               .back_color = forms::vbApplicationWorkspace}) {}

void MainForm::Design() {
  SetIcon(ProgramIcon());
}

QIcon ProgramIcon() {
  QIcon icon(":/icons/32x32/quelvari.png");
  // A second size of the same icon, so that Qt need not scale the larger one.
  icon.addFile(":/icons/16x16/quelvari.png");
  return icon;
}

}  // namespace app
