#pragma once
// The DOS drives of the machine. A DOS path (any letter case, "\" or "/", with or without
// a drive letter) names a file inside a host folder: drive X is the sub-folder "X" of the
// machine's root folder, unless a setting maps the letter to another host folder. Names
// are matched case-insensitively; host names that do not fit the 8.3 form are seen under
// a short alias (NAME~1.EXT). A path can never leave its drive: ".." above the root, NUL,
// control and DOS-invalid characters and names beginning with a point are refused with
// run-time error 64, and so are links that lead out of the drive or nowhere. A host
// absolute path is a DOS path like any other ("/etc/passwd" is C:\ETC\PASSWD).
//
// Errors: 7 a file too large to read whole (kLargestWholeRead), 53 file or folder not
// found, 57 the disk failed (an I/O error), 58 rename onto an existing name, 61 disk full,
// 62 read past the end, 64 bad file name (also: a folder where a file is expected),
// 70 permission denied (also: a file without its write bit, or a file in a folder without
// its write bit, whoever the host user is, and the files of the accounts); misuse of a
// DosFile gives 52 when it is closed, 54 for the wrong mode and 63 for a position below 1.
//
// A drive can be given a number of free bytes, as a nearly full disk has them: every
// write uses up what it writes, and a write that needs more than is left writes what fits
// and fails with 61. A user's file (written whole and renamed) then keeps its old content;
// a scratch file rewritten in place is left cut short.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace verox {

namespace dos_fs {
struct ParsedPath;
struct Resolved;
class Caches;
}  // namespace dos_fs

enum class OpenMode {
  Input,       // text reading; the file must exist
  Output,      // text writing; replaces the file
  Append,      // text writing at the end; creates the file
  Binary,      // byte reading and writing at any position; creates the file
  ReadBinary,  // byte reading only; the file must exist
};

// The most that a whole file read takes into memory. A larger file is refused with 7 (out
// of memory) before anything is read, as DOS runs out of memory loading it; readers that
// need only the beginning of a file (pictures, fonts) read no more than this much of it,
// and byte reads (ReadBinary) only what they ask for.
inline constexpr std::size_t kLargestWholeRead = std::size_t{64} << 20;

// Who asks for a file. The account files (C:\VEROX\DATEN\SYSTEM\user1.us ... user10.us)
// and their keys (KEYS.SYS) are open to the login and the account operations only; for
// everything else that runs for a user (scripts, copies, drops, the file manager, the
// pictures) opening, reading, writing, deleting or renaming them is 70, and so is a change
// of the login switch user.sys (account_guard.cpp).
enum class FileAccess { User, Accounts };

// How written data reaches the disk when the file is closed. Files that hold a user's
// data are replaced whole (a temporary file is written, synced and renamed over the old
// one, so a crash leaves the old file); scratch files written on every step are
// rewritten in place, which is ten times faster. The drives know which file is which
// (durability.cpp holds the one table of scratch files).
enum class Durability { Atomic, InPlace };

class DosFile {
 public:
  DosFile(DosFile&&) noexcept;
  DosFile& operator=(DosFile&&) noexcept;
  ~DosFile();  // a file not closed drops what was written to it

  // Text input (Input mode), by the shared item and line rules.
  bool AtEnd() const;
  std::string ReadLine();
  std::string ReadText();
  float ReadNumber();

  // Text output (Output, Append): the text as it is; PrintLine adds CR LF.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});

  // Bytes from position `position` (1 = first byte); fewer at the end of the file. A file
  // opened with ReadBinary is read only as its bytes are asked for, straight into
  // `into` by GetInto (which returns how many there were).
  std::string Get(int64_t position, std::size_t count) const;
  std::size_t GetInto(int64_t position, std::span<uint8_t> into) const;
  // Writes bytes from `position` on (Binary mode), extending the file as needed.
  void Put(int64_t position, std::string_view bytes);
  // Cuts the file to its first `length` bytes (Binary mode); a longer length changes nothing.
  void Truncate(int64_t length);
  int64_t Length() const;

  // Writes what was changed to the disk (per the durability chosen at open).
  void Close();

