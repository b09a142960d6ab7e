#pragma once
// A running shell: its shared state, the machine it runs on, its window kinds and the
// services its subsystems call each other through. Every procedure of the shell takes the
// Shell it works for as its first argument.

#include "core/services.h"
#include "core/shared_state.h"
#include "core/window_kinds.h"

namespace verox {

class Machine;

struct Shell {
  explicit Shell(Machine& m) : machine(m) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Machine& machine;
  SharedState state;
  WindowKindTable windowKinds;
  Services services;
};

}  // namespace verox
