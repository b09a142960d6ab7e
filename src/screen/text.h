#pragma once
// Text on the graphics screen, drawn glyph by glyph from the user's font file.
//
// ISF font file: 8 x 16 glyphs, 16 bytes each, no header. Code g (7-255) starts at file
// offset 16g - 97; codes 0-5 borrow the glyphs of codes 12 down to 7. Byte b of a glyph
// (b = 1-16) is glyph line b, line 1 at the bottom; bit k is column k, bit 0 at the left.
// A complete file is 3999 bytes.

#include <string_view>

#include "core/shell.h"

namespace verox {

inline constexpr const char* kSystemFontFile = "C:\\VEROX\\DATEN\\SYSTEM\\SCHRIFT.ISF";
// The text colour that DrawText leaves behind.
inline constexpr int kDefaultTextColour = 251;
// textColour entries with these values leave their pixels as they are.
inline constexpr int kNoColour = -1;
inline constexpr int kFlatColour = 252;

// Draws `textOut` with the first glyph's left column at textPos(1) + 8 and its bottom
// line at textPos(2) + 1; textColour(1) colours the clear bits, textColour(2) the set ones.
// Small text mode (system value 29) squeezes the 16 lines into 11 and is not clipped;
// otherwise the clipping window (system value 42) is honoured. Afterwards textColour(2)
// is 251. Error 53 when the font file is missing. The cursor is the caller's business.
void DrawText(Shell& shell);

// DrawText with its parameters set first: `text` at (x, y) in the foreground colour on the
// background colour (kNoColour: none).
void DrawTextAt(Shell& shell, int x, int y, std::string_view text, int foreground, int background);

// Puts into `textOut` the path with folder names folded to "..." until it fits
// `maxLength`, or "~" and its last maxLength characters when folding is not enough.
// A path that fits, or has no backslash, is kept as it is.
void ShortenPath(Shell& shell, std::string_view path, int maxLength);

}  // namespace verox
