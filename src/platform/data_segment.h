#pragma once
// The shell's data segment: 64 KiB of memory that DOS services address through DX,
// such as the disk transfer area of a folder search and its search pattern.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace verox {

class DataSegment {
 public:
  static constexpr std::size_t kSize = 65536;

  std::span<uint8_t> At(uint16_t offset, std::size_t length);
  // A zero-terminated text starting at `offset` (at most up to the segment's end).
  std::string ZeroTerminated(uint16_t offset) const;
  void WriteZeroTerminated(uint16_t offset, std::string_view text);

 private:
  std::array<uint8_t, kSize> bytes_{};
};

}  // namespace verox
