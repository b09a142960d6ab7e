#pragma once
// The pages of the control panel, one entry each: what the page draws, the controls it
// makes, what it does in a step of the panel and what it does with a returned file path.
// Every part may be empty. Each page lives in a file of its own; the main page and the
// parts all other pages share (back button, category list) too.

#include <string>

#include "base/rounding.h"
#include "core/shell.h"
#include "settings/panel_widgets.h"

namespace verox {

struct PanelPage {
  int number = 0;
  // The page's own content, over the window colour.
  void (*draw)(Shell& shell, const PanelPlace& place) = nullptr;
  void (*createControls)(Shell& shell, int window) = nullptr;
  // Once the page has been opened and drawn: what it must read when it opens, whose errors
  // go to the trap there, once (its drawing shows what it can and reports nothing, so that
  // a redraw does not report the error again).
  void (*opened)(Shell& shell, const PanelPlace& place) = nullptr;
  // One step while the page is shown: its clicks and the values of its controls.
  void (*step)(Shell& shell, const PanelPlace& place) = nullptr;
  // A path returned by a file selection; false when the page leaves it, which then stays
  // in the content (as does every path returned to a page without this part).
  bool (*returnedFile)(Shell& shell, const PanelPlace& place, const std::string& path) = nullptr;
};

// The entry of a page number as shown (ShownPanelPage); nullptr for a number no page has.
const PanelPage* FindPanelPage(int page);

// The pages, by the file they live in.
extern const PanelPage kMainPage;
extern const PanelPage kBackgroundPage;
extern const PanelPage kWindowsPage;
extern const PanelPage kFontsPage;
extern const PanelPage kThemesPage;
extern const PanelPage kPasswordPage;
extern const PanelPage kAccountPage;
extern const PanelPage kCursorPage;
extern const PanelPage kOptionsPage;
extern const PanelPage kScreensaverPage;
extern const PanelPage kSoftwarePage;

// The back button and the category list of every page but the main page.
void DrawPageFrame(Shell& shell, const PanelPlace& place, int page);
// Their hover and clicks; true when the click opened another page.
bool PageFrameStep(Shell& shell, const PanelPlace& place, int page);

// The panel window a page works for and its page number.
inline int PanelPageOf(const Shell& shell, int window) {
  return PageOfWindow(shell.state, window);
}

// Draws the page of the current panel again (content and frame).
void RedrawPanel(Shell& shell);

}  // namespace verox
