// 16-colour BMP pictures: converted to PG2 (verox bmp to-pg2) and drawn by the image
// routine.

#include "fuzz_root.h"
#include "screen/image.h"
#include "screen/pg2.h"
#include "screen/pg2_convert.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Both are made at the first input and kept for later ones, so shell state carries over; the
  // root comes first because the shell's machine is built on its path.
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  const std::string_view bytes = fuzz::Bytes(data, size);

  const BmpConversion conversion = BmpToPg2(bytes);
  if (conversion.error.empty()) {
    const Pg2Picture& picture = conversion.picture;
    if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
      fuzz::Fail("the converted picture's pixels do not match its size");
    }
    EncodePg2(picture);
  }

  // Written even when the conversion refused the bytes, so the image routine has to cope with
  // those too.
  root.Write("C/FUZZ.BMP", bytes);
  Shell& shell = fuzzShell.shell;
  shell.state.scratchPath = "C:\\FUZZ.BMP";
  shell.state.sys(sysImageX) = 10;
  shell.state.sys(sysImageY) = 10;
  DrawImage(shell);
  return 0;
}