 private:
  friend class DosFs;
  struct State;
  explicit DosFile(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

class DosFs {
 public:
  // `root` holds one sub-folder per drive letter ("C" at least).
  explicit DosFs(std::filesystem::path root);
  ~DosFs();
  DosFs(DosFs&&) noexcept;
  DosFs& operator=(DosFs&&) noexcept;

  // Maps a drive letter to a host folder (a setting, e.g. D = the user's documents).
  void MapDrive(char letter, std::filesystem::path hostFolder);
  // The drive letters that exist, in order.
  std::vector<char> Drives() const;
  // From now on drive `letter` has `bytes` free bytes for writes (see above).
  void SetFreeSpace(char letter, std::uint64_t bytes);
  const std::filesystem::path& root() const { return root_; }

  // The host path a DOS path names (64 for a bad or escaping path). The file need not
  // exist; a missing last name keeps the case it was given.
  std::filesystem::path HostPath(std::string_view dosPath) const;
  // The host file a DOS path names and how it stands now: 53 when it is missing, 64 when
  // it is no file. A file in a folder the drives know usually costs one look.
  struct FileState {
    std::filesystem::path host;
    uint64_t size = 0;
    uint64_t inode = 0;
    int64_t changed_ns = 0;  // time of the last change
  };
  FileState LookAtFile(std::string_view dosPath) const;
  // The host folder of a drive (53 when it is missing).
  std::filesystem::path DriveFolder(char letter) const;
  // The same path in the 8.3 names DOS sees ("C:\PROGRA~1\GAME.EXE").
  std::string ShortPath(std::string_view dosPath) const;
  // False also when the drive or a folder on the way is missing; 64 for a bad name.
  bool Exists(std::string_view dosPath) const;
  bool IsFolder(std::string_view dosPath) const;

  DosFile Open(std::string_view dosPath, OpenMode mode, FileAccess access = FileAccess::User) const;
  // The whole file (53 when it is missing) and a whole-file write.
  std::string ReadAll(std::string_view dosPath, FileAccess access = FileAccess::User) const;
  void WriteAll(std::string_view dosPath, std::string_view bytes) const;
  // The bytes of a file opened with ReadBinary written as WriteAll writes them, read a
  // piece at a time: a copy of any size holds little memory.
  void Copy(const DosFile& from, std::string_view toDosPath) const;
  // The whole file as ReadAll reads it (its first kLargestWholeRead bytes), kept in memory: the
  // same bytes come back while the file stays as it was (the same file, size and time of change),
  // and a changed, replaced or removed file is seen at the next call.
  std::shared_ptr<const std::string> ReadKept(std::string_view dosPath) const;

  // The host folder of the account files (empty when there is none), and what a name
  // there is to a user: hidden (an account file or KEYS.SYS), read only (the login
  // switch) or open; for a view of the drive that is not seen through the drives (DOSBox).
  std::filesystem::path AccountFolder() const;
  enum class Guarded { Open, Hidden, ReadOnly };
  static Guarded GuardOf(const std::filesystem::path& hostName);
  // How the drives write the file of a DOS path (durability.cpp).
  static Durability DurabilityOf(std::string_view dosPath);

  // A run of reads that names the same folders and kept files again and again (the five
  // banks of the background cache, each through the video routine): while the hold
  // lives, each folder and kept file is looked at once, and that look stands for the rest
  // of the run. A write or change through the drives takes the looks made before it back.
  // Nothing else may change the drives meanwhile: no program runs during such a run.
  class CheckHold {
   public:
    explicit CheckHold(const DosFs& fs);
    ~CheckHold();
    CheckHold(const CheckHold&) = delete;
    CheckHold& operator=(const CheckHold&) = delete;

   private:
    dos_fs::Caches& caches_;
    uint64_t outer_;
  };

  void Delete(std::string_view dosPath) const;
  void Rename(std::string_view fromDosPath, std::string_view toDosPath) const;
  void MakeFolder(std::string_view dosPath) const;

  // One entry of a folder as DOS sees it.
  struct Entry {
    std::string name;        // 8.3 form, upper case
    uint8_t attributes = 0;  // 10h folder, 01h read-only, 20h archive
    uint32_t size = 0;
    uint16_t time = 0;  // DOS packed time and date of the last change
    uint16_t date = 0;
  };
  // The entries of a folder, "." and ".." first for a folder that is not a drive root,
  // then the rest in host order sorted by name (53 when the folder is missing).
  std::vector<Entry> List(std::string_view dosFolder) const;

 private:
  dos_fs::Resolved Resolve(const dos_fs::ParsedPath& path) const;
  enum class FileUse { Read, Change };
  // 70 for a file of the accounts that `access` may not use so.
  void Guard(const dos_fs::Resolved& resolved, FileUse use, FileAccess access) const;
  std::string ReadFile(const std::filesystem::path& host, const struct stat* looked) const;

  std::filesystem::path root_;
  std::map<char, std::filesystem::path> mapped_;
  mutable std::map<char, std::uint64_t> freeSpace_;  // of the drives that have a limit
  mutable std::map<std::filesystem::path, std::filesystem::path> canonicalDrives_;
  std::unique_ptr<dos_fs::Caches> caches_;
};

// "C:\VEROX\DATEN" style: the DOS path of a folder joined with a name.
std::string JoinDosPath(std::string_view folder, std::string_view name);

}  // namespace verox
