// A library preloaded into the verox program (LD_PRELOAD) by the crash and fault tests: it
// sees every host file operation the program makes and, as the environment asks,
//
//   VEROX_SHIM_KILL_AT=K        kills the program (SIGKILL) at its K-th file-changing
//                               operation, before the operation is made
//   VEROX_SHIM_FAIL_EVERY=N     makes every N-th read or write of a regular file fail
//   VEROX_SHIM_FAIL_ERRNO=E     ... with EIO (the default) or ENOSPC
//   VEROX_SHIM_FAIL_PATH=TEXT   makes only the reads and writes of files whose path holds
//                               TEXT fail (every one of them, unless FAIL_EVERY is set)
//   VEROX_SHIM_FAIL_ONLY=read   ... only the reads (or "write": only the writes)
//   VEROX_SHIM_FAIL_AFTER=K     ... only after the K-th file-changing operation
//   VEROX_SHIM_LOG=FILE         writes one line per file-changing operation ("change"),
//                               per failure made ("fail") and, after each rename, the
//                               renamed file's bytes as a version ("version PATH SIZE",
//                               then the bytes)
//
// File-changing operations: an open that creates or truncates, a write to a regular file,
// truncate, rename, unlink, mkdir, rmdir, chmod, link, symlink and fsync. The program's
// children do not inherit the library.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

using OpenFn = int (*)(const char*, int, ...);
using OpenatFn = int (*)(int, const char*, int, ...);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using WritevFn = ssize_t (*)(int, const struct iovec*, int);
using ReadFn = ssize_t (*)(int, void*, size_t);
using PreadFn = ssize_t (*)(int, void*, size_t, off_t);
using FdFn = int (*)(int);
using FtruncateFn = int (*)(int, off_t);
using TruncateFn = int (*)(const char*, off_t);
using RenameFn = int (*)(const char*, const char*);
using RenameatFn = int (*)(int, const char*, int, const char*);
using Renameat2Fn = int (*)(int, const char*, int, const char*, unsigned);
using PathFn = int (*)(const char*);
using UnlinkatFn = int (*)(int, const char*, int);
using MkdirFn = int (*)(const char*, mode_t);
using MkdiratFn = int (*)(int, const char*, mode_t);
using FchmodFn = int (*)(int, mode_t);
using ChmodFn = int (*)(const char*, mode_t);
using FchmodatFn = int (*)(int, const char*, mode_t, int);
using LinkFn = int (*)(const char*, const char*);

struct Plan {
  long killAt = 0;
  long failEvery = 0;
  int failErrno = EIO;
  std::string failPath;
  std::string failOnly;  // "read", "write" or empty for both
  long failAfter = 0;
  int log = -1;
};

