// The main page: the four categories with their icons, and on the right a preview of the
// pages of the category under the pointer. Options, whose pages the first release kept
// out of reach, opens its pages like the others.

#include <array>
#include <string_view>

#include "base/rounding.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "settings/control_panel.h"
#include "settings/panel_pages.h"

namespace verox {
namespace {

constexpr int kCategories = 4;
constexpr int kIconX = 150;
constexpr int kLabelX = 190;
constexpr int kIconSpan = 32;
constexpr int kPreviewLabelX = 398;
constexpr int kWindowColour = 252;

struct Category {
  std::string_view icon;
  std::string_view label;
  std::array<std::string_view, 4> preview;  // the page names, from the top
};
constexpr std::array<Category, kCategories> kMain = {{
    {"farben.pg2", "Graphics & Design", {"Background", "Windows", "Fonts", "Themes"}},
    {"benutzer.pg2", "User", {"User", "Login"}},
    {"maus.pg2", "Mouse", {"Cursor"}},
    {"bildmen.pg2", "Options", {"Options", "Screensaver"}},
}};

int IconY(int m) {
  return 340 - 50 * m;
}

void DrawMain(Shell& shell, const PanelPlace& place) {
  FillRect(shell, place.X(399), place.Y(100), place.X(399), place.Y(400), 0);
  FillRect(shell, place.X(400), place.Y(100), place.X(400), place.Y(400), 7);
  for (int m = 0; m < kCategories; ++m) {
    DrawPanelIcon(shell, place, kIconX, IconY(m), kMain[m].icon);
    DrawPanelText(shell, place, kLabelX, IconY(m) + 5, kMain[m].label);
  }
  shell.state.sys(sysPreviewCategory) = -2;
}

void DrawPreview(Shell& shell, const PanelPlace& place, int m) {
  const SharedState& st = shell.state;
  const PanelDrawing drawing(shell);
  if (st.themeStyle == kThemePlex && st.sys(sysSimpleBackground) != 1) {
    const int y = st.windows.y[place.window];
    const double h = st.windows.height[place.window];
    for (int t = 4; t <= 8; ++t) {
      FillRect(shell, place.X(402), Nearest(y + h * t / 10), place.X(494),
               Nearest(y + h * (t + 1) / 10), 100 + t);
    }
  } else {
    FillRect(shell, place.X(402), place.Y(110), place.X(494), place.Y(380), kWindowColour);
  }
  for (int line = 0; line < 4 && !kMain[m].preview[line].empty(); ++line) {
    DrawPanelText(shell, place, kPreviewLabelX, 330 - 20 * line, kMain[m].preview[line]);
  }
}

// The category under the pointer, or -1.
int CategoryAt(const Shell& shell, const PanelPlace& place) {
  for (int m = 0; m < kCategories; ++m) {
    if (PointerIn(shell, place, kIconX, IconY(m), kIconX + kIconSpan, IconY(m) + kIconSpan)) {
      return m;
    }
  }
  return -1;
}

void MainStep(Shell& shell, const PanelPlace& place) {
  SharedState& st = shell.state;
  const int m = CategoryAt(shell, place);
  if (m < 0) return;
  if (m != st.sys(sysPreviewCategory)) {
    st.sys(sysPreviewCategory) = static_cast<float>(m);
    DrawPreview(shell, place, m);
  }
  if (st.clickState.left) OpenPanelPage(shell, place.window, 10 * m + 11);
}

}  // namespace

const PanelPage kMainPage = {.number = kPanelMainPage, .draw = DrawMain, .step = MainStep};

}  // namespace verox
