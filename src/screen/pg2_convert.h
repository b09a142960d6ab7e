#pragma once
// Pictures between host colours (frames of 0xAARRGGBB pixels, as PNG files hold them)
// and the 16 standard VGA colours of PG2. The picture tools, the art of the
// installation and the screenshot program all convert through here.

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/screen_render.h"
#include "screen/pg2.h"

namespace verox {

// The host colour of standard colour 0-15 as the VGA shows it; kPg2Transparent gives
// 0 (transparent black).
uint32_t StandardHostColour(int colour);

// The standard colour that looks closest to a host colour (its alpha is ignored).
int NearestStandardColour(uint32_t argb);

enum class Dither { None, FloydSteinberg };

// Pixels with alpha below 128 become transparent, the others the nearest standard
// colour; with Floyd-Steinberg the error of each opaque pixel is spread over its opaque
// neighbours to the right and below.
Pg2Picture QuantiseFrame(const Frame& frame, Dither dither);

// The PG2 picture in host colours; transparent pixels have alpha 0.
Frame Pg2ToFrame(const Pg2Picture& picture);

// The frame resampled to width x height by averaging the area each new pixel covers;
// colours are weighted by their alpha, so transparent pixels do not darken edges.
Frame ScaleFrame(const Frame& frame, int width, int height);

struct BmpConversion {
  Pg2Picture picture;
  std::string error;  // empty when the picture was converted
};

// A 16-colour BMP as the image routine reads it (bmp.h): the same pixels, each palette
// entry mapped to the system colour the routine draws it in. An error for a file that
// is not a BMP, another bit count, compression, a size PG2 cannot hold, or pixel rows
// that the file does not hold whole.
BmpConversion BmpToPg2(std::string_view bytes);

}  // namespace verox
