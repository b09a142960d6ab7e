#pragma once
// A computed number used as an integer is rounded to the nearest integer, halves to the
// even neighbour, everywhere in the shell.

#include <cmath>
#include <cstdint>

namespace verox {

inline int Nearest(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// Integer part as BASIC's INT takes it: the largest integer not above the value.
inline int Floor(double value) {
  return static_cast<int>(std::floor(value));
}

}  // namespace verox
