#pragma once
// The folder search of DOS, interrupt 21h, as the shell reaches it through its DOS
// routine:
//
//   AH = 1Ah   DX = offset of the disk transfer area (80 bytes) in the data segment
//   AH = 4Eh   find first: CX = attribute mask, DX = offset of the zero-terminated
//              pattern (folder, "\", name pattern with * and ?)
//   AH = 4Fh   find next
// A match fills the transfer area: search state in bytes 0-20, attribute byte at 21
// (10h = folder), time at 22, date at 24, size at 26, the zero-terminated 8.3 name at
// 30. AX returns 0 for a match, 3 when the folder does not exist, 18 (no more files)
// when nothing (more) matches; the carry flag is set with any code but 0. A pattern
// without a folder searches the root of C:. With attribute mask 0 only plain files match; folders,
// hidden and system entries need their bit in the mask.

#include <cstdint>
#include <vector>

#include "platform/data_segment.h"
#include "platform/dos_fs.h"
#include "platform/registers.h"

namespace verox {

class DirSearch {
 public:
  DirSearch(DosFs& fs, DataSegment& memory) : fs_(fs), memory_(memory) {}
  void Interrupt(Registers& regs);

 private:
  uint16_t FindFirst(uint16_t attributes, uint16_t patternOffset);
  uint16_t FindNext();
  void FillTransferArea(const DosFs::Entry& entry);

  DosFs& fs_;
  DataSegment& memory_;
  uint16_t transferArea_ = 0x80;
  std::vector<DosFs::Entry> matches_;
  std::size_t next_ = 0;
};

}  // namespace verox
