#pragma once
// The machine that stands in for the PC under the shell: it owns the devices and routes
// software interrupts and port accesses to them.
//
//   INT 10h -> video BIOS      INT 21h -> DOS services     INT 33h -> mouse driver
//   ports 3C7h, 3C8h, 3C9h -> the colour DAC

#include <filesystem>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/data_segment.h"
#include "platform/dir_search.h"
#include "platform/dos_fs.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/registers.h"
#include "platform/video.h"

namespace verox {

class Machine {
 public:
  Machine(std::filesystem::path root, Clock clock);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  void Interrupt(uint8_t number, Registers& regs);
  void Out(uint16_t port, uint8_t value);
  uint8_t In(uint16_t port);

  // One machine cycle: the clock moves on and the host delivers input and shows the
  // screen. Everything that waits (the main loop, a wait for a button) calls it.
  void Pump();
  // A machine cycle while a program runs: the front end's turn, and the keys typed
  // meanwhile, which the program does not get. False once one of them was Ctrl+C: the
  // program is to be stopped.
  bool ProgramCycle();

  void SetHost(Host* host) { host_ = host; }
  Host& host() { return host_ ? *host_ : nullHost_; }

  Video& video() { return video_; }
  const Video& video() const { return video_; }
  MouseDriver& mouse() { return mouse_; }
  const MouseDriver& mouse() const { return mouse_; }
  Keyboard& keyboard() { return keyboard_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  DosFs& fs() { return fs_; }
  const DosFs& fs() const { return fs_; }
  DataSegment& memory() { return memory_; }
  Comspec& comspec() { return comspec_; }

  uint64_t cycles() const { return cycles_; }

 private:
  Video video_;
  MouseDriver mouse_;
  Keyboard keyboard_;
  Clock clock_;
  DosFs fs_;
  DataSegment memory_;
  DirSearch dirSearch_;
  Comspec comspec_;
  Host nullHost_;
  Host* host_ = nullptr;
  uint64_t cycles_ = 0;
};

}  // namespace verox
