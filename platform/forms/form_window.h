#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/forms/form_settings.h"

namespace forms {

// The Qt side of a loaded form: its widgets, and its outer place and size in twips.
class FormWindow : private QObject {
 public:
  // `window` is the whole of it and `client` where the controls go; a top-level form is both in one.
  FormWindow(const FormSettings& settings, QWidget* window, QWidget* client,
             std::function<void()> on_close_box);
  ~FormWindow() override;

  static QWidget* NewDialog();

  QWidget& Window() const { return *window_; }
  QWidget& Client() const { return *client_; }

  // As last set, fractions included, until the user moves or sizes the window.
  Bounds Outer() const;
  void MoveTo(float left, float top);
  void Resize(float width, float height);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The classic frame around the client area.
  Bounds AroundClient(const Bounds& client) const;
  // What the outer size has that the widget's own does not.
  QSize FrameOutsideWidget() const;
  QPoint Origin() const;

  const FormSettings& settings_;
  QPointer<QWidget> window_;
  QWidget* client_;
  std::function<void()> on_close_box_;
  Bounds outer_;
};

}  // namespace forms
