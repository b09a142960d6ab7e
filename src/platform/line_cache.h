#pragma once
// The lines of text files, kept in memory between reads. A file is read again when its
// size, its time of last change or its identity on the host differs from what was read,
// so a changed file is seen in its new form at the next look.
//
// Lines end at CR LF, LF or CR; a Ctrl+Z ends a DOS text file (the shared reading rules).
// A missing file is run-time error 53, a bad name 64 (DosFs).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace verox {

class DosFs;

class LineCache {
 public:
  using SharedLines = std::shared_ptr<const std::vector<std::string>>;
  // The lines of the file; they stay valid while held, whatever is read later.
  SharedLines Lines(const DosFs& fs, std::string_view dosPath);
  // Drops what is kept, so the next look reads every file again (after a write whose
  // change the file's time might not show).
  void Clear() { files_.clear(); }

 private:
  struct Stamp {
    uint64_t size = 0, inode = 0;
    int64_t changedNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct File {
    Stamp stamp;
    SharedLines lines;
  };
  static constexpr std::size_t kMaxFiles = 64;
  std::unordered_map<std::string, File> files_;  // by host path
};

}  // namespace verox
