#pragma once

#include "platform/forms/controls/common_dialog.h"
#include "platform/forms/form.h"

namespace app {

// Never shown: it only carries the open-file dialog.
class DialogHostForm : public forms::Form {
 public:
  DialogHostForm();

  forms::ControlRef<forms::CommonDialog> CommonDialog1{this};

 private:
  void Design() override;
};

extern DialogHostForm Form1;

}  // namespace app
