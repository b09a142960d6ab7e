#pragma once
// Drawing the user's icons: the picture (25 x 25) at the icon's position and the label
// centred under it. Icons in a folder lie relative to the folder window that shows them.

#include <string>
#include <utility>

#include "core/shell.h"

namespace verox {

// The colour of the selected icon's silhouette.
inline constexpr int kHighlightColour = 9;
// A clipping window that names no window: every open window hides what lies under it.
inline constexpr int kClipEveryWindow = kWindowSlots + 1;

// An icon's picture with its corner at (x, y) (DrawIcon); a picture file that is missing
// or cannot be named shows as the error picture, so that one lost file does not stop the
// drawing of the desktop (loading the icons reports it).
void DrawIconPicture(Shell& shell, const std::string& path, int x, int y);

// The folder window that shows folder icon f (the first in slot order); 0 for the desktop
// (f = 0) and for a folder whose window is not open.
int FolderWindowOf(const Shell& shell, int folder);

// Icon i's lower-left corner on the screen: its position, plus the corner of the folder
// window that shows it when it lies in a folder.
std::pair<int, int> IconScreenPosition(const Shell& shell, int icon);

// The first open window (slot order) that may lie in front of icon i: its rectangle,
// widened by 128 pixels to the left, 231 to the right and 25 below and above, holds the
// icon's position. The folder window of the icon's own folder does not count. 0 = none.
int IconCoverage(const Shell& shell, int icon);

// Icon i with its label (label background: 250 on the desktop, -1 = none), highlighted
// as a silhouette when asked; clipped by the windows in front while one may cover it.
void DrawIconAndLabel(Shell& shell, int icon, bool highlighted, int labelBackground);

// Every icon of the desktop, the selected one highlighted last (unless icons are hidden).
void DrawDesktopIcons(Shell& shell);

}  // namespace verox
