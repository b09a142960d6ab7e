// A user's files are written whole or not at all: on a disk that fills up during the write
// (the DOS drive's free space stand-in) and in a folder that takes no files, every write
// fails with its error and leaves the old bytes, and no part of the new ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/machine.h"
#include "settings/create_icon.h"
#include "settings/icon_file.h"
#include "settings/user_settings.h"
#include "shell/error_trap.h"
#include "shell/profile.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using testing::ErrorNumberOf;

class SafeWrites : public testing::ShellTest {
 protected:
  SafeWrites() {
    shell.state.userId = 0;
    ErrorTrap trap;
    LoadProfile(shell, trap);
    root.Write("C/VEROX/DATEN/THEME.DFS", machine.fs().ReadAll(Folder() + "config.gcf"));
    // Every slot taken, so that a new icon needs one more (and a new dims.num).
    for (int n = 1; n <= shell.state.iconCount; ++n) {
      if (shell.state.icons[n].x == kRemovedIconPosition) shell.state.icons[n].x = 5;
    }
  }
  std::string Folder() const { return shell.state.userFolder; }

  struct Write {
    const char* what;
    std::function<void()> action;
    std::string file;  // the DOS path of the file it rewrites
  };
  std::vector<Write> Writes() {
    return {
        {"SaveConfig",
         [&] {
           shell.state.themeStyle = 8;
           SaveConfig(shell);
         },
         Folder() + "config.gcf"},
        {"SaveIcon",
         [&] {
           shell.state.icons[5].x = 300;
           SaveIcon(shell, 5);
         },
         Folder() + "icon5.pos"},
        {"CreateIcon", [&] { CreateIcon(shell, 0); }, Folder() + "dims.num"},
        {"CopyTextFile",
         [&] { CopyTextFile(shell, "C:\\VEROX\\DATEN\\THEME.DFS", Folder() + "config.gcf"); },
         Folder() + "config.gcf"},
    };
  }

  // Runs every write and checks its error, its file and the icon count.
  void ExpectEveryWriteRefused(int error) {
    for (const Write& write : Writes()) {
      const std::string before = machine.fs().ReadAll(write.file);
      const int count = shell.state.iconCount;
      EXPECT_EQ(ErrorNumberOf(write.action), error) << write.what;
      EXPECT_EQ(machine.fs().ReadAll(write.file), before) << write.what;
      EXPECT_EQ(shell.state.iconCount, count) << write.what;
    }
    for (const auto& entry : fs::directory_iterator(root.C("VEROX/DATEN/USER/U0"))) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(".~")) << "a temporary file left";
    }
  }
};

TEST_F(SafeWrites, AFullDiskLeavesEveryUsersFileAsItWas) {
  machine.fs().SetFreeSpace('C', 2);
  ExpectEveryWriteRefused(kErrDiskFull);
}

TEST_F(SafeWrites, AFolderThatTakesNoFileLeavesEveryUsersFileAsItWas) {
  const fs::path folder = root.C("VEROX/DATEN/USER/U0");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectEveryWriteRefused(kErrPermissionDenied);
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(SafeWrites, WithRoomEnoughTheSameWritesSucceed) {
  machine.fs().SetFreeSpace('C', 100000);
  for (const Write& write : Writes()) EXPECT_EQ(ErrorNumberOf(write.action), 0) << write.what;
  EXPECT_EQ(ReadIconFile(machine.fs().ReadAll(Folder() + "icon5.pos")).x, 300);
}

}  // namespace
}  // namespace verox
