#pragma once
// What the parts of the DOS drives share (dos_paths.cpp, dos_lookup.cpp, host_files.cpp,
// dos_file.cpp, durability.cpp, dos_caches.cpp); nothing outside the drives uses it.

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dos_fs.h"
#include "platform/host_file.h"

namespace verox::dos_fs {

// dos_paths.cpp: a DOS path taken apart. Blanks around the path and after each name are
// dropped, "." and ".." are resolved, "X." is X; 64 for a bad path or one that leaves its
// drive.
struct ParsedPath {
  char drive = 'C';
  std::vector<std::string> names;  // code page 437 components below the drive root
};
ParsedPath Parse(std::string_view dosPath);

// host_files.cpp: which host file or folder, and in which state: a file changed in any
// way (rewritten, replaced, cut) gets another stamp.
struct HostStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t changed_ns = 0;  // modification time
  int64_t statusChanged_ns = 0;
  bool operator==(const HostStamp&) const = default;
};
HostStamp StampOf(const struct stat& st);
// Links followed; nothing when the path leads nowhere.
std::optional<HostStamp> StampOf(const std::filesystem::path& path);
// Whether any later change is sure to give another stamp: every write moves the time of
// change, but a file system stores times only so finely (ext4 to the clock tick, FAT to
// two seconds), so a change within that step of the last one may leave it as it was.
bool IsSettled(const HostStamp& stamp, std::chrono::system_clock::time_point now);

// dos_paths.cpp: where a DOS path leads on the host. The type of the entry is known
// unless it is a link (then ask the host); not_found when nothing is there.
struct Resolved {
  Resolved(std::filesystem::path where, std::optional<std::filesystem::file_type> kind)
      : host(std::move(where)), type(kind) {}
  std::filesystem::path host;
  std::optional<std::filesystem::file_type> type;
  // A regular file found under the upper-case form of its name keeps that name whatever
  // else its folder gains (dos_lookup.cpp): which file it is, so that one look at the file
  // itself shows the resolution still holds. Zero for anything else.
  dev_t device = 0;
  ino_t inode = 0;
  // The entry's status (no link) when the resolution has just looked at it; never kept.
  std::optional<struct stat> looked;
};

