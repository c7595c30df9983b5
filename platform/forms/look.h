#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

// The classic look: style, colours, fonts and window frames.
namespace forms {

// 0x00BBGGRR, or one of the system colours below.
using Color = std::uint32_t;

inline constexpr Color vbActiveTitleBar = 0x80000002;
inline constexpr Color vbWindowText = 0x80000008;
inline constexpr Color vbApplicationWorkspace = 0x8000000C;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbWhite = 0x00FFFFFF;

QColor ToQColor(Color color);

struct Font {
  const char* name = "MS Sans Serif";
  float size = 8.25F;  // points
  bool bold = false;
  bool italic = false;
};

QFont ToQFont(const Font& font);

// A form's outer size counts the classic frame, whatever the window manager really draws. That way a height
// chosen to end just under a row of buttons does so on every desktop.
inline constexpr float kFixedBorderTwips = 45;
inline constexpr float kSizableBorderTwips = 60;
inline constexpr float kTitleBarTwips = 285;

// Once, when the application starts.
void InstallClassicLook();

}  // namespace forms
