#pragma once
// The command line of the shell: `verox [options]`.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/arguments.h"
#include "frontend/cycle_rate.h"

namespace verox {

struct Options {
  enum class Command { Run, Help, Version };
  Command command = Command::Run;
  bool headless = false;
  std::optional<std::filesystem::path> root;
  std::optional<std::filesystem::path> input;
  std::optional<std::filesystem::path> screenshot;
  std::map<char, std::filesystem::path> drives;
  int scale = 2;
  bool fullscreen = false;
  // SDL's renderer by its name; none: SDL_RENDER_DRIVER, or else the window's own choice.
  std::optional<std::string> renderer;
  bool demo = false;
  int theme = 0;
  int cycleMicroseconds = 1000;
  int cycleRate = kDefaultCycleRate;  // window: cycles a second while there is work
  uint64_t cycles = 100;
};

// Where a setting comes from: the command line, or the configuration file, which takes
// folders only as absolute paths (or below ~).
enum class SettingSource { CommandLine, SettingsFile };

// The command line read onto `options` (the configuration file's settings, or the
// defaults). Throws UsageError for a bad command line, std::runtime_error when a folder it
// names cannot serve (a drive folder that does not exist).
Options ParseOptions(const std::vector<std::string>& args, Options options = {});

// Reads the current option of `line` when it is a setting: an option that the
// configuration file may set too, by its name. False for any other option.
bool ParseSetting(Options& options, Arguments& line, SettingSource source);

// The text of verox --help after the commands: the settings, the options, the
// configuration file.
extern const char* const kUsageOptions;

// A path with a leading "~/" (or "~" alone) in the home folder.
std::filesystem::path ExpandHome(const std::string& path);

// The folder the shell uses when neither --root nor the configuration file names one:
// $XDG_DATA_HOME/verox, or ~/.local/share/verox.
std::filesystem::path DefaultRoot();

}  // namespace verox
