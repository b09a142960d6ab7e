#include "system/compatibility_screen.h"

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/mouse.h"
#include "system/dos_reply.h"
#include "system/dos_window_file.h"
#include "system/system_error.h"
#include "system/vga16_screen.h"

namespace verox {
namespace {

constexpr int kBlack = 0, kLightGrey = 7, kRed = 4, kWhite = 15;
constexpr int kWindowColour = 252;

void DrawBackButton(Shell& shell) {
  Vga16Fill(shell, 1, 460, 50, 480, kLightGrey);
  Vga16Box(shell, 1, 460, 50, 480, kWhite);
  Vga16Line(shell, 1, 460, 50, 460, kBlack);
  Vga16Line(shell, 50, 460, 50, 480, kBlack);
  Vga16Line(shell, 10, 470, 40, 470, kBlack);
  Vga16Line(shell, 10, 470, 20, 478, kBlack);
  Vga16Line(shell, 10, 470, 20, 462, kBlack);
}

bool InWindow(const SharedState& st, int w) {
  const WindowTable& t = st.windows;
  return st.mouseX >= t.x[w] && st.mouseX <= t.x[w] + t.width[w] && st.mouseY >= t.y[w] &&
         st.mouseY <= t.y[w] + t.height[w];
}

// One click into the window: the program runs and its reply is acted on. A reply that
// cannot be read is shown in the error box (the desktop's error window cannot be seen
// from here), and the screen is drawn again.
ReplyOutcome RunOnce(Shell& shell, int w) {
  try {
    WriteGeometryRecord(shell, w);
    shell.machine.comspec().Run(shell.state.windows.content[w]);
    shell.state.windows.refA[w] = 1;
    return ActOnReply(shell, w);
  } catch (const RuntimeError& error) {
    ShowErrorBox(shell, error.number());
    return ReplyOutcome::Redraw;
  }
}

}  // namespace

void DrawCompatibilityScreen(Shell& shell, int w) {
  WindowTable& t = shell.state.windows;
  Vga16Clear(shell);
  DrawBackButton(shell);
  Vga16Print(shell, 2, 12, kCompatibilityHeading, kWhite);
  t.x[w] = static_cast<int16_t>((640 - t.width[w]) / 2);
  t.y[w] = static_cast<int16_t>((440 - t.height[w]) / 2);
  const int x = t.x[w], y = t.y[w], width = t.width[w], height = t.height[w];
  for (int d = -4; d <= 0; ++d) Vga16Box(shell, x + d, y + d, x + width - d, y + height - d, kRed);
  Vga16Fill(shell, x, y, x + width, y + height, Vga16ColourOf(shell, kWindowColour));
}

void RunCompatibilityScreen(Shell& shell, int w) {
  SharedState& st = shell.state;
  Video& video = shell.machine.video();
  video.SetMode(VideoMode::Text80x25);
  video.SetMode(VideoMode::Vga640x480x16);
  st.sys(sysCursorMode) = kCursorDriver;
  bool redraw = true;
  ShowCursor(shell);
  for (;;) {
    if (redraw) {
      HideCursor(shell);
      DrawCompatibilityScreen(shell, w);
      redraw = false;
      ShowCursor(shell);
    }
    shell.machine.Pump();
    if (!ReadPointer(shell).left) continue;
    if (st.mouseX <= 50 && st.mouseY >= 460) {
      WaitLeftRelease(shell);
      LeaveCompatibilityScreen(shell);
      return;
    }
    if (!InWindow(st, w)) continue;
    const ReplyOutcome outcome = RunOnce(shell, w);
    // One click, one run: a program that returns at once does not run again for a
    // button still held.
    if (outcome != ReplyOutcome::Left) WaitLeftRelease(shell);
    if (outcome == ReplyOutcome::Left) return;
    if (outcome == ReplyOutcome::Ended) {
      LeaveCompatibilityScreen(shell);
      return;
    }
    redraw = outcome == ReplyOutcome::Redraw;
  }
}

}  // namespace verox
