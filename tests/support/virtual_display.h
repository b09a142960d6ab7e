#pragma once
// An X server of its own for window tests and benchmarks: Xvfb on the first free display
// from :60 on, stopped again at destruction.

#include <sys/types.h>

#include <string>

namespace verox::testing {

// Whether a program of this name is on the PATH.
bool OnPath(const std::string& program);

class VirtualDisplay {
 public:
  // `screen` as Xvfb takes it: width x height x depth.
  explicit VirtualDisplay(std::string screen = "1024x768x24");
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool running() const { return pid_ > 0; }
  std::string name() const { return ":" + std::to_string(number_); }
  pid_t pid() const { return pid_; }

 private:
  bool Start(int display);

  std::string screen_;
  pid_t pid_ = -1;
  int number_ = -1;
};

}  // namespace verox::testing
