#pragma once
// What an input script may ask of the shell itself (the front end does not know it).

namespace verox {

class ShellProbe {
 public:
  virtual ~ShellProbe() = default;
  // Whether a window of this kind is open (shown or minimised).
  virtual bool HasOpenWindow(int kind) const = 0;
};

}  // namespace verox
