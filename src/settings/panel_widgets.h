#pragma once
// The pieces the control panel's pages are drawn from, at the fixed places the pages give
// them: screen positions of the panel at its opening place (100, 100). A panel that was
// moved draws and hits them moved with it, so every place goes through PanelPlace.
//
//   push button   25 x 15, its label right of it
//   check box     11 x 11 (a radio button is one too), its label right of it, a green
//                 marker inside while it is set
//   swatch        23 x 23 in a palette colour, its label right of it
//   icon          a picture of C:\VEROX\DATEN\ICONS\SYSTEM, hit on 32 x 32

#include <string>
#include <string_view>

#include "core/shell.h"

namespace verox {

inline constexpr int kPanelX = 100;
inline constexpr int kPanelY = 100;
inline constexpr int kPanelWidth = 400;
inline constexpr int kPanelHeight = 300;
inline constexpr const char* kPanelIconFolder = "C:\\VEROX\\DATEN\\ICONS\\SYSTEM\\";

// Where the fixed places of a page lie for the panel window as it is now.
struct PanelPlace {
  int window = 0;
  int dx = 0;  // the panel's corner less its opening place
  int dy = 0;
  int X(int fixedX) const { return fixedX + dx; }
  int Y(int fixedY) const { return fixedY + dy; }
};
PanelPlace PlaceOf(const Shell& shell, int window);

// The pointer within the box of the fixed corners (x1, y1) and (x2, y2), edges included.
bool PointerIn(const Shell& shell, const PanelPlace& place, int x1, int y1, int x2, int y2);
// A left click in this cycle inside the box.
bool ClickIn(const Shell& shell, const PanelPlace& place, int x1, int y1, int x2, int y2);

void DrawPanelText(Shell& shell, const PanelPlace& place, int x, int y, std::string_view text);
void DrawPanelIcon(Shell& shell, const PanelPlace& place, int x, int y, std::string_view file);
// An etched frame around a part of a page.
void DrawPanelFrame(Shell& shell, const PanelPlace& place, int x1, int y1, int x2, int y2);

void DrawPanelButton(Shell& shell, const PanelPlace& place, int x, int y, std::string_view label);
// A click on the button shows it pressed until the left button is up.
bool PanelButtonClicked(Shell& shell, const PanelPlace& place, int x, int y);

void DrawPanelCheckBox(Shell& shell, const PanelPlace& place, int x, int y, bool set,
                       std::string_view label);
bool PanelCheckBoxClicked(const Shell& shell, const PanelPlace& place, int x, int y);

void DrawPanelSwatch(Shell& shell, const PanelPlace& place, int x, int y, int colour,
                     std::string_view label);
bool PanelSwatchClicked(const Shell& shell, const PanelPlace& place, int x, int y);

// The colour chooser for one of the theme colours ("hc", "sc", "wc", "rc1", "rc2"); it
// opens at the pointer.
void OpenColourChooser(Shell& shell, const std::string& colourKey);

// A file selection window that returns the chosen path into the panel's content. Without
// a place it opens at the pointer, 435 x 300.
struct FileSelectionPlace {
  int x = 0;
  int y = 0;
  int width = 435;
  int height = 300;
};
void OpenFileSelection(Shell& shell, int panel, const std::string& title,
                       FileSelectionPlace place = {});

// A message of the panel (and of its account operations) in a message window at 160, 160
// of 200 x 100; the message window's handler runs once at once.
void ShowPanelMessage(Shell& shell, std::string_view message);

// Hides the cursor while a page part is drawn outside the window drawing, and shows it
// again at the end of the scope.
class PanelDrawing {
 public:
  explicit PanelDrawing(Shell& shell);
  ~PanelDrawing();
  PanelDrawing(const PanelDrawing&) = delete;
  PanelDrawing& operator=(const PanelDrawing&) = delete;

 private:
  Shell& shell_;
};

}  // namespace verox
