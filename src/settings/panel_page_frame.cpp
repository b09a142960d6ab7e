// What every page but the main page shows: the back button at the bottom left, lit while
// the pointer is over it, and the list of its category's pages on the left. The account
// page is listed, and opened, for user 0 only.

#include <span>
#include <string_view>

#include "screen/primitives.h"
#include "screen/text.h"
#include "settings/control_panel.h"
#include "settings/panel_pages.h"

namespace verox {
namespace {

constexpr int kBackColour = 2;
constexpr int kBackLitColour = 10;
constexpr int kBackLabelColour = 15;
constexpr int kEntryX = 110;
constexpr int kEntryLabelX = 150;
constexpr int kIconSpan = 32;

// The label heights are page coordinates of their own, while the icon's height comes from EntryY.
// Moving an entry therefore means changing its labelY, and secondY if it has one, as well as its
// place in the table.
struct Entry {
  std::string_view icon;
  std::string_view label;
  int labelY = 0;
  std::string_view secondLine = {};
  int secondY = 0;
};

// The order is the page numbering: "Fonts" has index 2 in category 1 and so opens page 13.
// Inserting an entry renumbers those after it.
constexpr Entry kGraphics[] = {{"helligk.pg2", "Background", 325},
                               {"fenster.pg2", "Windows", 275},
                               {"schrift.pg2", "Fonts", 225},
                               {"schema.pg2", "Themes", 175}};
constexpr Entry kUser[] = {{"passw.pg2", "Password", 325},
                           {"benutzer.pg2", "Create new", 280, "account", 264}};
// The third entry has an empty label: it shows its icon alone, and a click on that opens page 43.
constexpr Entry kOptions[] = {
    {"opt.pg2", "Options", 325}, {"schoner.pg2", "Screensaver", 275}, {"softw.pg2", ""}};

// EntriesOf cuts the list from the end, so an entry kept for user 0 must come after those for
// everyone.
constexpr int kAccountEntries = 2;

// The entries of the page's category that the user sees.
std::span<const Entry> EntriesOf(const Shell& shell, int page) {
  // The tens digit is the category, so page 42 gives 4. Category 3 has no list here, which leaves
  // page 31 with just the back button.
  switch (page / 10) {
    case 1:
      return kGraphics;
    case 2:
      // Drawing and clicking both take their entries from here, so an entry left out is neither
      // shown nor clickable.
      return std::span(kUser).first(shell.state.userId == 0 ? kAccountEntries : 1);
    case 4:
      return kOptions;
    default:
      return {};
  }
}

// Gives 320, 270, 220 and 170 for the first four entries.
int EntryY(int k) {
  return 320 - 50 * k;
}

// The back button's box, drawn and taking the pointer, and its label.
constexpr struct { int x1, y1, x2, y2; } kBack = {120, 115, 190, 135};

// Takes the colour from sysBackLit and does not look at the pointer, so PageFrameStep has to
// update that value before calling this.
void DrawBackButton(Shell& shell, const PanelPlace& place) {
  const bool lit = shell.state.sys(sysBackLit) == 1;
  FillRect(shell, place.X(kBack.x1), place.Y(kBack.y1), place.X(kBack.x2), place.Y(kBack.y2),
           lit ? kBackLitColour : kBackColour);
  DrawTextAt(shell, place.X(kBack.x1 + 11), place.Y(kBack.y1 + 2), "Back", kBackLabelColour,
             kNoColour);
}

bool OverBackButton(const Shell& shell, const PanelPlace& place) {
  return PointerIn(shell, place, kBack.x1, kBack.y1, kBack.x2, kBack.y2);
}

}  // namespace

void DrawPageFrame(Shell& shell, const PanelPlace& place, int page) {
  DrawBackButton(shell, place);
  const std::span<const Entry> entries = EntriesOf(shell, page);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& entry = entries[k];
    const int y = EntryY(static_cast<int>(k));
    DrawPanelIcon(shell, place, kEntryX, y, entry.icon);
    if (!entry.label.empty()) DrawPanelText(shell, place, kEntryLabelX, entry.labelY, entry.label);
    if (!entry.secondLine.empty()) {
      DrawPanelText(shell, place, kEntryLabelX, entry.secondY, entry.secondLine);
    }
  }
}

// Hover is handled before the click test, so the button lights up without a click. The return
// value matters to the caller: after true, the page it was working on is no longer the one shown.
bool PageFrameStep(Shell& shell, const PanelPlace& place, int page) {
  SharedState& st = shell.state;
  const bool over = OverBackButton(shell, place);
  // Draws only when the pointer enters or leaves the button, not in every step.
  if (over != (st.sys(sysBackLit) == 1)) {
    st.sys(sysBackLit) = over ? 1 : 0;
    const PanelDrawing drawing(shell);
    DrawBackButton(shell, place);
  }
  if (!st.clickState.left) return false;
  if (over) {
    OpenPanelPage(shell, place.window, kPanelMainPage);
    return true;
  }
  const std::span<const Entry> entries = EntriesOf(shell, page);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int y = EntryY(static_cast<int>(k));
    // The icon alone takes the click, not its label. Icons are 32 high and 50 apart, so no two can
    // match at once.
    if (!PointerIn(shell, place, kEntryX, y, kEntryX + kIconSpan, y + kIconSpan)) continue;
    // On page 11, a click on the fourth icon has k = 3 and gives 10 + 3 + 1 = 14.
    const int target = 10 * (page / 10) + static_cast<int>(k) + 1;
    // The page already shown is not opened again, and the click is reported as not having changed
    // the page.
    if (target == page) return false;
    OpenPanelPage(shell, place.window, target);
    return true;
  }
  return false;
}

}  // namespace verox
