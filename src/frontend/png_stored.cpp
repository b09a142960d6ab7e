/*
 * Builds a complete PNG file in a string without a compression library. StoredPng lays out the
 * header fields and the pixel rows, StoredZlib wraps the rows in uncompressed blocks, and PutChunk
 * frames each part with its length and checksum. Adler-32 covers the raw rows inside the zlib
 * stream, CRC-32 each chunk around it.
 */
#include "frontend/png_stored.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace verox {
namespace {

// The longest stored deflate block.
constexpr std::size_t kBlockBytes = 65535;

uint32_t Crc32(std::string_view bytes) {
  // Built once, on the first call: the eight shift steps for each byte value, so that the loop
  // below needs one lookup a byte.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Both sums are reduced at every byte, so each fits its 16-bit half. The single byte 97 gives a =
// 98, b = 98, result 0x00620062.
uint32_t Adler32(std::string_view bytes) {
  constexpr uint32_t kModulus = 65521;
  uint32_t a = 1;
  uint32_t b = 0;
  for (const char byte : bytes) {
    a = (a + static_cast<uint8_t>(byte)) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, since a chunk's CRC covers its type and data but not its
  // length.
  const std::size_t start = out.size();
  out += type;
  out += data;
  PutBigEndian(out, Crc32(std::string_view(out).substr(start)));
}

// The zlib stream of `raw` in stored blocks.
std::string StoredZlib(std::string_view raw) {
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // Runs at least once, so empty input still gets a final block. 70000 bytes make a block of 65535
  // and a last one of 4465.
  do {
    const std::size_t length = std::min(kBlockBytes, raw.size() - at);
    const bool last = at + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    // The format wants the length's complement after it, low byte first too: length 5 is written
    // 05 00 FA FF.
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out += raw.substr(at, length);
    at += length;
  } while (at < raw.size());
  PutBigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

std::string StoredPng(const Frame& frame) {
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(frame.width));
  PutBigEndian(header, static_cast<uint32_t>(frame.height));
  header += std::string_view("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
  // Each row: filter type 0 (none), then red, green, blue of each pixel.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(frame.height) * (1 + 3 * frame.width));
  for (int y = 0; y < frame.height; ++y) {
    raw += '\0';
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t pixel = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
      raw += static_cast<char>((pixel >> 16) & 0xFF);
      raw += static_cast<char>((pixel >> 8) & 0xFF);
      raw += static_cast<char>(pixel & 0xFF);
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace verox
