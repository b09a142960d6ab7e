#pragma once
// The register set handed to a software interrupt of the machine: ten 16-bit words in
// the order AX, BX, CX, DX, BP, SI, DI, FLAGS, DS, ES (20 bytes).

#include <cstdint>

namespace verox {

struct Registers {
  uint16_t ax = 0;
  uint16_t bx = 0;
  uint16_t cx = 0;
  uint16_t dx = 0;
  uint16_t bp = 0;
  uint16_t si = 0;
  uint16_t di = 0;
  uint16_t flags = 0;
  uint16_t ds = 0;
  uint16_t es = 0;
};

static_assert(sizeof(Registers) == 20);

inline uint8_t High(uint16_t word) {
  return static_cast<uint8_t>(word >> 8);
}
inline uint8_t Low(uint16_t word) {
  return static_cast<uint8_t>(word & 0xFF);
}

}  // namespace verox
