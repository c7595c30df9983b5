#pragma once

#include <string>

namespace forms {

// The window behind runtime::MsgBox.
int ShowMessageBox(const std::u16string& prompt, int style, const std::u16string& title);

}  // namespace forms
