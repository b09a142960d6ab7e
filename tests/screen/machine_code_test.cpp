/*
 * Checks that routines stored as hexadecimal text are read into the shell's bridge state, and that
 * calls through them reach the mouse driver, DOS and the video bank. The routine files lie on the
 * temporary drive C, so a test changes or removes them to provoke a numbered error. The DOS
 * routine has to be loaded before a DOS call, while bank selection reads its file itself at each
 * call. Registers are passed by reference and carry results back, so a test sets ax anew before it
 * calls again.
 */
#include "screen/machine_code.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/primitives.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using MachineCode = testing::ShellTest;

using testing::ErrorNumberOf;

TEST_F(MachineCode, HexItemsTakeTheirLeadingHexDigits) {
  // A line end separates items as a comma does, so this text gives items 0 to 4. The loop adds 55
  // ones, which makes 60 items before the two FF, and the first 57 are kept.
  std::string items = "0B8, b8 ,zz,5\r\n7fq";
  for (int i = 5; i < 60; ++i) items += ",1";
  root.Write("C/VEROX/maus.dat", items + ",FF,FF");
  LoadMouseRoutine(shell);
  const std::string& code = shell.state.bridge.machineCode;
  ASSERT_EQ(code.size(), 57u);
  EXPECT_EQ(static_cast<uint8_t>(code[0]), 0xB8);
  EXPECT_EQ(static_cast<uint8_t>(code[1]), 0xB8);
  EXPECT_EQ(code[2], 0);  // no hexadecimal digits
  EXPECT_EQ(code[3], 5);
  EXPECT_EQ(code[4], 0x7F);
  EXPECT_EQ(code[56], 1);  // items behind the 57th are ignored
}

TEST_F(MachineCode, ShortOrMissingRoutineFilesAreFileErrors) {
  root.Write("C/VEROX/maus.dat", "55,8B,EC");
  // Error 62 means the file ran out of items, here after 3 of 57; error 53 means there was no
  // file.
  EXPECT_EQ(ErrorNumberOf([&] { LoadMouseRoutine(shell); }), 62);
  std::filesystem::remove(root.C("VEROX/maus.dat"));
  EXPECT_EQ(ErrorNumberOf([&] { LoadMouseRoutine(shell); }), 53);
  std::filesystem::remove(root.C("VEROX/DATEN/SYSTEM/FDATA.DAT"));
  EXPECT_EQ(ErrorNumberOf([&] { LoadDosRoutine(shell); }), 53);
}

TEST_F(MachineCode, TheVideoRoutineIsReadAgainAtEveryCall) {
  root.Age();  // kept by the drives between calls, as in a run
  SelectBank(shell, 1);
  SelectBank(shell, 2);
  const std::string complete = root.Read("C/VEROX/VESA.DAT");
  root.Write("C/VEROX/VESA.DAT", "90,90");
  EXPECT_EQ(ErrorNumberOf([&] { SelectBank(shell, 3); }), 62);
  // The failed call leaves the bank chosen before it.
  EXPECT_EQ(machine.video().windowBank(), 2);
  // The same length, with one item above FF.
  root.Write("C/VEROX/VESA.DAT", "1FF" + complete.substr(3));
  // An item above FF does not fit a byte and raises error 5, not 62.
  EXPECT_EQ(ErrorNumberOf([&] { SelectBank(shell, 3); }), 5);
  root.Write("C/VEROX/VESA.DAT", complete);
  SelectBank(shell, 3);
  EXPECT_EQ(machine.video().windowBank(), 3);
  std::filesystem::remove(root.C("VEROX/VESA.DAT"));
  EXPECT_EQ(ErrorNumberOf([&] { SelectBank(shell, 4); }), 53);
}

TEST_F(MachineCode, TheInstalledRoutinesLoad) {
  LoadMouseRoutine(shell);
  LoadDosRoutine(shell);
  EXPECT_EQ(static_cast<uint8_t>(shell.state.bridge.machineCode[0]), 0x55);
  EXPECT_EQ(shell.state.bridge.dosRoutine[25], 0xCD);  // the INT whose operand the caller sets
}

TEST_F(MachineCode, MouseCallReachesTheDriver) {
  // Function 0 resets the driver and reports -1 and the number of buttons; function 4 moves the
  // pointer, and function 3 reads the position back.
  int16_t ax = 0, bx = 0, cx = 0, dx = 0;
  MouseCall(shell, ax, bx, cx, dx);
  EXPECT_EQ(ax, -1);
  EXPECT_EQ(bx, 2);
  ax = 4, cx = 100, dx = 50;
  MouseCall(shell, ax, bx, cx, dx);
  ax = 3;
  MouseCall(shell, ax, bx, cx, dx);
  EXPECT_EQ(cx, 100);
  EXPECT_EQ(dx, 50);
}

TEST_F(MachineCode, DosCallWithoutARoutineEndsTheProgram) {
  int16_t ax = 0x1A00, bx = 0, cx = 0, dx = 0;
  try {
    DosCall(shell, 0x21, ax, bx, cx, dx);
    // Reached only if DosCall returns; it has to leave by the exception.
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.message, "FEHLER IM MASCHINENPROGRAMM! ABBRUCH!");
  }
}

TEST_F(MachineCode, DosCallSearchesFoldersThroughTheTransferArea) {
  LoadDosRoutine(shell);
  root.Write("C/VEROX/SUCHE/HELLO.GSL", "end");  // a folder of its own, one file in it
  constexpr uint16_t kArea = 0x100, kPattern = 0x200;
  machine.memory().WriteZeroTerminated(kPattern, "C:\\VEROX\\SUCHE\\*.*");
  // Function 1A makes kArea the transfer area, where the searches put their results. It must come
  // before 4E, which finds the first match, and 4F, which finds the next.
  int16_t ax = 0x1A00, bx = 0, cx = 0, dx = kArea;
  DosCall(shell, 0x21, ax, bx, cx, dx);
  EXPECT_EQ(shell.state.bridge.dosRoutine[26], 0x21);
  std::vector<std::string> names;
  ax = 0x4E00, cx = 255, dx = kPattern;
  // The name stands 30 bytes into the area and is overwritten by the next search, so it is copied
  // first. Code 18 says that no more files match.
  for (int16_t code = DosCall(shell, 0x21, ax, bx, cx, dx); code < 18;) {
    names.push_back(machine.memory().ZeroTerminated(kArea + 30));
    ax = 0x4F00;
    code = DosCall(shell, 0x21, ax, bx, cx, dx);
  }
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "HELLO.GSL"}));
}

}  // namespace
}  // namespace verox
