/*
 * Runs a command or a function in a forked child and reports how it ended. id_ is positive only
 * while a child is still to be collected, so the destructor kills just those.
 */
#include "tests/support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "tests/support/files.h"

namespace support {

// With files as streams, the child can write any amount without the parent reading along.
Outcome Run(const std::vector<std::string>& command, const std::string& input) {
  const TempFolder streams;
  const std::string in = streams / "in", out = streams / "out", err = streams / "err";
  WriteFile(in, input);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  const int status = Child([&] {
                       if (std::freopen(in.c_str(), "r", stdin) && std::freopen(out.c_str(), "w", stdout) &&
                           std::freopen(err.c_str(), "w", stderr)) {
                         ::execvp(arguments.front(), arguments.data());
                       }
                       // Reached only if a redirection or the exec failed.
                       return 127;
                     }).Wait();
  return {status, ReadFile(out), ReadFile(err)};
}

Child::Child(const std::function<int()>& body) {
  // Otherwise the child would inherit unwritten output and could print it twice.
  std::fflush(nullptr);
  id_ = ::fork();
  if (id_ < 0) throw std::runtime_error("cannot fork");
  if (id_ == 0) ::_exit([&]() noexcept { return body(); }());
}

Child::~Child() {
  if (id_ > 0) Kill();
}

int Child::Wait() {
  int status = 0;
  ::waitpid(std::exchange(id_, 0), &status, 0);
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Child::Kill() {
  ::kill(id_, SIGKILL);
  return Wait();
}

}  // namespace support
