/*
 * Opens, reads, writes, copies and syncs files through POSIX descriptors, and turns errno values
 * into faults. Transfers loop until the whole range is done, since the kernel may move less than
 * it was asked to. Writes, copies and syncs pass through CallDisk, where the monitor may fail
 * them; opening, status and reads go straight to the system.
 */
#include "platform/jet/storage/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/runtime/text.h"

namespace jet {
namespace {

// 4 MiB: the limit for one kernel copy request, and for the buffer when CopyRange has to copy by
// hand.
constexpr std::uint64_t kCopyStep = 4 << 20;
constexpr ssize_t kWorthWritingEarly = 256 << 10;

// Empty until SetDiskMonitor is called, and then CallDisk asks nobody.
DiskMonitor disk_monitor;

File OpenRegularFile(const std::filesystem::path& path, int access, Fault when_denied) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer.
  File file(::open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.IsOpen()) FailWithErrno(errno, when_denied);
  // A folder can be opened for reading, and so can a pipe or a device; the check on the open
  // descriptor turns them away.
  if (!S_ISREG(file.Status().st_mode)) Fail(Fault::kNotJet);
  return file;
}

// A hint: the disk works while we do, and the closing sync has less to wait for. Errors are that sync's to
// report.
void StartWriting(const File& file, std::uint64_t offset, ssize_t length) {
  if (length >= kWorthWritingEarly) {
    ::sync_file_range(file.Descriptor(), offset, length, SYNC_FILE_RANGE_WRITE);
  }
}

// Errors that say this pair of files cannot be copied inside the kernel, not that the disk failed.
// CopyRange answers them by reading and writing instead.
bool KernelCannotCopy(int error) {
  return error == ENOSYS || error == EXDEV || error == EINVAL || error == EOPNOTSUPP;
}

}  // namespace

void SetDiskMonitor(DiskMonitor monitor) {
  disk_monitor = std::move(monitor);
}

ssize_t CallDisk(DiskCall call, const std::function<ssize_t()>& system_call) {
  // The monitor is asked once per call, outside the retry, so an injected EINTR reaches the caller
  // as a failure.
  if (const int injected = disk_monitor ? disk_monitor(call) : 0) {
    errno = injected;
    return -1;
  }
  return TEMP_FAILURE_RETRY(system_call());
}

// Fail does not return, which is why no case needs a break.
void FailWithErrno(int error, Fault when_denied) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      Fail(Fault::kFileNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
      Fail(when_denied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      Fail(Fault::kDiskFull);
    case EAGAIN:
    case EBUSY:
      Fail(Fault::kInUse);
    default:
      Fail(Fault::kDiskError, runtime::FromUtf8(std::generic_category().message(error)));
  }
}

File::~File() {
  // A moved-from File holds -1, so a descriptor is closed once.
  if (IsOpen()) ::close(descriptor_);
}

File File::OpenForReading(const std::filesystem::path& path) {
  return OpenRegularFile(path, O_RDONLY, Fault::kNoPermission);
}

File File::OpenForWriting(const std::filesystem::path& path) {
  File file = OpenRegularFile(path, O_RDWR, Fault::kReadOnly);
  // The system lets root write anything; a file marked read-only was meant to stay as it is.
  if ((file.Status().st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail(Fault::kReadOnly);
  return file;
}

struct stat File::Status() const {
  struct stat status;
  if (::fstat(descriptor_, &status) != 0) FailWithErrno(errno);
  return status;
}

void File::Read(std::uint64_t offset, MutableByteView into) const {
  while (!into.empty()) {
    const ssize_t done = TEMP_FAILURE_RETRY(::pread(descriptor_, into.data(), into.size(), offset));
    if (done < 0) FailWithErrno(errno);
    // The file ends inside the range. Reading 4096 bytes at 4096 from a file of 6000 gets 1904
    // bytes, then 0, and raises.
    if (done == 0) Fail(Fault::kTruncated);
    into = into.subspan(done);
    offset += done;
  }
}

void File::Write(std::uint64_t offset, ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t done =
        CallDisk(DiskCall::kWrite, [&] { return ::pwrite(descriptor_, bytes.data(), bytes.size(), offset); });
    // A write that moves nothing sets no errno and would repeat forever, so it counts as EIO.
    if (done <= 0) FailWithErrno(done < 0 ? errno : EIO);
    StartWriting(*this, offset, done);
    bytes = bytes.subspan(done);
    offset += done;
  }
}

void File::CopyRange(const File& source, std::uint64_t offset, std::uint64_t length) {
  const std::uint64_t end = offset + length;
  while (offset < end) {
    // The kernel advances these two copies; the descriptors' own positions stay untouched, and
    // offset moves on by what was really copied.
    off64_t from = offset;
    off64_t to = offset;
    const ssize_t done = CallDisk(DiskCall::kCopy, [&] {
      return ::copy_file_range(source.descriptor_, &from, descriptor_, &to, std::min(end - offset, kCopyStep),
                               0);
    });
    if (done < 0 && !KernelCannotCopy(errno)) FailWithErrno(errno);
    // Zero bytes or an unsupported copy leaves the rest to the loop below, which starts at the
    // offset reached. If the source has really ended, its Read raises kTruncated.
    if (done <= 0) break;
    StartWriting(*this, offset, done);
    offset += done;
  }
  // Copies what is left in steps: 10 MiB goes as 4, 4 and 2.
  for (Bytes buffer; offset < end; offset += buffer.size()) {
    buffer.resize(std::min(end - offset, kCopyStep));
    source.Read(offset, buffer);
    Write(offset, buffer);
  }
}

void File::Sync() {
  if (CallDisk(DiskCall::kSyncFile, [&] { return ::fsync(descriptor_); }) != 0) FailWithErrno(errno);
}

}  // namespace jet
