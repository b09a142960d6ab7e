/*
 * Maps DOS drives onto host folders and carries out file operations there. Parse splits a DOS path
 * into a drive and code page 437 names, HostPath matches them one by one against the host's
 * folders, and the operations work on the resulting host path. Open prepares a State, reads and
 * writes act on its bytes in memory, and Close puts changes back by replacing the file or
 * rewriting it in place. Without Close, changes are lost. Failures of host calls are mostly turned
 * into RuntimeError numbers.
 */
#include "platform/dos_fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "platform/cp437.h"
#include "platform/dos_names.h"

namespace verox {
namespace fs = std::filesystem;

namespace {

// Folds the many host errors into a few DOS ones; what is not listed counts as permission denied.
// Callers must save errno before any other call can overwrite it.
[[noreturn]] void ThrowHostError(int error, const fs::path& path) {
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
    default:
      throw RuntimeError(kErrPermissionDenied, what);
  }
}

struct ParsedPath {
  char drive = 'C';
  std::vector<std::string> names;  // code page 437 components below the drive root
};

// The separators are missing here because Parse splits at them first. The colon of the drive is
// already gone, so any colon found is one too many.
bool IsForbidden(unsigned char c) {
  return c < 0x20 || c == '<' || c == '>' || c == '|' || c == '"' || c == '*' || c == '?' ||
         c == ':';
}

// Works on the text alone, without a look at the disk. "c:\games\.\saves\..\a.txt." gives drive C
// and the names "games" and "a.txt". There is no current folder: "C:A.TXT" means the same as
// "C:\A.TXT".
ParsedPath Parse(std::string_view dosPath) {
  while (!dosPath.empty() && dosPath.back() == ' ') dosPath.remove_suffix(1);
  while (!dosPath.empty() && dosPath.front() == ' ') dosPath.remove_prefix(1);
  if (dosPath.empty()) throw RuntimeError(kErrBadFileName, "empty file name");
  ParsedPath parsed;
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(dosPath[0]))) {
      throw RuntimeError(kErrBadFileName, std::string(dosPath));
    }
    parsed.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
    dosPath.remove_prefix(2);
  }
  std::string name;
  // Takes in one finished component. An empty one, from a doubled or leading separator, adds
  // nothing, and neither does ".".
  const auto finish = [&] {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty() || name == ".") {
    } else if (name == "..") {
      // Going up from the root is an error, so the list of names can never point above the drive.
      if (parsed.names.empty()) throw RuntimeError(kErrBadFileName, "path leaves its drive");
      parsed.names.pop_back();
    } else if (name.front() == '.') {
      // No DOS name begins with a point; host names that do are hidden (and our own
      // temporary files are named so).
      throw RuntimeError(kErrBadFileName, name);
    } else {
      while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
      // A component made of a space and a point gets this far and is then trimmed to nothing.
      if (name.empty()) throw RuntimeError(kErrBadFileName, "empty name");
      parsed.names.push_back(name);  // "X." is X, as in DOS
    }
    name.clear();
  };
  for (char ch : dosPath) {
    if (ch == '\\' || ch == '/') {
      finish();
    } else if (IsForbidden(static_cast<unsigned char>(ch))) {
      throw RuntimeError(kErrBadFileName, "character not allowed in a file name");
    } else {
      name += ch;
    }
  }
  // The last component has no separator after it and would be lost without this call.
  finish();
  return parsed;
}

// Compares the paths as text, so both must be resolved already. Against /d/c, /d/c/a gives "a" and
// is inside, while /e gives "../../e" and is not. The folder itself gives "." and counts as
// inside.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const auto rel = path.lexically_relative(folder);
  return !rel.empty() && *rel.begin() != "..";
}

