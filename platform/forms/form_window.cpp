/*
 * Dresses a form's widgets as its settings ask and translates between twips and the pixels Qt
 * works in. MoveTo() and Resize() record the wanted outer bounds in outer_ and then move the
 * widget; Outer() compares that record with where the widget really is. A close request is caught
 * by the event filter and handed to the callback, so the window never closes by itself.
 */
#include "platform/forms/form_window.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/control.h"

namespace forms {
namespace {

// A QDialog for its handling of the default button. Escape is only for a cancel button, which has it as its
// shortcut.
class Dialog : public QDialog {
 public:
  void reject() override {}
};

Qt::WindowFlags Decorations(const FormSettings& settings) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!settings.control_box) return flags;
  if (settings.border_style == BorderStyle::kSizable) flags |= Qt::WindowMinMaxButtonsHint;
  return flags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace

// The settings are kept by reference and must outlive this object.
FormWindow::FormWindow(const FormSettings& settings, QWidget* window, QWidget* client,
                       std::function<void()> on_close_box)
    : settings_(settings), window_(window), client_(client), on_close_box_(std::move(on_close_box)) {
  window->setObjectName(QString::fromStdU16String(settings.name));
  // windowType() has to be carried over, or the new flags would turn a dialog or child window into
  // another kind of widget.
  window->setWindowFlags(window->windowType() | Decorations(settings));
  window->setWindowTitle(QString::fromStdU16String(settings.caption));
  window->hide();  // or a child would appear with its parent
  window->installEventFilter(this);

  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.back_color));
  palette.setColor(QPalette::WindowText, ToQColor(settings.fore_color));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  client->setFont(ToQFont(settings.font));

  const Bounds outer = AroundClient(settings.client);
  Resize(outer.width, outer.height);
  // With kSystemDefault neither branch moves the window, and its place is left to the window
  // system or the workspace.
  if (settings.start_up_position == StartUpPosition::kManual) MoveTo(outer.left, outer.top);
  if (settings.start_up_position == StartUpPosition::kCenterScreen) {
    MoveTo((Screen.Width() - outer.width) / 2, (Screen.Height() - outer.height) / 2);
  }
  if (settings.window_state == WindowState::kMinimized) window->setWindowState(Qt::WindowMinimized);
}

// Later, because a form may unload itself from within an event of one of its own widgets.
FormWindow::~FormWindow() {
  // The QPointer is null when Qt has already deleted the widget, for example together with its
  // parent.
  if (!window_) return;
  window_->hide();
  window_->deleteLater();
}

QWidget* FormWindow::NewDialog() {
  return new Dialog;
}

Bounds FormWindow::Outer() const {
  const QRect actual(window_->pos() - Origin(), window_->size() + FrameOutsideWidget());
  // At 15 twips to the pixel, a left of 1000 is shown at pixel 67, which would read back as 1005.
  // As 1000 still rounds to 67, the answer is 1000. Once the user drags the window to pixel 70, it
  // is 1050.
  const auto current = [](float set, int pixels) { return ToPixels(set) == pixels ? set : ToTwips(pixels); };
  return {current(outer_.left, actual.x()), current(outer_.top, actual.y()),
          current(outer_.width, actual.width()), current(outer_.height, actual.height())};
}

void FormWindow::MoveTo(float left, float top) {
  outer_.left = left;
  outer_.top = top;
  window_->move(Origin() + outer_.InPixels().topLeft());
}

void FormWindow::Resize(float width, float height) {
  outer_.width = width;
  outer_.height = height;
  // A sizable top-level form with a title has 120 by 405 twips of frame, or 8 by 27 pixels at 15
  // twips each. An outer height of 2405 is 160 pixels and leaves 133 for the widget. Sizes smaller
  // than the frame stop at zero.
  const QSize size = (outer_.InPixels().size() - FrameOutsideWidget()).expandedTo({0, 0});
  if (settings_.border_style == BorderStyle::kFixedSingle) window_->setFixedSize(size);
  window_->resize(size);
}

// The form decides whether it goes. Without a control box the user has no way to ask.
bool FormWindow::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Close) return false;
  event->ignore();
  if (settings_.control_box) RunEventHandler(std::function(on_close_box_));  // a copy: it may destroy us
  return true;
}

// A sizable client area of 3000 by 2000 at 0, 0 with a title bar gives an outer area of 3120 by
// 2405 at -60, -345.
Bounds FormWindow::AroundClient(const Bounds& client) const {
  const float border =
      settings_.border_style == BorderStyle::kSizable ? kSizableBorderTwips : kFixedBorderTwips;
  const float title = settings_.control_box || !settings_.caption.empty() ? kTitleBarTwips : 0;
  return {client.left - border, client.top - border - title, client.width + 2 * border,
          client.height + 2 * border + title};
}

QSize FormWindow::FrameOutsideWidget() const {
  return window_->isWindow() ? AroundClient({}).InPixels().size() : QSize(0, 0);
}

// Top-level positions count from the primary screen's corner, which need not be 0, 0 on a desktop
// with several screens. A child's already count from its parent.
QPoint FormWindow::Origin() const {
  return window_->isWindow() ? QGuiApplication::primaryScreen()->geometry().topLeft() : QPoint();
}

}  // namespace forms
