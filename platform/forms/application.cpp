#include "platform/forms/application.h"

#include <QLibraryInfo>

#include "platform/forms/form.h"
#include "platform/forms/look.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/message_box.h"
#include "platform/runtime/program.h"

namespace forms {

Application::Application(std::string program, const std::u16string& title)
    : program_(std::move(program)), argv_{program_.data(), nullptr} {
  runtime::App.Title = title;
  QApplication::setDesktopSettingsAware(false);
  QApplication::setDesktopFileName(QString::fromStdString(program_));
  qt_.emplace(argc_, argv_);
  // Between two modal boxes no window may be open, and Qt would take that for the end.
  QApplication::setQuitOnLastWindowClosed(false);

  InstallClassicLook();
  if (catalan_.load("qtbase_ca", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&catalan_);
  }
  runtime::SetMessageBoxProvider(ShowMessageBox);
}

Application::~Application() {
  runtime::SetMessageBoxProvider(nullptr);
  Form::DiscardAll();
}

void DoEvents() {
  QApplication::processEvents();
}

}  // namespace forms
