#pragma once

#include <QDeadlineTimer>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace support {

// Plays the user at modal windows: each step runs once, when a modal window has become the active one. A
// window that no step is left for, or one that never becomes active, aborts the process rather than hanging
// it.
class ModalDriver {
 public:
  using Step = std::function<void(QWidget& window)>;

  explicit ModalDriver(std::deque<Step> steps);
  // Aborts where steps are left over.
  ~ModalDriver();

 private:
  void Poll();

  std::deque<Step> steps_;
  QTimer timer_;
  QDeadlineTimer patience_;
};

// To the window's own focus widget. `keys` is one combination, such as "Return" or "Alt+N".
void Press(QWidget& window, const QString& keys);
ModalDriver::Step Pressing(const QString& keys);

// Types the name into the open-file dialog and presses Enter.
void ChooseFile(QWidget& dialog, const QString& name);

// The window as a user would tell of it: its kind, title, icon, text and buttons.
std::string Describe(QWidget& window);

}  // namespace support
