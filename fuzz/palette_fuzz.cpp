// Palette files and theme bitmaps: the hue palette, the Plex colour file, the MacOS X
// palette and both decoration bitmaps, as the display start and the frames read them.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "screen/palette.h"
#include "screen/window_frame.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  const std::string_view bytes = fuzz::Bytes(data, size);
  for (const char* file : {"Verlauf.pal", "plex1.pal", "MACOS.PAL", "leucht.dat", "MACOS.DAT"}) {
    root.Write(std::string("C/VEROX/DATEN/SYSTEM/") + file, bytes);
  }
  Shell& shell = fuzzShell.shell;
  WindowTable& windows = shell.state.windows;
  windows.kind[1] = kKindMessage;
  windows.x[1] = 100;
  windows.y[1] = 100;
  windows.width[1] = 200;
  windows.height[1] = 120;
  for (const int16_t theme : {kThemePlex, kThemeMacOsX}) {
    shell.state.themeStyle = theme;
    try {
      ApplyThemePalette(shell);
    } catch (const RuntimeError&) {
      continue;  // 62: a decoration bitmap shorter than its 552 bytes
    }
    for (const int current : {0, 1}) {
      shell.state.currentWindow = static_cast<int16_t>(current);
      DrawWindowFrame(shell, 1);
    }
  }
  for (int b = 0; b <= 95; b += 5) ChoiceColour(shell, b);
  return 0;
}
