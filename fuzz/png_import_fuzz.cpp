// PNG import (verox pg2 from-png): the header's size, the decoded picture, its colours in
// the 16 VGA colours with and without dithering, and a PG2 of it when one can hold it.

#include <stdexcept>

#include "frontend/png_io.h"
#include "fuzz_root.h"
#include "screen/pg2_convert.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::None);
  const std::filesystem::path file = root.path() / "in.png";
  root.Write("in.png", fuzz::Bytes(data, size));
  try {
    const PngSize header = ReadPngSize(file);
    // Big pictures only cost time; the tool refuses them before decoding.
    if (header.width * header.height > 512 * 512) return 0;
    const Frame frame = ReadPng(file);
    if (frame.width != header.width || frame.height != header.height) {
      fuzz::Fail("the decoded size is not the header's");
    }
    for (const Dither dither : {Dither::None, Dither::FloydSteinberg}) {
      const Pg2Picture picture = QuantiseFrame(frame, dither);
      if (Pg2CanHold(picture.width, picture.height)) EncodePg2(picture);
    }
    ScaleFrame(frame, 25, 25);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
