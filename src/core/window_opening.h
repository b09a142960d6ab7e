#pragma once
// What a window is opened with, and what its references mean. A window's references are
// the two numbers `refA` and `refB` of the window table (and of scene files); what they
// hold depends on the kind, so a window is opened with a WindowRef built by meaning and
// its references are read back through the accessor of that meaning.
//
//   refA  the icon         icon properties, icon menu, folder window, picture selection,
//                          DOS window (IconOfWindow)
//         the task         script window, a script's message (TaskOfWindow)
//         the asker        file manager, input dialog: the window the answer goes to
//                          (AskerOfWindow)
//         the page         control panel (PageOfWindow)
//         the folder       desktop menu: the folder it was opened in (IconOfWindow)
//   refB  a number of the kind's own: the icon menu's entries, the window under the
//         desktop menu (WindowUnderMenu), the file manager's chosen entry, ...

#include <cstdint>
#include <string>

#include "core/shared_state.h"

namespace verox {

struct WindowRef {
  float value = 0;
};
inline WindowRef IconRef(int icon) {
  return {static_cast<float>(icon)};
}
inline WindowRef TaskRef(int task) {
  return {static_cast<float>(task)};
}
inline WindowRef AskerRef(int window) {
  return {static_cast<float>(window)};
}
inline WindowRef PageRef(int page) {
  return {static_cast<float>(page)};
}

// A 0 for x, y, width or height asks for the default: the pointer less 3; 300 x 200.
struct WindowSpec {
  int16_t kind = kKindFree;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  WindowRef refA = {};
  float refB = 0;
  std::string content = {};
  std::string title = {};
  // The folder a file manager lists first; empty: the user's MyFiles.
  std::string startFolder = {};
};

// The window as it is now, as the WindowSpec it could have been opened with (no start
// folder).
WindowSpec SpecOfWindow(const SharedState& state, int window);

// The references by meaning (refA as a whole number: icons and askers rounded, tasks
// rounded down, as the script tables count them).
int IconOfWindow(const SharedState& state, int window);
int TaskOfWindow(const SharedState& state, int window);
int AskerOfWindow(const SharedState& state, int window);
int PageOfWindow(const SharedState& state, int window);

// The window a desktop menu was opened over (its refB).
int WindowUnderMenu(const SharedState& state, int menu);

// The window an answer of window w goes to, while it is still open (and not w itself);
// else 0: the answer has nowhere to go.
int OpenAskerOf(const SharedState& state, int window);

// Whether window w is a folder window showing the icons of folder icon `folder`.
bool ShowsFolder(const SharedState& state, int window, int folder);

}  // namespace verox
