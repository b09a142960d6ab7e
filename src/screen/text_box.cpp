/*
 * Paints a control slot as an input field: box, bevel, then text. Letters take their colour from
 * the current palette, and long text is cut to its end. Drawing goes through DrawTextAt, which
 * overwrites textOut, textPos and textColour in the shared state.
 */
#include "screen/text_box.h"

#include "screen/cursor.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"

namespace verox {
namespace {

constexpr int kFocusColour = 4;
constexpr int kBoxColour = 15;
constexpr int kTextBackground = 251;

}  // namespace

int LetterColour(Shell& shell) {
  const Rgb6 c = ReadColour(shell, kTextBackground);
  return c.r + c.g + c.b >= 96 ? 0 : 15;
}

std::string TextBoxShownText(const std::string& text, int width) {
  const auto fits = static_cast<std::size_t>(width / 8);
  // The strict comparison keeps one cell free: at width 80 fits is 10, so 9 characters show whole
  // and 10 show their last 9.
  if (text.size() < fits) return text;
  const std::size_t keep = fits > 0 ? fits - 1 : 0;
  return text.substr(text.size() - keep);
}

void DrawTextBox(Shell& shell, int c) {
  SharedState& st = shell.state;
  const ControlRecord& box = st.controls[c];
  const int x = st.windows.x[box.window] + box.x;
  const int y = st.windows.y[box.window] + box.y;
  HideCursorWhenReady(shell);
  FillRect(shell, x, y, x + box.width, y + box.height,
           st.focusControl == c ? kFocusColour : kBoxColour);
  DrawBevel(shell, x, y, x + box.width, y + box.height, kBevelSunken);
  // A password never reaches the screen, not even in part.
  const std::string& text = st.controlText[c];
  const std::string shown = box.value == kTextBoxMasked ? std::string(text.size(), '*') : text;
  // DrawText moves 8 columns right before its first glyph, so x - 2 puts the letters at x + 6.
  DrawTextAt(shell, x - 2, y + 2, TextBoxShownText(shown, box.width), LetterColour(shell),
             kTextBackground);
  ShowCursorWhenReady(shell);
}

}  // namespace verox
