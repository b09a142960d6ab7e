#include "settings/user_settings.h"

#include <algorithm>
#include <exception>

#include "base/runtime_error.h"
#include "platform/machine.h"
#include "settings/icon_file.h"

namespace verox {
namespace {

// Runs the reading steps in order. A step that fails keeps what it read before the error
// and the next step runs all the same; the first error is raised once all have run.
class ReadingSteps {
 public:
  template <typename Step>
  void Run(Step&& step) {
    try {
      step();
    } catch (const RuntimeError&) {
      if (!firstError_) firstError_ = std::current_exception();
    }
  }
  void Finish() {
    if (firstError_) std::rethrow_exception(firstError_);
  }

 private:
  std::exception_ptr firstError_;
};

void ReadIcon(Shell& shell, int n) {
  SharedState& st = shell.state;
  IconRecord& icon = st.icons[n];
  IconFileRecord file;
  try {
    file = ReadIconFile(shell.machine.fs().ReadAll(IconFilePath(shell, n)));
  } catch (const RuntimeError&) {
    // Not shown and not taken for a free slot: its file is kept as it is.
    icon.x = icon.y = kDeletedIconPosition;
    throw;
  }
  icon.x = static_cast<int16_t>(file.x);
  icon.y = static_cast<int16_t>(file.y);
  icon.folder = static_cast<int16_t>(file.folder);
  icon.label = file.label;
  icon.image = file.image;
  icon.flags = file.flags;
  st.iconTarget[n] = file.target;
  // The desktop shows a lost picture as the error picture; loading says which it is.
  if (!file.image.empty() && !shell.machine.fs().Exists(file.image)) {
    throw RuntimeError(kErrFileNotFound, file.image);
  }
}

// A font file the text routine cannot read would make every text fail, the report of
// this very error included: the system font takes its place. The font that could not be
// used, or nothing.
std::string ReplaceUnusableFont(Shell& shell) {
  std::string& font = shell.state.fontFile;
  if (font.empty() || IsReadableFontFile(shell.machine.fs(), font)) return {};
  std::string unusable = font;
  font = kSystemFontPath;
  return unusable;
}

}  // namespace

bool IsReadableFontFile(const DosFs& fs, const std::string& path) {
  try {
    return fs.Exists(path) && !fs.IsFolder(path);
  } catch (const RuntimeError&) {
    return false;  // a name DOS cannot hold
  }
}

std::string IconFilePath(const Shell& shell, int icon) {
  return shell.state.userFolder + "icon" + std::to_string(icon) + ".pos";
}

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
  c.keptWithFrameStyle = st.sys(sysKeptWithFrameStyle);
  c.wallpaper = st.systemStrings[strWallpaper];
  c.wallpaperOn = st.sys(sysWallpaper);
  c.backgroundCached = st.sys(sysBackgroundCacheValid);
  c.keptWithWallpaper = st.sys(sysKeptWithWallpaper);
  c.simpleBackground = st.sys(sysSimpleBackground);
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
  st.sys(sysKeptWithFrameStyle) = c.keptWithFrameStyle;
  st.systemStrings[strWallpaper] = c.wallpaper;
  st.sys(sysWallpaper) = c.wallpaperOn;
  st.sys(sysBackgroundCacheValid) = c.backgroundCached;
  st.sys(sysKeptWithWallpaper) = c.keptWithWallpaper;
  st.sys(sysSimpleBackground) = c.simpleBackground;
}

void ReadUserConfig(Shell& shell) {
  ConfigFile config = ConfigFromState(shell.state);
  try {
    ReadConfigFile(shell.machine.fs().ReadAll(shell.state.userFolder + "config.gcf"), config);
  } catch (...) {
    ApplyConfig(config, shell.state);  // what was read before the error stays
    ReplaceUnusableFont(shell);
    throw;
  }
  ApplyConfig(config, shell.state);
  if (const std::string font = ReplaceUnusableFont(shell); !font.empty()) {
    throw RuntimeError(kErrFileNotFound, "font " + font);
  }
}

void ReadUserIcons(Shell& shell) {
  ReadingSteps steps;
  for (int n = 1; n <= shell.state.iconCount; ++n) steps.Run([&] { ReadIcon(shell, n); });
  steps.Finish();
}

void ReadQuickStart(Shell& shell) {
  for (int k = 1; k <= kWindowSlots; ++k) shell.state.zOrder[k] = static_cast<int16_t>(k);
  DosFile file = shell.machine.fs().Open(shell.state.userFolder + "quick.dat", OpenMode::Input);
  shell.state.systemStrings[strQuickSecondLast] = file.ReadText();
  shell.state.systemStrings[strQuickLast] = file.ReadText();
}

void LoadUserSettings(Shell& shell, bool full) {
  ReadingSteps steps;
  if (full) steps.Run([&] { ReadUserConfig(shell); });
  steps.Run([&] { ReadUserIcons(shell); });
  if (full) steps.Run([&] { ReadQuickStart(shell); });
  steps.Finish();
}

void SaveConfig(Shell& shell) {
  shell.machine.fs().WriteAll(shell.state.userFolder + "config.gcf",
                              ConfigFileText(ConfigFromState(shell.state)));
}

void SaveIcon(Shell& shell, int n) {
  SharedState& st = shell.state;
  IconRecord& icon = st.icons[n];
  // The file holds 1 to 999 (a 0 reads back as a deleted icon); an icon pushed against an
  // edge is kept where the file can hold it, so that it is not lost at the next login.
  icon.x = static_cast<int16_t>(std::clamp<int>(icon.x, 1, kLargestIconPosition));
  icon.y = static_cast<int16_t>(std::clamp<int>(icon.y, 1, kLargestIconPosition));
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
  // What the one-line layout cannot hold is an error of the shell, not of the program.
  if (file.target.size() > 255) throw RuntimeError(kErrBadFileName, "icon target too long");
  if (file.folder > 255) throw RuntimeError(kErrOverflow, "folder icon number above 255");
  shell.machine.fs().WriteAll(IconFilePath(shell, n), IconFileText(file));
  st.selectedIcon = static_cast<int16_t>(n);
}

void DeleteIcon(Shell& shell, int n) {
  SharedState& st = shell.state;
  shell.machine.fs().WriteAll(IconFilePath(shell, n), "");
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
