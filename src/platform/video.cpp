/*
 * Hands out views of the pixel memories, resets them at a mode set, and counts each writable view
 * so that readers can tell when to look again.
 */
#include "platform/video.h"

#include <algorithm>

namespace verox {

Video::Video() : memory_(kBanks * kBankSize, 0), sixteenColour_(kScreenBytes, 0) {}

void Video::SetMode(VideoMode mode) {
  mode_ = mode;
  // Moved by hand, because the fills below bypass the accessors that count.
  ++pixelGeneration_;
  const std::span<uint8_t> memory = memory_.span();
  std::fill(memory.begin(), memory.end(), 0);
  std::fill(sixteenColour_.begin(), sixteenColour_.end(), 0);
  windowBank_ = 0;
  dac_.LoadStandardPalette();
  text_.SetColour(7, 0);
  text_.Clear(0x07);
}

void Video::SetWindowBank(int bank) {
  // Bank 7 becomes 4, the last whose 65536 bytes lie within video memory.
  windowBank_ = std::clamp(bank, 0, kBanks - 1);
}

std::span<uint8_t> Video::window() {
  ++pixelGeneration_;
  return memory_.span().subspan(static_cast<size_t>(windowBank_) * kBankSize, kBankSize);
}

std::span<const uint8_t> Video::window() const {
  // Here memory() is the const overload, so a read leaves the generation alone.
  return memory().subspan(static_cast<size_t>(windowBank_) * kBankSize, kBankSize);
}

}  // namespace verox
