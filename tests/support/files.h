/*
 * Declares a temporary folder tied to the life of its object, and helpers that read or write a
 * file in one go.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// A folder of the test's own, gone with the object.
class TempFolder {
 public:
  TempFolder();
  // A copy would remove the same folder while the other object still relied on it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace support
