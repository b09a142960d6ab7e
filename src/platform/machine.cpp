/*
 * Passes interrupts and port accesses to the devices and runs the machine's cycles, in which the
 * clock ticks before the host gets its turn.
 */
#include "platform/machine.h"

#include "platform/video_bios.h"

namespace verox {

// Members are built in declaration order, so fs_ and memory_ exist before dirSearch_ receives
// them.
Machine::Machine(std::filesystem::path root, Clock clock)
    : clock_(clock), fs_(std::move(root)), dirSearch_(fs_, memory_), comspec_(*this) {}

void Machine::Interrupt(uint8_t number, Registers& regs) {
  switch (number) {
    case 0x10:
      VideoBiosInterrupt(video_, regs);
      break;
    case 0x21:
      dirSearch_.Interrupt(regs);
      break;
    case 0x33: {
      // Kept beforehand, since the driver may overwrite AX with its answer.
      const uint16_t service = regs.ax;
      mouse_.Interrupt(regs);
      if (service == 4) host().PointerPlaced(*this);
      break;
    }
    default:
      break;
  }
}

void Machine::Out(uint16_t port, uint8_t value) {
  video_.dac().Out(port, value);
}

uint8_t Machine::In(uint16_t port) {
  return video_.dac().In(port);
}

bool Machine::ProgramCycle() {
  ++cycles_;
  clock_.Tick();
  host().PumpWhileProgramRuns(*this);
  // ReadKey stands left of the ||, so keys after a Ctrl+C are still taken out and the loop ends
  // with an empty buffer.
  bool stop = false;
  while (keyboard_.KeyWaiting()) stop = keyboard_.ReadKey() == "\x03" || stop;
  return !stop;
}

void Machine::Pump() {
  ++cycles_;
  clock_.Tick();
  host().Pump(*this);
}

}  // namespace verox
