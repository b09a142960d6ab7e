#pragma once
// A user's settings in the files of the user's folder: the configuration (config.gcf),
// the icons (icon<n>.pos), the quick start list (quick.dat).

#include <string>
#include <string_view>

#include "core/shell.h"
#include "settings/config_file.h"

namespace verox {

class DosFs;

// With `full`, reads config.gcf into the shared state; in every case reads all icon
// files into the icon table; with `full`, reads quick.dat and puts zOrder back to 1-16.
// A step that fails keeps what it read and the next one runs; the first error is raised
// at the end.
void LoadUserSettings(Shell& shell, bool full);

// The three steps of LoadUserSettings. Reading the icons goes on past an icon file that
// cannot be read (that icon is left out, its file kept) or names a picture that is not
// there (the icon stays) and raises the first error at the end; what config.gcf held
// before an error stays.
void ReadUserConfig(Shell& shell);
void ReadUserIcons(Shell& shell);
void ReadQuickStart(Shell& shell);  // zOrder back to 1-16 first

// Whether a configuration's font file is one the text routine can read: a file that is
// there, not a folder, under a name DOS can hold.
bool IsReadableFontFile(const DosFs& fs, const std::string& path);

// Writes config.gcf from the shared state.
void SaveConfig(Shell& shell);

// "icon<n>.pos" in the user's folder.
std::string IconFilePath(const Shell& shell, int icon);

// Writes icon n's file and makes it the selected icon. An icon goes into the folder
// whose window is current (the desktop when none) when a folder window or no window is
// current; otherwise it keeps its folder.
void SaveIcon(Shell& shell, int icon);

// Empties icon n's file and the icon: position -100, no target, label or image, folder 0.
void DeleteIcon(Shell& shell, int icon);

// Copies a text file line by line (each line read whole, written with a line end).
void CopyTextFile(Shell& shell, std::string_view source, std::string_view destination);

// The configuration as the shared state holds it, and back.
ConfigFile ConfigFromState(const SharedState& state);
void ApplyConfig(const ConfigFile& config, SharedState& state);

}  // namespace verox
