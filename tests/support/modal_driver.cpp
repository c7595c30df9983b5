/*
 * Plays queued steps on modal windows from a timer, which keeps firing while a window runs its own
 * event loop. Poll waits until the modal window is also the active one, then takes one step. The
 * helpers below press keys, choose files and put a window into words for the steps to use.
 */
#include "tests/support/modal_driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace support {
namespace {

constexpr std::chrono::seconds kPatience(20);

QString ButtonsFromLeft(QWidget& window) {
  QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
  // Positions are mapped to the window, since buttons may have different parents.
  std::ranges::stable_sort(buttons, {},
                           [&](QPushButton* button) { return button->mapTo(&window, QPoint()).x(); });
  QStringList captions;
  for (const QPushButton* button : buttons) {
    if (button->isVisible()) captions << button->text();
  }
  return captions.join(", ");
}

}  // namespace

ModalDriver::ModalDriver(std::deque<Step> steps) : steps_(std::move(steps)) {
  timer_.callOnTimeout([this] { Poll(); });
  timer_.start(2);
  // Minus one means no deadline: patience starts to run only when a modal window is first seen.
  patience_.setRemainingTime(-1);
}

ModalDriver::~ModalDriver() {
  if (!steps_.empty()) qFatal("%zu expected windows did not appear", steps_.size());
}

void ModalDriver::Poll() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window) return;
  if (patience_.isForever()) patience_.setRemainingTime(kPatience);
  if (patience_.hasExpired()) qFatal("still waiting at: %s", Describe(*window).c_str());
  // With no step left this also just returns, and the deadline above ends the process on a later
  // poll.
  if (window != QApplication::activeWindow() || steps_.empty()) return;

  const Step step = std::move(steps_.front());
  steps_.pop_front();
  // The step may close the window, so it is not touched afterwards.
  step(*window);
  // The next window gets the full 20 seconds again.
  patience_.setRemainingTime(-1);
}

void Press(QWidget& window, const QString& keys) {
  // Only the first combination of the sequence is used.
  const QKeyCombination combination = QKeySequence(keys)[0];
  QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, combination.key(),
                  combination.keyboardModifiers());
  // An access key holds its button down for a moment before it clicks.
  const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
  (void)QTest::qWaitFor([&] { return std::ranges::none_of(buttons, &QPushButton::isDown); });
}

ModalDriver::Step Pressing(const QString& keys) {
  return [keys](QWidget& window) { Press(window, keys); };
}

void ChooseFile(QWidget& dialog, const QString& name) {
  auto* field = qobject_cast<QLineEdit*>(dialog.focusWidget());
  if (!field) qFatal("the focus is not in the file name");
  field->insert(name);
  Press(dialog, "Return");
}

std::string Describe(QWidget& window) {
  QStringList parts = {"form", window.windowTitle()};
  if (const auto* box = qobject_cast<QMessageBox*>(&window)) {
    // Indexed by the value of QMessageBox::Icon, so the order must match that enumeration.
    const QStringList icons = {"no icon", "information", "exclamation", "stop", "question"};
    parts[0] = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? "box on top" : "box";
    parts << icons[box->icon()] << box->text();
  } else if (qobject_cast<QFileDialog*>(&window)) {
    return "file dialog | " + window.windowTitle().toStdString();
  } else if (const auto* text = window.findChild<QPlainTextEdit*>()) {
    parts << text->toPlainText();
  }
  // A question box reads, for example, "box | Title | question | Text | Yes, No".
  return (parts << ButtonsFromLeft(window)).join(" | ").toStdString();
}

}  // namespace support
