// A Qt plug-in that plays the user inside the real program. SCRIPTED_USER holds a line for each window
// expected: a key to press, a path to choose, or "!" and a shell command to run before the next line. What
// the user sees goes to standard output, each window ended by a NUL.

#include <QApplication>
#include <QGenericPlugin>
#include <QScreen>
#include <cstdlib>
#include <iostream>

#include "tests/support/modal_driver.h"

namespace {

void Report(const std::string& seen) {
  std::cout << seen << '\0' << std::flush;
}

void ReportMainWindow(QWidget&) {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->isModal()) continue;
    const QPoint off_centre = window->geometry().center() - window->screen()->geometry().center();
    Report(QString("%1 | %2 | %3x%4 | %5 | %6 icons")
               .arg(window->windowTitle(), window->isMinimized() ? "minimized" : "shown")
               .arg(window->width())
               .arg(window->height())
               .arg(off_centre.manhattanLength() < 30 ? "centred" : "aside")
               .arg(window->windowIcon().availableSizes().size())
               .toStdString());
  }
}

void Act(const QString& line, QWidget& window) {
  if (line.startsWith('!')) {
    if (std::system(qUtf8Printable(line.mid(1))) != 0) qFatal("failed: %s", qUtf8Printable(line));
    return;
  }
  Report(support::Describe(window));
  if (line.startsWith('/')) {
    support::ChooseFile(window, line);
  } else {
    support::Press(window, line);
  }
}

}  // namespace

class ScriptedUser : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "scripted_user.json")

 public:
  QObject* create(const QString&, const QString&) override {
    std::deque<support::ModalDriver::Step> steps = {ReportMainWindow};
    for (const QString& line : qEnvironmentVariable("SCRIPTED_USER").split('\n', Qt::SkipEmptyParts)) {
      steps.push_back([line](QWidget& window) { Act(line, window); });
    }
    driver_.emplace(std::move(steps));
    return new QObject;
  }

 private:
  std::optional<support::ModalDriver> driver_;
};

#include "scripted_user.moc"
