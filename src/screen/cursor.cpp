#include "screen/cursor.h"

#include "base/rounding.h"
#include "platform/machine.h"
#include "screen/clipping.h"
#include "screen/machine_code.h"
#include "screen/primitives.h"

namespace verox {
namespace {

constexpr int kSize = 16;
constexpr uint8_t kTransparent = 16;

int Mode(const Shell& shell) {
  return static_cast<int>(shell.state.sys(sysCursorMode));
}
void SetMode(Shell& shell, int mode) {
  shell.state.sys(sysCursorMode) = static_cast<float>(mode);
}

void DriverService(Shell& shell, int16_t service) {
  int16_t bx = 0, cx = 0, dx = 0;
  MouseCall(shell, service, bx, cx, dx);
}

void SaveBlock(Shell& shell, int x, int y) {
  std::string& block = shell.state.cursor.background;
  shell.state.cursor.blockX = static_cast<int16_t>(x);
  shell.state.cursor.blockY = static_cast<int16_t>(y);
  block.clear();
  for (int line = y - (kSize - 1); line <= y; ++line) block += GetRow(shell, x, line, kSize - 1);
}

// The block goes back where it was taken from: the pointer may have moved since (the
// desktop reads the mouse again within a cycle, a wait lets the cursor follow the pointer).
// A block of another size (none yet, or one a changed scene file brought) is none the
// cursor took, and is not put back.
void PutBackBlock(Shell& shell) {
  const std::string& block = shell.state.cursor.background;
  if (block.size() != static_cast<std::size_t>(kSize * kSize)) return;
  const int x = shell.state.cursor.blockX;
  const int y = shell.state.cursor.blockY;
  const ScreenClipScope everywhere(shell, {});
  for (int j = 0; j < kSize; ++j) {
    PutRow(shell, x, y - (kSize - 1) + j, std::string_view(block).substr(j * kSize, kSize), false);
  }
}

void DrawImage(Shell& shell, int x, int y) {
  const SharedState& st = shell.state;
  const bool recolour = st.sys(sysColourCursor) != 0;
  const auto colourA = static_cast<char>(Nearest(st.sys(sysColourA)));
  const auto colourB = static_cast<char>(Nearest(st.sys(sysColourB)));
  const ScreenClipScope everywhere(shell, {});
  for (int k = 0; k < kSize; ++k) {
    // A short cursor file leaves the rest of the picture transparent.
    std::string row(kSize, static_cast<char>(kTransparent));
    const size_t start = static_cast<size_t>(k) * kSize;
    if (start < st.cursorImage.size()) {
      const std::string part = st.cursorImage.substr(start, kSize);
      std::copy(part.begin(), part.end(), row.begin());
    }
    if (recolour) {
      for (char& c : row) {
        if (c == 15)
          c = colourB;
        else if (c == 7)
          c = colourA;
      }
    }
    PutRow(shell, x, y - (kSize - 1) + k, row, true);
  }
}

void DrawCursorAt(Shell& shell, int x, int y) {
  SaveBlock(shell, x, y);
  DrawImage(shell, x, y);
  shell.state.cursor.lastX = static_cast<int16_t>(x);
  shell.state.cursor.lastY = static_cast<int16_t>(y);
}

}  // namespace

void HideCursor(Shell& shell) {
  if (Mode(shell) == kCursorDriver) {
    DriverService(shell, 2);
    return;
  }
  // Only a cursor on the screen has a block to put back. One still to be shown (mode 3,
  // after a drawing step inside a longer drawing) is not there yet: its block was taken
  // before the rest of that drawing, and putting it back would wipe what came since.
  if (Mode(shell) == kCursorShown) PutBackBlock(shell);
  SetMode(shell, kCursorHidden);
}

void ShowCursor(Shell& shell) {
  if (Mode(shell) == kCursorDriver) {
    DriverService(shell, 1);
    return;
  }
  if (shell.state.dragState == DragPhase::Dragging) return;
  SetMode(shell, kCursorToShow);
  SaveBlock(shell, shell.state.mouseX, shell.state.mouseY);
}

void HideCursorWhenReady(Shell& shell) {
  if (shell.state.mouseReady) HideCursor(shell);
}

void ShowCursorWhenReady(Shell& shell) {
  if (shell.state.mouseReady) ShowCursor(shell);
}

void UpdateCursor(Shell& shell) {
  SharedState& st = shell.state;
  // A cursor to be shown (mode 3) is drawn at the next update even on an unmoved pointer:
  // otherwise every drawing step would leave the pointer invisible until the mouse moves.
  if (st.mouseX == st.cursor.lastX && st.mouseY == st.cursor.lastY &&
      st.sys(sysCursorRedraw) != 1 && Mode(shell) != kCursorToShow) {
    return;
  }
  st.sys(sysCursorRedraw) = 0;
  if (Mode(shell) == kCursorShown) {
    PutBackBlock(shell);
  } else if (Mode(shell) == kCursorToShow) {
    SetMode(shell, kCursorShown);
  }
  if (Mode(shell) != kCursorShown) return;
  DrawCursorAt(shell, st.mouseX, st.mouseY);
}

void MoveCursorTo(Shell& shell, int x, int y) {
  const CursorBlock& cursor = shell.state.cursor;
  if (Mode(shell) != kCursorShown || (x == cursor.lastX && y == cursor.lastY)) return;
  PutBackBlock(shell);
  DrawCursorAt(shell, x, y);
}

void LoadCursorImage(Shell& shell) {
  DosFile file =
      shell.machine.fs().Open(shell.state.userFolder + "cursor.cur", OpenMode::ReadBinary);
  shell.state.cursorImage.clear();
  for (int64_t position = 1; position <= 257; position += 2) {
    shell.state.cursorImage += file.Get(position, 2);
  }
}

}  // namespace verox
