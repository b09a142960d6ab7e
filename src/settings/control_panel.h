#pragma once
// The control panel (kind 2): one page at a time, its number in the window's refA. Page 0
// is the main page with the four categories; the pages of a category are numbered
// 10 x category + 1 on:
//
//   11 Background   12 Windows   13 Fonts   14 Themes      (Graphics & Design)
//   21 Password     22 Create new account, for user 0 only  (User)
//   31 the cursor; 30 to 39 show it                          (Mouse)
//   41 Options      42 Screensaver   43 no content            (Options)
//
// Page 20 asks for the password page with the focus in the old-password field. Every page
// but the main page has a back button and its category's list of pages on the left.
// A file selection window opened by a page returns its path into the panel's content,
// which the page takes up at its next step.
//
#include "core/shell.h"

namespace verox {

inline constexpr int kPanelMainPage = 0;

// The page a page number shows: 31 for 30 to 39, else the number itself.
int ShownPanelPage(int page);

// The handler of the current panel: the returned file, then the clicks of the page.
void ControlPanel(Shell& shell);

// Draws the page of panel w (and its controls); sets refB to -1.
void DrawControlPanelPage(Shell& shell, int window);

// The controls of the page in refA (the onOpen of the kind).
void CreatePanelControls(Shell& shell, int window);

// Shows another page: the old page's controls go, the new page's come, the page is drawn.
void OpenPanelPage(Shell& shell, int window, int page);

}  // namespace verox
