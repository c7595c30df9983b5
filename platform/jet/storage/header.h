#pragma once

#include <string_view>

#include "platform/jet/storage/file.h"
#include "platform/jet/storage/format.h"

namespace jet {

// What page 0 says of the file.
struct Header {
  const Format* format = &kJet4;
  std::uint16_t code_page = 1252;
  std::uint32_t encoding_key = 0;  // 0: the pages are not RC4-encoded
};

// Identifies the file and checks the password. A file that has no password opens with any.
Header ReadHeader(const File& file, std::u16string_view password);

// Page 0 of a new Jet 4 file.
Bytes MakeHeaderPage(std::u16string_view password, std::uint32_t encoding_key);

}  // namespace jet
