/*
 * Keeps the bytes that DOS calls address by a 16-bit offset, and cuts an access off at the
 * segment's end.
 */
#include "platform/data_segment.h"

#include <algorithm>

namespace verox {

std::span<uint8_t> DataSegment::At(uint16_t offset, std::size_t length) {
  return std::span<uint8_t>(bytes_).subspan(offset, std::min(length, kSize - offset));
}

std::string DataSegment::ZeroTerminated(uint16_t offset) const {
  std::string text;
  for (std::size_t i = offset; i < kSize && bytes_[i] != 0; ++i)
    text += static_cast<char>(bytes_[i]);
  return text;
}

void DataSegment::WriteZeroTerminated(uint16_t offset, std::string_view text) {
  // Even offset 65535 leaves one byte, so target is never empty and the closing zero fits.
  auto target = At(offset, text.size() + 1);
  std::copy_n(text.begin(), target.size() - 1, target.begin());
  target.back() = 0;
}

}  // namespace verox
