#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "tests/support/databases.h"
#include "tests/support/process.h"

namespace jet {
namespace {

using namespace support;

constexpr int kKilled = 128 + SIGKILL;

// The engine takes other roads on a file system without unnamed files and in-kernel copies.
class Crash : public testing::TestWithParam<bool> {
 protected:
  ~Crash() override { SetDiskMonitor(nullptr); }

  // Lets `fault` decide on each disk call, which it gets with its number.
  void Monitor(std::function<int(DiskCall, std::size_t)> fault) const {
    SetDiskMonitor([fault, basic = GetParam(), n = std::size_t{0}](DiskCall call) mutable {
      if (basic && (call == DiskCall::kCreateUnnamed || call == DiskCall::kCopy)) return EOPNOTSUPP;
      return fault(call, n++);
    });
  }

  // Runs `attempt` for every disk call of each purge statement, each time on the file as it was before. It
  // gets the bytes that the statement leaves when nothing goes wrong.
  void AtEveryCall(
      const std::function<void(std::u16string_view, std::size_t, DiskCall, const std::string&)>& attempt) {
    std::size_t points = 0;
    for (const std::u16string_view statement : {kDeleteIdleReaders, kDeleteLoans, kDeleteReaders}) {
      std::vector<DiskCall> calls;
      Monitor([&](DiskCall call, std::size_t) { return calls.push_back(call), 0; });
      ASSERT_GT(file.Delete(statement), 0U);
      ASSERT_TRUE(file.IsSound());
      const std::string done = ReadFile(file.Path());

      // What a power cut needs: everything is on disk before the name changes, and the name after it.
      std::vector<DiskCall> order = calls;
      std::erase(order, DiskCall::kLink);
      ASSERT_THAT(std::vector(order.end() - 3, order.end()),
                  testing::ElementsAre(DiskCall::kSyncFile, DiskCall::kRename, DiskCall::kSyncFolder));

      for (std::size_t n = 0; n < calls.size(); ++n, ++points) {
        SCOPED_TRACE(testing::Message() << runtime::ToUtf8(statement) << ", call " << n);
        WriteFile(file.Path(), file.Original());
        attempt(statement, n, calls[n], done);
      }
      file.Patch([&](std::string& bytes) { bytes = done; });
    }
    std::cout << points << " points tried\n";
  }

  TestFile file{fixture::Library{.readers = 1500, .loans = 4000, .password = kPassword}};
};

TEST_P(Crash, AKillAtAnyDiskCallLeavesTheStatementWholeOrUndone) {
  AtEveryCall([&](std::u16string_view statement, std::size_t n, DiskCall call, const std::string& done) {
    Child victim([&] {
      Monitor([&](DiskCall, std::size_t at) { return at == n ? std::raise(SIGKILL) : 0; });
      file.Delete(statement);
      return 0;
    });
    ASSERT_EQ(victim.Wait(), kKilled);
    EXPECT_TRUE(ReadFile(file.Path()) == (call == DiskCall::kSyncFolder ? done : file.Original()));

    // The next run needs no recovery, and takes away a draft that the crash left.
    Monitor([](DiskCall, std::size_t) { return 0; });
    file.Delete(statement);
    EXPECT_TRUE(ReadFile(file.Path()) == done);
    EXPECT_EQ(file.Folder().Names().size(), 1U);
  });
}

TEST_P(Crash, AFailureOfAnyDiskCallIsReportedAndLeavesNoTrace) {
  AtEveryCall([&](std::u16string_view statement, std::size_t n, DiskCall call, const std::string& done) {
    for (const int error : {EIO, ENOSPC}) {
      WriteFile(file.Path(), file.Original());
      Monitor([&](DiskCall, std::size_t at) { return at == n ? error : 0; });
      const Fault fault = FaultOf([&] { file.Delete(statement); });
      if (call == DiskCall::kSyncFolder) {
        EXPECT_EQ(fault, Fault::kNotConfirmed);
        EXPECT_TRUE(ReadFile(file.Path()) == done);
      } else {
        EXPECT_EQ(fault, error == EIO ? Fault::kDiskError : Fault::kDiskFull);
        EXPECT_TRUE(file.IsUntouched());
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(On, Crash, testing::Bool(),
                         [](const auto& info) { return info.param ? "BasicFileSystem" : "FullFileSystem"; });

TEST(Kill, AtRandomMomentsOfALargeDelete) {
  const TestFile file(fixture::Library{.readers = 10000, .loans = 150000});
  const Database database = file.Open();
  const auto start = std::chrono::steady_clock::now();
  database.Execute(kDeleteLoans);
  const auto duration =
      std::chrono::steady_clock::now() - start;  // only spreads the kills; nothing depends on it
  const std::string done = ReadFile(file.Path());
  ASSERT_THAT(file.Findings(), testing::IsEmpty());

  constexpr int kRuns = 20;
  int undone = 0;
  std::mt19937 random(3);
  for (int run = 0; run < kRuns; ++run) {
    WriteFile(file.Path(), file.Original());
    Child victim([&] { return database.Execute(kDeleteLoans), 0; });
    std::this_thread::sleep_for(duration * (random() % 150) / 100);
    EXPECT_THAT(victim.Kill(), testing::AnyOf(0, kKilled));

    const std::string now = ReadFile(file.Path());
    EXPECT_TRUE(now == file.Original() || now == done);
    undone += now == file.Original();
  }
  std::cout << kRuns << " kills: " << undone << " undone, " << kRuns - undone << " done\n";
}

}  // namespace
}  // namespace jet
