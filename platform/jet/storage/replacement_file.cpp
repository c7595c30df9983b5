#include "platform/jet/storage/replacement_file.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace jet {
namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
constexpr char kAccessList[] = "system.posix_acl_access";

// Access lists, and what Samba keeps of a file's Windows attributes, are extended attributes.
void CopyExtendedAttributes(const File& from, const File& to) {
  ::fremovexattr(to.Descriptor(), kAccessList);  // one inherited from the folder
  std::string names(XATTR_LIST_MAX, '\0');
  std::string value(XATTR_SIZE_MAX, '\0');
  const ssize_t length = ::flistxattr(from.Descriptor(), names.data(), names.size());
  for (const char* name = names.data(); name - names.data() < length; name += std::strlen(name) + 1) {
    const ssize_t size = ::fgetxattr(from.Descriptor(), name, value.data(), value.size());
    const bool copied = size >= 0 && ::fsetxattr(to.Descriptor(), name, value.data(), size, 0) == 0;
    if (!copied && std::strcmp(name, kAccessList) == 0) FailWithErrno(errno, Fault::kOwnerNotKept);
  }
}

// Sets only what differs: file systems without owners or modes refuse to set any.
void CopyOwnerAndPermissions(const File& from, const File& to) {
  const struct stat wanted = from.Status();
  const struct stat given = to.Status();
  if ((given.st_uid != wanted.st_uid || given.st_gid != wanted.st_gid) &&
      ::fchown(to.Descriptor(), wanted.st_uid, wanted.st_gid) != 0) {
    FailWithErrno(errno, Fault::kOwnerNotKept);
  }
  CopyExtendedAttributes(from, to);
  if (to.Status().st_mode != wanted.st_mode && ::fchmod(to.Descriptor(), wanted.st_mode & ALLPERMS) != 0) {
    FailWithErrno(errno, Fault::kOwnerNotKept);
  }
}

}  // namespace

// Delegates, so that the destructor cleans up when a step of the body raises.
ReplacementFile::ReplacementFile(std::filesystem::path path, const File& original)
    : ReplacementFile(std::move(path)) {
  folder_ = File(::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.IsOpen()) FailWithErrno(errno, Fault::kFolderNotWritable);
  ::unlink(draft_path_.c_str());  // left by a crash: under the lock it cannot be anybody's

  // A file without a name leaves nothing behind when the process is killed. Not every file system has them.
  ssize_t descriptor = CallDisk(DiskCall::kCreateUnnamed, [&] {
    return ::openat(folder_.Descriptor(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kPrivate);
  });
  if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    descriptor = CallDisk(DiskCall::kCreateNamed, [&] {
      return ::open(draft_path_.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, kPrivate);
    });
    draft_has_name_ = descriptor >= 0;
  }
  if (descriptor < 0) FailWithErrno(errno, Fault::kFolderNotWritable);
  draft_ = File(static_cast<int>(descriptor));
  CopyOwnerAndPermissions(original, draft_);
}

ReplacementFile::ReplacementFile(std::filesystem::path path)
    : path_(std::move(path)),
      draft_path_(path_.parent_path() / std::string(".").append(path_.filename()).append(".draft")) {}

ReplacementFile::~ReplacementFile() {
  if (draft_has_name_) ::unlink(draft_path_.c_str());
}

void ReplacementFile::Install() {
  if (!draft_has_name_) {
    const std::string unnamed = "/proc/self/fd/" + std::to_string(draft_.Descriptor());
    const auto link = [&] {
      return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, draft_path_.c_str(), AT_SYMLINK_FOLLOW);
    };
    if (CallDisk(DiskCall::kLink, link) != 0) FailWithErrno(errno, Fault::kFolderNotWritable);
    draft_has_name_ = true;
  }
  if (CallDisk(DiskCall::kRename, [&] { return std::rename(draft_path_.c_str(), path_.c_str()); }) != 0) {
    FailWithErrno(errno, Fault::kFolderNotWritable);
  }
  draft_has_name_ = false;

  // EINVAL: this file system has no way to sync a folder.
  if (CallDisk(DiskCall::kSyncFolder, [&] { return ::fsync(folder_.Descriptor()); }) != 0 &&
      errno != EINVAL) {
    Fail(Fault::kNotConfirmed);
  }
}

}  // namespace jet
