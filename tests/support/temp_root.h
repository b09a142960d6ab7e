#pragma once
// A machine root folder of its own for one test: a fresh folder under the host's
// temporary folder with the drive folder C (and, when asked, a fresh installation),
// removed again at the end.

#include <filesystem>
#include <string>
#include <string_view>

namespace verox::testing {

class TempRoot {
 public:
  explicit TempRoot(bool install = false);
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A host path below the folder of drive C.
  std::filesystem::path C(std::string_view relative = {}) const { return path_ / "C" / relative; }

  // Writes a host file below the root (folders on the way are made).
  void Write(const std::filesystem::path& relative, std::string_view bytes) const;
  std::string Read(const std::filesystem::path& relative) const;
  // Every file and folder an hour old, as in an installation in use (the drives keep
  // only what has settled).
  void Age() const;

 private:
  std::filesystem::path path_;
};

}  // namespace verox::testing
