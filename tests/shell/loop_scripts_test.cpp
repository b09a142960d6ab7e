// The running shell end to end: each input script of the loop (tests/inputs/loop_*.txt)
// played by the verox program on its headless front end, on a fresh installation that a
// case may change first.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "settings/config_file.h"
#include "support/script_run.h"
#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGuestConfig = "C/VEROX/DATEN/USER/U1/config.gcf";

// Reads the installed configuration, lets the caller change it and writes it back whole, so fields
// that a case does not name keep their installed values.
void ChangeGuestConfig(const testing::TempRoot& root,
                       const std::function<void(ConfigFile&)>& change) {
  ConfigFile config;
  ReadConfigFile(root.Read(kGuestConfig), config);
  change(config);
  root.Write(kGuestConfig, ConfigFileText(config));
}

void ScreenSaverOn(const testing::TempRoot& root) {
  ChangeGuestConfig(root, [](ConfigFile& c) { c.screensaver = 1; });
}

// One run of the program: the input script, extra arguments, an optional change to the
// installation before the start, and the exit status expected.
struct Case {
  const char* script;
  std::string args;
  std::function<void(const testing::TempRoot&)> prepare;
  int status = 0;
};

TEST(LoopScripts, EachScriptPlaysToItsEnd) {
  const Case cases[] = {
      {"loop_login_gast", "", nullptr},
      {"loop_function_keys", "", nullptr},
      {"loop_drag_style5", "--theme 5", nullptr},
      {"loop_drag_style6", "--theme 6", nullptr},
      {"loop_drag_style7", "--theme 7", nullptr},
      {"loop_drag_style8", "--theme 8", nullptr},
      {"loop_minimise_restore", "", nullptr},
      {"loop_cycle_time", "", nullptr},
      {"loop_screen_saver", "", ScreenSaverOn},
      {"loop_screen_saver_click", "", ScreenSaverOn},
      {"loop_screen_saver_key", "", ScreenSaverOn},
      {"loop_screen_saver_typing", "", ScreenSaverOn},
      {"loop_screen_saver_program", "",
       [](const testing::TempRoot& root) {
         root.Write("C/VEROX/PROGRAMS/SAVER", "#!/bin/sh\necho ran >> SAVER.TXT\n");
         // A newly written file is not executable, and the host could not start it. The add option
         // keeps the permissions it already has.
         fs::permissions(root.C("VEROX/PROGRAMS/SAVER"), fs::perms::owner_all,
                         fs::perm_options::add);
         ChangeGuestConfig(root, [](ConfigFile& c) {
           c.screensaver = 1;
           c.screensaverCommand = "C:\\VEROX\\PROGRAMS\\SAVER";
         });
       }},
      {"loop_screen_saver_missing", "",
       [](const testing::TempRoot& root) {
         // No such program is written here, so the saver's command names a missing file; the run
         // must still end with status 0.
         ChangeGuestConfig(root, [](ConfigFile& c) {
           c.screensaver = 1;
           c.screensaverCommand = "C:\\VEROX\\PROGRAMS\\NOSAVER.EXE";
         });
       }},
      {"loop_missing_wallpaper", "",
       [](const testing::TempRoot& root) {
         ChangeGuestConfig(root, [](ConfigFile& c) {
           c.wallpaper = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\NONE.PG2";
           c.wallpaperOn = 1;
           c.backgroundCached = 0;
         });
       }},
  };
  for (const Case& c : cases) {
    // Every case gets its own installation, so a configuration changed for one script cannot reach
    // the next.
    const testing::TempRoot root(true);
    // An empty function must not be called, as std::function would throw, so cases without a
    // change are skipped here.
    if (c.prepare) c.prepare(root);
    const testing::ScriptOutcome run = testing::PlayInputScript(root, c.script, c.args);
    EXPECT_EQ(run.status, c.status) << c.script << ": " << run.errors;
  }
}

TEST(LoopScripts, AWrongPasswordThenEscEndsTheProgramAsCancelled) {
  const testing::TempRoot root(true);
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "loop_wrong_password", "");
  // Giving up the login is a normal end: status 0 and no message, unlike the refusal of a changed
  // login program, which ends with 1.
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  // The result file still holds -1, which stands for no user.
  EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1\r\n");
}

TEST(LoopScripts, AChangedLoginProgramIsRefused) {
  for (const char* change : {"appended", "replaced"}) {
    const testing::TempRoot root(true);
    const std::string original = root.Read("C/VEROX/LOGIN.EXE");
    // The first change alters the length, while the second keeps it and alters the content, so
    // comparing sizes alone would miss it.
    root.Write("C/VEROX/LOGIN.EXE", std::string(change) == "appended"
                                        ? original + "x"
                                        : std::string(original.size(), 'x'));
    const testing::ScriptOutcome run = testing::PlayInputScript(root, "loop_changed_login", "");
    EXPECT_EQ(run.status, 1) << change;
    EXPECT_NE(run.errors.find("LOGIN.EXE has been altered"), std::string::npos) << run.errors;
    // Nobody logged in: the result stays "cancelled".
    EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1\r\n") << change;
  }
}

TEST(LoopScripts, ADamagedConfigurationIsReportedAndKeptAsItWas) {
  const testing::TempRoot root(true);
  // The text begins with a font file like a good configuration but breaks off after two numbers,
  // so reading fails partway and not at the first field.
  const std::string damaged = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF, 1, 1\r\n\x1a\x1a";
  root.Write(kGuestConfig, damaged);
  const testing::ScriptOutcome run = testing::PlayInputScript(root, "loop_damaged_config", "");
  EXPECT_EQ(run.status, 0) << run.errors;
  // The shell must not save its own settings over the damaged file, neither when it reports the
  // damage nor when it ends.
  EXPECT_EQ(root.Read(kGuestConfig), damaged);
}

}  // namespace
}  // namespace verox
