// Which files must survive a crash and which are scratch, in one table.
//
// A user's file (configuration, icons, scenes, accounts, whatever a program or script
// writes) is replaced whole: written to a temporary file, synced, renamed over the old
// one, so a crash leaves the old file or the new one. Scratch files, which the shell
// rewrites at every start or every step and can make again, are written in place,
// without a sync: a crash may leave one cut short, and that costs nothing.

#include <array>
#include <string_view>

#include "base/text_case.h"
#include "platform/dos_fs_internal.h"
#include "platform/dos_names.h"

namespace verox::dos_fs {
namespace {

struct ScratchFiles {
  std::array<std::string_view, 4> folder;  // names from the drive root; "*" is any name
  std::string_view names;                  // a DOS pattern
};

constexpr ScratchFiles kScratchFiles[] = {
    // task copies, state files, graphics lists, driver parameters, copy and decode results
    {{"VEROX", "DATEN", "TEMP"}, "*.*"},
    // the login result, the DOS window file (rewritten at every run) and the restore flag
    {{"VEROX"}, "REGIS.SYS"},
    {{"VEROX"}, "DOS.POS"},
    {{"VEROX", "DATEN", "SYSTEM"}, "SAVEREC.SYS"},
    // the scenes of the four terminals, emptied at every start (the saved desktop,
    // SAFERECV.DAT, is the user's)
    {{"VEROX", "DATEN", "SYSTEM"}, "TASK?.DAT"},
    // the background cache of each user: the five banks and the strips they are made with
    {{"VEROX", "DATEN", "USER", "*"}, "HINTER?.BSV"},
    {{"VEROX", "DATEN", "USER", "*"}, "ZWISCHE?.BSV"},
};

bool InFolder(const ScratchFiles& scratch, const ParsedPath& path) {
  std::size_t depth = 0;
  for (const std::string_view name : scratch.folder) {
    if (name.empty()) break;
    if (depth + 1 >= path.names.size()) return false;
    if (name != "*" && !EqualsIgnoringDosCase(path.names[depth], name)) return false;
    ++depth;
  }
  return depth + 1 == path.names.size();
}

}  // namespace

Durability DurabilityOf(const ParsedPath& path) {
  if (path.drive != 'C' || path.names.empty()) return Durability::Atomic;
  const std::string name = DosUpperCase(path.names.back());
  for (const ScratchFiles& scratch : kScratchFiles) {
    if (InFolder(scratch, path) && MatchesPattern(scratch.names, name)) return Durability::InPlace;
  }
  return Durability::Atomic;
}

}  // namespace verox::dos_fs

namespace verox {

Durability DosFs::DurabilityOf(std::string_view dosPath) {
  return dos_fs::DurabilityOf(dos_fs::Parse(dosPath));
}

}  // namespace verox
