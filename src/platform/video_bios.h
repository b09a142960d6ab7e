#pragma once
// Interrupt 10h, the video BIOS with its VESA extension, as far as the machine offers it:
//
//   AH = 00h              set VGA mode AL: 03h text 80 x 25, 12h 640 x 480 x 16, 13h 320 x 200
//   AX = 4F02h, BX        set VESA mode BX (bits 0-8); 101h = 640 x 480 x 256; bit 15 keeps
//                         video memory. Returns AX = 004Fh, or 014Fh for an unknown mode
//   AX = 4F05h, BH = 0    window A (BL = 0) shows bank DX. BH = 1: DX = bank shown.
//                         Returns AX = 004Fh
// Other VESA functions return AX = 014Fh (failed); other services leave the registers.

#include "platform/registers.h"
#include "platform/video.h"

namespace verox {

void VideoBiosInterrupt(Video& video, Registers& regs);

}  // namespace verox
