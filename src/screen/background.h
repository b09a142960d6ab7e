#pragma once
// The desktop background: the plain background colour, or the wallpaper tiled over the
// screen and kept in a cache of five files, one per video bank.

#include "core/shell.h"

namespace verox {

void DrawBackground(Shell& shell);

}  // namespace verox
