#pragma once
// The colour chooser (window kind 11), 300 x 140, that sets one of the five theme colours.
// Its content is the colour key of the colour it sets: "hc" desktop background (palette
// row 1, DAC entry 250), "sc" font colour (2, 251), "wc" window background (3, 252),
// "rc1" inactive frame (4, 253), "rc2" active frame (5, 254). Its refA is the colour
// choice b, refB the chosen shade as the palette entry 215 + s; both 0 until chosen.
//
// Relative to the window's lower-left corner:
//   hue strip   x 18 to 113, y 70 to 100   b = x - 18: 0-79 the hue palette, 80-95 greys
//   shade bar   x 160 to 180, y 60 to 120  s = (y - 58) \ 2, 1 (black) to 31 (white)
//   preview     x 20 to 60, y 40 to 60     the chosen shade
//   OK button   x 20 to 60, y 10 to 30     stores the colour in its palette row and its
//                                          DAC entry and closes the chooser
// The colour reaches config.gcf with the next SaveConfig.

#include <string_view>

#include "core/shell.h"
#include "platform/dac.h"

namespace verox {

// The palette row (1 to 5) a colour key sets; 0 for any other key.
int PaletteRowOfKey(std::string_view key);

// The colour that shade s (1 to 31) makes of a base colour: s below 15 darker (s = 15 is
// the base colour itself), above it lighter, 31 white.
Rgb6 ShadeOf(Rgb6 base, int s);

// The entries of the window-kinds table.
void DrawColourChooser(Shell& shell, int window);
void ColourChooser(Shell& shell);

}  // namespace verox
