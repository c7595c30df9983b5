#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "platform/jet/storage/bytes.h"

namespace jet {

// The system calls by which the engine changes the disk.
enum class DiskCall { kCreateUnnamed, kCreateNamed, kWrite, kCopy, kSyncFile, kLink, kRename, kSyncFolder };

// The fault-injection seam: asked before each such call, it answers 0 to let it run or the errno to fail it
// with.
using DiskMonitor = std::function<int(DiskCall)>;
void SetDiskMonitor(DiskMonitor monitor);

// Runs `system_call` under the monitor, again when a signal interrupts it. Answers -1 and errno on failure.
ssize_t CallDisk(DiskCall call, const std::function<ssize_t()>& system_call);

// Raises the fault that an errno stands for; `when_denied` where it is a matter of permissions.
[[noreturn]] void FailWithErrno(int error, Fault when_denied = Fault::kNoPermission);

// An open file descriptor. Every operation completes or raises.
class File {
 public:
  File() = default;
  explicit File(int descriptor) : descriptor_(descriptor) {}
  File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  File& operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~File();

  static File OpenForReading(const std::filesystem::path& path);
  static File OpenForWriting(const std::filesystem::path& path);

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }
  struct stat Status() const;
  std::uint64_t Size() const { return Status().st_size; }

  void Read(std::uint64_t offset, MutableByteView into) const;
  void Write(std::uint64_t offset, ByteView bytes);
  // Copies a range of `source` to the same place in this file.
  void CopyRange(const File& source, std::uint64_t offset, std::uint64_t length);
  void Sync();

 private:
  int descriptor_ = -1;
};

}  // namespace jet
