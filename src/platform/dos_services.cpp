/*
 * Answers the DOS calls that set the transfer area (1Ah) and search a folder (4Eh, 4Fh). FindFirst
 * collects the matches at once, and each FindNext writes one more into the transfer area, its
 * status going back in AX. The search state is shared, so a new FindFirst drops the previous
 * search; the transfer area has to be set before the first result is written.
 */
#include "platform/dos_services.h"

#include <algorithm>

#include "core/runtime_error.h"
#include "platform/dos_names.h"

namespace verox {
namespace {

constexpr uint16_t kPathNotFound = 3;
constexpr uint16_t kNoMoreFiles = 18;

// A name or a pattern as its blank-padded 8 + 3 characters; "*" becomes "?" to the end
// of its part, as DOS compares them.
std::string Padded(std::string_view name) {
  const auto dot = name == "." || name == ".." ? std::string_view::npos : name.rfind('.');
  const auto part = [](std::string_view text, std::size_t width) {
    std::string out;
    for (char c : text) {
      if (out.size() == width) break;
      if (c == '*') {
        out.resize(width, '?');
        break;
      }
      out += c;
    }
    out.resize(width, ' ');
    return out;
  };
  return part(name.substr(0, dot), 8) +
         part(dot == std::string_view::npos ? "" : name.substr(dot + 1), 3);
}

bool Matches(std::string_view pattern, std::string_view name) {
  const std::string p = Padded(UpperCase(pattern));
  const std::string n = Padded(UpperCase(name));
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

// Low byte first: 0x1234 in two bytes is stored as 34 12.
void PutWord(std::span<uint8_t> area, std::size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) area[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void DosServices::Interrupt(Registers& regs) {
  switch (High(regs.ax)) {
    case 0x1A:
      transferArea_ = regs.dx;
      break;
    case 0x4E:
      regs.ax = FindFirst(regs.cx, regs.dx);
      break;
    case 0x4F:
      regs.ax = FindNext();
      break;
    default:
      break;
  }
}

uint16_t DosServices::FindFirst(uint16_t attributes, uint16_t patternOffset) {
  const std::string pattern = memory_.ZeroTerminated(patternOffset);
  const auto slash = pattern.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
  const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  matches_.clear();
  next_ = 0;
  try {
    // Without a folder "." is listed, since an empty path makes Parse throw.
    for (DosFs::Entry& entry : fs_.List(folder.empty() ? "." : folder)) {
      const uint8_t special = entry.attributes & 0x16;  // hidden, system, folder
      // An entry is left out when it has a special bit the caller did not ask for: a folder (0x10)
      // needs 0x10 in the attributes, while a plain file (0x20) passes with 0.
      if ((special & ~attributes) != 0) continue;
      if (Matches(namePattern, entry.name)) matches_.push_back(std::move(entry));
    }
  } catch (const RuntimeError&) {
    return kPathNotFound;
  }
  return FindNext();
}

uint16_t DosServices::FindNext() {
  if (next_ >= matches_.size()) return kNoMoreFiles;
  FillTransferArea(matches_[next_++]);
  return 0;
}

void DosServices::FillTransferArea(const DosFs::Entry& entry) {
  std::span<uint8_t> area = memory_.At(transferArea_, 43);
  if (area.size() < 43) return;
  std::fill(area.begin(), area.end(), 0);
  area[21] = entry.attributes;
  PutWord(area, 22, entry.time, 2);
  PutWord(area, 24, entry.date, 2);
  PutWord(area, 26, entry.size, 4);
  // At most 12 characters (8 + point + 3) fill bytes 30 to 41, so the zero at byte 42 still ends
  // the name.
  const std::string name = entry.name.substr(0, 12);
  std::copy(name.begin(), name.end(), area.begin() + 30);
}

}  // namespace verox
