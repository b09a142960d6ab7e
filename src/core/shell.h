#pragma once
// A running shell: its shared state and the machine it runs on. Every procedure of the
// shell takes the Shell it works for as its first argument.

#include "core/shared_state.h"

namespace verox {

class Machine;

struct Shell {
  explicit Shell(Machine& m) : machine(m) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Machine& machine;
  SharedState state;
};

}  // namespace verox
