#include "platform/forms/control.h"

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/message_box.h"
#include "platform/runtime/program.h"
#include "platform/runtime/text.h"

namespace forms {
namespace {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color) {
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(color));
  widget.setPalette(palette);
}

}  // namespace

Control::Control(const Placement& placement, QWidget* widget) : placement_(placement), widget_(widget) {
  widget_->setObjectName(QString::fromStdU16String(placement.name));
  widget_->setGeometry(placement.bounds.InPixels());
  ExposeText(u"ToolTipText", [this](const QString& text) { widget_->setToolTip(text); });
}

int Control::Index() const {
  if (!placement_.index) {
    throw runtime::Error(kNotInControlArray, u"El control no és d'una matriu: " + Name());
  }
  return *placement_.index;
}

void Control::SetBackColor(Color color) {
  SetPaletteColor(*widget_, widget_->backgroundRole(), color);
  widget_->setAutoFillBackground(true);
}

void Control::SetForeColor(Color color) {
  SetPaletteColor(*widget_, widget_->foregroundRole(), color);
}

void Control::Set(std::u16string_view member, const runtime::Variant& value, const Subscripts& subscripts) {
  for (const Member& candidate : members_) {
    if (runtime::EqualsIgnoringCase(candidate.name, member) &&
        candidate.subscript_count == subscripts.size()) {
      return candidate.set(value, subscripts);
    }
  }
  throw runtime::Error(kNoSuchMember,
                       (u"El control no té aquesta propietat: " + Name() + u".").append(member));
}

void Control::Expose(std::u16string_view member, std::size_t subscript_count, Setter set) {
  members_.push_back({member, subscript_count, std::move(set)});
}

void Control::ExposeItemText(std::u16string_view member, std::size_t subscript_count, TextSetter set) {
  Expose(member, subscript_count,
         [set = std::move(set)](const runtime::Variant& value, const Subscripts& at) {
           set(QString::fromStdU16String(runtime::ToText(value)), at);
         });
}

void Control::ExposeText(std::u16string_view member, std::function<void(const QString&)> set) {
  ExposeItemText(member, 0, [set = std::move(set)](const QString& text, const Subscripts&) { set(text); });
}

int Control::Position(int item, int first, int count) {
  if (item < first || item - first >= count) {
    throw runtime::Error(kIndexOutOfBounds, u"L'índex és fora dels límits.");
  }
  return item - first;
}

void RunEventHandler(const std::function<void()>& handler) {
  using runtime::Err;
  if (runtime::Try(handler)) return;
  runtime::MsgBox(u"Error " + runtime::NumberText(Err.Number()) + u": " + Err.Description(),
                  runtime::MB_ICONERROR);
  runtime::End(runtime::ExitCode::kFatalError);
}

}  // namespace forms
