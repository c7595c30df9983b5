#pragma once

#include <string>

#include "platform/jet/storage/bytes.h"

namespace jet {

struct Header;

// A stored name or text value: in the file's code page (Jet 3), UCS-2 or compressed Unicode (Jet 4).
std::u16string DecodeText(ByteView bytes, const Header& header);

std::u16string DecodeUcs2(ByteView bytes);
std::u16string DecodeCodePage(ByteView bytes, std::uint16_t code_page);

}  // namespace jet
