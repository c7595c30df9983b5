/*
 * Checks that the engine writes only when it has the file to itself and can put the result back as
 * it was found. Other programs are played by child processes that hold a file open or locked, and
 * by a disk monitor that acts in the middle of a delete. The fixture gives every test a fresh
 * library, and its helpers check a refusal both in advance and in a real delete.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "tests/support/databases.h"
#include "tests/support/process.h"

namespace jet {
namespace {

namespace fs = std::filesystem;
using namespace support;

// An unprivileged id, used for both user and group when the tests run as root.
constexpr uid_t kNobody = 65534;

// Another program, which has opened a file and done something with it.
class OtherProgram {
 public:
  // Returns only after the child has opened the file, run then and reported through the pipe, so
  // the caller can rely on the file being in use. The locking has to happen in the child, because
  // fcntl locks belong to a process and don't conflict within it.
  OtherProgram(const fs::path& path, int access, const std::function<int(int)>& then = {}) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const File reading(ready[0]), writing(ready[1]);
    child_.emplace([&] {
      const int descriptor = ::open(path.c_str(), access, 0644);
      const char failed = descriptor < 0 || (then && then(descriptor) != 0);
      // Pausing keeps the process alive, and with it the open descriptor and its locks.
      return ::write(ready[1], &failed, 1) == 1 ? ::pause() : 1;
    });
    // Starts as a failure, so a read that brings nothing isn't taken for success.
    char failed = 1;
    EXPECT_TRUE(::read(ready[0], &failed, 1) == 1 && !failed);
  }

 private:
  std::optional<Child> child_;
};

// Access locks single bytes far beyond the end of the file.
int LockAByte(int descriptor) {
  struct flock range = {
      .l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = 0x10000001, .l_len = 1, .l_pid = 0};
  // F_SETLK doesn't wait: it gives -1 if the lock can't be had, which the child reports as a
  // failure. A read lock needs a descriptor open for reading.
  return ::fcntl(descriptor, F_SETLK, &range);
}

class ExclusiveUse : public testing::Test {
 protected:
  // The monitors capture the test by reference, so they must be gone before its members are.
  ~ExclusiveUse() override { SetDiskMonitor(nullptr); }

  void ExpectRefused(Fault fault) const {
    EXPECT_EQ(FaultOf([&] { file.Open().RequireWritable(); }), fault);
    EXPECT_EQ(FaultOf([&] { file.Delete(kDeleteLoans); }), fault);
    EXPECT_TRUE(ReadFile(file.Path()) == file.Original());
  }

  // Root may do anything, so this runs as an ordinary user.
  int StatusAsOrdinaryUser(Fault fault) const {
    return Child([&] {
             // The group goes first, since after setuid the process may no longer change it.
             if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return 2;
             ExpectRefused(fault);
             // A failed expectation in the child isn't seen by the parent, so it travels as the
             // exit status: 0 for passed, 1 for failed, 2 when the user couldn't be changed.
             return HasFailure() ? 1 : 0;
           })
        .Wait();
  }

  const TestFile file{fixture::Library{}};
};

TEST_F(ExclusiveUse, RefusesWhileAnotherProgramUsesTheFile) {
  const struct {
    const char* name;
    int access;
    std::function<int(int)> then;
  } cases[] = {
      {"library.mdb", O_WRONLY, {}},
      {"library.mdb", O_RDONLY, LockAByte},
      {"library.mdb", O_RDONLY, [](int descriptor) { return ::flock(descriptor, LOCK_SH); }},
      {"library.ldb", O_RDWR | O_CREAT, LockAByte},
      {"LIBRARY.LDB", O_RDWR | O_CREAT, LockAByte},
  };
  for (const auto& [name, access, then] : cases) {
    SCOPED_TRACE(name);
    // Lives for one round, so the cases don't add up. The first one shows that a writer counts
    // even without a lock.
    const OtherProgram other(file.Folder() / name, access, then);
    ExpectRefused(Fault::kInUse);
  }

  // The lock files are stale now, and a plain reader is in nobody's way.
  const OtherProgram reader(file.Path(), O_RDONLY);
  EXPECT_EQ(file.Delete(kDeleteLoans), 50U);
}

TEST_F(ExclusiveUse, KeepsOthersOutWhileItWrites) {
  SetDiskMonitor([&](DiskCall call) {
    if (call == DiskCall::kSyncFile) {
      // At this point the new contents are written but not yet renamed into place. The second
      // program is a separate process, so this monitor doesn't see its disk calls.
      EXPECT_EQ(support::Run({JETSQL, file.Path(), "delete from prestamos"}).err.substr(0, 10), "error 3045");
    }
    return 0;
  });
  EXPECT_EQ(file.Delete(kDeleteIdleReaders), 6U);
}

TEST_F(ExclusiveUse, DoesNotOverwriteWhatAProgramWithoutLocksWroteMeanwhile) {
  // One page longer than the original, so it differs from both the old file and the result of the
  // delete.
  const std::string theirs = file.Original() + std::string(4096, '\0');
  SetDiskMonitor([&](DiskCall call) {
    if (call == DiskCall::kSyncFile) WriteFile(file.Path(), theirs);
    return 0;
  });
  EXPECT_EQ(FaultOf([&] { file.Delete(kDeleteLoans); }), Fault::kInUse);
  EXPECT_TRUE(ReadFile(file.Path()) == theirs);
}

TEST_F(ExclusiveUse, RefusesAReadOnlyFileOrFolder) {
  fs::permissions(file.Path(), fs::perms(0444));
  // Runs without giving up root, so the mode must be respected even where the system would allow
  // the write.
  ExpectRefused(Fault::kReadOnly);

  fs::permissions(file.Path(), fs::perms(0666));
  fs::permissions(file.Folder().Path(), fs::perms(0555));
  // The file itself is writable here, but the result replaces it by a rename, which needs write
  // access to the folder.
  EXPECT_EQ(StatusAsOrdinaryUser(Fault::kFolderNotWritable), 0);
  fs::permissions(file.Folder().Path(), fs::perms(0777));
  // Only root's file poses this problem: the ordinary user may write it but can't give the
  // replacement back to root.
  if (::geteuid() == 0) {
    EXPECT_EQ(StatusAsOrdinaryUser(Fault::kOwnerNotKept), 0);
  }
  EXPECT_TRUE(file.IsUntouched());
}

TEST_F(ExclusiveUse, KeepsOwnerModeAttributesAndSymbolicLinks) {
  const uid_t owner = ::geteuid() == 0 ? kNobody : ::geteuid();
  ASSERT_EQ(::chown(file.Path().c_str(), owner, -1), 0);
  fs::permissions(file.Path(), fs::perms(0660));
  // Not every file system takes user attributes, so the last check compares with what worked here.
  const bool has_attributes = ::setxattr(file.Path().c_str(), "user.note", "x", 1, 0) == 0;
  const TempFolder elsewhere;
  fs::create_symlink(file.Path(), elsewhere / "link.mdb");

  Database((elsewhere / "link.mdb").u16string(), u"").Execute(kDeleteLoans);

  EXPECT_TRUE(fs::is_symlink(elsewhere / "link.mdb"));
  EXPECT_THAT(file.Select(u"select * from prestamos"), testing::IsEmpty());
  // Opened by path again, since the delete put a new file under that name.
  const struct stat status = File::OpenForReading(file.Path()).Status();
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_mode & ALLPERMS, 0660U);
  EXPECT_EQ(::getxattr(file.Path().c_str(), "user.note", nullptr, 0) == 1, has_attributes);
}

}  // namespace
}  // namespace jet
