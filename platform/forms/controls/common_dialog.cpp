#include "platform/forms/controls/common_dialog.h"

#include <QFileDialog>

namespace forms {

CommonDialog::CommonDialog(QWidget& parent, const Placement& placement) : ControlOf(parent, placement) {
  SetVisible(false);
}

void CommonDialog::ShowOpen() {
  QFileDialog dialog;
  // The desktops' own dialogs insist on a file that exists, and speak the desktop's language.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  file_name_ = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0).toStdU16String() : u"";
}

}  // namespace forms
