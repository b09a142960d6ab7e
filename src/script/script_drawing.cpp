/*
 * Draws texts, shapes, pictures, points and buttons into a script window. The DrawScript functions
 * each set a clip to the window's visible part and then call a helper that shifts window positions
 * to screen positions. The helpers set no clip themselves, so they must run inside such a scope.
 * ReplayGraphics puts one scope around the whole list and calls the same helpers, which makes a
 * replay look like the first drawing.
 */
#include "script/script_drawing.h"

#include <algorithm>

#include "base/item_reader.h"
#include "base/runtime_error.h"
#include "screen/clipping.h"
#include "screen/image.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_frame.h"

namespace verox {
namespace {

constexpr int kInputWidth = 50;
constexpr int kInputHeight = 30;

// A coordinate limited to the inside of the window: the frame's border on three sides,
// its title bar on top.
void Limit(const Shell& shell, int window, int& x, int& y) {
  const int b = BorderWidth(shell), t = TitleBarHeight(shell);
  const WindowTable& w = shell.state.windows;
  // The upper bound is applied last, so it wins in a window too small for both. With a border of 4
  // and a width of 200, x = 250 becomes 196.
  x = std::min(std::max(x, b), w.width[window] - b);
  y = std::min(std::max(y, b), w.height[window] - t);
}

// Runs `draw` with `window` as the current window, as the widgets draw into it.
template <typename Draw>
void AsCurrent(Shell& shell, int window, Draw draw) {
  // The previous window is put back afterwards, so drawing into a window behind does not change
  // which one is current.
  const int16_t previous = shell.state.currentWindow;
  shell.state.currentWindow = static_cast<int16_t>(window);
  draw();
  shell.state.currentWindow = previous;
}

// The drawing itself, under the clip the caller put in force.
void Text(Shell& shell, int window, const std::string& text, int x, int y, int colour1,
          int colour2) {
  const WindowTable& t = shell.state.windows;
  // DrawTextAt takes the text's colour before its background, hence colour2 first.
  DrawTextAt(shell, t.x[window] + x, t.y[window] + y, text, colour2, colour1);
}

void Shape(Shell& shell, int window, char letter, int x1, int y1, int x2, int y2, int colour) {
  // Limited while still relative to the window. A shape wholly outside is therefore flattened
  // against the frame's edge instead of vanishing.
  Limit(shell, window, x1, y1);
  Limit(shell, window, x2, y2);
  const int ox = shell.state.windows.x[window], oy = shell.state.windows.y[window];
  // The corners may come in any order; sorting them gives the drawing calls left before right and
  // bottom before top.
  const int left = ox + std::min(x1, x2), right = ox + std::max(x1, x2);
  const int bottom = oy + std::min(y1, y2), top = oy + std::max(y1, y2);
  // A raised box uses its colour only to choose sunken or raised; L and B are both filled.
  if (letter == '3') {
    DrawBevel(shell, left, bottom, right, top, colour == -1 ? kBevelSunken : kBevelRaised);
  } else {
    FillRect(shell, left, bottom, right, top, colour);
  }
}

void Picture(Shell& shell, int window, const std::string& file, int x, int y) {
  SharedState& st = shell.state;
  // DrawImage receives only the shell, so the file and position must be in the shared state before
  // the call.
  st.scratchPath = file;
  st.sys(sysImageDraw) = 0;
  st.sys(sysImageX) = static_cast<float>(st.windows.x[window] + x);
  st.sys(sysImageY) = static_cast<float>(st.windows.y[window] + y);
  st.sys(sysImageColour) = 0;
  DrawImage(shell);
}

// Unlike a shape, a point is not limited to the inside of the frame; only the clip bounds it.
void Point(Shell& shell, int window, int x, int y, int colour) {
  const WindowTable& t = shell.state.windows;
  PutPixel(shell, t.x[window] + x, t.y[window] + y, colour);
}

void Button(Shell& shell, int window, const ButtonEntry& button) {
  const int x = shell.state.windows.x[window] + button.x;
  const int y = shell.state.windows.y[window] + button.y;
  // A name beginning with "input" marks an input field, which has a fixed size and caption; its
  // sizeText is not read.
  if (button.name.starts_with("input")) {
    AsCurrent(shell, window, [&] { DrawButtonFace(shell, x, y, kInputWidth, kInputHeight); });
    Text(shell, window, "Input", button.x - 4, button.y + 4, -1, 0);
    return;
  }
  const int w = ButtonWidth(button), h = ButtonHeight(button);
  AsCurrent(shell, window, [&] { DrawButtonFace(shell, x, y, w, h); });
  // Smaller buttons get a face without a label. The label skips the name's first character and is
  // cut to the width: w = 60 leaves room for (60 - 4) / 8 = 7 characters.
  if (w >= 30 && h >= 20) {
    const std::string label = button.name.substr(1, static_cast<std::size_t>((w - 4) / 8));
    Text(shell, window, label, button.x - 4, button.y + (h - 16) / 2, -1, 0);
  }
}

}  // namespace

bool IsDrawable(const Shell& shell, int window) {
  return window != 0 && shell.state.windows.shown[window] == kOpen;
}

int ButtonWidth(const ButtonEntry& button) {
  return static_cast<int>(NumberValue(button.sizeText.substr(0, 3)));
}

int ButtonHeight(const ButtonEntry& button) {
  // Width and height are three characters each, so " 80 30" means 80 by 30. The length test keeps
  // substr from starting beyond a shorter text.
  return static_cast<int>(
      NumberValue(button.sizeText.size() > 3 ? button.sizeText.substr(3, 3) : ""));
}

void DrawScriptText(Shell& shell, int window, const std::string& text, int x, int y, int colour1,
                    int colour2) {
  // The scope needs a name to last until the drawing is done; an unnamed one would end at once.
  const ScreenClipScope visible(shell, VisiblePartOf(shell, window));
  Text(shell, window, text, x, y, colour1, colour2);
}

void DrawScriptShape(Shell& shell, int window, char letter, int x1, int y1, int x2, int y2,
                     int colour) {
  const ScreenClipScope visible(shell, VisiblePartOf(shell, window));
  Shape(shell, window, letter, x1, y1, x2, y2, colour);
}

void DrawScriptPicture(Shell& shell, int window, const std::string& file, int x, int y) {
  const ScreenClipScope visible(shell, VisiblePartOf(shell, window));
  Picture(shell, window, file, x, y);
}

void DrawScriptPoint(Shell& shell, int window, int x, int y, int colour) {
  const ScreenClipScope visible(shell, VisiblePartOf(shell, window));
  Point(shell, window, x, y, colour);
}

void DrawScriptButton(Shell& shell, int window, const ButtonEntry& button) {
  const ScreenClipScope visible(shell, VisiblePartOf(shell, window));
  Button(shell, window, button);
}

void ReplayGraphics(Shell& shell, int window, const std::vector<GraphicsRecord>& records) {
  const ScreenClipScope visible(shell, VisiblePartOf(shell, window));
  // Records are drawn in list order, so later ones cover earlier ones as they did at first.
  for (const GraphicsRecord& r : records) {
    switch (r.letter) {
      case 'T':
        Text(shell, window, r.text, r.x1, r.y1, r.colour, r.colour2);
        break;
      case 'M':
        Point(shell, window, r.x1, r.y1, r.colour);
        break;
      case 'P':
        // Only here is a RuntimeError swallowed, so the remaining records are still drawn;
        // DrawScriptPicture lets it reach the caller.
        try {
          Picture(shell, window, r.text, r.x1, r.y1);
        } catch (const RuntimeError&) {
          // A picture removed since it was drawn leaves its place empty.
        }
        break;
      // From a parsed list, only L, B and 3 arrive here.
      default:
        Shape(shell, window, r.letter, r.x1, r.y1, r.x2, r.y2, r.colour);
        break;
    }
  }
}

}  // namespace verox
