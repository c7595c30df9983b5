#pragma once

#include <functional>
#include <string>

namespace runtime {

struct AppObject {
  std::u16string Title;

  // The folder that holds the program file.
  std::u16string Path() const;
};

extern AppObject App;

enum class ExitCode {
  kNormal = 0,
  kFatalError = 1,  // the close-down after a fatal error report
};

// Ends the program at once: no further statement, destructor or unload step runs.
[[noreturn]] void End(ExitCode code = ExitCode::kNormal);

// Lets a host that must outlive the program see its end first, and leave by throwing. What it throws must not
// be a std::exception, or the program's own handlers would catch it.
void SetEndObserver(std::function<void(ExitCode)> observer);

}  // namespace runtime
