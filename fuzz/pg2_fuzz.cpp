// PG2 pictures: decoded whole (the picture tools) and drawn from their runs by the image
// routine, plain, scaled to icon size and clipped. A picture that decodes encodes again
// and decodes to itself.

#include "fuzz_root.h"
#include "screen/image.h"
#include "screen/pg2.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  const std::string_view bytes = fuzz::Bytes(data, size);

  const Pg2Decoded decoded = DecodePg2(bytes);
  if (decoded.error.empty() && DecodePg2(EncodePg2(decoded.picture)).picture != decoded.picture) {
    fuzz::Fail("a decoded picture does not survive encoding");
  }

  root.Write("C/FUZZ.PG2", bytes);
  Shell& shell = fuzzShell.shell;
  for (const float scaled : {0.0f, 1.0f}) {
    shell.state.scratchPath = "C:\\FUZZ.PG2";
    shell.state.sys(sysImageDraw) = scaled;
    shell.state.sys(sysImageX) = size > 0 ? static_cast<float>(data[0]) * 3 - 100 : 1;
    shell.state.sys(sysImageY) = size > 1 ? static_cast<float>(data[1]) * 2 - 50 : 1;
    shell.state.sys(sysImageColour) = size > 2 && data[2] < 16 ? data[2] : 0;
    DrawImage(shell);
  }
  return 0;
}
