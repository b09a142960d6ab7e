#pragma once
// Bytes on a 64-byte boundary. glibc's memcpy on some processors is ten times slower when
// the destination lies 1 to 31 bytes past a 64-byte step of the source, so the large
// buffers that whole screens are copied between start on one.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>

namespace verox {

class AlignedBytes {
 public:
  explicit AlignedBytes(std::size_t size, uint8_t fill = 0)
      : bytes_(static_cast<uint8_t*>(std::aligned_alloc(kAlignment, Rounded(size)))), size_(size) {
    if (!bytes_) throw std::bad_alloc();
    std::fill_n(bytes_.get(), size_, fill);
  }

  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  std::span<uint8_t> span() { return {bytes_.get(), size_}; }
  std::span<const uint8_t> span() const { return {bytes_.get(), size_}; }

 private:
  static constexpr std::size_t kAlignment = 64;
  static std::size_t Rounded(std::size_t size) {
    return std::max<std::size_t>(1, (size + kAlignment - 1) / kAlignment) * kAlignment;
  }
  struct Free {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<uint8_t[], Free> bytes_;
  std::size_t size_;
};

}  // namespace verox
