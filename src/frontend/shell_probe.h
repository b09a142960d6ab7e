#pragma once
// What an input script may ask of the shell itself (the front end does not know it).

#include <vector>

namespace verox {

class ShellProbe {
 public:
  struct Window {
    int kind = 0;
    int x = 0;
    int y = 0;
    bool minimised = false;
  };
  virtual ~ShellProbe() = default;
  // The windows in use (shown or minimised), in slot order.
  virtual std::vector<Window> Windows() const = 0;
};

}  // namespace verox
