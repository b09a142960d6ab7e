#include "settings/control_panel.h"

#include "screen/draw_control.h"
#include "screen/window_content.h"
#include "settings/panel_pages.h"

namespace verox {
namespace {

constexpr int kPasswordRequest = 20;

const PanelPage* const kPages[] = {
    &kMainPage,    &kBackgroundPage,  &kWindowsPage,  &kFontsPage,
    &kThemesPage,  &kPasswordPage,    &kAccountPage,  &kCursorPage,
    &kOptionsPage, &kScreensaverPage, &kSoftwarePage,
};

// The path is taken out of the content before the page acts on it, so that a failing
// action is not tried again at every step.
void TakeReturnedFile(Shell& shell, int window, const PanelPage* page) {
  std::string& content = shell.state.windows.content[window];
  if (content.empty() || page == nullptr || page->returnedFile == nullptr) return;
  const std::string path = std::move(content);
  content.clear();
  if (!page->returnedFile(shell, PlaceOf(shell, window), path)) {
    shell.state.windows.content[window] = path;  // not for this page: kept
  }
}

}  // namespace

int ShownPanelPage(int page) {
  return page >= 30 && page <= 39 ? kCursorPage.number : page;
}

const PanelPage* FindPanelPage(int page) {
  const int shown = ShownPanelPage(page);
  for (const PanelPage* entry : kPages) {
    if (entry->number == shown) return entry;
  }
  return nullptr;
}

void ControlPanel(Shell& shell) {
  SharedState& st = shell.state;
  const int window = st.currentWindow;
  int page = PanelPageOf(shell, window);
  // Page 20: the password page, whose old-password field takes the focus.
  if (page == kPasswordRequest) {
    OpenPanelPage(shell, window, kPasswordPage.number);
    return;
  }
  // The account page is for the user of a system without login only.
  if (page == kAccountPage.number && st.userId != 0) {
    OpenPanelPage(shell, window, kPasswordPage.number);
    return;
  }
  const PanelPage* entry = FindPanelPage(page);
  TakeReturnedFile(shell, window, entry);
  const PanelPlace place = PlaceOf(shell, window);
  if (page != kPanelMainPage && PageFrameStep(shell, place, ShownPanelPage(page))) return;
  page = PanelPageOf(shell, window);
  entry = FindPanelPage(page);
  if (entry != nullptr && entry->step != nullptr && st.windows.kind[window] == kKindControlPanel) {
    entry->step(shell, place);
  }
}

void DrawControlPanelPage(Shell& shell, int window) {
  shell.state.windows.refB[window] = -1;
  const PanelPlace place = PlaceOf(shell, window);
  const int page = ShownPanelPage(PanelPageOf(shell, window));
  if (page != kPanelMainPage) DrawPageFrame(shell, place, page);
  const PanelPage* entry = FindPanelPage(page);
  if (entry != nullptr && entry->draw != nullptr) entry->draw(shell, place);
  DrawControlsOfWindow(shell, window);
}

void CreatePanelControls(Shell& shell, int window) {
  const PanelPage* entry = FindPanelPage(PanelPageOf(shell, window));
  if (entry != nullptr && entry->createControls != nullptr) entry->createControls(shell, window);
}

void OpenPanelPage(Shell& shell, int window, int page) {
  SharedState& st = shell.state;
  if (st.focusControl != 0 && st.controls[st.focusControl].window == window) st.focusControl = 0;
  RemoveControlsOfWindow(st, window);
  st.windows.refA[window] = PageRef(page).value;
  st.sys(sysBackLit) = 0;  // the new page's back button is drawn unlit
  CreatePanelControls(shell, window);
  RedrawPanel(shell);
  const PanelPage* entry = FindPanelPage(page);
  if (entry != nullptr && entry->opened != nullptr) entry->opened(shell, PlaceOf(shell, window));
}

void RedrawPanel(Shell& shell) {
  RedrawCurrentWindow(shell);
}

}  // namespace verox
