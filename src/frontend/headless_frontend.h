#pragma once
// The front end without a window: it plays an input script, and the run ends when the
// script is over (or after a number of cycles when there is none), leaving a
// screenshot if asked for.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "frontend/input_script.h"
#include "platform/host.h"

namespace verox {

class ShellProbe;

class HeadlessFrontend : public Host {
 public:
  struct Options {
    std::optional<InputScript> script;
    uint64_t cyclesWithoutScript = 100;
    std::optional<std::filesystem::path> screenshot;  // written when the run ends
    const ShellProbe* probe = nullptr;
  };

  explicit HeadlessFrontend(Options options) : options_(std::move(options)) {}

  void Pump(Machine& machine) override;
  // The input script; without one the run's cycles end the waits.
  bool HasUser() const override { return true; }

 private:
  [[noreturn]] void Finish(Machine& machine);
  Options options_;
  uint64_t cycles_ = 0;
};

}  // namespace verox
