#pragma once

#include <cstdint>

// Numbers of the errors that forms and controls raise.
namespace forms {

inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kInvalidFileFormat = 321;
inline constexpr std::int32_t kNotInControlArray = 343;
inline constexpr std::int32_t kNoMdiForm = 366;
inline constexpr std::int32_t kAlreadyShown = 400;
inline constexpr std::int32_t kCannotBeModal = 404;
inline constexpr std::int32_t kNoSuchMember = 438;
inline constexpr std::int32_t kNoSuchControl = 730;
inline constexpr std::int32_t kIndexOutOfBounds = 35600;
inline constexpr std::int32_t kNoClipOpen = 35755;

}  // namespace forms
