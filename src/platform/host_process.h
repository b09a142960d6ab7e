#pragma once
// Starting a host program without a host shell: fork and exec with an argument vector,
// standard input from /dev/null, standard output and error through one pipe.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

struct HostCommand {
  std::filesystem::path program;         // run as it is; no search
  std::vector<std::string> args;         // after the program's own name
  std::vector<std::string> environment;  // NAME=VALUE set on top of the inherited ones
  std::filesystem::path folder;          // the working folder (empty: ours)
};

// Runs the command to its end. Output arrives at `output` in the pieces the pipe gives;
// `idle` is called at least every few milliseconds while the program runs and returns
// false to stop it (the program is killed). When either throws, the program is killed
// and waited for before the exception goes on. Returns the exit status (128 + signal
// number for a killed program, 127 when exec failed).
int RunHostCommand(const HostCommand& command, const std::function<void(std::string_view)>& output,
                   const std::function<bool()>& idle);

// The executable file `name` in one of the folders of PATH (empty entries, the current
// folder, are not searched).
std::optional<std::filesystem::path> FindOnPath(std::string_view name);

}  // namespace verox
