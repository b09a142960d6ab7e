#pragma once
// The screenshot program C:\VEROX\PROGRAMS\SCREENS.EXE: writes the screen as it is shown
// into the logged-in user's MyFiles folder, as SCREENSH.PNG in the colours of the DAC
// and as SCREENSH.PG2 in the 16 standard colours. It only reads the screen.

#include <string>
#include <vector>

namespace verox {

class Machine;

int RunScreens(Machine& machine, const std::vector<std::string>& args);

}  // namespace verox
