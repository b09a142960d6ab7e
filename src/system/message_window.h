#pragma once
// The content of a message window (kind 7): its markup text and its OK button.
//
// Message markup: ";" ends a line, "<=>" centres the line after it, "<w>" draws the line
// after it in colour 4.

#include <string>
#include <vector>

#include "core/shell.h"

namespace verox {

// The OK button of a message window: its lower-left corner relative to the window
// ("Fehler" windows have it further right) and its size.
inline constexpr int kMessageButtonWidth = 47;
inline constexpr int kMessageButtonHeight = 22;
inline constexpr int kMessageButtonY = 19;
int MessageButtonX(const Shell& shell, int window);

struct MessageLine {
  std::string text;
  bool centred = false;
  bool warning = false;  // drawn in colour 4
};
std::vector<MessageLine> ParseMessage(const std::string& content);

// Window w, just opened, grows to the width its longest line needs and the height its
// lines need above the button, to the right and upwards; where the screen ends it moves
// left and down instead.
void FitMessageWindow(Shell& shell, int window, const WindowSpec& spec);

// The lines of window w's content from the top of the window down, and the button.
void DrawMessageContent(Shell& shell, int window);

// The handler of the current message window: a click on its button shows it pressed
// until the release and closes the window; the error window ("Fehler") also puts error
// reports back on the desktop (system value 50 = 0).
void MessageWindowHandler(Shell& shell);

}  // namespace verox
