// The running shell end to end: each input script of the loop (tests/inputs/loop_*.txt)
// played by the verox program on its headless front end, on a fresh installation that a
// case may change first.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "settings/config_file.h"
#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGuestConfig = "C/VEROX/DATEN/USER/U1/config.gcf";

struct Outcome {
  int status = -1;
  std::string errors;  // what the program wrote to its error output
};

Outcome RunScript(const testing::TempRoot& root, const std::string& name, const std::string& args) {
  const fs::path script = fs::path(VEROX_SOURCE_DIR) / "tests" / "inputs" / (name + ".txt");
  const fs::path copy = root.path() / (name + ".txt");
  fs::copy_file(script, copy, fs::copy_options::overwrite_existing);
  const fs::path errors = root.path() / "errors.txt";
  const std::string command = std::string(VEROX_BINARY) + " --headless --root " +
                              root.path().string() + " --input " + copy.string() + " " + args +
                              " >/dev/null 2>" + errors.string();
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

void ChangeGuestConfig(const testing::TempRoot& root,
                       const std::function<void(ConfigFile&)>& change) {
  ConfigFile config;
  ReadConfigFile(root.Read(kGuestConfig), config);
  change(config);
  root.Write(kGuestConfig, ConfigFileText(config));
}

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
      {"loop_screen_saver", "",
       [](const testing::TempRoot& root) {
         ChangeGuestConfig(root, [](ConfigFile& c) { c.screensaver = 1; });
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
    const testing::TempRoot root(true);
    if (c.prepare) c.prepare(root);
    const Outcome run = RunScript(root, c.script, c.args);
    EXPECT_EQ(run.status, c.status) << c.script << ": " << run.errors;
  }
}

TEST(LoopScripts, AWrongPasswordThenEscEndsTheProgramAsCancelled) {
  const testing::TempRoot root(true);
  const Outcome run = RunScript(root, "loop_wrong_password", "");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1\r\n");
}

TEST(LoopScripts, AChangedLoginProgramIsRefused) {
  for (const char* change : {"appended", "replaced"}) {
    const testing::TempRoot root(true);
    const std::string original = root.Read("C/VEROX/LOGIN.EXE");
    root.Write("C/VEROX/LOGIN.EXE", std::string(change) == "appended"
                                        ? original + "x"
                                        : std::string(original.size(), 'x'));
    const Outcome run = RunScript(root, "loop_changed_login", "");
    EXPECT_EQ(run.status, 1) << change;
    EXPECT_NE(run.errors.find("LOGIN.EXE has been altered"), std::string::npos) << run.errors;
    // Nobody logged in: the result stays "cancelled".
    EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1\r\n") << change;
  }
}

TEST(LoopScripts, ADamagedConfigurationIsReportedAndKeptAsItWas) {
  const testing::TempRoot root(true);
  const std::string damaged = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF, 1, 1\r\n\x1a\x1a";
  root.Write(kGuestConfig, damaged);
  const Outcome run = RunScript(root, "loop_damaged_config", "");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(root.Read(kGuestConfig), damaged);
}

}  // namespace
}  // namespace verox
