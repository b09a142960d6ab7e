#pragma once
// What the machine asks of whoever shows it (a front end). Every hook does nothing by
// default, so a bare machine runs in tests without any front end.

#include <string>
#include <string_view>

namespace verox {

class Machine;

// Ends the program: thrown by the paths that end it (Ctrl+V, a cancelled login, the end
// of a headless input script, a closed window) and caught once, at the top of the program.
struct ProgramEnd {
  int status = 0;
  std::string message;  // for the host's error output; empty for a normal end
};

class Host {
 public:
  virtual ~Host() = default;
  // Once per machine cycle: deliver input to the devices, show the screen when it is
  // due. May end the program (throws ProgramEnd).
  virtual void Pump(Machine&) {}
  // Pump, in place of it, every 100 ms of the host's time while a program runs: a host
  // whose input is not a person may hold its input back while the program works.
  virtual void PumpWhileProgramRuns(Machine& machine) { Pump(machine); }
  // Whether someone gives input (a person, an input script). A wait for a key that no
  // one can give goes on at once, as if the key had come.
  virtual bool HasUser() const { return false; }
  // Whether the host shows a window (DOS programs then get a window of their own).
  virtual bool HasWindow() const { return false; }
  // The host pointer follows a pointer placement by the program.
  virtual void PointerPlaced(Machine&) {}
  // The program has work of its own this cycle (running script tasks): a host that slows
  // the cycles of an idle program should not slow the next one. The program asks again
  // at every cycle it has work.
  virtual void StayAwake() {}
  // Whether programs of the host and DOS programs can be started beside the machine (a
  // browser page cannot start either).
  virtual bool StartsPrograms() const { return true; }
  // Opens an http(s) address in the host's web browser; false when the host has no way
  // of its own, and the command interpreter looks for the host's opener.
  virtual bool OpenWebPage(std::string_view /*address*/) { return false; }
};

}  // namespace verox
