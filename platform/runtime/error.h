#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace runtime {

// Numbers of the errors that the run time itself raises.
inline constexpr std::int32_t kInvalidArgument = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kOutOfMemory = 7;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kInternalError = 51;
inline constexpr std::int32_t kObjectNotSet = 91;
inline constexpr std::int32_t kInvalidUseOfNull = 94;

// Every failure travels as one of these.
class Error : public std::exception {
 public:
  Error() = default;
  Error(std::int32_t number, std::u16string source, std::u16string description);
  // An error whose source is the program itself.
  Error(std::int32_t number, std::u16string description);

  std::int32_t Number() const { return number_; }
  const std::u16string& Source() const { return source_; }
  const std::u16string& Description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::int32_t number_ = 0;
  std::u16string source_;
  std::u16string description_;
  std::string what_;
};

// The current error: the last one that a handler caught. Number 0 means none.
class ErrorObject {
 public:
  std::int32_t Number() const { return current_.Number(); }
  const std::u16string& Source() const { return current_.Source(); }
  const std::u16string& Description() const { return current_.Description(); }

  void Clear() { current_ = {}; }
  [[noreturn]] void Raise(std::int32_t number, std::u16string source, std::u16string description);
  // Passes the current error on to the caller's handler, unchanged.
  [[noreturn]] void RaiseAgain() const { throw current_; }
  void Capture(const std::exception& caught);

 private:
  Error current_;
};

extern ErrorObject Err;

// Runs `step` under an error handler: answers false, with the failure in Err, when it raises.
template <class Step>
[[nodiscard]] bool Try(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& caught) {
    Err.Capture(caught);
    return false;
  }
}

// Runs a step that stands alone: when it fails it is abandoned, with no report and no error left pending.
template <class Step>
void SkipOnError(Step&& step) {
  if (!Try(step)) Err.Clear();
}

// The object that a reference holds; an error, not a crash, when it holds nothing.
template <class Reference>
auto& Require(const Reference& reference) {
  if (!reference) throw Error(kObjectNotSet, u"La variable d'objecte no està establerta.");
  return *reference;
}

}  // namespace runtime
