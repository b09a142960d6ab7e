#pragma once
// The mouse through the driver: start-up, polling, placement, limits and the waits for a
// button release. Driver coordinates: column 0-639, row counted from the top.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/shell.h"

namespace verox {

// Why no mouse answers, and the closing message that goes with it (code page 437): the
// start-up shows them when no driver answers, the system error dialog when the driver
// is lost later.
inline constexpr std::array<std::string_view, 5> kMouseMissingLines = {
    "Die Maus wurde nicht gefunden.",
    "Es sind folgende Gr\x81nde m\x94glich:",
    "1. Eine Maus die im DOS-Modus nicht funktioniert",
    "2. Ein zu ihrer Maus inkompatibler Maustreiber.",
    "3. Ihr Maustreiber ist nicht geladen.",
};
inline constexpr std::array<std::string_view, 2> kMouseClosingLines = {
    "Eine Maus ist zum starten von VEROX QX n\x94tig. Beheben Sie den Fehler und",
    "starten Sie VEROX QX erneut.",
};

// Loads the mouse routine, resets the driver (ends the program when none answers),
// shows the cursor and sets the normal limits.
void StartMouse(Shell& shell);

// left and right are -1 while the button is down, else 0.
void PollMouse(Shell& shell, int16_t& left, int16_t& right, int16_t& column, int16_t& row);
struct MouseButtons {
  bool left = false;
  bool right = false;
};
// The pointer into mouseX and mouseY: the driver column, and 480 minus the driver row, so
// that y counts upwards like every screen coordinate. Returns the buttons held.
MouseButtons ReadPointer(Shell& shell);
// The left button's presses since the last look (driver service 5) into leftPress: the
// count goes up by them, and the place of the last one is kept.
void TakeLeftPresses(Shell& shell);
void PlacePointer(Shell& shell, int column, int row);
void SetPointerLimits(Shell& shell, int minColumn, int minRow, int maxColumn, int maxRow);

// Poll until the button is up; the machine keeps running meanwhile.
void WaitLeftRelease(Shell& shell);
void WaitRightRelease(Shell& shell);

// Pointer limit sets of the shell.
inline void SetNormalPointerLimits(Shell& shell) {
  SetPointerLimits(shell, 1, 1, 630, 480);
}

}  // namespace verox
