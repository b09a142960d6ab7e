#pragma once
// The palette files of the installation, computed rather than stored.

#include <string>

namespace verox {

// Verlauf.pal: 80 colours round the hue circle at full strength, red first (240 bytes).
std::string HuePalette();

}  // namespace verox
