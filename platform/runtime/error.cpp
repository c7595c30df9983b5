/*
 * Builds errors and keeps the current one: Raise stores it before throwing, and Capture turns a
 * caught exception into an Error.
 */
#include "platform/runtime/error.h"

#include <new>
#include <utility>

#include "platform/runtime/program.h"
#include "platform/runtime/text.h"

namespace runtime {

ErrorObject Err;

// what_ is converted from the member because the parameter has been moved from by then; this
// relies on description_ being declared before what_.
Error::Error(std::int32_t number, std::u16string source, std::u16string description)
    : number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      what_(ToUtf8(description_)) {}

Error::Error(std::int32_t number, std::u16string description)
    : Error(number, App.Title, std::move(description)) {}

void ErrorObject::Raise(std::int32_t number, std::u16string source, std::u16string description) {
  current_ = Error(number, std::move(source), std::move(description));
  RaiseAgain();
}

void ErrorObject::Capture(const std::exception& caught) {
  if (const auto* error = dynamic_cast<const Error*>(&caught)) {
    // Number and source survive here; the other branches assign a number and the program's title.
    current_ = *error;
  } else if (dynamic_cast<const std::bad_alloc*>(&caught)) {
    current_ = Error(kOutOfMemory, u"No hi ha prou memòria.");
  } else {
    current_ = Error(kInternalError, u"Error intern: " + FromUtf8(caught.what()));
  }
}

}  // namespace runtime
