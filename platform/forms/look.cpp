#include "platform/forms/look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QProxyStyle>

#include "platform/forms/screen.h"

namespace forms {
namespace {

constexpr char kClassicFaceFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr int kClassicFacePixels = 11;
constexpr char kOutlineFace[] = "Liberation Sans";

bool classic_face_loaded = false;

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle("windows") {}

  // What Qt would otherwise take from the desktop.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    switch (hint) {
      case SH_DialogButtonLayout:
        return QDialogButtonBox::WinLayout;
      case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
      case SH_MessageBox_CenterButtons:
        return 1;
      default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
  }

  // We draw the frames of child windows ourselves. With neither caption nor control box they have no title
  // bar.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric != PM_TitleBarHeight || !qobject_cast<const QMdiSubWindow*>(widget)) {
      return QProxyStyle::pixelMetric(metric, option, widget);
    }
    const bool bare =
        widget->windowTitle().isEmpty() && !widget->windowFlags().testFlag(Qt::WindowSystemMenuHint);
    return bare ? 0 : ToPixels(kTitleBarTwips);
  }
};

QPalette ClassicPalette() {
  const QColor face = ToQColor(vbButtonFace);
  const QColor text = ToQColor(vbWindowText);
  const QColor shadow(128, 128, 128);
  QPalette palette(text, face, Qt::white, shadow, shadow, text, Qt::white, Qt::white, face);
  palette.setColor(QPalette::Midlight, face);
  palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
  palette.setColor(QPalette::Highlight, ToQColor(vbActiveTitleBar));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, shadow);
  }
  return palette;
}

}  // namespace

QColor ToQColor(Color color) {
  switch (color) {
    case vbActiveTitleBar:
      return {10, 36, 106};
    case vbWindowText:
      return Qt::black;
    case vbApplicationWorkspace:
      return {128, 128, 128};
    case vbButtonFace:
      return {212, 208, 200};
    default:
      return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
  }
}

// The classic face is a bitmap that Qt draws in one size only, never bold or slanted, and garbles on a scaled
// screen. An outline face of much the same measures stands in wherever it cannot serve.
QFont ToQFont(const Font& font) {
  const int pixels = ToPixels(font.size * 20);
  const bool unscaled = qApp->devicePixelRatio() == 1;
  const bool bitmap_serves =
      classic_face_loaded && unscaled && pixels == kClassicFacePixels && !font.bold && !font.italic;

  QFont result(qstrcmp(font.name, Font().name) != 0 || bitmap_serves ? font.name : kOutlineFace);
  result.setStyleHint(QFont::SansSerif);
  result.setPixelSize(pixels);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  return result;
}

void InstallClassicLook() {
  classic_face_loaded = QFontDatabase::addApplicationFont(kClassicFaceFile) >= 0;
  QApplication::setStyle(new ClassicStyle);
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(ToQFont({}));
}

}  // namespace forms
