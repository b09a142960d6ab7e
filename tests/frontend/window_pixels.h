#pragma once
// Reads back what the X server shows in a window. Xlib stays in the .cpp: its macros
// (None, Bool) clash with GoogleTest.

#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;

namespace verox {

class WindowPixels {
 public:
  WindowPixels();  // on $DISPLAY
  ~WindowPixels();
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  // The pixel at x, y of the window with this X id, as 0xRRGGBB.
  std::optional<uint32_t> At(const std::string& window, int x, int y);

 private:
  _XDisplay* display_;
};

}  // namespace verox
