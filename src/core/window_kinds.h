#pragma once
// The window kinds. Per kind (0 to 17, the `kind` column of the window table) one entry
// says how a window of the kind draws its content, which title its frame writes over it,
// how it is listed among the minimised windows, what it does while it is current and what
// it does when it closes. The screen draws every window through this table and knows no
// kind by itself; the top folder fills it at start-up (shell/window_kinds.h). A new window
// kind is one entry. An empty part is safe: no content, an empty title, no handler,
// nothing at closing.

#include <array>
#include <functional>
#include <string>

namespace verox {

struct Shell;

struct WindowKindEntry {
  // Right after window w's slot is filled by OpenWindow, before it is drawn: the input
  // fields and buttons the kind brings.
  std::function<void(Shell&, int window)> onOpen = {};
  // The content of window w, drawn over the window colour that the screen laid down.
  std::function<void(Shell&, int window)> drawContent = {};
  // The title the frame writes over window w (only the Plex frame writes one).
  std::function<std::string(const Shell&, int window)> title = {};
  // The line of window w in the list of minimised windows.
  std::function<std::string(const Shell&, int window)> minimisedTitle = {};
  // One step of work for the current window, the last step of a cycle.
  std::function<void(Shell&)> handler = {};
  // At the start of every CloseWindow of window w, while its slot still holds it. System
  // value 9 is 1 when the close is part of a cascade (closing a script window closes the
  // other windows of its task, and itself once more, in one).
  std::function<void(Shell&, int window)> onClose = {};
};

inline constexpr int kWindowKindCount = 18;  // kinds 0 to 17
using WindowKindTable = std::array<WindowKindEntry, kWindowKindCount>;

// The entry of window w's kind; an empty entry for a kind outside 0 to 17.
const WindowKindEntry& WindowKindOf(const Shell& shell, int window);

}  // namespace verox
