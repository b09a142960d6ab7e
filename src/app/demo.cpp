/*
 * Prepares a shell for showing. DemoStart packs the changes into hooks of StartOptions: the theme
 * and the wallpaper go into profileLoaded, where they change the shared shell.state in place, and
 * the windows into desktopUp, which ends by redrawing the desktop.
 */
#include "app/demo.h"

#include "platform/machine.h"
#include "screen/background.h"
#include "screen/windows.h"
#include "settings/theme_files.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

constexpr const char* kWallpaperFolder = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE";
constexpr const char* kPreferredWallpaper = "WELLEN.PG2";

// Icons count from 1, so 0 is free to mean that there is none; OpenDemoWindows then leaves the
// folder window out.
int FirstFolderIcon(const SharedState& st) {
  for (int i = 1; i <= st.iconCount; ++i) {
    if (st.iconTarget[i] == "Ordner" && st.icons[i].folder == 0) return i;
  }
  return 0;
}

}  // namespace

void UseTheme(Shell& shell, int frameStyle) {
  const DosFs& fs = shell.machine.fs();
  DosFile list = fs.Open(kThemeList, OpenMode::Input);
  while (!list.AtEnd()) {
    const std::string name = list.ReadLine();
    // Taken afresh from the state for each file, so that values of a theme tried before do not
    // carry over into the next.
    ConfigFile theme = ConfigFromState(shell.state);
    ReadConfigFile(fs.ReadAll(ThemeFilePath(name)), theme);
    if (theme.frameStyle != frameStyle) continue;
    theme.wallpaper = shell.state.systemStrings[strWallpaper];  // the look, not the picture
    theme.wallpaperOn = shell.state.sys(sysWallpaper);
    theme.backgroundCached = shell.state.sys(sysBackgroundCacheValid);
    ApplyConfig(theme, shell.state);
    return;
  }
  shell.state.themeStyle = static_cast<int16_t>(frameStyle);
}

void UseDemoWallpaper(Shell& shell) {
  std::string chosen;
  for (const DosFs::Entry& entry : shell.machine.fs().List(kWallpaperFolder)) {
    // 0x10 is the DOS attribute of a folder.
    if (entry.attributes & 0x10) continue;
    // The first file is held until the preferred one turns up: of A.PG2, WELLEN.PG2 and Z.PG2,
    // WELLEN.PG2 stays.
    if (chosen.empty() || entry.name == kPreferredWallpaper) chosen = entry.name;
  }
  if (chosen.empty()) return;
  shell.state.systemStrings[strWallpaper] = JoinDosPath(kWallpaperFolder, chosen);
  shell.state.sys(sysWallpaper) = 1;
  shell.state.sys(sysBackgroundCacheValid) = 0;
}

void OpenDemoWindows(Shell& shell) {
  OpenWindow(
      shell,
      {.kind = kKindMessage,
       .x = 40,
       .y = 250,
       .width = 280,
       .height = 120,
       .content = "<=>Ein Fenster im Hintergrund;;Es wartet, bis es wieder;an der Reihe ist."});
  if (const int folder = FirstFolderIcon(shell.state); folder != 0) {
    OpenWindow(shell, {.kind = kKindFolder,
                       .x = 180,
                       .y = 140,
                       .width = 260,
                       .height = 190,
                       .refA = IconRef(folder)});
  }
  // In the text, \x81 is the u umlaut of code page 437; the r after it is no hexadecimal digit and
  // so ends the escape.
  OpenWindow(shell, {.kind = kKindMessage,
                     .x = 330,
                     .y = 40,
                     .width = 290,
                     .height = 140,
                     .content = "<=><w>Willkommen bei VEROX QX;;<=>Ein Desktop der 90er "
                                "Jahre,;<=>neu gebaut f\x81r heute."});
  DrawBackground(shell);
}

StartOptions DemoStart(bool demo, int frameStyle) {
  StartOptions start;
  // Captured by value: the hook runs after DemoStart has returned and its parameters are gone.
  start.profileLoaded = [demo, frameStyle](Shell& shell) {
    if (frameStyle != 0) UseTheme(shell, frameStyle);
    if (demo) UseDemoWallpaper(shell);
  };
  if (demo) start.desktopUp = OpenDemoWindows;
  return start;
}

}  // namespace verox
