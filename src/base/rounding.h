#pragma once
// A computed number used as an integer is rounded to the nearest integer, halves to the
// even neighbour, everywhere in the shell. A number beyond the integer's range (a damaged
// file's "1E13", say) is run-time error 6, overflow, which the traps report; converting it
// would be undefined.

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/runtime_error.h"

namespace verox {

// The integer a whole number stands for; 6 when it lies beyond an int (or is no number).
inline int WholeToInt(double whole) {
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
    throw RuntimeError(kErrOverflow, "number out of the integer range");
  }
  return static_cast<int>(whole);
}

inline int Nearest(double value) {
  return WholeToInt(std::nearbyint(value));
}

// The integer part rounded down: the largest integer not above the value.
inline int Floor(double value) {
  return WholeToInt(std::floor(value));
}

}  // namespace verox
