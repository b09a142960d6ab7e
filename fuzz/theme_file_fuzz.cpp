// Theme files (C:\VEROX\DATEN\*.DFS), copies of a config.gcf that any user can put there:
// a theme is loaded whole or refused before the user's config.gcf is touched. A refused
// theme (its message, or a run-time error) leaves config.gcf as it was; a loaded one
// leaves a config.gcf that reads without an error as the same configuration the theme
// file holds, and one that would be loaded again. No error comes after the theme is
// taken but that of a wallpaper that cannot be read.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "platform/machine.h"
#include "settings/config_file.h"
#include "settings/theme_files.h"
#include "settings/user_settings.h"
#include "shell/headless_run.h"

using namespace verox;

namespace {

constexpr const char* kTheme = "C:\\VEROX\\DATEN\\FUZZ.DFS";

ConfigFile ConfigOf(std::string_view text) {
  ConfigFile config;
  ReadConfigFile(text, config);
  return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static Machine machine(root.path(), Clock::Virtual());
  static Shell shell(machine);
  static const std::string configPath = [] {
    PrepareHeadlessShell(shell);
    return shell.state.userFolder + "config.gcf";
  }();
  const DosFs& fs = machine.fs();
  static const std::string installed = fs.ReadAll(configPath);
  // Each theme is loaded over the installed configuration.
  fs.WriteAll(configPath, installed);
  ReadUserConfig(shell);

  const std::string_view bytes = fuzz::Bytes(data, size);
  root.Write("C/VEROX/DATEN/FUZZ.DFS", bytes);
  std::string problem;
  bool failed = false;
  try {
    problem = LoadTheme(shell, kTheme);
  } catch (const RuntimeError&) {
    failed = true;
  }
  const std::string config = fs.ReadAll(configPath);
  if (!problem.empty()) {
    if (problem != kDamagedTheme) fuzz::Fail("a theme refused with another message");
    if (config != installed) fuzz::Fail("a refused theme changed config.gcf");
    return 0;
  }
  if (failed && config == installed) return 0;  // refused by a run-time error
  ConfigFile theme;
  try {
    theme = ConfigOf(bytes);
    if (ConfigOf(config) != theme) fuzz::Fail("config.gcf is not the configuration of the theme");
  } catch (const RuntimeError&) {
    fuzz::Fail("a loaded theme leaves a config.gcf that does not read");
  }
  // Once the theme is taken only its wallpaper may fail, as the desktop is drawn anew: it
  // is switched off for the session and reported.
  if (failed && (theme.wallpaperOn == 0 || shell.state.sys(sysWallpaper) != 0)) {
    fuzz::Fail("a theme is taken and then fails");
  }
  if (!ThemeProblem(fs, config).empty()) fuzz::Fail("a loaded theme would be refused again");
  return 0;
}
