#pragma once
// The configuration file $XDG_CONFIG_HOME/verox/verox.conf: the defaults of the settings
// of the command line (ParseSetting), one "key = value" a line, the key a setting's
// option name without "--" ("scale = 3", "fullscreen = yes", "drive = D=~/Documents",
// a line for each drive). A line that begins with "#" is a comment; a line without "="
// is a switch that is on ("fullscreen"). A line that cannot be taken is left out and named,
// never fatal: the shell starts with the rest.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace verox {

struct SettingsProblem {
  int line = 0;  // from 1
  std::string reason;
};

// Reads the text of a configuration file onto `options`; the lines left out, in the
// order of the text.
std::vector<SettingsProblem> ReadSettings(std::string_view text, Options& options);

// The file: $XDG_CONFIG_HOME/verox/verox.conf, or ~/.config/verox/verox.conf when that is
// not set (or not absolute); none without a home folder.
std::optional<std::filesystem::path> SettingsFile();

// `options` with the settings of the configuration file, when there is one; what it
// leaves out (a line, or the whole file when it cannot be read) is named on `warnings`.
Options WithSettingsFile(Options options, std::ostream& warnings);

// The options of a run of the shell: the command line over SDL_RENDER_DRIVER (for the
// renderer) over the configuration file. Throws as ParseOptions does.
Options ShellOptions(const std::vector<std::string>& args, std::ostream& warnings);

// The root folder of the shell without --root: the configuration file's, or DefaultRoot().
std::filesystem::path ConfiguredRoot(std::ostream& warnings);

}  // namespace verox
