/*
 * Makes a uniquely named folder below the host's temporary folder, writes and reads files by their
 * path relative to it, and removes it with its contents at destruction.
 */
#include "support/temp_root.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include "install/install.h"

namespace verox::testing {

TempRoot::TempRoot(bool install) {
  static std::atomic<int> counter{0};
  std::random_device random;
  // The process id keeps parallel test processes apart and the counter the roots of one process;
  // the random number covers a folder left behind by an earlier process with the same id.
  path_ = std::filesystem::temp_directory_path() /
          ("verox-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(random()));
  std::filesystem::create_directories(path_ / "C");
  if (install) InstallImage(path_);
}

TempRoot::~TempRoot() {
  std::error_code ec;
  // The overload with an error code reports a failure there rather than by an exception.
  std::filesystem::remove_all(path_, ec);
}

void TempRoot::Age() const {
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
    std::filesystem::last_write_time(entry.path(), old);
  }
}

void TempRoot::Write(const std::filesystem::path& relative, std::string_view bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string TempRoot::Read(const std::filesystem::path& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace verox::testing
