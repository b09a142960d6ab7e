#pragma once
// The image routine: a PG2 or 16-colour BMP file drawn at a reference point, on request
// scaled to icon size, recoloured, or kept behind other windows. It takes its inputs
// from the shared state:
//
//   scratchPath  the file, trailing blanks removed; "BMP" as its last three letters (any
//                case) means BMP, anything else PG2
//   value 4      scale flag: the picture is thinned out to 25 x 25
//   values 5, 6  the reference point (x0, y0)
//   value 15     colour override: every drawn PG2 pixel takes it; a BMP becomes a
//                filled square
//   value 42     clipping window: PG2 pixels inside any other shown window are skipped
//
// Values 4, 5, 6 and 15 are 0 once the routine has run. A file that does not begin with
// "PG2" is shown as the error picture; an error picture that itself does not begin with
// "PG2" draws nothing. A missing file is run-time error 53; the values are reset then too.

#include <string_view>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kErrorImage = "c:\\verox\\daten\\icons\\fehler.pg2";
inline constexpr int kIconSize = 25;

void DrawImage(Shell& shell);

// A desktop icon's picture with its corner at (x, y); a dark grey square when the icon
// has no picture.
void DrawIcon(Shell& shell, std::string_view path, int x, int y);

}  // namespace verox
