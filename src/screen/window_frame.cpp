/*
 * Draws window frames and title-bar buttons by handing the work to the current frame style, looked
 * up anew at each call. Whether a frame looks active depends on currentWindow, which must
 * therefore be set before drawing.
 */
#include "screen/window_frame.h"

#include "screen/cursor.h"

namespace verox {

int TitleBarHeight(const Shell& shell) {
  return CurrentFrameStyle(shell).titleHeight;
}
int BorderWidth(const Shell& shell) {
  return CurrentFrameStyle(shell).border;
}
int OpenHeightAllowance(const Shell& shell) {
  return CurrentFrameStyle(shell).allowance;
}

std::string FrameTitle(const Shell& shell, int window) {
  // A kind may leave its title callback unset; the title is then empty.
  const auto& title = WindowKindOf(shell, window).title;
  return title ? title(shell, window) : std::string();
}

void FillWindowArea(Shell& shell, int window, int colour) {
  CurrentFrameStyle(shell).fillArea(shell, RectOfWindow(shell, window), colour);
}

void DrawWindowFrame(Shell& shell, int window) {
  if (window == 0 || shell.state.windows.width[window] == 0 ||
      shell.state.windows.height[window] == 0)
    return;
  const bool active = window == shell.state.currentWindow;
  const FrameStyle& style = CurrentFrameStyle(shell);
  const WindowRect r = RectOfWindow(shell, window);
  HideCursorWhenReady(shell);
  // drawFrame may be unset, but layoutButtons and drawButton are called unchecked, so a style must
  // provide them. The buttons come after the frame to lie on top of it.
  if (style.drawFrame) style.drawFrame(shell, window, r, active);
  const TitleButtons buttons = style.layoutButtons(r);
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    style.drawButton(shell, buttons[k], static_cast<int>(k), active, false);
  }
  ShowCursorWhenReady(shell);
}

void DrawTitleButton(Shell& shell, int window, const TitleButtonBox& box, int k, bool lit) {
  HideCursorWhenReady(shell);
  // The active state is worked out as in DrawWindowFrame, so the button matches its frame.
  CurrentFrameStyle(shell).drawButton(shell, box, k, window == shell.state.currentWindow, lit);
  ShowCursorWhenReady(shell);
}

}  // namespace verox
