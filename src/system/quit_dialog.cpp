/*
 * Runs a modal dialog with its own input loop over a greyed screen. QuitDialog keeps the palette
 * that GreyThePalette returns, draws the box and polls the pointer until a click lands in one of
 * three areas. Two of them leave through EndProgram, which throws instead of returning; the third
 * ends the loop, restores the colours and redraws the desktop. The button positions stand as
 * numbers in the areas, the drawing and the PressButton calls, and have to be changed together.
 */
#include "system/quit_dialog.h"

#include <array>

#include "base/rounding.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "system/scene_file.h"

namespace verox {
namespace {

constexpr int kBoxColour = 7;
constexpr int kBlack = 0;

struct Area {
  int x1, y1, x2, y2;
  bool Holds(const SharedState& st) const {
    return st.mouseX >= x1 && st.mouseX <= x2 && st.mouseY >= y1 && st.mouseY <= y2;
  }
};
// Reaches 2 pixels beyond the 16 x 16 face drawn at (422, 362) on each side.
constexpr Area kClose{420, 360, 440, 380};
constexpr Area kQuit{230, 220, 300, 260};
constexpr Area kSave{320, 220, 390, 260};

// Every colour but entry 0 turns into its grey; the colours it had are returned.
std::array<Rgb6, 256> GreyThePalette(Shell& shell) {
  std::array<Rgb6, 256> kept{};
  // Entry 0 is neither read nor changed, so kept[0] stays zero and the restoring loop must start
  // at 1 as well.
  for (int i = 1; i <= 255; ++i) {
    kept[i] = ReadColour(shell, i);
    // The plain mean of the three parts: (63, 30, 0) becomes 31 in each.
    const auto grey = static_cast<uint8_t>(Nearest((kept[i].r + kept[i].g + kept[i].b) / 3.0));
    SetColour(shell, i, {grey, grey, grey});
  }
  return kept;
}

void DrawCloseButton(Shell& shell) {
  DrawButtonFace(shell, 422, 362, 16, 16);
  for (int k = 0; k <= 8; ++k) {
    PutPixel(shell, 426 + k, 366 + k, kBlack);
    PutPixel(shell, 426 + k, 374 - k, kBlack);
  }
}

void DrawDialog(Shell& shell) {
  FillRect(shell, 200, 200, 440, 380, kBoxColour);
  DrawButtonFace(shell, 230, 220, 70, 40);
  DrawButtonFace(shell, 320, 220, 70, 40);
  DrawCloseButton(shell);
  DrawTextAt(shell, 230, 230, "Quit", kBlack, kNoColour);
  // Y grows upwards, so "Save" at 235 stands above "State" at 220.
  DrawTextAt(shell, 320, 235, "Save", kBlack, kNoColour);
  DrawTextAt(shell, 320, 220, "State", kBlack, kNoColour);
  DrawTextAt(shell, 200, 360, "Do you want to leave?", kBlack, kBoxColour);
  DrawTextAt(shell, 200, 340, "You can save the current", kBlack, kBoxColour);
  DrawTextAt(shell, 200, 320, "scene for the next login.", kBlack, kBoxColour);
}

[[noreturn]] void EndProgram(Shell& shell) {
  shell.machine.video().SetMode(VideoMode::Text80x25);
  throw ProgramEnd{0, {}};
}

}  // namespace

void SaveForNextLogin(Shell& shell) {
  // The flag is written after the scene, so a save that throws does not set it.
  SaveScene(shell, 0);
  shell.machine.fs().WriteAll(kRestoreFlagFile, "1\r\n");
  EndProgram(shell);
}

void QuitDialog(Shell& shell) {
  SharedState& st = shell.state;
  // The cursor is off while the screen beneath it changes, and comes back on top of the finished
  // box.
  HideCursor(shell);
  const std::array<Rgb6, 256> colours = GreyThePalette(shell);
  DrawDialog(shell);
  ShowCursor(shell);
  for (;;) {
    const MouseButtons buttons = ReadPointer(shell);
    UpdateCursor(shell);
    if (buttons.left) {
      if (kClose.Holds(st)) break;
      if (kQuit.Holds(st)) {
        PressButton(shell, 230, 220, 70, 40);
        EndProgram(shell);
      }
      if (kSave.Holds(st)) {
        PressButton(shell, 320, 220, 70, 40);
        SaveForNextLogin(shell);
      }
    }
    shell.machine.Pump();
  }
  PressButton(shell, 422, 362, 16, 16);
  // Back on the desktop in its own colours.
  for (int i = 1; i <= 255; ++i) SetColour(shell, i, colours[i]);
  DrawBackground(shell);
}

}  // namespace verox
