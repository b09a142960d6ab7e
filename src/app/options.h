#pragma once
// The command line of `verox`.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/cycle_rate.h"

namespace verox {

struct Options {
  enum class Command { Run, Install, Help, Version };
  Command command = Command::Run;
  bool headless = false;
  std::optional<std::filesystem::path> root;
  std::optional<std::filesystem::path> input;
  std::optional<std::filesystem::path> screenshot;
  std::map<char, std::filesystem::path> drives;
  int scale = 2;
  bool fullscreen = false;
  bool demo = false;
  int theme = 0;
  int cycleMicroseconds = 1000;
  int cycleRate = kDefaultCycleRate;  // window: cycles a second while there is work
  uint64_t cycles = 100;
  std::filesystem::path installDir;
  // The first account of a new installation in place of the guest.
  std::optional<std::string> installUser;
  std::optional<std::filesystem::path> installPasswordFile;
};

// Throws std::runtime_error with a one-line reason for a bad command line.
Options ParseOptions(const std::vector<std::string>& args);

// The text of verox --help: the commands, then the tools' lines, then the options.
extern const char* const kUsageCommands;
extern const char* const kUsageOptions;

// The folder the shell uses when no --root is given: $XDG_DATA_HOME/verox, or
// ~/.local/share/verox.
std::filesystem::path DefaultRoot();

}  // namespace verox