Plan& ThePlan() {
  static Plan plan = [] {
    Plan p;
    if (const char* k = std::getenv("VEROX_SHIM_KILL_AT")) p.killAt = std::atol(k);
    if (const char* n = std::getenv("VEROX_SHIM_FAIL_EVERY")) p.failEvery = std::atol(n);
    if (const char* e = std::getenv("VEROX_SHIM_FAIL_ERRNO"); e && std::strcmp(e, "ENOSPC") == 0) {
      p.failErrno = ENOSPC;
    }
    if (const char* t = std::getenv("VEROX_SHIM_FAIL_PATH")) p.failPath = t;
    if (const char* o = std::getenv("VEROX_SHIM_FAIL_ONLY")) p.failOnly = o;
    if (const char* a = std::getenv("VEROX_SHIM_FAIL_AFTER")) p.failAfter = std::atol(a);
    if (const char* f = std::getenv("VEROX_SHIM_LOG")) {
      p.log = Next<OpenFn>("open")(f, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    return p;
  }();
  return plan;
}

// The shim's own writes go past it.
void Log(const std::string& line) {
  const int fd = ThePlan().log;
  if (fd < 0) return;
  static const WriteFn write = Next<WriteFn>("write");
  write(fd, line.data(), line.size());
}

std::string PathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t n = ::readlink(link, path, sizeof path);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// A regular file of the program's own: its standard streams (files in the tests) are not.
bool IsRegularFile(int fd) {
  struct stat st {};
  return fd > STDERR_FILENO && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

std::atomic<long> changes{0};
std::atomic<long> accesses{0};

// Counts a file-changing operation; the program ends at the planned one.
void Change(const char* what, const std::string& path) {
  const long k = ++changes;
  Log("change " + std::to_string(k) + " " + what + " " + path + "\n");
  if (k == ThePlan().killAt) ::kill(::getpid(), SIGKILL);
}

// Whether this read or write of a regular file is to fail (errno set).
bool Fails(const char* what, int fd) {
  const Plan& plan = ThePlan();
  if (plan.failEvery == 0 && plan.failPath.empty()) return false;
  if (!plan.failOnly.empty() && plan.failOnly != what) return false;
  if (changes < plan.failAfter) return false;
  if (!IsRegularFile(fd)) return false;
  const std::string path = PathOf(fd);
  if (!plan.failPath.empty() && path.find(plan.failPath) == std::string::npos) return false;
  if (plan.failEvery != 0 && ++accesses % plan.failEvery != 0) return false;
  Log(std::string("fail ") + what + " " + path + "\n");
  errno = plan.failErrno;
  return true;
}

bool Creates(int flags) {
  return (flags & (O_CREAT | O_TRUNC)) != 0;
}

// A write to a regular file is counted, and may be the one to fail.
bool WriteGoesOn(int fd, const char* what) {
  if (!IsRegularFile(fd)) return true;
  Change(what, PathOf(fd));
  return !Fails("write", fd);
}

// The bytes a rename put in place, as one version of that file.
void LogVersion(const char* path) {
  if (ThePlan().log < 0) return;
  static const OpenFn open = Next<OpenFn>("open");
  static const ReadFn read = Next<ReadFn>("read");
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  std::string bytes;
  char piece[65536];
  for (ssize_t n; (n = read(fd, piece, sizeof piece)) > 0;) bytes.append(piece, size_t(n));
  ::close(fd);
  char resolved[4096];
  const std::string where = ::realpath(path, resolved) ? resolved : path;
  Log("version " + where + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n");
}

// The children of the program are not the program: they run without the shim.
__attribute__((constructor)) void Detach() {
  ThePlan();
  ::unsetenv("LD_PRELOAD");
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  static const OpenFn next = Next<OpenFn>("open");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if (Creates(flags)) Change("open", path);
  return next(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  static const OpenatFn next = Next<OpenatFn>("openat");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if (Creates(flags)) Change("openat", path);
  return next(dir, path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t count) {
  static const WriteFn next = Next<WriteFn>("write");
  return WriteGoesOn(fd, "write") ? next(fd, bytes, count) : -1;
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  static const PwriteFn next = Next<PwriteFn>("pwrite");
  return WriteGoesOn(fd, "pwrite") ? next(fd, bytes, count, offset) : -1;
}

ssize_t writev(int fd, const struct iovec* pieces, int count) {
  static const WritevFn next = Next<WritevFn>("writev");
  return WriteGoesOn(fd, "writev") ? next(fd, pieces, count) : -1;
}

ssize_t read(int fd, void* into, size_t count) {
  static const ReadFn next = Next<ReadFn>("read");
  if (Fails("read", fd)) return -1;
  return next(fd, into, count);
}

ssize_t pread(int fd, void* into, size_t count, off_t offset) {
  static const PreadFn next = Next<PreadFn>("pread");
  if (Fails("read", fd)) return -1;
  return next(fd, into, count, offset);
}

int ftruncate(int fd, off_t length) {
  static const FtruncateFn next = Next<FtruncateFn>("ftruncate");
  Change("ftruncate", PathOf(fd));
  return next(fd, length);
}

int truncate(const char* path, off_t length) {
  static const TruncateFn next = Next<TruncateFn>("truncate");
  Change("truncate", path);
  return next(path, length);
}

int fsync(int fd) {
  static const FdFn next = Next<FdFn>("fsync");
  Change("fsync", PathOf(fd));
  return next(fd);
}

int fdatasync(int fd) {
  static const FdFn next = Next<FdFn>("fdatasync");
  Change("fdatasync", PathOf(fd));
  return next(fd);
}

int rename(const char* from, const char* to) {
  static const RenameFn next = Next<RenameFn>("rename");
  Change("rename", std::string(from) + " " + to);
  const int result = next(from, to);
  if (result == 0) LogVersion(to);
  return result;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static const RenameatFn next = Next<RenameatFn>("renameat");
  Change("renameat", std::string(from) + " " + to);
  const int result = next(fromDir, from, toDir, to);
  if (result == 0 && toDir == AT_FDCWD) LogVersion(to);
  return result;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  static const Renameat2Fn next = Next<Renameat2Fn>("renameat2");
  Change("renameat2", std::string(from) + " " + to);
  const int result = next(fromDir, from, toDir, to, flags);
  if (result == 0 && toDir == AT_FDCWD) LogVersion(to);
  return result;
}

int unlink(const char* path) {
  static const PathFn next = Next<PathFn>("unlink");
  Change("unlink", path);
  return next(path);
}

int unlinkat(int dir, const char* path, int flags) {
  static const UnlinkatFn next = Next<UnlinkatFn>("unlinkat");
  Change("unlinkat", path);
  return next(dir, path, flags);
}

int rmdir(const char* path) {
  static const PathFn next = Next<PathFn>("rmdir");
  Change("rmdir", path);
  return next(path);
}

int mkdir(const char* path, mode_t mode) {
  static const MkdirFn next = Next<MkdirFn>("mkdir");
  Change("mkdir", path);
  return next(path, mode);
}

int mkdirat(int dir, const char* path, mode_t mode) {
  static const MkdiratFn next = Next<MkdiratFn>("mkdirat");
  Change("mkdirat", path);
  return next(dir, path, mode);
}

int fchmod(int fd, mode_t mode) {
  static const FchmodFn next = Next<FchmodFn>("fchmod");
  Change("fchmod", PathOf(fd));
  return next(fd, mode);
}

int chmod(const char* path, mode_t mode) {
  static const ChmodFn next = Next<ChmodFn>("chmod");
  Change("chmod", path);
  return next(path, mode);
}

int fchmodat(int dir, const char* path, mode_t mode, int flags) {
  static const FchmodatFn next = Next<FchmodatFn>("fchmodat");
  Change("fchmodat", path);
  return next(dir, path, mode, flags);
}

int link(const char* from, const char* to) {
  static const LinkFn next = Next<LinkFn>("link");
  Change("link", to);
  return next(from, to);
}

int symlink(const char* target, const char* path) {
  static const LinkFn next = Next<LinkFn>("symlink");
  Change("symlink", path);
  return next(target, path);
}

// The 64-bit names are the same calls on a 64-bit host.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int dir, const char* path, int flags, ...) __attribute__((alias("openat")));
ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset)
    __attribute__((alias("pwrite")));
ssize_t pread64(int fd, void* into, size_t count, off_t offset) __attribute__((alias("pread")));
int ftruncate64(int fd, off_t length) __attribute__((alias("ftruncate")));

}  // extern "C"
