// The theme list schemen.dat, one theme name a line, which any user can change: the
// control panel's Themes page shows its first names and loads the theme a click names.
// A listed name is refused or names a theme file right in C:\VEROX\DATEN; a click on any
// cell loads a theme, shows why not or raises a run-time error (53 for a theme file that
// is not there), and config.gcf stays a file the configuration reader takes.

#include <algorithm>
#include <filesystem>

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "settings/config_file.h"
#include "settings/control_panel.h"
#include "settings/theme_files.h"
#include "settings/user_settings.h"
#include "shell/headless_run.h"

using namespace verox;

namespace {

constexpr int kThemesPage = 14;
constexpr int kCells = 12;  // two columns of six

// The theme file of a name the page takes is a file of the theme folder.
void CheckThemePath(const DosFs& fs, const std::string& name) {
  if (!ThemeNameProblem(name).empty()) return;
  std::filesystem::path file;
  try {
    file = fs.HostPath(ThemeFilePath(name));
  } catch (const RuntimeError&) {
    return;  // 64: a name DOS cannot hold, refused when it is opened
  }
  if (file.parent_path() != fs.HostPath("C:\\VEROX\\DATEN")) {
    fuzz::Fail("a listed theme name leads out of the theme folder");
  }
}

// Closes what a click opened (a message, a file error's dialog): the panel stays.
void CloseAllBut(Shell& shell, int panel) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (w != panel && shell.state.windows.kind[w] != 0) CloseWindow(shell, w);
  }
  shell.state.currentWindow = static_cast<int16_t>(panel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static Machine machine(root.path(), Clock::Virtual());
  static Shell shell(machine);
  SharedState& st = shell.state;
  static const int panel = [&] {
    PrepareHeadlessShell(shell);
    OpenWindow(shell, {.kind = kKindControlPanel, .x = 100, .y = 100, .width = 400, .height = 300});
    const int w = static_cast<int>(st.sys(sysLastWindow));
    OpenPanelPage(shell, w, kThemesPage);
    return w;
  }();
  const DosFs& fs = machine.fs();
  static const std::string configPath = st.userFolder + "config.gcf";
  static const std::string installed = fs.ReadAll(configPath);
  fs.WriteAll(configPath, installed);
  ReadUserConfig(shell);

  root.Write("C/VEROX/DATEN/schemen.dat", fuzz::Bytes(data, size));
  std::vector<std::string> names;
  try {
    names = ReadThemeList(fs, kCells);
  } catch (const RuntimeError&) {
    fuzz::Fail("the theme list does not read");
  }
  for (const std::string& name : names) CheckThemePath(fs, name);
  DrawControlPanelPage(shell, panel);
  // The cells of the names and the first empty one.
  const int clicked = std::min(kCells, static_cast<int>(names.size()) + 1);
  for (int i = 0; i < clicked; ++i) {
    st.mouseX = static_cast<int16_t>(290 + 100 * (i / 6));
    st.mouseY = static_cast<int16_t>(285 - 20 * (i % 6));
    st.clickState.left = true;
    st.currentWindow = static_cast<int16_t>(panel);
    try {
      ControlPanel(shell);
    } catch (const RuntimeError&) {
      // 53: the listed theme has no file
    }
    st.clickState.left = false;
    CloseAllBut(shell, panel);
    if (st.windows.kind[panel] != kKindControlPanel) fuzz::Fail("a click closed the panel");
    try {
      ConfigFile config;
      ReadConfigFile(fs.ReadAll(configPath), config);
    } catch (const RuntimeError&) {
      fuzz::Fail("a listed theme leaves a config.gcf that does not read");
    }
  }
  return 0;
}
