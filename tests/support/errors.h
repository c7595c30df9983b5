#pragma once

#include <optional>

#include "platform/runtime/error.h"
#include "platform/runtime/program.h"

namespace support {

// What `step` raises; number 0 where it raises nothing.
template <class Step>
runtime::Error ErrorOf(Step step) {
  try {
    step();
  } catch (const runtime::Error& error) {
    return error;
  }
  return {};
}

// The code with which `step` ends the program, if it does.
template <class Step>
std::optional<runtime::ExitCode> EndOf(Step step) {
  std::optional<runtime::ExitCode> ended;
  runtime::SetEndObserver([](runtime::ExitCode code) { throw code; });
  try {
    step();
  } catch (runtime::ExitCode code) {
    ended = code;
  }
  runtime::SetEndObserver(nullptr);
  return ended;
}

}  // namespace support
