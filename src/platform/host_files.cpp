// Host files read and written whole for the DOS drives and the installation, and host
// errors as run-time errors.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "base/runtime_error.h"
#include "platform/dos_fs_internal.h"
#include "platform/host_file.h"

namespace verox::dos_fs {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryPrefix = ".~";
// The rights a written file may keep: read and write, no execute, set-id or sticky bits.
constexpr mode_t kNoExecute = 0666;

bool IsReadOnly(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// A folder without its write bit takes no new file, even from a user whom the host would
// let through (as it refuses everyone else).
void RequireWritableFolder(const fs::path& path) {
  if (IsReadOnly(path.parent_path())) {
    throw RuntimeError(kErrPermissionDenied, path.parent_path().filename().string());
  }
}

// Writes all bytes, or what the drive's free space takes of them; returns 0 or the errno
// of the failure.
int WriteBytes(int fd, std::string_view bytes, FreeSpace freeSpace) {
  bool full = false;
  if (freeSpace != nullptr) {
    full = bytes.size() > *freeSpace;
    if (full) bytes = bytes.substr(0, *freeSpace);
    *freeSpace -= bytes.size();
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return full ? ENOSPC : 0;
}

// Writes what the source holds; a source file goes a piece at a time. A failed read of the
// source is its own run-time error. `written`: the bytes of a write that succeeded.
int WriteSource(int fd, const ByteSource& source, FreeSpace freeSpace, off_t* written = nullptr) {
  if (source.file == nullptr) {
    if (written != nullptr) *written = static_cast<off_t>(source.bytes.size());
    return WriteBytes(fd, source.bytes, freeSpace);
  }
  std::string piece(std::size_t{1} << 16, '\0');
  for (int64_t offset = 0;;) {
    const std::size_t n = ReadHostBytes(
        *source.file, offset, std::span(reinterpret_cast<uint8_t*>(piece.data()), piece.size()),
        *source.filePath);
    if (n == 0) {
      if (written != nullptr) *written = static_cast<off_t>(offset);
      return 0;
    }
    if (const int error = WriteBytes(fd, std::string_view(piece).substr(0, n), freeSpace)) {
      return error;
    }
    offset += static_cast<int64_t>(n);
  }
}

}  // namespace

void ThrowHostError(int error, const fs::path& path) {
  const std::string what = path.filename().string();
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      throw RuntimeError(kErrFileNotFound, what);
    case ENOSPC:
    case EDQUOT:
      throw RuntimeError(kErrDiskFull, what);
    case EISDIR:
      throw RuntimeError(kErrBadFileName, what);
    case EIO:
      throw RuntimeError(kErrDeviceIo, what);
    default:
      throw RuntimeError(kErrPermissionDenied, what);
  }
}

// Like DOS, a file without its write bit (the read-only attribute) is not changed, even
// for a user whom the host would let through; nor is one in a folder without its write bit.
void RequireWritable(const fs::path& path) {
  if (IsReadOnly(path)) throw RuntimeError(kErrPermissionDenied, path.filename().string());
  RequireWritableFolder(path);
}

HostStamp StampOf(const struct stat& st) {
  const auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  return {st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

std::optional<HostStamp> StampOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampOf(st);
}

bool IsSettled(const HostStamp& stamp, std::chrono::system_clock::time_point now) {
  // Times with nanoseconds come from a file system that keeps them to the clock tick
  // (a few milliseconds); whole seconds may be all a file system keeps.
  constexpr int64_t kFineStep_ns = 50'000'000;
  constexpr int64_t kCoarseStep_ns = 2'000'000'000;
  const bool fine = stamp.changed_ns % 1'000'000'000 != 0;
  const int64_t now_ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  return now_ns - stamp.changed_ns > (fine ? kFineStep_ns : kCoarseStep_ns);
}

HostFd& HostFd::operator=(HostFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

HostFd::~HostFd() {
  if (fd_ >= 0) ::close(fd_);
}

OpenedHostFile OpenHostFile(const fs::path& path) {
  HostFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.open()) ThrowHostError(errno, path);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    throw RuntimeError(kErrBadFileName,
                       S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a file");
  }
  return {std::move(fd), StampOf(st)};
}

std::size_t ReadHostBytes(const OpenedHostFile& file, int64_t offset, std::span<uint8_t> into,
                          const fs::path& path) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const ssize_t n = ::pread(file.fd.get(), into.data() + filled, into.size() - filled,
                              static_cast<off_t>(offset + static_cast<int64_t>(filled)));
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowHostError(errno, path);
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return filled;
}

namespace {

// Up to `limit` bytes from the start; `whole`: 7 when there are more.
HostFile ReadUpTo(const fs::path& path, std::size_t limit, bool whole) {
  const OpenedHostFile opened = OpenHostFile(path);
  const auto size = static_cast<std::size_t>(opened.stamp.size);
  if (whole && size > limit) {
    throw RuntimeError(kErrOutOfMemory, path.filename().string() + " is too large to read");
  }
  // One byte more than the file has: the read that finds its end then needs no more room.
  HostFile file{std::string(std::min(size, limit) + 1, '\0'), opened.stamp};
  std::size_t filled = 0;
  for (;;) {
    if (filled == file.bytes.size()) {  // it grew meanwhile
      if (filled > limit) {
        if (whole) throw RuntimeError(kErrOutOfMemory, path.filename().string() + " is too large");
        break;
      }
      file.bytes.resize(std::min(2 * filled, limit + 1));
    }
    const auto free =
        std::span(reinterpret_cast<uint8_t*>(file.bytes.data()), file.bytes.size()).subspan(filled);
    const std::size_t n = ReadHostBytes(opened, static_cast<int64_t>(filled), free, path);
    filled += n;
    if (n < free.size()) break;
  }
  file.bytes.resize(std::min(filled, limit));
  return file;
}

}  // namespace

HostFile ReadHostFile(const fs::path& path) {
  return ReadUpTo(path, kLargestWholeRead, true);
}

HostFile ReadHostPrefix(const fs::path& path, std::size_t limit) {
  return ReadUpTo(path, limit, false);
}

void ReplaceWhole(const fs::path& path, const ByteSource& source, NewFileRights rights,
                  FileSync sync, FreeSpace freeSpace) {
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  // Like DOS, a file without its write bit (the read-only attribute) is not replaced.
  if (existed && !(old.st_mode & S_IWUSR)) {
    throw RuntimeError(kErrPermissionDenied, path.filename().string());
  }
  RequireWritableFolder(path);  // the new bytes go into a new file beside it
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const fs::path temporary =
      path.parent_path() /
      (std::string(kTemporaryPrefix) + path.filename().string() + "." + std::to_string(random()));
  // An existing file keeps its read and write bits (the owner-only rights of account
  // files), never an execute bit: only what the host puts there runs on the host.
  const mode_t mode = existed                              ? (old.st_mode & kNoExecute)
                      : rights == NewFileRights::OwnerOnly ? 0600
                                                           : 0644;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) ThrowHostError(errno, path);
  if (existed) ::fchmod(fd, mode);  // keep the owner-only rights of account files
  int error = 0;
  try {
    error = WriteSource(fd, source, freeSpace);
  } catch (const RuntimeError&) {  // the source could not be read
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (error == 0 && sync == FileSync::BeforeRename && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    ThrowHostError(error, path);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    ThrowHostError(error, path);
  }
}

std::optional<HostStamp> RewriteInPlace(const fs::path& path, const ByteSource& source, bool append,
                                        FreeSpace freeSpace, HostFd* kept) {
  HostFd opened;
  const bool reused = kept != nullptr && kept->open() && !append;
  if (reused) {
    if (::lseek(kept->get(), 0, SEEK_SET) != 0) ThrowHostError(errno, path);
  } else {
    const int flags = O_WRONLY | O_CLOEXEC | (append ? O_APPEND : 0);
    opened = HostFd(::open(path.c_str(), flags));
    if (!opened.open() && errno == ENOENT) {
      RequireWritableFolder(path);  // a new file
      opened = HostFd(::open(path.c_str(), flags | O_CREAT, 0644));
    }
    if (!opened.open()) ThrowHostError(errno, path);
  }
  const int fd = reused ? kept->get() : opened.get();
  struct stat st {};
  if (::fstat(fd, &st) == 0 && !(st.st_mode & S_IWUSR)) {
    throw RuntimeError(kErrPermissionDenied, path.filename().string());
  }
  // The bits go before the new bytes come: a file that cannot lose them is not written.
  if ((st.st_mode & ~kNoExecute & 07777) != 0 && ::fchmod(fd, st.st_mode & kNoExecute) != 0) {
    throw RuntimeError(kErrPermissionDenied, path.filename().string());
  }
  off_t written = 0;
  int error = WriteSource(fd, source, freeSpace, &written);
  // A file that was no longer than the new bytes needs no cut.
  if (error == 0 && !append && st.st_size > written && ::ftruncate(fd, written) != 0) {
    error = errno;
  }
  std::optional<HostStamp> after;
  if (error == 0 && !append && ::fstat(fd, &st) == 0) after = StampOf(st);
  if (error == 0 && kept != nullptr && !append && after) {
    if (!reused) *kept = std::move(opened);
    return after;
  }
  if (reused) *kept = HostFd();
  if (opened.open() && ::close(opened.release()) != 0 && error == 0) error = errno;
  if (error != 0) ThrowHostError(error, path);
  return after;
}

}  // namespace verox::dos_fs

namespace verox {
namespace fs = std::filesystem;

bool IsReplacementTemporary(std::string_view hostName) {
  using dos_fs::kTemporaryPrefix;
  if (!hostName.starts_with(kTemporaryPrefix)) return false;
  const std::size_t dot = hostName.rfind('.');
  const std::string_view number = hostName.substr(dot + 1);
  return dot > kTemporaryPrefix.size() && !number.empty() && number.size() <= 20 &&
         number.find_first_not_of("0123456789") == std::string_view::npos;
}

void ReplaceHostFile(const fs::path& path, std::string_view bytes, NewFileRights rights,
                     FileSync sync) {
  dos_fs::ReplaceWhole(path, {bytes}, rights, sync, nullptr);
}

}  // namespace verox
