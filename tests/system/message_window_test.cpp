// A message window fits its text: no line runs under the frame or the button, in every
// frame style, wherever it is opened.

#include "system/message_window.h"

#include <gtest/gtest.h>

#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

class MessageWindow : public testing::ShellTest {
 protected:
  // Pixels of the text colour in x1-x2, y1-y2.
  int TextPixels(int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == kDefaultTextColour;
    }
    return n;
  }
  // The pixels the lines of `content` have when drawn alone on an empty screen.
  int PixelsOfLines(const std::string& content) {
    FillRect(shell, 1, 1, 640, 480, 0);
    int n = 0;
    for (const MessageLine& line : ParseMessage(content)) {
      FillRect(shell, 1, 1, 640, 40, 0);
      DrawTextAt(shell, 1, 10, line.text, kDefaultTextColour, kNoColour);
      n += TextPixels(1, 1, 640, 40);
    }
    FillRect(shell, 1, 1, 640, 480, 0);
    return n;
  }
};

TEST_F(MessageWindow, EveryLineShowsWholeInsideTheFrameAndAboveTheButton) {
  struct Case {
    int style, x, y, width, height;
    std::string content;
  } const cases[] = {
      {5, 160, 160, 200, 100, "New passwords not equal!"},
      {5, 160, 160, 200, 100, "Insert a valid user name!"},
      {1, 160, 160, 200, 100, "Insert a valid user name!"},
      {8, 160, 160, 200, 100, "Insert a valid user name!"},
      {3, 160, 160, 200, 100, "Not a PG2 picture!;The picture stays."},
      {5, 160, 160, 200, 100, "Eins;The second line is the longest one"},
      {5, 160, 160, 300, 160, "<=>Ein ganz besonders langer Satz in der Mitte der Zeile"},
      {5, 160, 160, 200, 100, "eins;zwei;drei;vier;fuenf;sechs;sieben;acht"},  // higher
      {5, 500, 400, 200, 100, "Near the right edge and the top of the screen!"},
      {5, 160, 160, 200, 100, std::string(90, 'x')},  // wider than the screen
  };
  for (const Case& c : cases) {
    shell.state.themeStyle = static_cast<int16_t>(c.style);
    const int expected = PixelsOfLines(c.content);
    ShowMessageWindow(shell, c.x, c.y, c.width, c.height, c.content);
    const int w = shell.state.currentWindow;
    ASSERT_NE(w, 0);
    const WindowTable& t = shell.state.windows;
    const int b = BorderWidth(shell);
    EXPECT_GE(t.x[w], 0) << c.content;
    EXPECT_LE(t.x[w] + t.width[w], 640) << c.content;
    EXPECT_LE(t.y[w] + t.height[w], 480) << c.content;
    if (c.content.size() < 70) {
      // Inside the frame, between the button's top and the title bar.
      const int buttonTop = t.y[w] + kMessageButtonY + kMessageButtonHeight;
      EXPECT_EQ(TextPixels(t.x[w] + b + 1, buttonTop + 1, t.x[w] + t.width[w] - b - 1,
                           t.y[w] + t.height[w] - TitleBarHeight(shell) - 1),
                expected)
          << "style " << c.style << ": " << c.content;
    }
    CloseWindow(shell, w);
  }
}

TEST_F(MessageWindow, AWindowThatIsLargeEnoughKeepsItsPlaceAndSize) {
  ShowMessageWindow(shell, 160, 160, 300, 160, "Datei nicht gefunden");
  const WindowTable& t = shell.state.windows;
  const int w = shell.state.currentWindow;
  EXPECT_EQ(t.x[w], 160);
  EXPECT_EQ(t.y[w], 160);
  EXPECT_EQ(t.width[w], 300);
  EXPECT_EQ(t.height[w], 160 + OpenHeightAllowance(shell));
}

}  // namespace
}  // namespace verox
