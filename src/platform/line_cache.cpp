#include "platform/line_cache.h"

#include <sys/stat.h>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "platform/dos_fs.h"

namespace verox {

LineCache::SharedLines LineCache::Lines(const DosFs& fs, std::string_view dosPath) {
  const std::filesystem::path host = fs.HostPath(dosPath);
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0)
    throw RuntimeError(kErrFileNotFound, host.filename().string());
  if (!S_ISREG(st.st_mode)) throw RuntimeError(kErrBadFileName, "not a file");
  const Stamp stamp{static_cast<uint64_t>(st.st_size), static_cast<uint64_t>(st.st_ino),
                    st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  if (const auto known = files_.find(host); known != files_.end() && known->second.stamp == stamp) {
    return known->second.lines;
  }
  const std::string bytes = fs.ReadAll(dosPath);
  auto lines = std::make_shared<std::vector<std::string>>();
  for (ItemReader reader(bytes); !reader.AtEnd();) lines->push_back(reader.ReadLine());
  if (files_.size() >= kMaxFiles) files_.clear();
  files_[host] = File{stamp, lines};
  return lines;
}

}  // namespace verox
