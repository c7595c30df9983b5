#pragma once

#include <string>

#include "platform/forms/look.h"
#include "platform/forms/screen.h"

namespace forms {

enum class BorderStyle { kFixedSingle = 1, kSizable = 2 };
enum class StartUpPosition { kManual = 0, kCenterScreen = 2, kSystemDefault = 3 };
enum class WindowState { kNormal = 0, kMinimized = 1 };

// A form as designed. Every load starts from this.
struct FormSettings {
  std::u16string name;
  std::u16string caption = {};
  Bounds client = {};  // its place counts only for StartUpPosition::kManual
  StartUpPosition start_up_position = StartUpPosition::kSystemDefault;
  WindowState window_state = WindowState::kNormal;
  BorderStyle border_style = BorderStyle::kSizable;  // only a sizable form can be minimised and maximised
  bool control_box = true;
  bool mdi_child = false;
  Color back_color = vbButtonFace;
  Color fore_color = vbWindowText;
  Font font = {};
};

}  // namespace forms
