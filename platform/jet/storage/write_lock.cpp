#include "platform/jet/storage/write_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>

#include "platform/runtime/text.h"

namespace jet {
namespace {

namespace fs = std::filesystem;

// Where the file system has no locks at all, nobody else holds one either.
bool HeldByAnother(int lock_result) {
  return lock_result != 0 && (errno == EAGAIN || errno == EACCES);
}

struct flock WholeFile() {
  struct flock range = {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  return range;
}

// Linux has two kinds of lock that do not see each other. Samba and Wine turn Access's locks into the second.
bool IsLocked(const File& file) {
  if (HeldByAnother(::flock(file.Descriptor(), LOCK_EX | LOCK_NB))) return true;
  ::flock(file.Descriptor(), LOCK_UN);
  struct flock range = WholeFile();
  return ::fcntl(file.Descriptor(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

// What can be listed of a folder: processes come and go, and other users' are closed to us.
std::vector<fs::path> List(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
    entries.push_back(at->path());
  }
  return entries;
}

// Access keeps NAME.ldb beside an open NAME.mdb and locks parts of it. After a crash it stays, but unlocked.
bool HasLiveLockFile(const fs::path& database) {
  const std::u16string name = runtime::FromUtf8(database.stem().native() + ".ldb");
  for (const fs::path& entry : List(database.parent_path())) {
    if (!runtime::EqualsIgnoringCase(runtime::FromUtf8(entry.filename().native()), name)) continue;
    const File file(::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // One that we may not look into has to count as live.
    if (file.IsOpen() ? IsLocked(file) : errno != ENOENT) return true;
  }
  return false;
}

bool OpenForWritingElsewhere(const fs::path& database) {
  const std::string self = std::to_string(::getpid());
  for (const fs::path& process : List("/proc")) {
    const std::string id = process.filename();
    if (std::isdigit(static_cast<unsigned char>(id.front())) == 0 || id == self) continue;
    for (const fs::path& link : List(process / "fd")) {
      std::error_code gone;
      struct stat status;
      // The permissions of such a link tell how the file was opened.
      if (fs::read_symlink(link, gone) == database && ::lstat(link.c_str(), &status) == 0 &&
          (status.st_mode & S_IWUSR) != 0) {
        return true;
      }
    }
  }
  return false;
}

bool SameContents(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

WriteLock::WriteLock(fs::path path) : path_(std::move(path)), file_(File::OpenForWriting(path_)) {
  struct flock range = WholeFile();
  if (IsLocked(file_) || HeldByAnother(::fcntl(file_.Descriptor(), F_OFD_SETLK, &range))) Fail(Fault::kInUse);
  // Not checked: on network file systems both kinds are one, and we hold it already.
  ::flock(file_.Descriptor(), LOCK_EX | LOCK_NB);
  when_locked_ = file_.Status();
  VerifyStillExclusive();
}

void WriteLock::VerifyStillExclusive() const {
  struct stat now;
  if (::stat(path_.c_str(), &now) != 0) FailWithErrno(errno);
  if (!SameContents(now, when_locked_) || HasLiveLockFile(path_) || OpenForWritingElsewhere(path_)) {
    Fail(Fault::kInUse);
  }
}

}  // namespace jet
