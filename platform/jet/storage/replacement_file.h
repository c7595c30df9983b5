#pragma once

#include <filesystem>

#include "platform/jet/storage/file.h"

namespace jet {

// A new file that takes the place of another in one step, or vanishes. At no moment does the original's name
// lead to anything but the whole old contents or the whole new ones, so a crash needs no recovery.
class ReplacementFile {
 public:
  // `original` is the file at `path`, and the caller holds its write lock.
  ReplacementFile(std::filesystem::path path, const File& original);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  File& Draft() { return draft_; }

  // The draft must have been synced.
  void Install();

 private:
  explicit ReplacementFile(std::filesystem::path path);

  std::filesystem::path path_;
  std::filesystem::path draft_path_;
  File folder_;
  File draft_;
  bool draft_has_name_ = false;
};

}  // namespace jet
