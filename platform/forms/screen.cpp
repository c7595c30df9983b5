/*
 * Measures the primary screen in twips, converts between twips and pixels, and maps the pointer
 * setting to Qt's override cursor.
 */
#include "platform/forms/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/runtime/error.h"

namespace forms {
namespace {

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
float TwipsPerPixel() {
  return 1440.0F / static_cast<float>(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

}  // namespace

float ScreenObject::Height() const {
  return ToTwips(QGuiApplication::primaryScreen()->size().height());
}

float ScreenObject::Width() const {
  return ToTwips(QGuiApplication::primaryScreen()->size().width());
}

int ScreenObject::MousePointer() const {
  return QGuiApplication::overrideCursor() ? vbHourglass : vbDefault;
}

void ScreenObject::SetMousePointer(int pointer) {
  if (pointer != vbDefault && pointer != vbHourglass) {
    throw runtime::Error(runtime::kInvalidArgument, u"El punter del ratolí no és vàlid.");
  }
  // Qt stacks override cursors. Removing ours first keeps repeated hourglasses from piling up, so
  // a single vbDefault clears them.
  QGuiApplication::restoreOverrideCursor();
  if (pointer == vbHourglass) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

float ToTwips(int pixels) {
  return static_cast<float>(pixels) * TwipsPerPixel();
}

int ToPixels(float twips) {
  return qRound(twips / TwipsPerPixel());
}

}  // namespace forms
