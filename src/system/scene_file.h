#pragma once
// Scenes: the whole visible state of one desktop in a text file, line by line:
//
//     1  userId, userFolder ("-1,anmeld" in an empty scene: nobody logged in)
//     2  mouseX, mouseY
//   3-102  SystemValues 1 to 100 (all 0 in an empty scene)
//   103  25 minus signs
//  104-108 SystemStrings 1 to 5, a "," in them turned into character 250 (also in the live
//          string); empty in an empty scene
//  109-124 windows 1 to 16: x, y, width, height, refA, refB, kind, content, title, shown
//   125  currentWindow            126  dragState, dragWindow, themeStyle
//  127-131 Palette rows 1 to 5 (theme colours 250-254)
//   132  selectedIcon, hotIcon, openFolder    133 iconCount    134 mouseReady
//   135  0                        136  textOut                137 focusControl
//  138-147 controls 1 to 10: order, kind, window, x, y, width, height, value, controlText
//          (empty for a masked text box: a password is never written)
//   148  the screen block under the cursor  149-164 zOrder 1 to 16
//  165-184 TaskSlots 1 to 20: taskFile, taskState (only in the saved desktop, SAFERECV.DAT)
//
// Texts that could shift a line are quoted (system/scene_text.h). The four terminals keep
// their scenes in task1.dat to task4.dat; the desktop saved for the next login is
// SAFERECV.DAT, restored when the restore flag SAVEREC.SYS holds 1.

#include <optional>
#include <string>
#include <string_view>

#include "core/shell.h"

namespace verox {

inline constexpr std::string_view kRestoreFlagFile = "C:\\VEROX\\DATEN\\SYSTEM\\SAVEREC.SYS";
inline constexpr std::string_view kSavedSceneFile = "C:\\VEROX\\DATEN\\SYSTEM\\SAFERECV.DAT";

// SAFERECV.DAT for n = 0, else "task" + |n| + ".dat" in the system folder.
std::string SceneFilePath(int n);

// n = 0: the saved desktop with the task slots; n >= 1: terminal n's scene; n <= -1: the
// empty scene of terminal -n. The file is written anew each time.
void SaveScene(Shell& shell, int n);

// Reads the saved desktop (0) or terminal n's scene. `userId` and `userFolder` take line 1
// in every case; an empty scene changes nothing else. A scene is checked whole before any
// of it is taken: a file cut short (62), missing (53) or holding what no desktop can hold
// (62: a number that is none, a window kind, a slot or a stacking order that cannot be)
// leaves the live state as it was. Then, for a terminal, the icons are read again from
// the user's icon files and the theme colours programmed; the desktop is drawn anew.
void LoadScene(Shell& shell, int n);

// The user of scene file n (-1 for an empty scene) when it reads whole as LoadScene takes
// it; nothing when it is missing or damaged.
std::optional<int> SceneUser(const DosFs& fs, int n);

// True when the first line of terminal n's file names someone, not the empty scene's
// "-1,anmeld"; false as well for a file that is missing or whose first line is damaged.
bool TerminalHasUser(const Shell& shell, int n);

// True when `userId` and `userFolder` say nobody is logged in (an empty scene was read).
bool IsEmptyScene(const SharedState& state);

// The text of the scene file SaveScene(n) writes.
std::string SceneFileText(Shell& shell, int n);

}  // namespace verox
