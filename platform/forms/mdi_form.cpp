/*
 * Provides the main window and the workspace that hosts child forms. The constructor registers the
 * object in a process-wide pointer, through which child forms find it when they load or show.
 */
#include "platform/forms/mdi_form.h"

#include <QMdiArea>

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"

namespace forms {
namespace {

MDIForm* instance = nullptr;

}  // namespace

MDIForm::MDIForm(FormSettings settings) : Form(std::move(settings)) {
  instance = this;
}

MDIForm::~MDIForm() {
  if (instance == this) instance = nullptr;
}

MDIForm& MDIForm::Instance() {
  if (!instance) {
    throw runtime::Error(kNoMdiForm, u"No hi ha cap finestra principal on carregar la finestra filla.");
  }
  return *instance;
}

QMdiSubWindow* MDIForm::NewChildWindow() {
  // Window() loads the main form if need be. The cast holds because CreateWidgets() is final and
  // makes a QMdiArea.
  auto& workspace = static_cast<QMdiArea&>(Window());
  return workspace.addSubWindow(new QWidget);
}

Form::Widgets MDIForm::CreateWidgets() {
  auto* workspace = new QMdiArea;
  workspace->setBackground(ToQColor(Settings().back_color));
  workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return {workspace, workspace->viewport()};
}

}  // namespace forms
