/*
 * Holds the program's identity and its immediate exit.
 */
#include "platform/runtime/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/runtime/text.h"

namespace runtime {
namespace {

std::function<void(ExitCode)> end_observer;

}  // namespace

AppObject App;

std::u16string AppObject::Path() const {
  return FromUtf8(std::filesystem::read_symlink("/proc/self/exe").parent_path().native());
}

void End(ExitCode code) {
  // The observer may throw, and then nothing below runs.
  if (end_observer) end_observer(code);
  // _Exit does not flush open streams, so buffered output would be lost without this.
  std::fflush(nullptr);
  std::_Exit(static_cast<int>(code));
}

void SetEndObserver(std::function<void(ExitCode)> observer) {
  end_observer = std::move(observer);
}

}  // namespace runtime
