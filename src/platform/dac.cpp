/*
 * Models the colour registers of a VGA behind three I/O ports. Out and In step through the red,
 * green and blue of an entry with separate counters for writing and reading, so a program sets an
 * index once and then streams bytes through the data port. Port writes and the standard palette
 * both go through SetEntry, which masks the values and moves the generation count on a real
 * change; In reads the entries directly.
 */
#include "platform/dac.h"

namespace verox {
namespace {

uint8_t& Component(Rgb6& c, int which) {
  return which == 0 ? c.r : which == 1 ? c.g : c.b;
}

}  // namespace

void Dac::Out(uint16_t port, uint8_t value) {
  switch (port) {
    case kReadIndexPort:
      io_.readIndex = value;
      io_.readComponent = 0;
      break;
    // Value - 1 wraps in eight bits, so write index 0 leaves the read index at 255. Clearing both
    // counters drops a half-sent colour.
    case kWriteIndexPort:
      io_.writeIndex = value;
      io_.readIndex = static_cast<uint8_t>(value - 1);
      io_.writeComponent = 0;
      io_.readComponent = 0;
      break;
    case kDataPort:
      // Components wait here until blue arrives, so no entry shows a half-written colour. The
      // 8-bit write index wraps from 255 to 0.
      io_.pending[io_.writeComponent++] = value & 63;
      if (io_.writeComponent == 3) {
        SetEntry(io_.writeIndex++, {io_.pending[0], io_.pending[1], io_.pending[2]});
        io_.writeComponent = 0;
      }
      break;
    default:
      break;
  }
}

uint8_t Dac::In(uint16_t port) {
  if (port != kDataPort) return 0xFF;
  const uint8_t value = Component(entries_[io_.readIndex], io_.readComponent++);
  if (io_.readComponent == 3) {
    io_.readComponent = 0;
    ++io_.readIndex;
  }
  return value;
}

void Dac::SetEntry(int index, Rgb6 colour) {
  colour = {static_cast<uint8_t>(colour.r & 63), static_cast<uint8_t>(colour.g & 63),
            static_cast<uint8_t>(colour.b & 63)};
  Rgb6& entry = entries_[index & 0xFF];
  // Rewriting the same colour leaves the generation alone and causes no needless conversion.
  if (entry == colour) return;
  entry = colour;
  ++generation_;
}

void Dac::LoadStandardPalette() {
  static constexpr std::array<Rgb6, 16> kStandard16 = {{
      {0, 0, 0},
      {0, 0, 42},
      {0, 42, 0},
      {0, 42, 42},
      {42, 0, 0},
      {42, 0, 42},
      {42, 21, 0},
      {42, 42, 42},
      {21, 21, 21},
      {21, 21, 63},
      {21, 63, 21},
      {21, 63, 63},
      {63, 21, 21},
      {63, 21, 63},
      {63, 63, 21},
      {63, 63, 63},
  }};
  static constexpr std::array<uint8_t, 16> kGreys = {0,  5,  8,  11, 14, 17, 20, 24,
                                                     28, 32, 36, 40, 45, 50, 56, 63};
  // Each ring walks the hue circle blue, magenta, red, yellow, green, cyan with the five
  // levels low .. high of its intensity and saturation.
  static constexpr std::array<std::array<uint8_t, 5>, 9> kRings = {{
      {0, 16, 31, 47, 63},
      {31, 39, 47, 55, 63},
      {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},
      {14, 17, 21, 24, 28},
      {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},
      {8, 10, 12, 14, 16},
      {11, 12, 13, 15, 16},
  }};
  // One running index fills the table in order: 16 + 16 + 9 * 24 = 248, which leaves eight black
  // entries.
  int i = 0;
  for (const Rgb6& c : kStandard16) SetEntry(i++, c);
  for (uint8_t g : kGreys) SetEntry(i++, {g, g, g});
  for (const auto& level : kRings) {
    const uint8_t lo = level[0];
    const uint8_t hi = level[4];
    // Six sides of four steps make the 24 hues. Step 5 of the first ring is side 1, k 1: down is
    // level[3] = 47, so the colour is {63, 0, 47}.
    for (int step = 0; step < 24; ++step) {
      const int side = step / 4;
      const int k = step % 4;
      const uint8_t up = level[k];        // rising from low towards high
      const uint8_t down = level[4 - k];  // falling from high towards low
      Rgb6 c;
      switch (side) {
        case 0:
          c = {up, lo, hi};
          break;  // blue to magenta
        case 1:
          c = {hi, lo, down};
          break;  // magenta to red
        case 2:
          c = {hi, up, lo};
          break;  // red to yellow
        case 3:
          c = {down, hi, lo};
          break;  // yellow to green
        case 4:
          c = {lo, hi, up};
          break;  // green to cyan
        default:
          c = {lo, down, hi};
          break;  // cyan to blue
      }
      SetEntry(i++, c);
    }
  }
  while (i < 256) SetEntry(i++, {0, 0, 0});
}

}  // namespace verox
