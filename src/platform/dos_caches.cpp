/*
 * Remembers what the drives learned about host folders and files, so that repeated accesses cost
 * fewer host calls. A folder or file entry counts while its hold stands, or else for a short time
 * as long as the host's stamp is unchanged; otherwise it is dropped and must be recorded again.
 * Bytes written in place are kept with the stamp their write left, and writers are kept per host
 * path. A store that reaches its bound is emptied as a whole.
 */
#include <sys/stat.h>

#include "platform/dos_fs_internal.h"

namespace verox::dos_fs {
namespace {

using Steady = std::chrono::steady_clock;

// Bounds that a folder with thousands of names or a run through many pictures cannot
// pass: past them the memory starts afresh.
constexpr std::size_t kMostFolders = 512;
constexpr std::size_t kMostNames = 1024;
constexpr std::size_t kMostFiles = 256;
constexpr std::size_t kMostKeptBytes = 16 << 20;
constexpr std::size_t kLargestKeptFile = 2 << 20;
constexpr std::size_t kMostWrittenFiles = 128;
constexpr std::size_t kMostWrittenBytes = 8 << 20;
constexpr std::size_t kMostWriters = 64;  // open descriptors

// Uses the steady clock, so setting the system time does not stretch or shorten an entry's life.
bool Fresh(Steady::time_point recorded) {
  return Steady::now() - recorded < kRecheckAfter;
}

}  // namespace

ResolvedFolder* Caches::Folder(const std::string& key) {
  const auto it = folders_.find(key);
  if (it == folders_.end()) return nullptr;
  // An entry looked at in a standing hold needs no further check. Otherwise the cheap age test
  // comes first and spares the stamp for an old entry.
  if (Stands(it->second.lookedAtIn) ||
      (Fresh(it->second.recorded) && StampOf(it->second.host) == it->second.stamp)) {
    if (it->second.names.size() >= kMostNames) it->second.names.clear();
    it->second.lookedAtIn = hold_;
    return &it->second;
  }
  folders_.erase(it);
  return nullptr;
}

std::optional<Resolved> Caches::ConfirmedFile(const std::string& key, const std::string& name) {
  const auto it = folders_.find(key);
  if (it == folders_.end() || Stands(it->second.lookedAtIn) || !Fresh(it->second.recorded)) {
    return std::nullopt;
  }
  const auto known = it->second.names.find(name);
  if (known == it->second.names.end() || known->second.inode == 0) return std::nullopt;
  struct stat st {};
  // lstat does not follow links, so a link put in the file's place fails the test. Device and
  // inode together catch another file under the same name.
  if (::lstat(known->second.host.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      st.st_dev == known->second.device && st.st_ino == known->second.inode) {
    Resolved file = known->second;
    file.looked = st;
    return file;
  }
  it->second.names.erase(known);
  return std::nullopt;
}

ResolvedFolder* Caches::RecordFolder(const std::string& key, const std::filesystem::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  const HostStamp stamp = StampOf(st);
  // A folder whose stamp is not settled yet is not recorded; the caller gets null and must work
  // without an entry.
  if (!IsSettled(stamp, std::chrono::system_clock::now())) return nullptr;
  if (folders_.size() >= kMostFolders) folders_.clear();
  ResolvedFolder& folder = folders_[key];
  folder = {host, stamp, Steady::now(), {}, {}, hold_};
  return &folder;
}

std::shared_ptr<const std::string> Caches::File(const std::string& key) {
  const auto it = files_.find(key);
  if (it == files_.end()) return nullptr;
  if (Stands(it->second.lookedAtIn) ||
      (Fresh(it->second.recorded) && StampOf(it->second.host) == it->second.stamp)) {
    it->second.lookedAtIn = hold_;
    return it->second.bytes;
  }
  keptBytes_ -= it->second.bytes->size();
  files_.erase(it);
  return nullptr;
}

void Caches::KeepFile(const std::string& key, KeptFile file) {
  const std::size_t size = file.bytes->size();
  if (size > kLargestKeptFile || !IsSettled(file.stamp, std::chrono::system_clock::now())) return;
  // The old copy goes first: its bytes must leave the total before the limit is tested, and
  // emplace would not replace an existing entry.
  if (const auto old = files_.find(key); old != files_.end()) {
    keptBytes_ -= old->second.bytes->size();
    files_.erase(old);
  }
  if (files_.size() >= kMostFiles || keptBytes_ + size > kMostKeptBytes) {
    files_.clear();
    keptBytes_ = 0;
  }
  keptBytes_ += size;
  file.lookedAtIn = hold_;
  files_.emplace(key, std::move(file));
}

uint64_t Caches::Hold() {
  // Returns the hold that was active before, so that nested holds can give it back.
  return std::exchange(hold_, ++holds_);
}

void Caches::Changed() {
  // A new number makes entries from before the change prove themselves again. 0 means no hold and
  // stays 0.
  if (hold_ != 0) hold_ = ++holds_;
}

std::shared_ptr<const std::string> Caches::Written(const std::filesystem::path& host,
                                                   const HostStamp& now) const {
  const auto it = written_.find(host.native());
  if (it == written_.end() || it->second.stamp != now) return nullptr;
  return it->second.bytes;
}

void Caches::ForgetWritten(const std::filesystem::path& host) {
  if (const auto old = written_.find(host.native()); old != written_.end()) {
    writtenBytes_ -= old->second.bytes->size();
    written_.erase(old);
  }
}

void Caches::RecordWritten(const std::filesystem::path& host, const HostStamp& after,
                           std::string bytes) {
  // The old bytes go even if the new ones prove too large to keep, as they no longer describe the
  // file.
  ForgetWritten(host);
  if (bytes.size() > kLargestKeptFile) return;
  if (written_.size() >= kMostWrittenFiles || writtenBytes_ + bytes.size() > kMostWrittenBytes) {
    written_.clear();
    writtenBytes_ = 0;
  }
  writtenBytes_ += bytes.size();
  written_.emplace(host.native(),
                   WrittenFile{after, std::make_shared<const std::string>(std::move(bytes))});
}

Caches::Writer& Caches::WriterOf(const std::filesystem::path& host, const struct stat* looked) {
  if (writers_.size() >= kMostWriters && !writers_.contains(host.native())) writers_.clear();
  Writer& writer = writers_[host.native()];
  // An open descriptor follows its inode, not the name. Unless the look proves that the path still
  // names that file, the writer starts afresh.
  if (writer.fd.open() &&
      (looked == nullptr || looked->st_dev != writer.device || looked->st_ino != writer.inode)) {
    writer = Writer{};
  }
  return writer;
}

}  // namespace verox::dos_fs