// A link whose target does not exist cannot be checked against the drive, and creating
// a file through it would create the target wherever it points.
bool IsReadOnly(const fs::path& path) {
  // A missing file is not read-only, so RequireWritable does not stand in the way of creating one.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// Like DOS, a file without its write bit (the read-only attribute) is not changed, even
// for a user whom the host would let through.
void RequireWritable(const fs::path& path) {
  if (IsReadOnly(path)) throw RuntimeError(kErrPermissionDenied, path.filename().string());
}

// The host path of a DOS path, or nothing when its drive or folder is missing.
std::optional<fs::path> ExistingHostPath(const DosFs& dos, std::string_view dosPath) {
  try {
    return dos.HostPath(dosPath);
  } catch (const RuntimeError& error) {
    // Only "not found" turns into an empty result; a malformed path or one that leaves its drive
    // still throws.
    if (error.number() == kErrFileNotFound) return std::nullopt;
    throw;
  }
}

std::string AsciiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Finds the host entry of `dir` that DOS sees under `dosName`: the name as given, in
// upper or lower case (how installations and programs write names), or else by a
// case-insensitive look through the folder, short aliases included.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& dosName,
                                  fs::file_status& status) {
  const std::string hostName = Cp437ToUtf8(dosName);
  if (hostName.starts_with('.')) return std::nullopt;
  std::error_code ec;
  // These three guesses spare most lookups a walk through the folder. They also settle which of
  // several host names that differ only in case is meant: the exact spelling wins.
  for (const std::string& guess :
       {hostName, Cp437ToUtf8(UpperCase(dosName)), Cp437ToUtf8(AsciiLowerCase(dosName))}) {
    // Looks at the entry itself without following a link, so that the caller can tell from status
    // that it must check where the link leads.
    status = fs::symlink_status(dir / guess, ec);
    if (fs::exists(status)) return dir / guess;
  }
  for (const VisibleName& visible : VisibleNames(dir)) {
    if (EqualsIgnoringCase(visible.hostCp437, dosName) ||
        EqualsIgnoringCase(visible.shortName, dosName)) {
      status = fs::symlink_status(dir / visible.host, ec);
      return dir / visible.host;
    }
  }
  return std::nullopt;
}

// A link on the way may only lead to a place inside the drive, and must lead somewhere.
void RequireInside(const fs::path& link, const fs::path& driveRoot) {
  std::error_code ec;
  // Follows the whole chain of links and fails if the target is missing, so a dangling link is
  // refused as well.
  const fs::path target = fs::canonical(link, ec);
  if (ec || !IsWithin(target, driveRoot)) {
    throw RuntimeError(kErrBadFileName, "path leaves its drive");
  }
}

// Hours take bits 11-15, minutes 5-10 and half seconds 0-4. 13:45:30 gives 26624 + 1440 + 15 =
// 28079; odd seconds are rounded down.
uint16_t PackedTime(const std::tm& t) {
  return static_cast<uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
}

