#pragma once
// The DOS mouse driver, interrupt 33h, in driver coordinates (column 0-639, row 0-479
// counted from the top):
//
//   AX = 0   reset: AX = FFFFh (driver installed), BX = 2 buttons; pointer to the centre,
//            limits to the whole screen, driver cursor hidden
//   AX = 1   show the driver cursor (the hide count goes up, at most to 0 = shown)
//   AX = 2   hide the driver cursor (the hide count goes down)
//   AX = 3   BX bit 0 = left button down, bit 1 = right button down; CX column, DX row
//   AX = 4   place the pointer at CX, DX (kept within the limits)
//   AX = 5   presses of button BX (0 left, 1 right): AX = the buttons as BX of service 3,
//            BX = presses since the last call for that button (the count starts again),
//            CX, DX = column and row at its last press
//   AX = 7   column limits CX .. DX
//   AX = 8   row limits CX .. DX
// The host (a front end) moves the pointer and presses buttons; positions are kept
// within the limits as a driver keeps them.

#include <cstdint>

#include "platform/registers.h"

namespace verox {

enum class MouseButton { Left, Right };

class MouseDriver {
 public:
  void Interrupt(Registers& regs);

  void HostMoveTo(int column, int row);
  void HostButton(MouseButton button, bool down);

  int column() const { return column_; }
  int row() const { return row_; }
  bool leftDown() const { return left_; }
  bool rightDown() const { return right_; }
  bool cursorShown() const { return hideCount_ == 0; }

  // A machine without a mouse: service 0 then answers 0 (no driver).
  void SetInstalled(bool installed) { installed_ = installed; }

 private:
  void Reset();
  void Clamp();

  bool installed_ = true;
  int column_ = 320;
  int row_ = 240;
  int minColumn_ = 0;
  int maxColumn_ = 639;
  int minRow_ = 0;
  int maxRow_ = 479;
  bool left_ = false;
  bool right_ = false;
  int hideCount_ = -1;
  // Per button (0 left, 1 right): presses not yet asked for, where the last one was.
  struct Presses {
    int count = 0;
    int column = 0;
    int row = 0;
  };
  Presses presses_[2];
};

}  // namespace verox
