#include "install/routine_files.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace verox {
namespace {

using Bytes = std::vector<unsigned char>;

// Mouse routine, interrupt 33h. Arguments (near addresses): AX, BX, CX, DX variables.
//   55            push bp
//   8B EC         mov bp,sp
//   8B 76 0C      mov si,[bp+0C]   ; AX variable
//   8B 04         mov ax,[si]
//   8B 76 0A      mov si,[bp+0A]   ; BX variable
//   8B 1C         mov bx,[si]
//   8B 76 08      mov si,[bp+08]   ; CX variable
//   8B 0C         mov cx,[si]
//   8B 76 06      mov si,[bp+06]   ; DX variable
//   8B 14         mov dx,[si]
//   CD 33         int 33h
//   ...           the four registers stored back the same way
//   5D            pop bp
//   CA 08 00      retf 8
//   90 x 8        padding to 57 bytes
const Bytes kMouseRoutine = {
    0x55, 0x8B, 0xEC, 0x8B, 0x76, 0x0C, 0x8B, 0x04, 0x8B, 0x76, 0x0A, 0x8B, 0x1C, 0x8B, 0x76,
    0x08, 0x8B, 0x0C, 0x8B, 0x76, 0x06, 0x8B, 0x14, 0xCD, 0x33, 0x8B, 0x76, 0x0C, 0x89, 0x04,
    0x8B, 0x76, 0x0A, 0x89, 0x1C, 0x8B, 0x76, 0x08, 0x89, 0x0C, 0x8B, 0x76, 0x06, 0x89, 0x14,
    0x5D, 0xCA, 0x08, 0x00, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0x90,
};

// Video routine. Arguments: interrupt number, input block, output block, the routine's
// own start address. It patches its INT operand (offset 2Ah) with the number.
//   55 / 8B EC / 1E 06 56 57      push bp; mov bp,sp; push ds es si di
//   8B 76 06 / 8B 3C              mov si,[bp+06]; mov di,[si]     ; start address
//   8B 76 0C / 8A 04              mov si,[bp+0C]; mov al,[si]     ; interrupt number
//   2E 88 45 2A                   mov cs:[di+2A],al
//   8B 76 0A                      mov si,[bp+0A]                  ; input block
//   8B 04 / 8B 5C 02 / 8B 4C 04 / 8B 54 06 / 8B 7C 0C / 8B 74 0A
//                                 ax, bx, cx, dx, di, si from the block
//   CD 10                         int 10h (patched)
//   56 57 / 8B 76 08              push si di; mov si,[bp+08]      ; output block
//   89 04 / 89 5C 02 / 89 4C 04 / 89 54 06
//   58 / 89 44 0C / 58 / 89 44 0A di, si
//   9C 58 / 89 44 0E              flags
//   5F 5E 07 1F 5D / CA 08 00     pop di si es ds bp; retf 8
//   90 x 110                      padding to 190 bytes
Bytes VideoRoutine() {
  static constexpr unsigned char kCode[] = {
      0x55, 0x8B, 0xEC, 0x1E, 0x06, 0x56, 0x57, 0x8B, 0x76, 0x06, 0x8B, 0x3C, 0x8B, 0x76,
      0x0C, 0x8A, 0x04, 0x2E, 0x88, 0x45, 0x2A, 0x8B, 0x76, 0x0A, 0x8B, 0x04, 0x8B, 0x5C,
      0x02, 0x8B, 0x4C, 0x04, 0x8B, 0x54, 0x06, 0x8B, 0x7C, 0x0C, 0x8B, 0x74, 0x0A, 0xCD,
      0x10, 0x56, 0x57, 0x8B, 0x76, 0x08, 0x89, 0x04, 0x89, 0x5C, 0x02, 0x89, 0x4C, 0x04,
      0x89, 0x54, 0x06, 0x58, 0x89, 0x44, 0x0C, 0x58, 0x89, 0x44, 0x0A, 0x9C, 0x58, 0x89,
      0x44, 0x0E, 0x5F, 0x5E, 0x07, 0x1F, 0x5D, 0xCA, 0x08, 0x00,
  };
  Bytes code(190, 0x90);
  std::copy(std::begin(kCode), std::end(kCode), code.begin());
  return code;
}

// DOS routine. Arguments: AX, BX, CX, DX variables; the caller writes the interrupt
// number into byte 26, the operand of the INT at 25.
//   55 / 8B EC                    push bp; mov bp,sp
//   the four loads as in the mouse routine (20 bytes)
//   90 90                         nop nop
//   CD 21                         int 21h (operand patched by the caller)
//   the four stores (20 bytes) / 5D / CA 08 00
const Bytes kDosRoutine = {
    0x55, 0x8B, 0xEC, 0x8B, 0x76, 0x0C, 0x8B, 0x04, 0x8B, 0x76, 0x0A, 0x8B, 0x1C,
    0x8B, 0x76, 0x08, 0x8B, 0x0C, 0x8B, 0x76, 0x06, 0x8B, 0x14, 0x90, 0x90, 0xCD,
    0x21, 0x8B, 0x76, 0x0C, 0x89, 0x04, 0x8B, 0x76, 0x0A, 0x89, 0x1C, 0x8B, 0x76,
    0x08, 0x89, 0x0C, 0x8B, 0x76, 0x06, 0x89, 0x14, 0x5D, 0xCA, 0x08, 0x00,
};

std::string HexItems(const Bytes& bytes, const char* description) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char item[4];
    std::snprintf(item, sizeof item, "%02X", bytes[i]);
    text += item;
    text += (i + 1) % 16 == 0 || i + 1 == bytes.size() ? "\r\n" : ",";
  }
  return text + "\r\n" + description + "\r\n";
}

}  // namespace

std::string MouseRoutineText() {
  return HexItems(kMouseRoutine,
                  "VEROX mouse routine: loads AX BX CX DX, INT 33h, stores them back.");
}

std::string VideoRoutineText() {
  return HexItems(VideoRoutine(),
                  "VEROX video routine: registers from the input block, INT (patched), "
                  "registers into the output block.");
}

std::string DosRoutineBytes() {
  return std::string(kDosRoutine.begin(), kDosRoutine.end());
}

}  // namespace verox
