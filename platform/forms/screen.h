#pragma once

#include <QRect>

namespace forms {

inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;

// The whole of the primary screen, in twips.
class ScreenObject {
 public:
  float Height() const;
  float Width() const;

  int MousePointer() const;
  void SetMousePointer(int pointer);
};

inline ScreenObject Screen;

// A twip is 1/1440 of an inch at the screen's logical resolution.
float ToTwips(int pixels);
int ToPixels(float twips);

struct Bounds {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  QRect InPixels() const { return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)}; }
};

}  // namespace forms
