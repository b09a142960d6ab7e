/*
 * Repaints the current window: clears its area, then calls the drawContent of its kind if there is
 * one. With no current window or a free slot no content is painted.
 */
#include "screen/window_content.h"

#include "screen/cursor.h"
#include "screen/primitives.h"
#include "screen/window_frame.h"

namespace verox {
namespace {

constexpr int kWindowColour = 252;

}  // namespace

void DrawWindowContent(Shell& shell) {
  const int w = shell.state.currentWindow;
  const WindowTable& t = shell.state.windows;
  if (w == 0 || t.kind[w] == kKindFree) return;
  HideCursorWhenReady(shell);
  // The fill comes first, as it would erase whatever the kind draws.
  FillWindowArea(shell, w, kWindowColour);
  if (const auto& drawContent = WindowKindOf(shell, w).drawContent) drawContent(shell, w);
  ShowCursorWhenReady(shell);
}

void RedrawCurrentWindow(Shell& shell) {
  DrawWindowContent(shell);
  DrawWindowFrame(shell, shell.state.currentWindow);
}

}  // namespace verox
