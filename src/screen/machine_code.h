#pragma once
// The bridge to the mouse driver, the video BIOS and DOS. Each service is reached through
// a small machine-code routine of the installation:
//
//   C:\VEROX\maus.dat               57 hexadecimal items, loaded once per program start
//   C:\VEROX\VESA.DAT               190 hexadecimal items, read at every video call (the
//                                   drives keep it while the file does not change)
//   C:\VEROX\DATEN\SYSTEM\FDATA.DAT raw bytes (at most 62), loaded at every login; byte 26
//                                   is the operand of its interrupt instruction
// The machine carries out the interrupt the routine raises; the routine files must be
// present and complete: a routine file that is missing or cut short is a file error, and a
// DOS routine that never loaded ends the program with its message.

#include <cstdint>

#include "core/shell.h"
#include "platform/dos_fs.h"

namespace verox {

inline constexpr const char* kMouseRoutineFile = "C:\\VEROX\\maus.dat";
inline constexpr const char* kVideoRoutineFile = "C:\\VEROX\\VESA.DAT";
inline constexpr const char* kDosRoutineFile = "C:\\VEROX\\DATEN\\SYSTEM\\FDATA.DAT";
inline constexpr int kMouseRoutineBytes = 57;
inline constexpr int kVideoRoutineBytes = 190;
inline constexpr int kDosInterruptOperand = 26;

// Interrupt 33h with AX, BX, CX and DX taken from and returned into the four variables.
void MouseCall(Shell& shell, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx);

// Interrupt `number` with the registers of `bridge.registerBlock`, which receives the results.
void VideoCall(Shell& shell, int number);

// Interrupt `number` through the DOS routine; returns AX. Ends the program with
// "FEHLER IM MASCHINENPROGRAMM! ABBRUCH!" when no routine is loaded.
int16_t DosCall(Shell& shell, int number, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx);

void LoadMouseRoutine(Shell& shell);
void LoadDosRoutine(Shell& shell);

// The bytes of a routine file in the hexadecimal item form: `count` items, each the
// value of its leading hexadecimal digits (0 when there are none). Error 62 when the
// file holds fewer items, 5 when an item exceeds FFh.
std::string ReadHexRoutine(const DosFs& fs, const char* dosPath, int count);

}  // namespace verox
