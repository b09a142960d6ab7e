#pragma once
// The verox program run on a scenario (an input script of tests/inputs) with the fault
// shim preloaded (tests/fault_shim), and what its runs leave: the files of a root, which
// of them are the users' (everything but the scratch files the drives rewrite in place and
// the hidden temporaries), the file-changing operations a run made and every version of a
// file a rename put in place.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/temp_root.h"

namespace verox::testing {

// Relative host path under the root -> bytes, the users' files only.
using Files = std::map<std::string, std::string>;
Files UsersFiles(const std::filesystem::path& root);
bool IsUsersFile(const std::string& relative);

// A copy of a root's whole tree in a fresh root.
void CopyRoot(const TempRoot& from, const TempRoot& to);

struct ShimRun {
  int status = -1;  // -1: killed
  std::string errors;
  long changes = 0;                                       // file-changing operations made
  std::vector<std::string> changed;                       // the path of each (relative, or "")
  std::map<std::string, std::set<std::string>> versions;  // relative path -> contents
  long failures = 0;                                      // reads and writes made to fail
};

// Plays tests/inputs/NAME.txt on `root` with the shim; `shim` holds its VEROX_SHIM_*
// settings. Lines beginning with one of `dropped` (e.g. "expect", "screenshot") are left
// out of the script.
ShimRun PlayWithShim(const TempRoot& root, const std::string& name,
                     const std::vector<std::string>& shim,
                     const std::vector<std::string>& dropped = {});

// Whether the next start of the shell on `root` brings the guest's desktop up; the
// program's error output when it does not.
bool ReachesTheDesktop(const TempRoot& root, std::string& errors);

}  // namespace verox::testing
