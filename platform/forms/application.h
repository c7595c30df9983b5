#pragma once

#include <QApplication>
#include <QTranslator>
#include <optional>
#include <string>

namespace forms {

// Must exist before any form is loaded or any message box is shown. It reads nothing from the command line.
class Application {
 public:
  // `program` is the name by which the desktop knows the program and its menu entry.
  Application(std::string program, const std::u16string& title);
  ~Application();

 private:
  std::string program_;
  int argc_ = 1;
  char* argv_[2];
  std::optional<QApplication> qt_;
  QTranslator catalan_;
};

// Lets the pending window messages run once.
void DoEvents();

}  // namespace forms
