// Times the engine beside its yardsticks, each as a whole process: a full scan against mdb-export, and the
// purge statements against copying the file, which no atomic rewrite can beat by much.
//
//   engine_bench [FOLDER]    the folder for its files; by default the current one

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Odd, so that the sorted times have one middle element: 9 / 2 gives index 4 of 0 to 8.
constexpr int kRounds = 9;
// Must equal the loan count given to MKLIBRARY in main, or the printed rows per second are wrong.
constexpr double kLoans = 1'000'000;

struct Case {
  const char* name;
  std::string prepare;
  std::string command;
  std::vector<double> seconds = {};
  long peak_kib = 0;

  // Sorts the times in place, so their order by round is lost. Needs at least one measurement: an
  // empty list has no element to index.
  double Median() {
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
  }
};

// Answers the command's peak memory in KiB.
long Run(const std::string& command) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", ("exec >/dev/null; " + command).c_str(), nullptr);
    // Reached only when execl fails. The parent then sees a nonzero status, and the child skips
    // the exit handlers it inherited.
    std::_Exit(127);
  }
  // Starts nonzero, so that a failed fork or wait, which leaves it untouched, counts as a failed
  // command.
  int status = -1;
  rusage usage = {};
  ::wait4(child, &status, 0, &usage);
  if (status != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
  // Linux gives this in KiB, for the largest single process under the shell and not for their sum.
  return usage.ru_maxrss;
}

// The preparation runs before the clock starts. The time does include starting the shell, equally
// for every case, and the peak is the highest of all rounds.
void Measure(Case& timed) {
  Run(timed.prepare);
  const auto start = std::chrono::steady_clock::now();
  timed.peak_kib = std::max(timed.peak_kib, Run(timed.command));
  timed.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) std::filesystem::current_path(argv[1]);
  std::string folder = "engine-bench-XXXXXX";
  // Overwrites the X's in place, so from here on the string holds the real folder name.
  if (!::mkdtemp(folder.data())) return 1;
  std::filesystem::current_path(folder);
  Run("'" MKLIBRARY "' library.mdb 100000 1000000 30");

  const std::string jetsql = "'" JETSQL "' ";
  // The sync writes the fresh copy out first, so that its pending writes do not slow the statement
  // that is timed next.
  const std::string fresh_copy = "rm -f work.mdb; cp library.mdb work.mdb; sync";
  Case copy = {"cp + sync", "rm -f work.mdb; sync", "cp library.mdb work.mdb; sync"};
  Case open = {"open alone", ":", jetsql + "--tables library.mdb"};
  Case idle = {
      "readers without loans", fresh_copy,
      jetsql +
          "work.mdb 'delete from lectores where idlector not in (select prestamos.idlector from prestamos)'"};
  Case all = {"all loans, all readers", fresh_copy,
              jetsql + "work.mdb 'delete from prestamos' 'delete from lectores'"};
  Case scan = {"jetsql", ":", jetsql + "library.mdb 'select * from prestamos'"};
  Case rival = {"mdb-export", ":", "mdb-export library.mdb prestamos"};
  // Goes through all cases in each round, so that a slow spell of the machine is spread over them
  // and does not fall on one.
  for (int round = 0; round < kRounds; ++round) {
    for (Case* timed : {&copy, &open, &idle, &all, &scan, &rival}) Measure(*timed);
  }

  std::printf(
      "100,000 readers, 1,000,000 loans, %.1f MB; medians of %d rounds; every purge includes an open\n",
      static_cast<double>(std::filesystem::file_size("library.mdb")) / 1e6, kRounds);
  for (Case* timed : {&copy, &open, &idle, &all}) {
    std::printf("%-24s %7.3f s  %5.2f x the copy  peak %5.1f MiB\n", timed->name, timed->Median(),
                timed->Median() / copy.Median(), static_cast<double>(timed->peak_kib) / 1024);
  }
  for (Case* timed : {&scan, &rival}) {
    std::printf("scan to CSV, %-11s %7.3f s  %9.0f rows/s\n", timed->name, timed->Median(),
                kLoans / timed->Median());
  }
  // The folder's name is relative to its parent, so the process must step out before it can remove
  // it.
  std::filesystem::current_path("..");
  std::filesystem::remove_all(folder);
}
