#pragma once

#include <chrono>
#include <string>

namespace db {

// A secret from the desktop's Secret Service. The empty text where there is no such secret, no such service,
// or no answer in time. Needs the Qt application; windows go on being painted meanwhile.
std::u16string ReadSecret(const std::u16string& service, const std::u16string& key,
                          std::chrono::milliseconds time_limit);

}  // namespace db
