#pragma once

#include <string>
#include <string_view>

namespace jet {

// Orders texts as Access's General sort order does: case and trailing blanks do not count; letters decide
// first, then accents, then hyphens and apostrophes. Characters outside the Western European alphabets follow
// the letters, in code order. Keys compare as the texts do.
std::u16string SortKey(std::u16string_view text);

// For the names of tables and columns.
inline bool SameName(std::u16string_view a, std::u16string_view b) {
  return SortKey(a) == SortKey(b);
}

}  // namespace jet
