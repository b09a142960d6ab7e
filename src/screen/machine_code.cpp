/*
 * Loads the routine files and carries out mouse, video and DOS calls as interrupts of the machine.
 * The mouse and DOS calls pass signed 16-bit variables through a register set and back, while the
 * video call works on the shared register block. The DOS routine must be loaded before DosCall,
 * which also takes its interrupt number from the routine's bytes.
 */
#include "screen/machine_code.h"

#include <algorithm>
#include <cctype>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "platform/machine.h"

namespace verox {
namespace {

// Reading stops at the first character that is no hexadecimal digit, so "1Fh" gives 31. The limit
// is tested after each digit, which also keeps a long item from overflowing the sum.
int HexValue(const std::string& item) {
  long value = 0;
  for (char c : item) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    value = value * 16 + (std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
    if (value > 255) throw RuntimeError(kErrIllegalFunctionCall, "routine byte above FF");
  }
  return static_cast<int>(value);
}

Registers FromVariables(int16_t ax, int16_t bx, int16_t cx, int16_t dx) {
  Registers regs;
  regs.ax = static_cast<uint16_t>(ax);
  regs.bx = static_cast<uint16_t>(bx);
  regs.cx = static_cast<uint16_t>(cx);
  regs.dx = static_cast<uint16_t>(dx);
  return regs;
}

// The casts keep the 16 bits as they are: FFFFh in a register becomes -1 in a variable.
void ToVariables(const Registers& regs, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx) {
  ax = static_cast<int16_t>(regs.ax);
  bx = static_cast<int16_t>(regs.bx);
  cx = static_cast<int16_t>(regs.cx);
  dx = static_cast<int16_t>(regs.dx);
}

std::string HexRoutine(std::string_view text, int count) {
  ItemReader items(text);
  std::string bytes;
  for (int n = 0; n < count; ++n) bytes += static_cast<char>(HexValue(items.ReadText()));
  return bytes;
}

}  // namespace

std::string ReadHexRoutine(const DosFs& fs, const char* dosPath, int count) {
  return HexRoutine(fs.ReadAll(dosPath), count);
}

void LoadMouseRoutine(Shell& shell) {
  const std::string bytes =
      ReadHexRoutine(shell.machine.fs(), kMouseRoutineFile, kMouseRoutineBytes);
  // The copy runs to the end of the bytes read, so machineCode must have room for
  // kMouseRoutineBytes of them.
  std::copy(bytes.begin(), bytes.end(), shell.state.bridge.machineCode.begin());
}

void LoadDosRoutine(Shell& shell) {
  const std::string bytes = shell.machine.fs().ReadAll(kDosRoutineFile);
  // The buffer holds 62 bytes; a longer file is cut there.
  auto& routine = shell.state.bridge.dosRoutine;
  // A file shorter than the buffer leaves the bytes behind its end as they were.
  std::copy_n(bytes.begin(), std::min(bytes.size(), routine.size()), routine.begin());
}

void MouseCall(Shell& shell, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx) {
  Registers regs = FromVariables(ax, bx, cx, dx);
  shell.machine.Interrupt(0x33, regs);
  ToVariables(regs, ax, bx, cx, dx);
}

void VideoCall(Shell& shell, int number) {
  // The routine file counts at every call, so a changed file counts at the next one; the
  // drives keep it while it does not change.
  auto& checked = shell.state.bridge.checkedVideoRoutine;
  const auto routine = shell.machine.fs().ReadKept(kVideoRoutineFile);
  if (routine != checked) {
    // The decoded bytes are dropped; the call is there for the errors it throws on a short or
    // malformed file. Such a file is not remembered as checked, so the next call tests it again.
    HexRoutine(*routine, kVideoRoutineBytes);
    checked = routine;
  }
  Registers regs = shell.state.bridge.registerBlock;
  shell.machine.Interrupt(static_cast<uint8_t>(number), regs);
  shell.state.bridge.registerBlock = regs;
}

int16_t DosCall(Shell& shell, int number, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx) {
  auto& routine = shell.state.bridge.dosRoutine;
  if (routine[0] == 0 && routine[1] == 0) {
    shell.machine.video().text().Print("FEHLER IM MASCHINENPROGRAMM! ABBRUCH!\r\n");
    throw ProgramEnd{1, "FEHLER IM MASCHINENPROGRAMM! ABBRUCH!"};
  }
  // The number is cut to its low byte and stays in the routine until the next call replaces it.
  routine[kDosInterruptOperand] = static_cast<uint8_t>(number & 0xFF);
  Registers regs = FromVariables(ax, bx, cx, dx);
  shell.machine.Interrupt(routine[kDosInterruptOperand], regs);
  ToVariables(regs, ax, bx, cx, dx);
  return ax;
}

}  // namespace verox
