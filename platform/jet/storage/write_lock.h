#pragma once

#include <filesystem>

#include "platform/jet/storage/file.h"

namespace jet {

// Exclusive use of a database file, for as long as the object lives.
class WriteLock {
 public:
  // `path` has its links resolved. Raises where the file is read-only or another program is using it.
  explicit WriteLock(std::filesystem::path path);

  const File& LockedFile() const { return file_; }

  // Locks only bind programs that ask for them. Raises where another one has opened or changed the file
  // since.
  void VerifyStillExclusive() const;

 private:
  std::filesystem::path path_;
  File file_;
  struct stat when_locked_;
};

}  // namespace jet