// host_files.cpp: an open host file descriptor, closed with its owner.
class HostFd {
 public:
  HostFd() = default;
  explicit HostFd(int fd) : fd_(fd) {}
  HostFd(HostFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  HostFd& operator=(HostFd&& other) noexcept;
  ~HostFd();
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// dos_caches.cpp: what the drives remember of the host, so that a path usually costs
// one look at its folder and a kept file one look at the file. Each memory is checked
// against the host before it is used and dropped when its folder or file changed: a
// folder's time of change moves when an entry is made, removed or renamed in it, a
// file's stamp when it is written. A folder on the way is looked at again after a
// second at the latest, which is how soon a new name that takes a name already in use
// (a twin differing in case only, an entry named like an alias) is seen.
inline constexpr auto kRecheckAfter = std::chrono::seconds(1);

struct ResolvedFolder {
  std::filesystem::path host;
  HostStamp stamp;
  std::chrono::steady_clock::time_point recorded;
  std::unordered_map<std::string, Resolved> names;  // DOS names as given
  // How many visible host names of the folder fold to each upper-case code page 437
  // name; made when first asked (dos_lookup.cpp).
  std::optional<std::unordered_map<std::string, int>> foldedNames;
  uint64_t lookedAtIn = 0;  // the hold of checks in which the host was last looked at
};

struct KeptFile {
  std::filesystem::path host;
  HostStamp stamp;
  std::chrono::steady_clock::time_point recorded;
  std::shared_ptr<const std::string> bytes;
  uint64_t lookedAtIn = 0;
};

class Caches {
 public:
  // Files the drives rewrote in place (the scratch files), with their stamp right after
  // the write: a read that finds the file with that stamp gets the bytes written without
  // reading them. Every in-place write of the drives records itself here; any other
  // change of the file moves its stamp (a file system with fine times of change, as ext4
  // on current kernels, gives a change right after a look a new time).
  std::shared_ptr<const std::string> Written(const std::filesystem::path& host,
                                             const HostStamp& now) const;
  bool HasWritten(const std::filesystem::path& host) const {
    return written_.contains(host.native());
  }
  void RecordWritten(const std::filesystem::path& host, const HostStamp& after, std::string bytes);
  void ForgetWritten(const std::filesystem::path& host);

  // Scratch files kept open for writing between their rewrites in place, so that a rewrite
  // needs no open (from the second rewrite of a path on). The writer of `host`: its
  // descriptor stays only while `looked`, the look a resolution has just taken at the path,
  // shows the very file it was opened on; else it is closed, for the rewrite to open the
  // file afresh.
  struct Writer {
    HostFd fd;
    dev_t device = 0;
    ino_t inode = 0;
  };
  Writer& WriterOf(const std::filesystem::path& host, const struct stat* looked);
  // Names changed through the drives (a delete, a rename): no kept descriptor is trusted.
  void DropWriters() { writers_.clear(); }

  // The folder recorded under `key` (drive letter and DOS folder names as given) if it
  // is still the same, or null.
  ResolvedFolder* Folder(const std::string& key);
  // The file recorded as `name` in the folder recorded under `key`, when one look at the
  // file itself finds the same file there (with that look); else nothing, and the name
  // is looked up afresh. A look of the folder that stands in the hold goes first.
  std::optional<Resolved> ConfirmedFile(const std::string& key, const std::string& name);
  // Records a folder that has settled; null when it has not (or is no folder).
  ResolvedFolder* RecordFolder(const std::string& key, const std::filesystem::path& host);
  // A file kept under its DOS path (as given) if it is still the same, or null.
  std::shared_ptr<const std::string> File(const std::string& key);
  void KeepFile(const std::string& key, KeptFile file);

  // A hold of checks (DosFs::CheckHold): while one is held, a look at the host made in it
  // stands for the rest of it. Hold returns the hold it replaces, for Release.
  uint64_t Hold();
  void Release(uint64_t outer) { hold_ = outer; }
  // Something was written or changed through the drives: the looks made so far in the
  // hold no longer stand.
  void Changed();

 private:
  bool Stands(uint64_t lookedAtIn) const { return hold_ != 0 && lookedAtIn == hold_; }

  uint64_t hold_ = 0;  // 0: no hold
  uint64_t holds_ = 0;
  std::unordered_map<std::string, ResolvedFolder> folders_;
  std::unordered_map<std::string, KeptFile> files_;
  std::size_t keptBytes_ = 0;
  struct WrittenFile {
    HostStamp stamp;
    std::shared_ptr<const std::string> bytes;
  };
  std::unordered_map<std::string, WrittenFile> written_;  // by host path
  std::size_t writtenBytes_ = 0;
  std::unordered_map<std::string, Writer> writers_;  // by host path
};

// dos_lookup.cpp: the host entry of `dir` that DOS sees under `dosName` (and its status,
// links not followed), or nothing. `recorded` is the folder's record when it has one.
// `looked` gets the entry's full status when it was found under the upper-case form.
std::optional<std::filesystem::path> FindEntry(const std::filesystem::path& dir,
                                               const std::string& dosName,
                                               std::filesystem::file_status& status,
                                               ResolvedFolder* recorded = nullptr,
                                               std::optional<struct stat>* looked = nullptr);

// host_files.cpp: host files read and written whole, their errors as run-time errors.
[[noreturn]] void ThrowHostError(int error, const std::filesystem::path& path);
// 70 for a file without its write bit, as DOS refuses a read-only file, and for a file in
// a folder without its write bit.
void RequireWritable(const std::filesystem::path& path);
// A regular file opened for reading, and its stamp. 53 when it is missing, 64 for a
// folder or anything but a regular file (reading a pipe could wait for ever).
struct OpenedHostFile {
  HostFd fd;
  HostStamp stamp;
};
OpenedHostFile OpenHostFile(const std::filesystem::path& path);
// Bytes from offset `offset` (from 0) into `into`; the number there were.
std::size_t ReadHostBytes(const OpenedHostFile& file, int64_t offset, std::span<uint8_t> into,
                          const std::filesystem::path& path);

struct HostFile {
  std::string bytes;
  HostStamp stamp;  // taken before the bytes were read
};
// The whole file, read into a buffer of the file's size (errors as OpenHostFile); 7 for a
// file of more than kLargestWholeRead bytes, before anything is read.
HostFile ReadHostFile(const std::filesystem::path& path);
// Its first `limit` bytes at most; what lies beyond is not read.
HostFile ReadHostPrefix(const std::filesystem::path& path, std::size_t limit);
// Free bytes of a drive that has a limit (DosFs::SetFreeSpace); none stands for no limit.
// The writes below write at most that many bytes, take them off, and fail with 61 (the
// disk is full) when the bytes did not all fit. They refuse a new file in a folder without
// its write bit (70).
using FreeSpace = std::uint64_t*;
// What a write puts into the file: bytes in memory, or the bytes of an open host file
// (read a piece at a time, so that a copy holds no more than a piece in memory).
struct ByteSource {
  std::string_view bytes;
  const OpenedHostFile* file = nullptr;
  const std::filesystem::path* filePath = nullptr;  // for its errors
};
// ReplaceHostFile, within a drive's free space.
void ReplaceWhole(const std::filesystem::path& path, const ByteSource& source, NewFileRights rights,
                  FileSync sync, FreeSpace freeSpace);
// Written in place (from the start, cut to length when the file was longer), or only the
// bytes appended. A file rewritten whole gives its stamp after the write. `kept`, for a
// rewrite whole: a descriptor of the very file open for writing, used when it is open, and
// the descriptor the write leaves open for the next rewrite (closed after a failure).
std::optional<HostStamp> RewriteInPlace(const std::filesystem::path& path, const ByteSource& source,
                                        bool append, FreeSpace freeSpace = nullptr,
                                        HostFd* kept = nullptr);

// durability.cpp: how a file's changes reach the disk.
Durability DurabilityOf(const ParsedPath& path);

}  // namespace verox::dos_fs
