#pragma once
// The VGA colour DAC: 256 entries of 6-bit red, green and blue.
//
//   3C7h  write: read index = value
//   3C8h  write: write index = value; the read index follows as value - 1
//   3C9h  write: next component (red, green, blue) of the write-index entry; after blue
//               the write index moves on by one
//         read:  next component of the read-index entry; after blue the read index
//               moves on by one
// Values are 6 bits wide; higher bits are dropped.

#include <array>
#include <cstdint>

namespace verox {

struct Rgb6 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb6&) const = default;
};

class Dac {
 public:
  static constexpr uint16_t kReadIndexPort = 0x3C7;
  static constexpr uint16_t kWriteIndexPort = 0x3C8;
  static constexpr uint16_t kDataPort = 0x3C9;

  Dac() { LoadStandardPalette(); }

  void Out(uint16_t port, uint8_t value);
  uint8_t In(uint16_t port);

  // The 256 colours a VGA loads at a mode set: the 16 standard colours, the grey ramp
  // 16-31, nine rings of 24 hues (32-247), black (248-255).
  void LoadStandardPalette();

  const Rgb6& Entry(int index) const { return entries_[index & 0xFF]; }
  void SetEntry(int index, Rgb6 colour);
  const std::array<Rgb6, 256>& Entries() const { return entries_; }

  // Counts every change of an entry, so a front end sees when to convert again.
  uint64_t generation() const { return generation_; }

 private:
  struct IO {
    uint8_t writeIndex = 0;
    uint8_t readIndex = 0;
    int writeComponent = 0;
    int readComponent = 0;
    std::array<uint8_t, 3> pending{};
  } io_;
  std::array<Rgb6, 256> entries_{};
  uint64_t generation_ = 0;
};

}  // namespace verox
