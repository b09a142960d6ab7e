/*
 * Answers the DOS find-first and find-next calls from a snapshot of a folder. FindFirst lists the
 * folder once, keeps the entries that pass the attribute mask and the name pattern, and hands over
 * to FindNext, which gives out one match per call. The position lives in this object and not in
 * the transfer area, so a new find-first ends the search before it.
 */
#include "platform/dir_search.h"

#include <algorithm>

#include "base/runtime_error.h"
#include "platform/dos_names.h"

namespace verox {
namespace {

constexpr uint16_t kPathNotFound = 3;
constexpr uint16_t kNoMoreFiles = 18;
constexpr uint16_t kCarryFlag = 0x0001;

void PutWord(std::span<uint8_t> area, std::size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) area[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void DirSearch::Interrupt(Registers& regs) {
  uint16_t result = 0;
  switch (High(regs.ax)) {
    case 0x1A:
      // Returns early, so AX and the carry flag stay as they were.
      transferArea_ = regs.dx;
      return;
    case 0x4E:
      result = FindFirst(regs.cx, regs.dx);
      break;
    case 0x4F:
      result = FindNext();
      break;
    default:
      return;
  }
  regs.ax = result;
  // DOS reports a failed search both in AX and in the carry flag.
  regs.flags =
      static_cast<uint16_t>(result != 0 ? regs.flags | kCarryFlag : regs.flags & ~kCarryFlag);
}

uint16_t DirSearch::FindFirst(uint16_t attributes, uint16_t patternOffset) {
  const std::string pattern = memory_.ZeroTerminated(patternOffset);
  // The folder part ends at the last separator, or after the drive ("C:*.*").
  auto split = pattern.find_last_of("\\/");
  // For "C:*.TXT" the split falls on the colon: folder "C:", name pattern "*.TXT".
  if (split == std::string::npos && pattern.size() >= 2 && pattern[1] == ':') split = 1;
  const std::string folder = split == std::string::npos ? "C:\\" : pattern.substr(0, split + 1);
  const std::string namePattern = split == std::string::npos ? pattern : pattern.substr(split + 1);
  // Cleared before the listing, so after a failed one find-next reports no more files.
  matches_.clear();
  next_ = 0;
  try {
    for (DosFs::Entry& entry : fs_.List(folder)) {
      const uint8_t special = entry.attributes & 0x16;  // hidden, system, folder
      // A special bit that the mask lacks rules the entry out: a folder (10h) passes mask 10h but
      // not 02h.
      if ((special & ~attributes) != 0) continue;
      if (MatchesPattern(namePattern, entry.name)) matches_.push_back(std::move(entry));
    }
  } catch (const RuntimeError&) {
    return kPathNotFound;
  }
  return FindNext();
}

uint16_t DirSearch::FindNext() {
  if (next_ >= matches_.size()) return kNoMoreFiles;
  FillTransferArea(matches_[next_++]);
  return 0;
}

void DirSearch::FillTransferArea(const DosFs::Entry& entry) {
  std::span<uint8_t> area = memory_.At(transferArea_, 43);
  if (area.size() < 43) return;
  std::fill(area.begin(), area.end(), 0);
  area[21] = entry.attributes;
  PutWord(area, 22, entry.time, 2);
  PutWord(area, 24, entry.date, 2);
  PutWord(area, 26, entry.size, 4);
  // Twelve characters fill bytes 30 to 41; byte 42, zeroed above, ends the text.
  const std::string name = entry.name.substr(0, 12);
  std::copy(name.begin(), name.end(), area.begin() + 30);
}

}  // namespace verox
