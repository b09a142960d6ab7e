/*
 * Checks that installing files never leaves a half-written one behind. Writes are made to fail in
 * a child process with a small file size limit, and the parent then inspects the folder both
 * share. A second test follows one system file through being missing, filled and empty.
 */
#include "install/install_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

// Runs `writes` in a child process whose files cannot grow beyond `bytes`, as on a disk
// that fills up: a write past it fails. The child's exit status is the number of writes
// that threw.
int WithFilesUpTo(rlim_t bytes, const std::vector<std::function<void()>>& writes) {
  // The limit and the ignored signal apply to the whole process, so they are set in a child and
  // the test runner keeps its own.
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of the process
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes; the hard one keeps the value just read.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int failed = 0;
    for (const auto& write : writes) {
      try {
        write();
      } catch (const std::runtime_error&) {
        ++failed;
      }
    }
    ::_exit(failed);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no count of failures can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallFiles, AWriteThatFailsHalfWayLeavesTheOldFileOrNone) {
  const testing::TempRoot root;
  root.Write("C/old.sys", "old");
  const std::string large(1000, 'x');
  const fs::path folder = root.C();
  // Each write offers 1000 bytes against a limit of 16, so all three must throw: one over an
  // existing file, two for new names.
  EXPECT_EQ(WithFilesUpTo(16, {[&] { WriteFile(folder / "old.sys", large); },
                               [&] { WriteFile(folder / "new.sys", large); },
                               [&] {
                                 WriteSystemFileIfMissingOrEmpty(folder / "KEYS.SYS", large,
                                                                 NewFileRights::OwnerOnly);
                               }}),
            3);
  EXPECT_EQ(root.Read("C/old.sys"), "old");
  EXPECT_FALSE(fs::exists(folder / "new.sys"));
  EXPECT_FALSE(fs::exists(folder / "KEYS.SYS"));
  // Looks at every name left, since a leftover temporary file could be called anything.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename(), "old.sys") << "a temporary file is left";
  }
}

TEST(InstallFiles, ASystemFileIsWrittenWhenMissingOrEmptyAndKeptOtherwise) {
  const testing::TempRoot root;
  const fs::path file = root.C("KEYS.SYS");
  // The result is true only when an empty file was replaced: creating a missing file gives false
  // here, and so does keeping a filled one below.
  EXPECT_FALSE(WriteSystemFileIfMissingOrEmpty(file, "first", NewFileRights::OwnerOnly));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(WriteSystemFileIfMissingOrEmpty(file, "second", NewFileRights::OwnerOnly));
  EXPECT_EQ(root.Read("C/KEYS.SYS"), "first");
  root.Write("C/KEYS.SYS", "");
  EXPECT_TRUE(WriteSystemFileIfMissingOrEmpty(file, "third", NewFileRights::OwnerOnly));
  EXPECT_EQ(root.Read("C/KEYS.SYS"), "third");
}

}  // namespace
}  // namespace verox