// Years count from 1980, and earlier ones are raised to it, as the field has no sign. tm_mon
// starts at 0, hence the + 1. 5 March 2024 gives 22528 + 96 + 5 = 22629.
uint16_t PackedDate(const std::tm& t) {
  return static_cast<uint16_t>((std::max(0, t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) |
                               t.tm_mday);
}

// Writes all bytes; returns 0 or the errno of the failure.
int WriteWholeFd(int fd, std::string_view bytes) {
  // One write may take only part of the bytes, so the loop goes on with the rest. A call broken
  // off by a signal is repeated.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

std::string ReadHostFile(const fs::path& path) {
  std::error_code ec;
  // Tested beforehand because a folder can be opened for reading and would fail only at the read.
  if (fs::is_directory(path, ec)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowHostError(errno, path);
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, so the cause is saved first.
      const int error = errno;
      ::close(fd);
      ThrowHostError(error, path);
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

// Writes a complete new file beside the old one and renames it over the old name. Other programs
// see either the old or the new content, and a failure on the way leaves the old file as it was.
void ReplaceAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  static thread_local std::mt19937_64 random{std::random_device{}()};
  // The temporary file lies in the same folder because rename works only within one file system.
  // Its leading point keeps it out of reach of DOS names, which Parse and FindEntry refuse in that
  // form.
  const fs::path temporary =
      path.parent_path() / (".~" + path.filename().string() + "." + std::to_string(random()));
  // O_EXCL makes the open fail if the name is taken, rather than write into somebody else's file.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        existed ? (old.st_mode & 07777) : 0644);
  if (fd < 0) ThrowHostError(errno, path);
  // The rights given to open are narrowed by the umask; fchmod sets them exactly.
  if (existed) ::fchmod(fd, old.st_mode & 07777);  // keep the owner-only rights of account files
  int error = WriteWholeFd(fd, bytes);
  // The bytes must reach the disk before the rename, or a crash could leave the new name with
  // missing content.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // An error of close counts only if nothing failed before, so the first cause is the one
  // reported.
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

// Keeps the file itself and overwrites its bytes, or adds to its end with append. Unlike a
// replacement, a failure half-way can leave old and new bytes mixed.
void RewriteInPlace(const fs::path& path, std::string_view bytes, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0);
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) ThrowHostError(errno, path);
  int error = WriteWholeFd(fd, bytes);
  // The rest of a longer old file is cut off after the write. Writing 40 bytes over 100 replaces
  // the first 40, and the cut then removes the other 60.
  if (error == 0 && !append && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ThrowHostError(error, path);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// DosFile

struct DosFile::State {
  fs::path path;
  OpenMode mode = OpenMode::Input;
  Durability durability = Durability::Atomic;
  std::string data;        // the file's bytes (Append in place: only the new ones)
  int64_t keptLength = 0;  // Append in place: the length the file had at open
  // Tells Close whether there is anything to write.
  bool changed = false;
  std::optional<ItemReader> reader;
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
  auto& reader = Live(state).reader;
  // Only an Input file has a reader, so this check is what refuses item reads in the other modes.
  RequireMode(reader.has_value());
  return *reader;
}

}  // namespace

bool DosFile::AtEnd() const {
  const State& state = Live(state_);
  // Without a reader there is nothing to read item by item, so the answer is true.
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

void DosFile::Print(std::string_view text) {
  State& state = Live(state_);
  RequireMode(state.mode == OpenMode::Output || state.mode == OpenMode::Append);
  // For an atomic Append, data already holds the old content, and the text lands behind it.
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
  const auto start = static_cast<std::size_t>(position - 1);
  // A start at or past the end gives an empty text; substr would throw for one beyond it.
  if (start >= state.data.size()) return {};
  return state.data.substr(start, count);
}

void DosFile::Put(int64_t position, std::string_view bytes) {
  State& state = Live(state_);
  RequireMode(state.mode == OpenMode::Binary);
  if (position < 1) throw RuntimeError(kErrBadRecordNumber, "bad position");
  const auto start = static_cast<std::size_t>(position - 1);
  // Grows the data with zeros up to the end of the new bytes. Writing "AB" at position 4 of an
  // empty file gives size 5, with the first three bytes zero.
  if (state.data.size() < start + bytes.size()) state.data.resize(start + bytes.size(), '\0');
  std::copy(bytes.begin(), bytes.end(), state.data.begin() + static_cast<std::ptrdiff_t>(start));
  state.changed = true;
}

int64_t DosFile::Length() const {
  const State& state = Live(state_);
  // For an in-place Append the old bytes were not loaded, so their length is added. In the other
  // modes keptLength is 0.
  return state.keptLength + static_cast<int64_t>(state.data.size());
}

void DosFile::Close() {
  if (!state_ || !state_->changed) {
    state_.reset();
    return;
  }
  // Moved out before the write, so the file counts as closed even if the write throws.
  const std::unique_ptr<State> state = std::move(state_);
  // Needed again although Open tests it: a Binary file opens without the test, and the attribute
  // may have changed since.
  RequireWritable(state->path);
  const bool appendInPlace =
      state->mode == OpenMode::Append && state->durability == Durability::InPlace;
  if (state->durability == Durability::Atomic) {
    ReplaceAtomically(state->path, state->data);
  } else {
    RewriteInPlace(state->path, state->data, appendInPlace);
  }
}

// ---------------------------------------------------------------------------------------
// DosFs

DosFs::DosFs(fs::path root) : root_(std::move(root)) {}

// Letters are stored in upper case, the form in which DriveFolder and Drives look them up. Mapping
// a letter again replaces its folder.
void DosFs::MapDrive(char letter, fs::path hostFolder) {
  mapped_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] =
      std::move(hostFolder);
}

std::vector<char> DosFs::Drives() const {
  std::vector<char> drives;
  std::error_code ec;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto mappedTo = mapped_.find(letter);
    // A mapped folder goes before the folder of that letter below the root. DriveFolder uses the
    // same rule, and the two must agree.
    const fs::path folder =
        mappedTo != mapped_.end() ? mappedTo->second : root_ / std::string(1, letter);
    if (fs::is_directory(folder, ec)) drives.push_back(letter);
  }
  return drives;
}

fs::path DosFs::DriveFolder(char letter) const {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const auto mappedTo = mapped_.find(letter);
  const fs::path drive =
      mappedTo != mapped_.end() ? mappedTo->second : root_ / std::string(1, letter);
  std::error_code ec;
  // Tested on each call, even for a drive whose resolved path is known, so a folder that has
  // vanished is noticed.
  if (!fs::is_directory(drive, ec)) {
    throw RuntimeError(kErrFileNotFound, std::string("drive ") + letter + ": is missing");
  }
  // Every path names its drive root, so its resolved form is worth keeping.
  if (const auto known = canonicalDrives_.find(drive); known != canonicalDrives_.end()) {
    return known->second;
  }
  const fs::path driveRoot = fs::canonical(drive, ec);
  if (ec) ThrowHostError(ec.value(), drive);
  // Kept under the folder and not the letter, so a letter mapped elsewhere does not find the old
  // result.
  canonicalDrives_[drive] = driveRoot;
  return driveRoot;
}

// Turns a DOS path into a host path with the spelling the host uses. Names that exist are looked
// up; from the first missing one on, the rest is appended as given, so the result can serve to
// create a file. With a host folder "data", "C:\DATA\new.txt" ends in data/new.txt.
fs::path DosFs::HostPath(std::string_view dosPath) const {
  const ParsedPath parsed = Parse(dosPath);
  const fs::path driveRoot = DriveFolder(parsed.drive);
  fs::path host = driveRoot;
  bool found = true;
  for (const std::string& name : parsed.names) {
    if (found) {
      fs::file_status status;
      if (const auto entry = FindEntry(host, name, status)) {
        host = *entry;
        // Each link on the way is checked as it is met, the last name included. The check compares
        // resolved paths, which is why driveRoot has to be canonical.
        if (fs::is_symlink(status)) RequireInside(host, driveRoot);
        continue;
      }
      found = false;  // below a missing name nothing exists, so no link can follow
    }
    host /= Cp437ToUtf8(name);
  }
  return host;
}

// Resolves the path first and then walks down the host names, looking up the short alias of each
// in its folder.
std::string DosFs::ShortPath(std::string_view dosPath) const {
  const char drive = Parse(dosPath).drive;
  const fs::path driveRoot = DriveFolder(drive);
  const fs::path host = HostPath(dosPath);
  std::string path{drive, ':', '\\'};
  fs::path folder = driveRoot;
  for (const fs::path& name : host.lexically_relative(driveRoot)) {
    // The drive root relative to itself is ".", which must not become part of the result.
    if (name == ".") continue;
    // Stands in for a name that the folder does not show, such as a file still to be created.
    std::string shortName = UpperCase(Utf8ToCp437(name.string()));
    for (const VisibleName& visible : VisibleNames(folder)) {
      if (visible.host == name) shortName = visible.shortName;
    }
    if (path.back() != '\\') path += '\\';
    path += shortName;
    folder /= name;
  }
  return path;
}

bool DosFs::Exists(std::string_view dosPath) const {
  std::error_code ec;
  // A missing drive or folder on the way simply means no, while a malformed path throws.
  const auto path = ExistingHostPath(*this, dosPath);
  return path && fs::exists(*path, ec);
}

bool DosFs::IsFolder(std::string_view dosPath) const {
  std::error_code ec;
  const auto path = ExistingHostPath(*this, dosPath);
  return path && fs::is_directory(*path, ec);
}

// Checks everything it can before a State is handed out, so that most errors show at the open and
// not at Close.
DosFile DosFs::Open(std::string_view dosPath, OpenMode mode, Durability durability) const {
  auto state = std::make_unique<DosFile::State>();
  state->path = HostPath(dosPath);
  state->mode = mode;
  state->durability = durability;
  std::error_code ec;
  const fs::file_status status = fs::status(state->path, ec);
  const bool exists = fs::exists(status);
  if (fs::is_directory(status)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  // Devices and pipes are no DOS files (reading a pipe could wait for ever).
  if (exists && !fs::is_regular_file(status)) throw RuntimeError(kErrBadFileName, "not a file");
  // Reported here, since Close would otherwise be the first to notice that a new file has no
  // folder.
  if (!fs::is_directory(state->path.parent_path(), ec)) {
    throw RuntimeError(kErrFileNotFound, "folder not found");
  }
  // Binary is left out because such a file may be opened just to be read; Close makes the test if
  // it was changed.
  if (mode == OpenMode::Output || mode == OpenMode::Append) RequireWritable(state->path);
  switch (mode) {
    case OpenMode::Input:
    case OpenMode::ReadBinary:
      if (!exists) throw RuntimeError(kErrFileNotFound, state->path.filename().string());
      state->data = ReadHostFile(state->path);
      // The reader is built from data, so the bytes have to be loaded first.
      if (mode == OpenMode::Input) state->reader.emplace(state->data);
      break;
    case OpenMode::Output:
      state->changed = true;  // opening for output empties the file even if nothing is printed
      break;
    case OpenMode::Append:
      // An atomic Close replaces the whole file and so needs the old bytes. In place, only the
      // length is noted and the new bytes are added at the end.
      if (exists && durability == Durability::Atomic) state->data = ReadHostFile(state->path);
      if (exists && durability == Durability::InPlace) {
        state->keptLength = static_cast<int64_t>(fs::file_size(state->path, ec));
      }
      // Lets Close create a missing file even if nothing is ever printed to it.
      state->changed = !exists;
      break;
    case OpenMode::Binary:
      if (exists) state->data = ReadHostFile(state->path);
      state->changed = !exists;
      break;
  }
  return DosFile(std::move(state));
}

std::string DosFs::ReadAll(std::string_view dosPath) const {
  // substr cuts the count npos down to what is there, so this is the whole file.
  return Open(dosPath, OpenMode::ReadBinary).Get(1, std::string::npos);
}

void DosFs::WriteAll(std::string_view dosPath, std::string_view bytes,
                     Durability durability) const {
  DosFile file = Open(dosPath, OpenMode::Output, durability);
  // Print accepts empty bytes too; the result is then an empty file.
  file.Print(bytes);
  file.Close();
}

void DosFs::Delete(std::string_view dosPath) const {
  const fs::path path = HostPath(dosPath);
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw RuntimeError(kErrBadFileName, "a folder, not a file");
  // The host's unlink looks at the rights of the folder and would remove a read-only file.
  RequireWritable(path);
  if (::unlink(path.c_str()) != 0) ThrowHostError(errno, path);
}

void DosFs::Rename(std::string_view fromDosPath, std::string_view toDosPath) const {
  const fs::path from = HostPath(fromDosPath);
  const fs::path to = HostPath(toDosPath);
  std::error_code ec;
  if (!fs::exists(from, ec)) throw RuntimeError(kErrFileNotFound, from.filename().string());
  // rename on the host replaces an existing target without asking. Two names for the same file are
  // no conflict.
  if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) {
    throw RuntimeError(kErrFileAlreadyExists, to.filename().string());
  }
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowHostError(errno, from);
}

void DosFs::MakeFolder(std::string_view dosPath) const {
  const fs::path path = HostPath(dosPath);
  // Leaves the test for an existing name to mkdir, so nothing can come between test and creation.
  if (::mkdir(path.c_str(), 0755) != 0) {
    if (errno == EEXIST) throw RuntimeError(kErrPermissionDenied, "already exists");
    ThrowHostError(errno, path);
  }
}

// Describes a folder the way a DOS listing shows it, with short names, packed times and attribute
// bits. DirSearch filters this list for its searches.
std::vector<DosFs::Entry> DosFs::List(std::string_view dosFolder) const {
  const fs::path folder = HostPath(dosFolder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw RuntimeError(kErrFileNotFound, "folder not found");
  std::vector<Entry> entries;
  const auto describe = [](const fs::path& path, std::string name) {
    Entry entry;
    entry.name = std::move(name);
    struct stat st {};
    // An entry that cannot be examined, such as a link without a target, is still listed, with its
    // name and otherwise default fields.
    if (::stat(path.c_str(), &st) != 0) return entry;
    const bool folder = S_ISDIR(st.st_mode);
    // 10h marks a folder and 20h a plain file; a missing owner write bit adds 01h, read-only.
    entry.attributes = static_cast<uint8_t>(folder ? 0x10 : 0x20);
    if (!(st.st_mode & S_IWUSR)) entry.attributes |= 0x01;
    // The size field has 32 bits, so a file of 5 GB shows as 4,294,967,295 instead of a wrapped,
    // small number.
    entry.size = folder ? 0 : static_cast<uint32_t>(std::min<off_t>(st.st_size, 0xFFFFFFFF));
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    entry.time = PackedTime(local);
    entry.date = PackedDate(local);
    return entry;
  };
  // As in DOS, a drive's root has no "." and "..". Below the root the parent folder still lies on
  // the drive.
  if (!Parse(dosFolder).names.empty()) {
    entries.push_back(describe(folder, "."));
    entries.push_back(describe(folder.parent_path(), ".."));
  }
  for (const VisibleName& visible : VisibleNames(folder)) {
    entries.push_back(describe(folder / visible.host, visible.shortName));
  }
  return entries;
}

// Adds a separator only where one is needed: "C:" and "A" give "C:\A", "C:\" and "A" give the
// same, and an empty folder gives just "A".
std::string JoinDosPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += name;
  return path;
}

}  // namespace verox
