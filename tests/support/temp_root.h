#pragma once
// A machine root folder of its own for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace verox::testing {

class TempRoot {
 public:
  // With `install`, the folder holds a fresh installation; otherwise only an empty C drive.
  explicit TempRoot(bool install = true);
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The host path of a file below the C drive ("VEROX/maus.dat").
  std::filesystem::path OnC(std::string_view relative) const { return path_ / "C" / relative; }
  void Write(std::string_view relativeToC, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace verox::testing
