#pragma once
// What a test or benchmark does on an X server as the user would: read back what a window
// shows, find a window by its title, move the pointer. Xlib stays in the .cpp: its macros
// (None, Bool) clash with GoogleTest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace verox::testing {

class XClient {
 public:
  XClient();  // on $DISPLAY
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  bool connected() const { return display_ != nullptr; }
  // The pixel at x, y of the window with this X id, as 0xRRGGBB.
  std::optional<uint32_t> At(const std::string& window, int x, int y);
  // The id of a top-level window with this title, or empty.
  std::string FindWindow(const std::string& title);
  // The whole window as 0xRRGGBB pixels, line after line (empty when it cannot be read).
  std::vector<uint32_t> Pixels(const std::string& window, int width, int height);
  // The pointer to x, y of the window, at once (the server sends the motion events).
  void MovePointer(const std::string& window, int x, int y);

 private:
  _XDisplay* display_;
};

}  // namespace verox::testing
