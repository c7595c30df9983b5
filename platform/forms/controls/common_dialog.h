#pragma once

#include "platform/forms/control.h"

namespace forms {

// An invisible control that shows the open-file dialog: every file is listed, any name is accepted whether or
// not the file exists, and Cancel is no error.
class CommonDialog : public ControlOf<QWidget> {
 public:
  CommonDialog(QWidget& parent, const Placement& placement);

  // Returns when the dialog is closed.
  void ShowOpen();
  // The full path chosen; empty after Cancel.
  const std::u16string& FileName() const { return file_name_; }

 private:
  std::u16string file_name_;
};

}  // namespace forms
