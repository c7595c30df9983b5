#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/look.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace forms {

class Control;

// What the designer gives every control.
struct Placement {
  std::u16string name;
  Bounds bounds = {};
  std::optional<int> tab_index = {};
  Control* container = nullptr;   // a frame; by default the form
  std::optional<int> index = {};  // in a control array
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::u16string& Name() const { return placement_.name; }
  // Raises where the control is not in a control array.
  int Index() const;
  std::optional<int> TabIndex() const { return placement_.tab_index; }
  QWidget& Widget() const { return *widget_; }

  // Its own setting, whether or not the form is shown.
  bool Visible() const { return widget_->isVisibleTo(widget_->parentWidget()); }
  void SetVisible(bool visible) { widget_->setVisible(visible); }
  void SetBackColor(Color color);
  void SetForeColor(Color color);
  void SetFont(const Font& font) { widget_->setFont(ToQFont(font)); }

  // Sets a member by its name, which has no case: Set(u"Caption", text). An item of a collection takes its
  // subscripts: Set(u"Buttons.ToolTipText", text, {1}). Raises where there is no such member or no such item.
  using Subscripts = std::vector<int>;
  void Set(std::u16string_view member, const runtime::Variant& value, const Subscripts& subscripts = {});

 protected:
  using Setter = std::function<void(const runtime::Variant&, const Subscripts&)>;
  using TextSetter = std::function<void(const QString&, const Subscripts&)>;

  // The widget belongs to the form's window, which outlives the control.
  Control(const Placement& placement, QWidget* widget);

  void Expose(std::u16string_view member, std::size_t subscript_count, Setter set);
  void ExposeItemText(std::u16string_view member, std::size_t subscript_count, TextSetter set);
  void ExposeText(std::u16string_view member, std::function<void(const QString&)> set);

  // The position of an item among `count` items numbered from `first`. Raises where there is none.
  static int Position(int item, int first, int count);

 private:
  struct Member {
    std::u16string_view name;
    std::size_t subscript_count;
    Setter set;
  };

  Placement placement_;
  QWidget* widget_;
  std::vector<Member> members_;
};

// A control that is one widget of a known class.
template <class QtWidget>
class ControlOf : public Control {
 public:
  QtWidget& Widget() const { return static_cast<QtWidget&>(Control::Widget()); }

 protected:
  ControlOf(QWidget& parent, const Placement& placement) : Control(placement, new QtWidget(&parent)) {}
};

// Runs the program's handler of an event. No caller waits for it, so an error that escapes it is shown and
// ends the program.
void RunEventHandler(const std::function<void()>& handler);

}  // namespace forms
