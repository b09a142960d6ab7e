/*
 * Turns a message window's content text into drawn lines and an OK button, and handles the click
 * on that button. FitMessageWindow enlarges the window and DrawMessageContent paints it; both
 * parse the content anew through ParseMessage, so no parsed lines are kept between calls. Drawing
 * and MessageWindowHandler's hit test take the button's place from MessageButtonX and the same
 * constants, so they must go on agreeing. Y grows upwards here, so the text runs down the window
 * by subtraction.
 */
#include "system/message_window.h"

#include <algorithm>

#include "platform/video.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_frame.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kLineHeight = 16;
constexpr int kGlyphWidth = 8;
constexpr int kWarningColour = 4;
// The first line's bottom lies this far below the title bar.
constexpr int kFirstLineDepth = 22;
// Room kept between a line and the frame.
constexpr int kMargin = 6;

// The widest line with the frame's border and a margin on each side; the lines above the
// button, the last one's glyph cells (with blank rows of their own) clear of it. (The
// text routine puts a text drawn at x from x + 8 on.)
int NeededWidth(const Shell& shell, const std::vector<MessageLine>& lines) {
  std::size_t longest = 0;
  for (const MessageLine& line : lines) longest = std::max(longest, line.text.size());
  return kGlyphWidth * static_cast<int>(longest) + 2 * (BorderWidth(shell) + kMargin);
}
// Three lines need the title bar plus 22 + 2 * 16 + 19 + 22 = 95. ParseMessage returns at least
// one line, so the count less one is not negative.
int NeededHeight(const Shell& shell, const std::vector<MessageLine>& lines) {
  return TitleBarHeight(shell) + kFirstLineDepth + kLineHeight * (std::ssize(lines) - 1) +
         kMessageButtonY + kMessageButtonHeight;
}

}  // namespace

int MessageButtonX(const Shell& shell, int window) {
  return shell.state.windows.title[window] == "Fehler" ? 163 : 129;
}

// An empty content gives one empty line, and a ";" at the end adds an empty last line.
std::vector<MessageLine> ParseMessage(const std::string& content) {
  std::vector<MessageLine> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = content.find(';', start);
    MessageLine line;
    line.text = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Marks come off the front until none is left, so "<=><w>Text" and "<w><=>Text" give the same
    // line; a mark further inside stays as text.
    for (bool marked = true; marked;) {
      marked = false;
      if (line.text.starts_with("<=>")) {
        line.centred = marked = true;
        line.text.erase(0, 3);
      } else if (line.text.starts_with("<w>")) {
        line.warning = marked = true;
        line.text.erase(0, 3);
      }
    }
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

void FitMessageWindow(Shell& shell, int w, const WindowSpec&) {
  WindowTable& t = shell.state.windows;
  const std::vector<MessageLine> lines = ParseMessage(t.content[w]);
  const int width = std::min(std::max<int>(t.width[w], NeededWidth(shell, lines)), Video::kWidth);
  const int height =
      std::min(std::max<int>(t.height[w], NeededHeight(shell, lines)), Video::kHeight);
  t.width[w] = static_cast<int16_t>(width);
  t.height[w] = static_cast<int16_t>(height);
  // Uses the size just fitted: a window 300 wide may start at kWidth - 300 at most.
  t.x[w] = static_cast<int16_t>(std::min<int>(t.x[w], Video::kWidth - width));
  t.y[w] = static_cast<int16_t>(std::min<int>(t.y[w], Video::kHeight - height));
}

void DrawMessageContent(Shell& shell, int w) {
  const WindowTable& t = shell.state.windows;
  const int x = t.x[w];
  const int width = t.width[w];
  int lineY = t.y[w] + t.height[w] - TitleBarHeight(shell) - kFirstLineDepth;
  for (const MessageLine& line : ParseMessage(t.content[w])) {
    const int length = static_cast<int>(line.text.size());
    // The last 8 make up for the text routine's own shift: 10 characters in a width of 200 give 60
    // - 8 = 52, and the glyphs fill x + 60 to x + 140.
    const int textX = line.centred ? x + (width - kGlyphWidth * length) / 2 - kGlyphWidth : x + 4;
    DrawTextAt(shell, textX, lineY, line.text, line.warning ? kWarningColour : kDefaultTextColour,
               kNoColour);
    lineY -= kLineHeight;
  }
  const int buttonX = x + MessageButtonX(shell, w);
  const int buttonY = t.y[w] + kMessageButtonY;
  DrawButtonFace(shell, buttonX, buttonY, kMessageButtonWidth, kMessageButtonHeight);
  // "OK" is 16 wide: (47 - 16) / 2 - 8 = 7, so its glyphs start 15 into the button.
  DrawTextAt(shell, buttonX + (kMessageButtonWidth - 16) / 2 - 8, buttonY + 3, "OK", 0, kNoColour);
}

void MessageWindowHandler(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  const WindowTable& t = st.windows;
  if (!st.clickState.left) return;
  const int buttonX = t.x[w] + MessageButtonX(shell, w);
  const int buttonY = t.y[w] + kMessageButtonY;
  if (st.mouseY < buttonY || st.mouseY > buttonY + kMessageButtonHeight) return;
  if (st.mouseX < buttonX || st.mouseX > buttonX + kMessageButtonWidth) return;
  PressButton(shell, buttonX, buttonY, kMessageButtonWidth, kMessageButtonHeight);
  // The title is tested before CloseWindow, while the slot still describes this window.
  if (t.title[w] == "Fehler") st.sys(sysErrorTextMode) = 0;
  st.sys(sysCloseRequest) = 0;
  CloseWindow(shell, w);
}

}  // namespace verox
