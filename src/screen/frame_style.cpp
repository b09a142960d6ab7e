/*
 * Holds the table of frame styles and picks the entry for the current theme, so that other code
 * calls through function pointers instead of testing theme numbers. The entries are constants. A
 * window's rectangle and button boxes are worked out from the window table at each call, so
 * results kept by a caller go stale once the window moves or changes size.
 */
#include "screen/frame_style.h"

#include "screen/frame_classic.h"
#include "screen/frame_mac.h"
#include "screen/frame_plex.h"
#include "screen/primitives.h"

namespace verox {
namespace {

void FillRectangle(Shell& shell, const WindowRect& r, int colour) {
  FillRect(shell, r.X, r.Y, r.R, r.T, colour);
}

// What every style has unless it says otherwise: the buttons at the right end and grey
// dialog buttons, no frame of its own.
constexpr FrameStyle Classic(int titleHeight, int border, int allowance,
                             void (*drawFrame)(Shell&, int, const WindowRect&, bool) = nullptr) {
  // Fields not named here keep their defaults: no reach above, no lighting under the pointer, no
  // wait after a press.
  return {.titleHeight = titleHeight,
          .border = border,
          .allowance = allowance,
          .drawFrame = drawFrame,
          .layoutButtons = RightEndButtons,
          .drawButton = DrawRightEndButton,
          .moveOffset = KeepPointerDistance,
          .fillArea = FillRectangle,
          .drawFace = DrawGreyFace,
          .drawPressed = DrawSunkenEdge,
          .drawReleased = DrawRaisedEdge};
}

// moveOffset stays null, in keeping with PlexButtons, which lays out no move button. Code that
// starts a drag must not call it for this style.
constexpr FrameStyle kPlex = {.titleHeight = 7,
                              .border = 6,
                              .allowance = 0,
                              .reachAbove = 11,
                              .drawFrame = DrawPlexFrame,
                              .layoutButtons = PlexButtons,
                              .drawButton = DrawPlexButton,
                              .litUnderPointer = true,
                              .fillArea = FillPlexArea,
                              .drawFace = DrawPlexFace,
                              .drawPressed = DrawSunkenEdge,
                              .drawReleased = DrawRaisedEdge};

// Pressing and releasing both repaint the face, not just its edge, because the pressed look
// changes the colours of the rows.
constexpr FrameStyle kMacOsX = {.titleHeight = 7,
                                .border = 6,
                                .allowance = 12,
                                .reachAbove = 3,
                                .drawFrame = DrawMacFrame,
                                .layoutButtons = MacButtons,
                                .drawButton = DrawMacButton,
                                .waitsAfterPress = true,
                                .moveOffset = MacMoveOffset,
                                .fillArea = FillRectangle,
                                .drawFace = DrawMacFace,
                                .drawPressed = DrawMacPressedFace,
                                .drawReleased = DrawMacFace};

// The order is the theme number: entry 0 is theme 1, so inserting a style in the middle renumbers
// those after it.
constexpr FrameStyle kStyles[] = {
    Classic(15, 8, 22),
    Classic(21, 4, 12),
    Classic(11, 6, 17),
    Classic(6, 6, 12),
    kPlex,
    Classic(11, 6, 12, DrawVeroxDcFrame),
    Classic(6, 6, 12, DrawSimpleFrame),
    kMacOsX,
};

// drawFrame is null here, as in the first four styles, so it has to be tested before a call.
constexpr FrameStyle kNoStyle = Classic(0, 0, 0);

}  // namespace

// R and T are themselves painted by the fills: x 100 and width 200 give R = 300, which makes 201
// columns.
WindowRect RectOfWindow(const Shell& shell, int window) {
  const WindowTable& t = shell.state.windows;
  return {t.x[window],
          t.y[window],
          t.width[window],
          t.height[window],
          t.x[window] + t.width[window],
          t.y[window] + t.height[window]};
}

const FrameStyle& FrameStyleOf(int theme) {
  // Theme 8 gives the last entry; 0 and 9 fall back to kNoStyle. Either way the reference is to a
  // constant that lasts as long as the program.
  if (theme < 1 || theme > static_cast<int>(std::size(kStyles))) return kNoStyle;
  return kStyles[theme - 1];
}

const FrameStyle& CurrentFrameStyle(const Shell& shell) {
  return FrameStyleOf(shell.state.themeStyle);
}

TitleButtons TitleButtonsOf(const Shell& shell, int window) {
  return CurrentFrameStyle(shell).layoutButtons(RectOfWindow(shell, window));
}

}  // namespace verox
