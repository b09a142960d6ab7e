#pragma once
// The front end without a window: it plays an input script, and the run ends when the
// script is over (or after a number of cycles when there is none).

#include <chrono>
#include <cstdint>
#include <optional>

#include "frontend/input_script.h"
#include "platform/host.h"

namespace verox {

class ShellProbe;

class HeadlessFrontend : public Host {
 public:
  struct Options {
    InputScript* script = nullptr;
    uint64_t cyclesWithoutScript = 100;
    const ShellProbe* probe = nullptr;
  };

  explicit HeadlessFrontend(Options options) : options_(std::move(options)) {}

  void Pump(Machine& machine) override;
  // An input script waits for a running program, as a person would: the program's time
  // on the host (slower on a busy machine) must not decide which of the script's lines
  // it sees. One that still runs after kProgramPatience gets the script's lines (a
  // Ctrl+C for a program that hangs).
  void PumpWhileProgramRuns(Machine& machine) override;
  static constexpr std::chrono::seconds kProgramPatience{3};
  // The input script; without one the run's cycles end the waits.
  bool HasUser() const override { return true; }

 private:
  void Step(Machine& machine);
  [[noreturn]] static void Finish();
  Options options_;
  uint64_t cycles_ = 0;
  std::optional<std::chrono::steady_clock::time_point> programSince_;
};

}  // namespace verox
