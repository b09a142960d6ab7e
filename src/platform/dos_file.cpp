/*
 * Implements open DOS files and the operations on whole files, such as copy, rename and delete.
 * Open resolves the path, checks the access and builds a State; reads and writes then work mostly
 * on bytes in memory, and Close brings changes to the host. A ReadBinary file instead fetches its
 * bytes from a descriptor when they are asked for. Operations that change the disk first tell the
 * shared caches, so that earlier looks are not reused. Destroying a file without Close drops its
 * pending changes.
 */
#include "platform/dos_fs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "platform/dos_fs_internal.h"
#include "platform/host_file.h"

namespace verox {
namespace fs = std::filesystem;

struct DosFile::State {
  fs::path path;
  OpenMode mode = OpenMode::Input;
  Durability durability = Durability::Atomic;
  std::string data;                // the file's bytes (Append in place: only the new ones)
  int64_t keptLength = 0;          // Append in place, ReadBinary: the length the file had at open
  dos_fs::OpenedHostFile reading;  // ReadBinary: bytes are read when they are asked for
  bool changed = false;
  std::optional<ItemReader> reader;
  // This pointer and caches lead into the DosFs that opened the file, so that object must outlive
  // it.
  dos_fs::FreeSpace freeSpace = nullptr;  // of a drive with a limit
  dos_fs::Caches* caches = nullptr;       // of the drives that opened it
  std::optional<struct stat> looked;      // the file as the open found it (no link)
};

DosFile::DosFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
DosFile::DosFile(DosFile&&) noexcept = default;
DosFile& DosFile::operator=(DosFile&&) noexcept = default;
DosFile::~DosFile() = default;

namespace {

void RequireMode(bool ok) {
  if (!ok) throw RuntimeError(kErrBadFileMode, "bad file mode");
}

// The state of a file that is still open (not closed, not moved from).
template <typename State>
State& Live(const std::unique_ptr<State>& state) {
  if (!state) throw RuntimeError(kErrBadFileNumber, "file is not open");
  return *state;
}

template <typename State>
ItemReader& Reader(const std::unique_ptr<State>& state) {
  // Open gives a reader to Input files alone, so item reads in the other modes end in a mode
  // error.
  auto& reader = Live(state).reader;
  RequireMode(reader.has_value());
  return *reader;
}

}  // namespace

bool DosFile::AtEnd() const {
  const State& state = Live(state_);
  // A file without a reader counts as being at its end, whatever its length.
  return !state.reader || state.reader->AtEnd();
}

std::string DosFile::ReadLine() {
  return Reader(state_).ReadLine();
}

std::string DosFile::ReadText() {
  return Reader(state_).ReadText();
}

float DosFile::ReadNumber() {
  return Reader(state_).ReadNumber();
}

// Collects the text in memory; the host file sees nothing of it before Close.
void DosFile::Print(std::string_view text) {
  State& state = Live(state_);
  RequireMode(state.mode == OpenMode::Output || state.mode == OpenMode::Append);
  state.data += text;
  state.changed = true;
}

void DosFile::PrintLine(std::string_view text) {
  Print(text);
  Print("\r\n");
}

std::string DosFile::Get(int64_t position, std::size_t count) const {
  const State& state = Live(state_);
  if (position < 1) throw RuntimeError(kErrBadRecordNumber, "bad position");
  if (state.reading.fd.open()) {
    // The buffer is sized by what is left, not by count alone, so a huge count costs no huge
    // allocation. With length 10, position 8 and count 100, there is 10 - 7 = 3. A position past
    // the end gives 0.
    const int64_t there = std::max<int64_t>(0, Length() - (position - 1));
    std::string bytes(std::min(count, static_cast<std::size_t>(there)), '\0');
    // The length dates from the open, so the string is cut to the number of bytes the read really
    // delivered.
    bytes.resize(
        GetInto(position, std::span(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size())));
    return bytes;
  }
  const auto start = static_cast<std::size_t>(position - 1);
  if (start >= state.data.size()) return {};
  return state.data.substr(start, count);
}

// Returns how many bytes were copied, which is fewer than the span holds near the end of the file
// and 0 beyond it. DOS positions count from 1, host offsets from 0.
std::size_t DosFile::GetInto(int64_t position, std::span<uint8_t> into) const {
  const State& state = Live(state_);
  if (position < 1) throw RuntimeError(kErrBadRecordNumber, "bad position");
  if (state.reading.fd.open()) {
    return dos_fs::ReadHostBytes(state.reading, position - 1, into, state.path);
  }
  const auto start = static_cast<std::size_t>(position - 1);
  if (start >= state.data.size()) return 0;
  const std::size_t count = std::min(into.size(), state.data.size() - start);
  std::memcpy(into.data(), state.data.data() + start, count);
  return count;
}

void DosFile::Put(int64_t position, std::string_view bytes) {
  State& state = Live(state_);
  RequireMode(state.mode == OpenMode::Binary);
  if (position < 1) throw RuntimeError(kErrBadRecordNumber, "bad position");
  const auto start = static_cast<std::size_t>(position - 1);
  // Writing past the end fills the gap with zeros. Three bytes at position 6 of a 2-byte file give
  // start 5 and a new size of 8, with bytes 2 to 4 zero.
  if (state.data.size() < start + bytes.size()) state.data.resize(start + bytes.size(), '\0');
  std::copy(bytes.begin(), bytes.end(), state.data.begin() + static_cast<std::ptrdiff_t>(start));
  state.changed = true;
}

void DosFile::Truncate(int64_t length) {
  State& state = Live(state_);
  RequireMode(state.mode == OpenMode::Binary);
  // Can shorten but not lengthen: an equal or greater length leaves the file, and its changed
  // mark, as they are.
  if (length < 0 || static_cast<std::size_t>(length) >= state.data.size()) return;
  state.data.resize(static_cast<std::size_t>(length));
  state.changed = true;
}

int64_t DosFile::Length() const {
  const State& state = Live(state_);
  // Adds what stayed on the host to what is in memory. Five bytes appended in place to a 100-byte
  // file give 105, without the 100 ever being read.
  return state.keptLength + static_cast<int64_t>(state.data.size());
}

// Writes the changes, if there are any, and closes the file. The state is moved out before the
// write, so the file counts as closed even when the write throws, and a second Close does nothing.
void DosFile::Close() {
  if (!state_ || !state_->changed) {
    state_.reset();
    return;
  }
  // Both writes refuse a file that has lost its write bit meanwhile (70).
  const std::unique_ptr<State> state = std::move(state_);
  const bool appendInPlace =
      state->mode == OpenMode::Append && state->durability == Durability::InPlace;
  // The new content takes the place of the whole file, so data must hold all its bytes; Append has
  // loaded the old ones for this reason.
  if (state->durability == Durability::Atomic) {
    dos_fs::ReplaceWhole(state->path, {state->data}, NewFileRights::Shared, FileSync::BeforeRename,
                         state->freeSpace);
    return;
  }
  // Forgotten before the write starts, so a write that fails half-way cannot leave outdated bytes
  // in the cache.
  state->caches->ForgetWritten(state->path);
  if (appendInPlace) {
    dos_fs::RewriteInPlace(state->path, {state->data}, true, state->freeSpace);
    return;
  }
  // The look taken at the open goes along, so a kept descriptor is used again only for the same
  // device and inode.
  dos_fs::Caches::Writer& writer =
      state->caches->WriterOf(state->path, state->looked ? &*state->looked : nullptr);
  // A descriptor stays open only for a file rewritten again and again (a task's state
  // file), not for the scratch files written once at a start.
  dos_fs::HostFd* kept = writer.inode != 0 ? &writer.fd : nullptr;
  std::optional<dos_fs::HostStamp> after;
  try {
    after = dos_fs::RewriteInPlace(state->path, {state->data}, false, state->freeSpace, kept);
  } catch (const RuntimeError&) {
    // After a failed write nothing about the descriptor is relied on; the next rewrite begins with
    // a new writer.
    writer = {};
    throw;
  }
  // Without a stamp later looks would have nothing to compare with, so neither the writer nor the
  // bytes are recorded.
  if (!after) return;
  writer.device = after->device;
  writer.inode = after->inode;
  state->caches->RecordWritten(state->path, *after, std::move(state->data));
}

// For the life of this object, looks at the host may be used again without a new check. The outer
// hold is kept and handed back at the end, so holds can nest.
DosFs::CheckHold::CheckHold(const DosFs& fs) : caches_(*fs.caches_), outer_(caches_.Hold()) {}

DosFs::CheckHold::~CheckHold() {
  caches_.Release(outer_);
}

DosFile DosFs::Open(std::string_view dosPath, OpenMode mode, FileAccess access) const {
  // Comes before the path is resolved, so that a file about to be changed is not found through
  // looks from before.
  if (mode != OpenMode::Input && mode != OpenMode::ReadBinary) caches_->Changed();
  const dos_fs::ParsedPath parsed = dos_fs::Parse(dosPath);
  dos_fs::Resolved resolved = Resolve(parsed);
  const bool reading = mode == OpenMode::Input || mode == OpenMode::ReadBinary;
  Guard(resolved, reading ? FileUse::Read : FileUse::Change, access);
  auto state = std::make_unique<DosFile::State>();
  // Guard takes the whole resolved path, so the host path may be moved out only after it.
  state->path = std::move(resolved.host);
  state->caches = caches_.get();
  state->mode = mode;
  state->durability = dos_fs::DurabilityOf(parsed);
  if (const auto limit = freeSpace_.find(parsed.drive); limit != freeSpace_.end()) {
    state->freeSpace = &limit->second;
  }
  // The look the resolution may have just taken at the file (no link) is its status now.
  state->looked = resolved.looked;
  const struct stat* looked = resolved.looked ? &*resolved.looked : nullptr;
  if (mode == OpenMode::Input) {
    // The bytes must be there before the reader is built from them. They live in the
    // heap-allocated State, so moving the DosFile later does not move them.
    state->data = ReadFile(state->path, looked);
    state->reader.emplace(state->data);
    return DosFile(std::move(state));
  }
  if (mode == OpenMode::ReadBinary) {
    state->reading = dos_fs::OpenHostFile(state->path);
    // The length is noted once; data stays empty in this mode, so Length gives the size at the
    // open.
    state->keptLength = state->reading.stamp.size;
    return DosFile(std::move(state));
  }
  struct stat st {};
  bool exists = looked != nullptr;
  if (exists) {
    st = *looked;
  } else {
    // Unlike the look, stat follows links, so st describes the target of a link.
    exists = ::stat(state->path.c_str(), &st) == 0;
  }
  if (exists && S_ISDIR(st.st_mode)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  // Devices and pipes are no DOS files (reading a pipe could wait for ever).
  if (exists && !S_ISREG(st.st_mode)) throw RuntimeError(kErrBadFileName, "not a file");
  std::error_code ec;
  // An existing file proves its folder, so the parent is tested for a new file alone.
  if (!exists && !fs::is_directory(state->path.parent_path(), ec)) {
    throw RuntimeError(kErrFileNotFound, "folder not found");
  }
  // Like DOS, a file without its write bit (the read-only attribute) is not changed.
  if ((mode == OpenMode::Output || mode == OpenMode::Append) && exists && !(st.st_mode & S_IWUSR)) {
    throw RuntimeError(kErrPermissionDenied, state->path.filename().string());
  }
  const bool inPlace = state->durability == Durability::InPlace;
  switch (mode) {
    case OpenMode::Output:
      state->changed = true;  // opening for output empties the file even if nothing is printed
      break;
    case OpenMode::Append:
      // Close will replace the whole file, so the old bytes are needed. In place, the old length
      // is enough.
      if (exists && !inPlace) state->data = dos_fs::ReadHostFile(state->path).bytes;
      if (exists && inPlace) state->keptLength = static_cast<int64_t>(st.st_size);
      // A new file is marked as changed, so Close creates it even if nothing is printed.
      state->changed = !exists;
      break;
    case OpenMode::Binary:
      // A read-only file opens here too, since a program may just read it; a changed one is
      // refused in Close.
      if (exists) state->data = ReadFile(state->path, &st);
      state->changed = !exists;
      break;
    // Both modes have returned above; the labels only complete the switch.
    case OpenMode::Input:
    case OpenMode::ReadBinary:
      break;
  }
  return DosFile(std::move(state));
}

DosFs::FileState DosFs::LookAtFile(std::string_view dosPath) const {
  dos_fs::Resolved resolved = Resolve(dos_fs::Parse(dosPath));
  struct stat st {};
  if (resolved.looked) {
    st = *resolved.looked;
  } else if (::stat(resolved.host.c_str(), &st) != 0) {
    throw RuntimeError(kErrFileNotFound, resolved.host.filename().string());
  }
  if (!S_ISREG(st.st_mode)) throw RuntimeError(kErrBadFileName, "not a file");
  // The time is joined into one count of nanoseconds: 2 s and 5 ns become 2,000,000,005.
  return {std::move(resolved.host), static_cast<uint64_t>(st.st_size),
          static_cast<uint64_t>(st.st_ino),
          st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

std::string DosFs::ReadAll(std::string_view dosPath, FileAccess access) const {
  const dos_fs::Resolved resolved = Resolve(dos_fs::Parse(dosPath));
  Guard(resolved, FileUse::Read, access);
  return ReadFile(resolved.host, resolved.looked ? &*resolved.looked : nullptr);
}

// A file the drives wrote in place and that one look (or the look just taken) finds as
// they left it comes from memory; any other is read.
std::string DosFs::ReadFile(const fs::path& host, const struct stat* looked) const {
  // Asked first, so a file with no kept bytes costs no extra stat.
  if (caches_->HasWritten(host)) {
    struct stat st {};
    if (looked == nullptr && ::stat(host.c_str(), &st) == 0) looked = &st;
    if (looked != nullptr && S_ISREG(looked->st_mode)) {
      // Kept bytes are used only if the stamp is still the one their write left; after a change by
      // another program it differs and the file is read.
      if (const auto bytes = caches_->Written(host, dos_fs::StampOf(*looked))) return *bytes;
    }
  }
  return dos_fs::ReadHostFile(host).bytes;
}

// Shares one copy of a file's bytes among its callers. The shared pointer keeps them alive after
// the cache has dropped them, and bytes enter the cache only after Guard has passed.
std::shared_ptr<const std::string> DosFs::ReadKept(std::string_view dosPath) const {
  // The key is the path as spelled, so "C:\A.TXT" and "c:\a.txt" are kept apart.
  const std::string key(dosPath);
  if (auto kept = caches_->File(key)) return kept;
  const dos_fs::Resolved resolved = Resolve(dos_fs::Parse(dosPath));
  Guard(resolved, FileUse::Read, FileAccess::User);
  const fs::path host = resolved.host;
  dos_fs::HostFile file = dos_fs::ReadHostPrefix(host, kLargestWholeRead);
  auto bytes = std::make_shared<const std::string>(std::move(file.bytes));
  caches_->KeepFile(key, {host, file.stamp, std::chrono::steady_clock::now(), bytes});
  return bytes;
}

// Empty bytes work as well: the open for output already marks the file as changed, so Close writes
// an empty one.
void DosFs::WriteAll(std::string_view dosPath, std::string_view bytes) const {
  DosFile file = Open(dosPath, OpenMode::Output);
  file.Print(bytes);
  file.Close();
}

void DosFs::Copy(const DosFile& from, std::string_view toDosPath) const {
  caches_->Changed();
  const DosFile::State& source = Live(from.state_);
  // The source must be a ReadBinary file, the one mode that holds an open descriptor.
  RequireMode(source.reading.fd.open());
  const dos_fs::ParsedPath toParsed = dos_fs::Parse(toDosPath);
  const dos_fs::Resolved to = Resolve(toParsed);
  Guard(to, FileUse::Change, FileAccess::User);
  struct stat st {};
  const bool exists = ::stat(to.host.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) throw RuntimeError(kErrBadFileName, "not a file");
  std::error_code ec;
  if (!exists && !fs::is_directory(to.host.parent_path(), ec)) {
    throw RuntimeError(kErrFileNotFound, "folder not found");
  }
  dos_fs::FreeSpace freeSpace = nullptr;
  if (const auto limit = freeSpace_.find(toParsed.drive); limit != freeSpace_.end()) {
    freeSpace = &limit->second;
  }
  // Names the open source instead of bytes in memory, so the copy does not go through a State of
  // its own.
  const dos_fs::ByteSource bytes{{}, &source.reading, &source.path};
  // The drive of the target decides how it is written; the source's drive has no say.
  if (dos_fs::DurabilityOf(toParsed) == Durability::Atomic) {
    dos_fs::ReplaceWhole(to.host, bytes, NewFileRights::Shared, FileSync::BeforeRename, freeSpace);
  } else {
    caches_->ForgetWritten(to.host);  // the bytes kept of its last write are no longer its own
    dos_fs::RewriteInPlace(to.host, bytes, false, freeSpace);
  }
}

void DosFs::Delete(std::string_view dosPath) const {
  caches_->Changed();
  caches_->DropWriters();  // the name may come to stand for another file
  const dos_fs::Resolved resolved = Resolve(dos_fs::Parse(dosPath));
  Guard(resolved, FileUse::Change, FileAccess::User);
  const fs::path path = resolved.host;
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  // unlink asks for rights on the folder, not on the file, so the read-only attribute has to be
  // tested here.
  dos_fs::RequireWritable(path);
  if (::unlink(path.c_str()) != 0) dos_fs::ThrowHostError(errno, path);
}

void DosFs::Rename(std::string_view fromDosPath, std::string_view toDosPath) const {
  caches_->Changed();
  caches_->DropWriters();  // the name may come to stand for another file
  const dos_fs::Resolved fromResolved = Resolve(dos_fs::Parse(fromDosPath));
  const dos_fs::Resolved toResolved = Resolve(dos_fs::Parse(toDosPath));
  Guard(fromResolved, FileUse::Change, FileAccess::User);
  Guard(toResolved, FileUse::Change, FileAccess::User);
  const fs::path from = fromResolved.host;
  const fs::path to = toResolved.host;
  std::error_code ec;
  if (!fs::exists(from, ec)) throw RuntimeError(kErrFileNotFound, from.filename().string());
  // The host's rename would silently replace an existing target. Only two names of the same file
  // are let through.
  if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) {
    throw RuntimeError(kErrFileAlreadyExists, to.filename().string());
  }
  if (::rename(from.c_str(), to.c_str()) != 0) dos_fs::ThrowHostError(errno, from);
}

void DosFs::MakeFolder(std::string_view dosPath) const {
  caches_->Changed();
  const fs::path path = HostPath(dosPath);
  // mkdir itself reports a name that exists, which leaves no gap between a test and the creation.
  if (::mkdir(path.c_str(), 0755) != 0) {
    if (errno == EEXIST) throw RuntimeError(kErrPermissionDenied, "already exists");
    dos_fs::ThrowHostError(errno, path);
  }
}

}  // namespace verox
