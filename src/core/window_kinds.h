#pragma once
// The window kinds. Per kind (0 to 17, the `kind` column of the window table) one entry
// says where a window of the kind is placed, which input fields it gets when it opens, how
// it draws its content, which title its frame writes over it, how it is listed among the
// minimised windows and in the window manager, what it does while it is current and what
// it does when it closes. The screen opens, draws and closes every window through this
// table and knows no kind by itself; each subsystem declares the entries of the kinds it
// owns, and the top folder gathers them at start-up (shell/fill_window_kinds.h). A new window
// kind is one entry. An empty part is safe: the place asked for, no input fields, no
// content, an empty title, no handler, nothing at closing.

#include <array>
#include <functional>
#include <string>

#include "core/window_opening.h"

namespace verox {

struct Shell;

// Where a window is placed: its corner and size once the defaults are filled in and the
// title bar's allowance is added, before it is kept inside the screen.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

using WindowTitle = std::function<std::string(const Shell&, int window)>;

struct WindowKindEntry {
  // A place of the kind's own in place of the one asked for (the screen then takes the
  // window wholly in, its frame's title strip included).
  std::function<void(const Shell&, const WindowSpec& spec, WindowPlace&)> place = {};
  // Right after window w's slot is filled by OpenWindow, before it is drawn: the input
  // fields and buttons the kind brings, from the WindowSpec it was opened with.
  std::function<void(Shell&, int window, const WindowSpec& spec)> onOpen = {};
  // The content of window w, drawn over the window colour that the screen laid down.
  std::function<void(Shell&, int window)> drawContent = {};
  // The title the frame writes over window w (only the Plex frame writes one).
  WindowTitle title = {};
  // The line of window w in the list of minimised windows.
  WindowTitle minimisedTitle = {};
  // The line of window w in the window manager's list.
  WindowTitle listTitle = {};
  // The step of the current window w, the last step of a cycle: what the kind does before
  // its handler, the handler, and what it does after it (when w may no longer be current).
  std::function<void(Shell&, int window)> beforeStep = {};
  std::function<void(Shell&)> handler = {};
  std::function<void(Shell&, int window)> afterStep = {};
  // At the start of every CloseWindow of window w, while its slot still holds it. System
  // value 9 is 1 when the close is part of a cascade (closing a script window closes the
  // other windows of its task, and itself once more, in one).
  std::function<void(Shell&, int window)> onClose = {};
};

inline constexpr int kWindowKindCount = 18;  // kinds 0 to 17
using WindowKindTable = std::array<WindowKindEntry, kWindowKindCount>;

// The entry of window w's kind; an empty entry for a kind outside 0 to 17.
const WindowKindEntry& WindowKindOf(const Shell& shell, int window);

// Titles the kinds are written with: a fixed text; the name of the window's icon
// between two texts, without its trailing blanks or as stored (32 characters); the part
// of a path after its last backslash.
WindowTitle FixedTitle(std::string text);
WindowTitle IconNameTitle(std::string before, std::string after = {});
WindowTitle StoredIconNameTitle(std::string before, std::string after = {});
std::string FileNameOf(const std::string& path);

}  // namespace verox
