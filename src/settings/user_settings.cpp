#include "settings/user_settings.h"

#include "platform/machine.h"
#include "settings/icon_file.h"

namespace verox {
namespace {

std::string IconFileName(const Shell& shell, int icon) {
  return shell.state.userFolder + "icon" + std::to_string(icon) + ".pos";
}

void ReadConfig(Shell& shell) {
  ConfigFile config = ConfigFromState(shell.state);
  try {
    ReadConfigFile(shell.machine.fs().ReadAll(shell.state.userFolder + "config.gcf"), config);
  } catch (...) {
    ApplyConfig(config, shell.state);  // what was read before the error stays
    throw;
  }
  ApplyConfig(config, shell.state);
}

void ReadIcons(Shell& shell) {
  SharedState& st = shell.state;
  for (int n = 1; n <= st.iconCount; ++n) {
    const IconFileRecord file = ReadIconFile(shell.machine.fs().ReadAll(IconFileName(shell, n)));
    IconRecord& icon = st.icons[n];
    icon.x = static_cast<int16_t>(file.x);
    icon.y = static_cast<int16_t>(file.y);
    icon.folder = static_cast<int16_t>(file.folder);
    icon.label = file.label;
    icon.image = file.image;
    icon.flags = file.flags;
    st.iconTarget[n] = file.target;
  }
}

void ReadQuickStart(Shell& shell) {
  DosFile file = shell.machine.fs().Open(shell.state.userFolder + "quick.dat", OpenMode::Input);
  shell.state.systemStrings[strQuickSecondLast] = file.ReadText();
  shell.state.systemStrings[strQuickLast] = file.ReadText();
}

}  // namespace

ConfigFile ConfigFromState(const SharedState& st) {
  ConfigFile c;
  c.fontFile = st.fontFile;
  c.autostart = st.sys(sysAutostart);
  c.configurableIconMenu = st.sys(sysConfigurableIconMenu);
  c.quickstart = st.sys(sysQuickstart);
  c.helpTexts = st.sys(sysHelpTexts);
  c.ttyPassword = st.sys(sysTtyPassword);
  c.screensaver = st.sys(sysScreensaver);
  c.screensaverCommand = st.systemStrings[strScreensaverCommand];
  for (int row = 1; row <= 5; ++row) {
    const auto& p = st.palette[row];
    c.palette[row - 1] = {static_cast<uint8_t>(p[1]), static_cast<uint8_t>(p[2]),
                          static_cast<uint8_t>(p[3])};
  }
  c.focus = st.focusMode;
  c.frameStyle = st.themeStyle;
  c.plexColour = st.sys(sysPlexColour);
  c.value56 = st.sys(56);
  c.wallpaper = st.systemStrings[strWallpaper];
  c.wallpaperOn = st.sys(sysWallpaper);
  c.backgroundCached = st.sys(sysBackgroundCacheValid);
  c.value28 = st.sys(28);
  c.simpleBackground = st.sys(43);
  return c;
}

void ApplyConfig(const ConfigFile& c, SharedState& st) {
  st.fontFile = c.fontFile;
  st.sys(sysAutostart) = c.autostart;
  st.sys(sysConfigurableIconMenu) = c.configurableIconMenu;
  st.sys(sysQuickstart) = c.quickstart;
  st.sys(sysHelpTexts) = c.helpTexts;
  st.sys(sysTtyPassword) = c.ttyPassword;
  st.sys(sysScreensaver) = c.screensaver;
  st.systemStrings[strScreensaverCommand] = c.screensaverCommand;
  for (int row = 1; row <= 5; ++row) {
    const Rgb6& p = c.palette[row - 1];
    st.palette[row] = {0, p.r, p.g, p.b};
  }
  st.focusMode = static_cast<int16_t>(c.focus);
  st.themeStyle = static_cast<int16_t>(c.frameStyle);
  st.sys(sysPlexColour) = c.plexColour;
  st.sys(56) = c.value56;
  st.systemStrings[strWallpaper] = c.wallpaper;
  st.sys(sysWallpaper) = c.wallpaperOn;
  st.sys(sysBackgroundCacheValid) = c.backgroundCached;
  st.sys(28) = c.value28;
  st.sys(43) = c.simpleBackground;
}

void LoadUserSettings(Shell& shell, bool full) {
  if (full) ReadConfig(shell);
  ReadIcons(shell);
  if (full) {
    ReadQuickStart(shell);
    for (int k = 1; k <= kWindowSlots; ++k) shell.state.zOrder[k] = static_cast<int16_t>(k);
  }
}

void SaveConfig(Shell& shell) {
  shell.machine.fs().WriteAll(shell.state.userFolder + "config.gcf",
                              ConfigFileText(ConfigFromState(shell.state)));
}

void SaveIcon(Shell& shell, int n) {
  SharedState& st = shell.state;
  const IconRecord& icon = st.icons[n];
  const int current = st.currentWindow;
  IconFileRecord file;
  file.x = icon.x;
  file.y = icon.y;
  file.target = st.iconTarget[n];
  file.image = icon.image.Trimmed();
  file.label = icon.label.Trimmed();
  file.folder =
      current == 0 || st.windows.kind[current] == kKindFolder ? st.openFolder : icon.folder;
  file.flags = icon.flags.str();
  shell.machine.fs().WriteAll(IconFileName(shell, n), IconFileText(file));
  st.selectedIcon = static_cast<int16_t>(n);
}

void DeleteIcon(Shell& shell, int n) {
  SharedState& st = shell.state;
  shell.machine.fs().WriteAll(IconFileName(shell, n), "");
  IconRecord& icon = st.icons[n];
  icon.x = icon.y = kDeletedIconPosition;
  icon.label = "";
  icon.image = "";
  icon.folder = 0;
  st.iconTarget[n].clear();
}

void CopyTextFile(Shell& shell, std::string_view source, std::string_view destination) {
  DosFile in = shell.machine.fs().Open(source, OpenMode::Input);
  DosFile out = shell.machine.fs().Open(destination, OpenMode::Output);
  while (!in.AtEnd()) out.PrintLine(in.ReadLine());
  out.Close();
}

}  // namespace verox
