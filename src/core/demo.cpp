/*
 * Prepares the demonstration by changing the shell's state in memory. UseDemoWallpaper draws
 * nothing itself, so it belongs before OpenDemoWindows, which ends by redrawing the background.
 */
#include "core/demo.h"

#include "screen/background.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr const char* kWallpaperFolder = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE";

// Counts just the folder icons that lie on the desktop itself; on 0 the caller leaves the folder
// window out.
int FirstFolderIcon(const SharedState& st) {
  for (int i = 1; i <= st.iconCount; ++i) {
    if (st.iconTarget[i] == "Ordner" && st.icons[i].folder == 0) return i;
  }
  return 0;
}

}  // namespace

void UseDemoWallpaper(Shell& shell) {
  for (const DosFs::Entry& entry : shell.machine.fs().List(kWallpaperFolder)) {
    // 0x10 is the DOS directory attribute. When the list holds nothing but folders, the wallpaper
    // settings stay as they were.
    if (entry.attributes & 0x10) continue;
    shell.state.systemStrings[strWallpaper] = JoinDosPath(kWallpaperFolder, entry.name);
    shell.state.sys(sysWallpaper) = 1;
    shell.state.sys(sysBackgroundCacheValid) = 0;
    return;
  }
}

void OpenDemoWindows(Shell& shell) {
  OpenWindow(shell, kKindMessage, 40, 250, 280, 120, 0, 0,
             "<=>Ein Fenster im Hintergrund;;Es wartet, bis es wieder;an der Reihe ist.", "");
  if (const int folder = FirstFolderIcon(shell.state); folder != 0) {
    OpenWindow(shell, kKindFolder, 180, 140, 260, 190, static_cast<float>(folder), 0, "", "");
  }
  // The byte \x81 is a u umlaut in code page 437.
  OpenWindow(
      shell, kKindMessage, 330, 40, 290, 140, 0, 0,
      "<=><w>Willkommen bei VEROX QX;;<=>Ein Desktop der 90er Jahre,;<=>neu gebaut f\x81r heute.",
      "");
  DrawBackground(shell);
}

}  // namespace verox
