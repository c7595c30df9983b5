/*
 * Keeps a form object in step with the window and controls that exist only while it is loaded.
 * Nearly every accessor goes through Loaded(), so touching a form builds it: Load() creates the
 * widgets, runs Design(), links the tab order and then calls Form_Load(). Unload() asks first and
 * Discard() takes down without asking. All forms share the loaded_forms list, from which children
 * are found by widget ancestry.
 */
#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/forms/form_window.h"
#include "platform/forms/mdi_form.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace forms {
namespace {

std::vector<Form*> loaded_forms;

// Tests the TabFocus bit, so Qt::StrongFocus passes and Qt::ClickFocus alone does not.
bool TakesFocus(const Control* control) {
  return (control->Widget().focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

Form::Form(FormSettings settings) : settings_(std::move(settings)) {}

Form::~Form() {
  // Not Unload(): the derived part is already gone here, so its Form_Unload could no longer be
  // reached.
  Discard();
}

void Form::Load() {
  if (IsLoaded()) return;
  const Widgets widgets = CreateWidgets();
  window_ = std::make_unique<FormWindow>(settings_, widgets.window, widgets.client, [this] { Unload(); });
  // With window_ set and the form listed, calls back into Load() from Design() or Form_Load()
  // return at once instead of starting over.
  loaded_forms.push_back(this);
  try {
    Design();
    LinkTabOrder();
    Form_Load();
  } catch (...) {
    Discard();
    throw;
  }
}

void Form::Unload() {
  if (!IsLoaded()) return;
  for (Form* child : LoadedChildren()) {
    child->Unload();
    // A child that is still loaded has cancelled, which stops the parent too. Children unloaded
    // before it stay unloaded.
    if (child->IsLoaded()) return;
  }
  bool cancel = false;
  Form_Unload(cancel);
  if (!cancel) Discard();
}

void Form::Show(int modal) {
  if (modal == vbModal && settings_.mdi_child) {
    throw runtime::Error(kCannotBeModal, u"Una finestra filla no pot ser modal: " + Name());
  }
  if (modal == vbModal && Visible()) {
    throw runtime::Error(kAlreadyShown, u"La finestra ja és visible: " + Name());
  }

  QWidget& window = Window();
  if (settings_.mdi_child) MDIForm::Instance().Show();
  window.setWindowModality(modal == vbModal ? Qt::ApplicationModal : Qt::NonModal);
  const std::vector<Control*> order = InTabOrder();
  const auto first =
      std::ranges::find_if(order, [](const Control* c) { return TakesFocus(c) && c->Visible(); });
  // The focus goes to the first control only when the window is about to appear. Showing a visible
  // form again leaves the focus where the user has it.
  if (first != order.end() && !window.isVisible()) (*first)->Widget().setFocus();
  window.show();
  if (modal != vbModal) return;

  // The loop lives on this stack frame, and modal_loop_ lets Hide() and Discard() end it from
  // inside an event handler.
  QEventLoop loop;
  modal_loop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modal_loop_ = nullptr;
}

void Form::Hide() {
  Window().hide();
  if (modal_loop_) modal_loop_->quit();
}

float Form::Left() {
  return Loaded().Outer().left;
}

float Form::Top() {
  return Loaded().Outer().top;
}

float Form::Width() {
  return Loaded().Outer().width;
}

float Form::Height() {
  return Loaded().Outer().height;
}

void Form::SetLeft(float left) {
  Loaded().MoveTo(left, Top());
}

void Form::SetTop(float top) {
  // Left() gives back the value as last set, so changing one coordinate does not round the other
  // to whole pixels.
  Loaded().MoveTo(Left(), top);
}

void Form::SetWidth(float width) {
  Loaded().Resize(width, Height());
}

void Form::SetHeight(float height) {
  Loaded().Resize(Width(), height);
}

const std::vector<std::unique_ptr<Control>>& Form::Controls() {
  Load();
  return controls_;
}

Control& Form::ControlNamed(std::u16string_view name) {
  for (const auto& control : Controls()) {
    if (runtime::EqualsIgnoringCase(control->Name(), name)) return *control;
  }
  throw runtime::Error(kNoSuchControl, std::u16string(u"No s'ha trobat el control: ").append(name));
}

QWidget& Form::Window() {
  return Loaded().Window();
}

void Form::DiscardAll() {
  while (!loaded_forms.empty()) loaded_forms.back()->Discard();
  // Widgets are released with deleteLater(), which needs an event loop. None may run again at this
  // point, so the deletions are carried out here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form::Widgets Form::CreateWidgets() {
  if (settings_.mdi_child) {
    QMdiSubWindow* child = MDIForm::Instance().NewChildWindow();
    return {child, child->widget()};
  }
  QWidget* dialog = FormWindow::NewDialog();
  return {dialog, dialog};
}

FormWindow& Form::Loaded() {
  Load();
  return runtime::Require(window_);  // the load step may have unloaded the form again
}

QWidget& Form::ParentFor(const Placement& placement) {
  return placement.container ? placement.container->Widget() : Loaded().Client();
}

std::vector<Control*> Form::InTabOrder() const {
  std::vector<Control*> order;
  for (const auto& control : controls_) {
    if (control->TabIndex()) order.push_back(control.get());
  }
  std::ranges::sort(order, {}, &Control::TabIndex);
  return order;
}

// Runs before Form_Load(), so it covers the controls that Design() added. With label 0, edit 1,
// label 2 and button 3, it links edit to button and makes edit the buddy of label 0 and button
// that of label 2.
void Form::LinkTabOrder() {
  const std::vector<Control*> order = InTabOrder();
  QWidget* previous = nullptr;
  for (auto at = order.begin(); at != order.end(); ++at) {
    QWidget* widget = &(*at)->Widget();
    if (TakesFocus(*at)) {
      if (previous) QWidget::setTabOrder(previous, widget);
      previous = widget;
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A label's access key leads to the next control that can take the focus.
      const auto next = std::find_if(at, order.end(), TakesFocus);
      if (next != order.end()) label->setBuddy(&(*next)->Widget());
    }
  }
}

std::vector<Form*> Form::LoadedChildren() const {
  std::vector<Form*> children;
  for (Form* form : loaded_forms) {
    // isAncestorOf() also holds for a widget and itself, hence the second test.
    if (window_->Window().isAncestorOf(&form->Window()) && form != this) children.push_back(form);
  }
  return children;
}

void Form::Discard() {
  if (!IsLoaded()) return;
  // LoadedChildren() returns a copy, because each Discard() removes entries from loaded_forms.
  // Children must go while this window still exists, since it is what identifies them.
  for (Form* child : LoadedChildren()) child->Discard();
  if (modal_loop_) modal_loop_->quit();
  std::erase(loaded_forms, this);
  controls_.clear();
  window_.reset();
}

}  // namespace forms
