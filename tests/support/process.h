#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace support {

struct Outcome {
  int status;  // 128 and more: ended by a signal
  std::string out;
  std::string err;
};

Outcome Run(const std::vector<std::string>& command, const std::string& input = {});

// Runs `body` in a copy of this process, whose exit status is what it answers. Killed if the object goes
// first.
class Child {
 public:
  explicit Child(const std::function<int()>& body);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  int Wait();
  int Kill();

 private:
  pid_t id_;
};

}  // namespace support
