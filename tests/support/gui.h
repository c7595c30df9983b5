#pragma once

#include <gmock/gmock.h>

#include <QTest>
#include <QWidget>

#include "platform/forms/mdi_form.h"
#include "tests/support/errors.h"
#include "tests/support/modal_driver.h"

// Linking this brings a main() that starts the forms application.
namespace support {

// Compares the widget, pixel for pixel, with tests/golden/NAME.png. With UPDATE_GOLDEN set, writes that file
// instead.
testing::AssertionResult LooksLike(QWidget& widget, const QString& name);

// A form whose controls and steps the test supplies.
class TestForm : public forms::Form {
 public:
  explicit TestForm(forms::FormSettings settings = {.name = u"frmPrueba", .client = {0, 0, 6000, 4500}})
      : Form(std::move(settings)) {}
  using Form::Add;

  std::function<void()> design = [] {};
  std::function<void()> on_load = [] {};
  std::function<void(bool&)> on_unload = [](bool&) {};

 private:
  void Design() override { design(); }
  void Form_Load() override { on_load(); }
  void Form_Unload(bool& Cancel) override { on_unload(Cancel); }
};

class TestMainForm : public forms::MDIForm {
 public:
  TestMainForm()
      : MDIForm({.name = u"frmMain",
                 .client = {600, 900, 11000, 9000},
                 .start_up_position = forms::StartUpPosition::kManual}) {}
};

// One control of every kind that has a text, each with "old" wherever it has one.
void AddEveryControl(TestForm& form);
// What those controls show now, by where they show it; only the texts that are no longer "old".
std::map<std::string, std::string> ChangedTexts(forms::Form& form);

}  // namespace support
