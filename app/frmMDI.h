#pragma once

#include "platform/forms/mdi_form.h"

namespace app {

// The main window: empty, and minimised while the job runs.
class MainForm : public forms::MDIForm {
 public:
  MainForm();

 private:
  void Design() override;
};

extern MainForm frmMDI;

QIcon ProgramIcon();

}  // namespace app
