/*
 * Keeps one pointer, two buttons and a hide count, which the host feeds and programs read or
 * change through Interrupt. A move or a new limit, from either side, ends in Clamp. Presses are
 * counted as the host reports them and handed over by service 5, so a click between two polls is
 * not lost.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace verox {

// The held buttons are left alone: one that is down during a reset still reads as down.
void MouseDriver::Reset() {
  column_ = 320;
  row_ = 240;
  minColumn_ = 0;
  maxColumn_ = 639;
  minRow_ = 0;
  maxRow_ = 479;
  hideCount_ = -1;
  presses_[0] = presses_[1] = {};
}

void MouseDriver::Clamp() {
  column_ = std::clamp(column_, minColumn_, maxColumn_);
  row_ = std::clamp(row_, minRow_, maxRow_);
}

void MouseDriver::Interrupt(Registers& regs) {
  if (!installed_) return;  // nobody answers; AX keeps its value
  // FFF6h has to count as -10, which clamps to the low limit; as 65526 it would land on the high
  // one.
  const auto signedWord = [](uint16_t w) { return static_cast<int>(static_cast<int16_t>(w)); };
  switch (regs.ax) {
    case 0:
      Reset();
      regs.ax = 0xFFFF;
      regs.bx = 2;
      break;
    case 1:
      // Hides nest: one hide after a reset gives -2, and two shows are then needed to reach 0.
      hideCount_ = std::min(0, hideCount_ + 1);
      break;
    case 2:
      --hideCount_;
      break;
    case 3:
      regs.bx = static_cast<uint16_t>((left_ ? 1 : 0) | (right_ ? 2 : 0));
      regs.cx = static_cast<uint16_t>(column_);
      regs.dx = static_cast<uint16_t>(row_);
      break;
    case 4:
      column_ = signedWord(regs.cx);
      row_ = signedWord(regs.dx);
      Clamp();
      break;
    case 5: {
      Presses& presses = presses_[regs.bx == 1 ? 1 : 0];
      regs.ax = static_cast<uint16_t>((left_ ? 1 : 0) | (right_ ? 2 : 0));
      regs.bx = static_cast<uint16_t>(std::min(presses.count, 0xFFFF));
      regs.cx = static_cast<uint16_t>(presses.column);
      regs.dx = static_cast<uint16_t>(presses.row);
      // Only the count is cleared; the place of the last press is given again next time.
      presses.count = 0;
      break;
    }
    case 7:
      minColumn_ = signedWord(regs.cx);
      maxColumn_ = signedWord(regs.dx);
      // std::clamp needs low <= high, so limits given in reverse are exchanged first.
      if (minColumn_ > maxColumn_) std::swap(minColumn_, maxColumn_);
      Clamp();
      break;
    case 8:
      minRow_ = signedWord(regs.cx);
      maxRow_ = signedWord(regs.dx);
      if (minRow_ > maxRow_) std::swap(minRow_, maxRow_);
      Clamp();
      break;
    default:
      break;
  }
}

void MouseDriver::HostMoveTo(int column, int row) {
  column_ = column;
  row_ = row;
  Clamp();
}

void MouseDriver::HostButton(MouseButton button, bool down) {
  bool& held = button == MouseButton::Left ? left_ : right_;
  // Only the step from up to down counts; a repeated down report adds no press.
  if (down && !held) {
    Presses& presses = presses_[button == MouseButton::Left ? 0 : 1];
    ++presses.count;
    presses.column = column_;
    presses.row = row_;
  }
  held = down;
}

}  // namespace verox
