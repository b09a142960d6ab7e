#pragma once
// The three machine-code routine files of the installation. Their bytes are real 8086
// code of our own (listed in routine_files.cpp): far routines called with the addresses
// of their register variables, which load the registers, raise the interrupt and store
// the registers back.

#include <string>

namespace verox {

// maus.dat and VESA.DAT: hexadecimal items, 16 to a line, followed by the listing (the
// loader reads only the items it needs).
std::string MouseRoutineText();
std::string VideoRoutineText();
// FDATA.DAT: the raw bytes; byte 26 is the operand of its interrupt instruction.
std::string DosRoutineBytes();

}  // namespace verox
