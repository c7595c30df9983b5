#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/control.h"

// The controls that hold one text or picture. In a caption `&` marks the access key and `&&` is an ampersand.
namespace forms {

// A control whose caption is its widget's text.
template <class QtWidget>
class Captioned : public ControlOf<QtWidget> {
 public:
  Captioned(QWidget& parent, const Placement& placement, const std::u16string& caption = {})
      : ControlOf<QtWidget>(parent, placement) {
    SetCaption(caption);
    this->ExposeText(u"Caption", [this](const QString& text) { this->Widget().setText(text); });
  }

  std::u16string Caption() const { return this->Widget().text().toStdU16String(); }
  void SetCaption(const std::u16string& caption) {
    this->Widget().setText(QString::fromStdU16String(caption));
  }
};

using CheckBox = Captioned<QCheckBox>;
using OptionButton = Captioned<QRadioButton>;

enum class Alignment { kLeft = 0, kRight = 1, kCenter = 2 };

class Label : public Captioned<QLabel> {
 public:
  Label(QWidget& parent, const Placement& placement, const std::u16string& caption = {},
        Alignment alignment = Alignment::kLeft);
};

class CommandButton : public Captioned<QPushButton> {
 public:
  CommandButton(QWidget& parent, const Placement& placement, const std::u16string& caption,
                std::function<void()> on_click);

  // Enter presses the default button unless another one has the focus; Escape presses the cancel button.
  void MakeDefault() { Widget().setDefault(true); }
  void MakeCancel();
};

// The line runs through the middle of the caption's height, also where there is no caption.
class FrameWidget : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

using Frame = Captioned<FrameWidget>;

// A frame whose heading goes by the name `Titulo`.
class TitledPanel : public ControlOf<FrameWidget> {
 public:
  TitledPanel(QWidget& parent, const Placement& placement);
};

// An entry of the form's menu bar.
class Menu : public ControlOf<QWidget> {
 public:
  Menu(QWidget& parent, const Placement& placement, const std::u16string& caption);

  std::u16string Caption() const { return entry_->text().toStdU16String(); }

 private:
  QAction* entry_;
};

// Multi-line with a vertical scroll bar, and locked: the user can select and copy the text but not change it.
class TextBox : public ControlOf<QPlainTextEdit> {
 public:
  TextBox(QWidget& parent, const Placement& placement, const std::u16string& text = {});

  const std::u16string& Text() const { return text_; }
  void SetText(std::u16string text);

 private:
  std::u16string text_;  // the widget would give back other line ends
};

// Shows its picture, if it has one, unstretched.
class Image : public ControlOf<QLabel> {
 public:
  Image(QWidget& parent, const Placement& placement, const QPixmap& picture = {});
};

}  // namespace forms
