#pragma once

#include <QIcon>
#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form_settings.h"

class QEventLoop;

namespace forms {

class FormWindow;

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// The object lasts; its window and controls exist only while it is loaded. The first use of any of them loads
// it. So a form can be a process-wide variable, made long before the application starts.
class Form {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::u16string& Name() const { return settings_.name; }
  bool IsLoaded() const { return window_ != nullptr; }

  // Builds the form as designed and runs Form_Load. Where that raises, the form is not loaded.
  void Load();
  // Runs Form_Unload, which may cancel. A parent's children go first.
  void Unload();
  // A modal show returns when the form is hidden or unloaded.
  void Show(int modal = vbModeless);
  void Hide();
  bool Visible() { return Window().isVisible(); }

  std::u16string Caption() { return Window().windowTitle().toStdU16String(); }
  void SetCaption(const std::u16string& caption) {
    Window().setWindowTitle(QString::fromStdU16String(caption));
  }
  QIcon Icon() { return Window().windowIcon(); }
  void SetIcon(const QIcon& icon) { Window().setWindowIcon(icon); }

  // Twips, title bar and borders included. A child's place counts within its parent's client area.
  float Left();
  float Top();
  float Width();
  float Height();
  void SetLeft(float left);
  void SetTop(float top);
  void SetWidth(float width);
  void SetHeight(float height);

  // Every control, those inside frames too, in the order in which they were added.
  const std::vector<std::unique_ptr<Control>>& Controls();
  // The first of that name, which has no case. Raises where there is none.
  Control& ControlNamed(std::u16string_view name);

  QWidget& Window();

  // For the end of the application: takes every window away without running an unload step.
  static void DiscardAll();

 protected:
  explicit Form(FormSettings settings);

  // Adds the controls.
  virtual void Design() {}
  virtual void Form_Load() {}
  virtual void Form_Unload(bool& /*Cancel*/) {}

  template <class Kind, class... Rest>
  Kind& Add(const Placement& placement, Rest&&... rest) {
    auto control = std::make_unique<Kind>(ParentFor(placement), placement, std::forward<Rest>(rest)...);
    return static_cast<Kind&>(*controls_.emplace_back(std::move(control)));
  }

  struct Widgets {
    QWidget* window;
    QWidget* client;
  };
  virtual Widgets CreateWidgets();
  const FormSettings& Settings() const { return settings_; }

 private:
  FormWindow& Loaded();
  QWidget& ParentFor(const Placement& placement);
  std::vector<Control*> InTabOrder() const;
  void LinkTabOrder();
  std::vector<Form*> LoadedChildren() const;
  void Discard();

  const FormSettings settings_;
  std::unique_ptr<FormWindow> window_;
  std::vector<std::unique_ptr<Control>> controls_;
  QEventLoop* modal_loop_ = nullptr;
};

// A form's member for one of its controls. Using it loads the form.
template <class Kind>
class ControlRef {
 public:
  explicit ControlRef(Form* form) : form_(*form) {}

  void operator=(Kind& control) { control_ = &control; }
  Kind& operator*() const {
    form_.Load();
    return *control_;
  }
  Kind* operator->() const { return &**this; }

 private:
  Form& form_;
  Kind* control_ = nullptr;
};

}  // namespace forms
