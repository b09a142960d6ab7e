#pragma once
// The display mode and the colour palette of the desktop.
//
//   0-15     the 16 standard colours      16-31   grey ramp (16 also: transparent)
//   100-113  grey ramp of the frames      114-134 warm ramps (Plex: 113 on from plex<n>.pal,
//   MacOS X: 114 on from MACOS.PAL)       136-215 the 80 colours of Verlauf.pal
//   216-245  shade bar of the colour chooser
//   250-254  theme colours: desktop, text, window, inactive and active title

#include <string_view>

#include "core/shell.h"
#include "platform/dac.h"

namespace verox {

inline constexpr const char* kHuePaletteFile = "C:\\VEROX\\DATEN\\SYSTEM\\Verlauf.pal";
inline constexpr const char* kMacPaletteFile = "C:\\VEROX\\DATEN\\SYSTEM\\MACOS.PAL";
inline constexpr const char* kPlexBitmapFile = "C:\\VEROX\\DATEN\\SYSTEM\\leucht.dat";
inline constexpr const char* kMacBitmapFile = "C:\\VEROX\\DATEN\\SYSTEM\\MACOS.DAT";

enum ThemeStyle : int16_t { kThemePlex = 5, kThemeVeroxDc = 6, kThemeSimple = 7, kThemeMacOsX = 8 };

// One DAC entry through the ports (3C8h, then red, green, blue on 3C9h).
void SetColour(Shell& shell, int entry, Rgb6 colour);
// One DAC entry read back through the ports (3C8h = entry + 1, then three reads of 3C9h).
Rgb6 ReadColour(Shell& shell, int entry);

// The 3-byte records of a palette file into DAC entries s + 1, s + 2, ... (53 when the
// file is missing; an empty file still sets entry s + 1 to black).
void LoadPaletteFile(Shell& shell, std::string_view dosPath, int s);

// Desktop display mode: VGA modes 13h and 12h, VESA mode 101h, the background, the
// fixed ramps, the theme palette.
void StartDisplay(Shell& shell);
// The theme colours 250-254, the hue palette and the theme's own colours and bitmap.
void ApplyThemePalette(Shell& shell);
// The palette file of the Plex frame's colours n (system value 55): plex<n>.pal.
std::string PlexPaletteFile(float plexColour);
// The shades of the colour chosen in the current window (refA), black to white.
void DrawShadeBar(Shell& shell);

// The base colour of colour choice b: record b of Verlauf.pal below 80, a grey above.
Rgb6 ChoiceColour(Shell& shell, int b);

}  // namespace verox
