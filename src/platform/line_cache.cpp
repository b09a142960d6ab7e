/*
 * Serves a file's lines from memory while its stamp (size, inode, change time) matches, and
 * otherwise reads the file and replaces its entry.
 */
#include "platform/line_cache.h"

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "platform/dos_fs.h"

namespace verox {

LineCache::SharedLines LineCache::Lines(const DosFs& fs, std::string_view dosPath) {
  DosFs::FileState file = fs.LookAtFile(dosPath);
  const std::filesystem::path host = std::move(file.host);
  const Stamp stamp{file.size, file.inode, file.changed_ns};
  if (const auto known = files_.find(host); known != files_.end() && known->second.stamp == stamp) {
    return known->second.lines;
  }
  // Read after the stamp was taken: a change in between leaves the older stamp here, so the next
  // call reads again.
  const std::string bytes = fs.ReadAll(dosPath);
  auto lines = std::make_shared<std::vector<std::string>>();
  for (ItemReader reader(bytes); !reader.AtEnd();) lines->push_back(reader.ReadLine());
  // Callers share ownership of the lines they hold, so emptying the whole map leaves theirs
  // intact.
  if (files_.size() >= kMaxFiles) files_.clear();
  files_[host] = File{stamp, lines};
  return lines;
}

}  // namespace verox
