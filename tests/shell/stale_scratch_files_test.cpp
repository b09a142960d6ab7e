/*
 * Plants scratch files under the test root, runs the shell's start and checks which are gone
 * afterwards. Leave backdates each file, so that age and name can be tested apart. The start ends
 * at a cancelled login, by which time the removal has been done.
 */
#include "shell/stale_scratch_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "companions/companions.h"
#include "shell/startup.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

class StaleScratchFiles : public testing::ShellTest {
 protected:
  // A file below the root, last written `age` ago.
  void Leave(const std::string& relative, std::chrono::minutes age) {
    root.Write(relative, "part of a write");
    // Set after the write, which would otherwise make the file new again.
    fs::last_write_time(root.path() / relative, fs::file_time_type::clock::now() - age);
  }
  bool Exists(const std::string& relative) const { return fs::exists(root.path() / relative); }
};

TEST_F(StaleScratchFiles, StartUpRemovesOldTemporaryFilesOfWholeFileWritesOnDriveC) {
  const std::chrono::minutes hour{60};
  const char* stale[] = {"C/VEROX/DATEN/SYSTEM/.~user1.us.1234567890123456789",
                         "C/VEROX/DATEN/USER/U1/.~config.gcf.42", "C/.~NOTES.TXT.7"};
  // Apart from the first, these are old enough but miss the pattern of .~, a name, a dot and
  // digits: no number, v2 for a number, no name, no .~ in front.
  const char* kept[] = {"C/VEROX/DATEN/SYSTEM/.~KEYS.SYS.99",  // a write going on now
                        "C/VEROX/DATEN/USER/U1/.~notes",       // the user's own hidden files
                        "C/VEROX/.~plan.txt.v2", "C/VEROX/.~.5", "C/VEROX/DATEN/TEMP/task1.tmp.12"};
  for (const char* file : stale) Leave(file, hour);
  // Compares pointers, not text: file is copied from the array, so only the first element matches.
  for (const char* file : kept) Leave(file, file == kept[0] ? std::chrono::minutes{0} : hour);
  fs::create_directories(root.path() / "C/VEROX/.~folder.3");
  // The start goes as far as the login, which is cancelled.
  machine.comspec().Register(kLoginProgram,
                             [](Machine&, const std::vector<std::string>&) { return 0; });
  EXPECT_THROW(RunShell(shell), ProgramEnd);
  for (const char* file : stale) EXPECT_FALSE(Exists(file)) << file;
  for (const char* file : kept) EXPECT_TRUE(Exists(file)) << file;
  EXPECT_TRUE(Exists("C/VEROX/.~folder.3"));
}

}  // namespace
}  // namespace verox
