/*
 * Talks to the mouse driver through MouseCall, with the service number in AX, and turns its
 * answers into the shell's pointer state. StartMouse comes first, since it loads the routine and
 * resets the driver. ReadPointer and TakeLeftPresses store positions in the shared state, whereas
 * PollMouse hands back raw driver values and stores nothing there.
 */
#include "screen/mouse.h"

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/machine_code.h"

namespace verox {
namespace {

// The arguments are copies, so whatever the driver returns in them is dropped; this suits services
// that only set something.
void Service(Shell& shell, int16_t ax, int16_t bx = 0, int16_t cx = 0, int16_t dx = 0) {
  MouseCall(shell, ax, bx, cx, dx);
}

// No mouse, no shell: say why on the text screen and end.
[[noreturn]] void EndWithoutMouse(Shell& shell) {
  TextScreen& text = shell.machine.video().text();
  shell.machine.video().SetMode(VideoMode::Text80x25);
  text.SetColour(15, 0);
  text.Clear(0x0F);
  for (const std::string_view line : kMouseMissingLines) text.Print(std::string(line) + "\r\n");
  text.Print("\r\n");
  for (const std::string_view line : kMouseClosingLines) text.Print(std::string(line) + "\r\n");
  throw ProgramEnd{1, "no mouse driver answered"};
}

// The front end goes on showing the screen and taking input (the window stays
// responsive and can be closed) and the cursor follows the pointer; `mouseX` and
// `mouseY` keep the place of the press for the caller.
void WaitRelease(Shell& shell, MouseButton button) {
  for (;;) {
    int16_t left = 0, right = 0, column = 0, row = 0;
    // Polling into locals rather than through ReadPointer is what leaves mouseX and mouseY alone.
    PollMouse(shell, left, right, column, row);
    if ((button == MouseButton::Left ? left : right) == 0) return;
    MoveCursorTo(shell, column, 480 - row);
    shell.machine.Pump();
  }
}

}  // namespace

void StartMouse(Shell& shell) {
  LoadMouseRoutine(shell);
  int16_t ax = 0, bx = 0, cx = 0, dx = 0;
  // AX 0 asks for a reset, and a driver that is present answers FFFFh, which is -1 here. The ready
  // flag is set last, so a start without a mouse never reaches it.
  MouseCall(shell, ax, bx, cx, dx);
  if (ax != -1) EndWithoutMouse(shell);
  ShowCursor(shell);
  SetNormalPointerLimits(shell);
  shell.state.mouseReady = true;
}

void PollMouse(Shell& shell, int16_t& left, int16_t& right, int16_t& column, int16_t& row) {
  int16_t ax = 3, bx = 0;
  MouseCall(shell, ax, bx, column, row);
  // Bit 0 is the left button and bit 1 the right one, so a BX of 3 gives -1 for both.
  left = (bx & 1) ? -1 : 0;
  right = (bx & 2) ? -1 : 0;
}

MouseButtons ReadPointer(Shell& shell) {
  int16_t left = 0, right = 0, column = 0, row = 0;
  PollMouse(shell, left, right, column, row);
  shell.state.mouseX = column;
  shell.state.mouseY = static_cast<int16_t>(480 - row);
  return {left != 0, right != 0};
}

void TakeLeftPresses(Shell& shell) {
  int16_t ax = 5, bx = 0, cx = 0, dx = 0;
  MouseCall(shell, ax, bx, cx, dx);
  const auto presses = static_cast<uint16_t>(bx);
  // Without a new press the stored place and the dragged mark must stay those of the earlier one.
  if (presses == 0) return;
  ButtonPress& press = shell.state.leftPress;
  press.count += presses;
  press.x = cx;
  press.y = static_cast<int16_t>(480 - dx);
  press.dragged = false;
}

void PlacePointer(Shell& shell, int column, int row) {
  HideCursor(shell);
  Service(shell, 4, 0, static_cast<int16_t>(column), static_cast<int16_t>(row));
  ShowCursor(shell);
}

void SetPointerLimits(Shell& shell, int minColumn, int minRow, int maxColumn, int maxRow) {
  // Service 7 limits the columns and service 8 the rows, each with the minimum in CX and the
  // maximum in DX.
  Service(shell, 7, 0, static_cast<int16_t>(minColumn), static_cast<int16_t>(maxColumn));
  Service(shell, 8, 0, static_cast<int16_t>(minRow), static_cast<int16_t>(maxRow));
}

void WaitLeftRelease(Shell& shell) {
  WaitRelease(shell, MouseButton::Left);
}

void WaitRightRelease(Shell& shell) {
  WaitRelease(shell, MouseButton::Right);
}

}  // namespace verox
