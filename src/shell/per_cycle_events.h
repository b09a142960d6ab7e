#pragma once
// The per-cycle events (main loop step 14), in this order: the clock in window slot 1,
// the script tasks, the keyboard shortcuts, the title-bar buttons, the focus, the
// top-right corner of the desktop, the screen saver. Each is one procedure; a failing one
// ends only itself.

#include <string>

#include "core/shell.h"

namespace verox {

// Keeps the time text of a digital clock in window slot 1 current.
void UpdateClock(Shell& shell);
// Steps every running script task (the scheduler behind the services table).
void StepScriptTasks(Shell& shell);
// Acts on `lastKey` by the table of shortcuts (shortcuts.h).
void HandleShortcuts(Shell& shell);
// The close, minimise and move buttons of the title bars, by frame style.
void HandleTitleBarButtons(Shell& shell);
// Moves the focus to the window a click went down in, or to the window under the mouse
// while an icon is dragged or the focus follows the mouse.
void FollowFocus(Shell& shell);
// The system menu button and the list of minimised windows at the top right.
void HandleTopRightCorner(Shell& shell);
// Starts the screen saver after 60 s without mouse or keyboard.
void RunScreenSaver(Shell& shell);

// Terminal switch (F1 to F4) to terminal n.
void SwitchTerminal(Shell& shell, int n);

// A login on this terminal left without a user: for terminal n (F1 to F4 at the login),
// or, for n 0 (Esc), back to the terminal last left while it has a user, else to the
// first terminal that has one. This terminal's file becomes the empty scene and the
// other terminal's scene is loaded. True when it has a user (its desktop is to be shown),
// false when its login is to run. Ends the program (ProgramEnd, in text mode) when Esc
// finds no terminal with a user. A scene that cannot be read leaves that terminal
// without a user, and the error is thrown once the terminal is switched.
bool LeaveLogin(Shell& shell, int n);

// The information window (F6) and the version window: message windows at 160, 160.
void ShowInformationWindow(Shell& shell);
void ShowVersionWindow(Shell& shell);
std::string InformationText(const Shell& shell);

// Ctrl+P and "v".
void Paste(Shell& shell);
void KeyboardMove(Shell& shell);

// A message window of 300 x 160 at 160, 160 with an empty title, its handler run once.
void ShowMessage(Shell& shell, const std::string& content);

}  // namespace verox
