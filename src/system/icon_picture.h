#pragma once
// The icon picture selection (kind 16): the properties window of icon refA turned into a
// grid of the PG2 pictures of C:\VEROX\DATEN\ICONS to choose the icon's picture from. The
// chosen picture is the window's title (the icon's own picture at first); refB is the
// first picture shown. Relative to the window's lower-left corner:
//
//   the grid     7 columns of 40 from x 10, 3 rows of 40 below y 190; the chosen picture
//                framed in colour 4
//   its name     at (2, 45)
//   control 1    "OK" (20, 15): the picture becomes the icon's and is saved; a file that
//                is not a PG2 picture is refused with a message
//   control 2    "Cancel" (90, 15)
//   controls 3, 4  "<" (200, 15) and ">" (240, 15), only when there are more pictures
//                than the grid shows: a grid back and on
//
// OK and Cancel turn the window back into the icon's properties window.

#include <string>
#include <vector>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kIconPictureFolder = "C:\\VEROX\\DATEN\\ICONS";
inline constexpr int kPicturesShown = 21;

// The paths of the PG2 files of the folder, by name.
std::vector<std::string> IconPictures(const Shell& shell);

// Turns properties window w into the picture selection of its icon.
void OpenIconPicture(Shell& shell, int window);

void CreateIconPictureControls(Shell& shell, int window, const WindowSpec& spec);
void DrawIconPictureContent(Shell& shell, int window);

// One step of the current picture selection.
void IconPictureSelection(Shell& shell);

}  // namespace verox
