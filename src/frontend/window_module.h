#pragma once
// The window front end lives in a module of its own, verox-window.so beside the program in
// the build (lib/verox/modules/ in an installation), which brings SDL and the display
// libraries. It is loaded only when a window is asked for, so headless runs (tests, scripts,
// tools) start without them and run on a machine that has no SDL at all. The module stays
// loaded until the program ends.

#include <memory>
#include <string>

#include "frontend/cycle_rate.h"

namespace verox {

class Host;
class InputScript;
class ShellProbe;

struct WindowOptions {
  int scale = 2;  // machine pixels to window pixels at the start
  bool fullScreen = false;
  int cycleRate = kDefaultCycleRate;  // cycles a second while there is work; 0 = flat out
};

// The window host (SdlFrontend). Throws std::runtime_error when the module cannot be
// loaded or SDL has no display to open a window on. Plays `script` (when not null) one
// step per pump until it has run.
std::unique_ptr<Host> OpenWindow(const WindowOptions& options, InputScript* script,
                                 const ShellProbe* probe);

// What the module offers: its one entry point, by name, and the file name of the module.
inline constexpr const char* kWindowModuleFile = "verox-window.so";
inline constexpr const char* kOpenWindowEntry = "VeroxOpenWindow";
// A new window host, or null with the reason in `error`.
using OpenWindowEntry = Host* (*)(const WindowOptions& options, InputScript* script,
                                  const ShellProbe* probe, std::string& error);

}  // namespace verox
