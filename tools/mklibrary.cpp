// Makes a library database to try the tool on.

#include <iostream>
#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "tools/fixture/library.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string password;
  // The option is removed before the arguments are counted, so it may stand anywhere among them.
  if (std::erase(arguments, "--password-stdin") > 0) std::getline(std::cin, password);
  if (arguments.size() != 4) {
    std::cerr << "usage: mklibrary [--password-stdin] NEW-FILE READERS LOANS PERCENT-WITHOUT-LOANS\n";
    return 2;
  }
  const bool made = runtime::Try([&] {
    // The numbers are converted before anything is written, so one that std::stoi refuses never
    // gets as far as the file.
    const fixture::Library library = {.readers = std::stoi(arguments[1]),
                                      .loans = std::stoi(arguments[2]),
                                      .percent_without_loans = std::stoi(arguments[3]),
                                      .password = runtime::FromUtf8(password)};
    fixture::WriteDatabase(arguments[0], library.Describe());
  });
  if (!made) std::cerr << "mklibrary: " << runtime::ToUtf8(runtime::Err.Description()) << '\n';
  // A failure while making the file gives 1, which keeps it apart from the 2 of a wrong call.
  return made ? 0 : 1;
}
