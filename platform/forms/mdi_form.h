#pragma once

#include <QMdiSubWindow>

#include "platform/forms/form.h"

namespace forms {

// The main window, in whose workspace the child forms live. A program has at most one.
class MDIForm : public Form {
 public:
  ~MDIForm() override;

  // Raises where the program has none.
  static MDIForm& Instance();

  QMdiSubWindow* NewChildWindow();

 protected:
  explicit MDIForm(FormSettings settings);

 private:
  Widgets CreateWidgets() final;
};

}  // namespace forms
