// ISF fonts: a user's font file of any length and content draws every character code,
// plain, small, and clipped by a window.

#include <string>

#include "fuzz_root.h"
#include "screen/text.h"
#include "screen/windows.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  static const std::string allCodes = [] {
    std::string codes;
    for (int c = 0; c < 256; ++c) codes += static_cast<char>(c);
    return codes;
  }();
  root.Write("C/FUZZ.ISF", fuzz::Bytes(data, size));
  Shell& shell = fuzzShell.shell;
  shell.state.fontFile = "C:\\FUZZ.ISF";
  for (const float small : {0.0f, 1.0f}) {
    shell.state.sys(sysSmallText) = small;
    DrawTextAt(shell, -20, 470, allCodes.substr(0, 128), 15, 1);
    DrawTextAt(shell, 1, 1, allCodes.substr(128), 0, kNoColour);
  }
  return 0;
}
