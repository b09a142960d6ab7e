#pragma once
// The verox program run as a user runs it: the built binary as a child process, with its
// arguments as they are (no shell in between), a standard input of the test's choosing,
// and what it writes to its standard output and error.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace verox::testing {

struct VeroxRun {
  int status = -1;  // the exit code; -1 when the program did not end by itself
  std::string out;
  std::string err;
};

// Runs verox with `args` in `folder` (the test's own working folder when empty), with
// `environment` (NAME=VALUE) on top of the test's own.
VeroxRun RunVerox(const std::vector<std::string>& args, std::string_view input = {},
                  const std::filesystem::path& folder = {},
                  const std::vector<std::string>& environment = {});

// The words of a command line written out in a test ("pg2 to-png a.pg2 b.png").
std::vector<std::string> Words(std::string_view line);

}  // namespace verox::testing
