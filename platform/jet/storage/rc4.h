#pragma once

#include "platform/jet/storage/bytes.h"

namespace jet {

// Encodes and decodes alike. The key is the four bytes of `key`, least significant first.
void ApplyRc4(std::uint32_t key, MutableByteView bytes);

}  // namespace jet
