/*
 * Spends one step of the input script, or one cycle of a fixed budget when there is no script, on
 * each pump, and ends the run by throwing ProgramEnd with status 0.
 */
#include "frontend/headless_frontend.h"

namespace verox {

void HeadlessFrontend::Pump(Machine& machine) {
  // Clears the start time, so the next program gets the full patience again.
  programSince_.reset();
  Step(machine);
}

void HeadlessFrontend::PumpWhileProgramRuns(Machine& machine) {
  const auto now = std::chrono::steady_clock::now();
  if (!programSince_) programSince_ = now;
  if (now - *programSince_ >= kProgramPatience) Step(machine);
}

void HeadlessFrontend::Step(Machine& machine) {
  ++cycles_;
  if (options_.script) {
    if (!options_.script->Step(machine, options_.probe)) Finish();
  } else if (cycles_ >= options_.cyclesWithoutScript) {
    Finish();
  }
}

void HeadlessFrontend::Finish() {
  throw ProgramEnd{0, {}};
}

}  // namespace verox
