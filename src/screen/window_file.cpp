/*
 * Copies stretches of the video window to and from a byte format with a short header, in memory or
 * on disk. Saving goes through WindowImage; both ways back ask Destination for the target span,
 * which limits what is written. The header's segment and offset are not used on the way back: the
 * caller's offset decides the place.
 */
#include "screen/window_file.h"
#include "platform/machine.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

namespace verox {
namespace {

constexpr uint8_t kMarker = 0xFD;
constexpr int kVideoSegment = 0xA000;
constexpr int kLargestCount = 0xFFFF;
constexpr std::size_t kHeaderBytes = 7;

void AppendWord(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

std::size_t WordAt(std::string_view bytes, std::size_t index) {
  // The casts keep a byte of 80h or more from being sign-extended where char is signed; 34h 12h
  // gives 1234h.
  const auto low = static_cast<uint8_t>(bytes[index]);
  const auto high = static_cast<uint8_t>(bytes[index + 1]);
  return static_cast<std::size_t>(low | high << 8);
}

// Where an image of `imageSize` bytes with this header puts its data: the part of the
// window from `offset` on, as much of it as the image's count and bytes give. Nothing
// without the FDh header.
std::span<uint8_t> Destination(Shell& shell, std::string_view header, std::size_t imageSize,
                               int offset) {
  if (header.size() < kHeaderBytes || static_cast<uint8_t>(header[0]) != kMarker) return {};
  const auto window = shell.machine.video().window();
  // The clamp also keeps window.size() - start below from wrapping around.
  const auto start =
      static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int>(window.size())));
  // The smallest limit wins: a count of 1000 in an image of 507 bytes gives 500, and from offset
  // 65300 of a 65536-byte window 236.
  const std::size_t count =
      std::min({WordAt(header, 5), imageSize - kHeaderBytes, window.size() - start});
  return window.subspan(start, count);
}

}  // namespace

std::string WindowImage(Shell& shell, int offset, int length) {
  const auto window = std::as_const(shell.machine.video()).window();
  const int size = static_cast<int>(window.size());
  const int start = std::clamp(offset, 0, size);
  // The count field has 16 bits, so an image holds at most 65535 data bytes.
  const int count = std::clamp(length, 0, std::min(size - start, kLargestCount));
  std::string image(1, static_cast<char>(kMarker));
  AppendWord(image, kVideoSegment);
  AppendWord(image, start);
  AppendWord(image, count);
  image.append(reinterpret_cast<const char*>(window.data()) + start,
               static_cast<std::size_t>(count));
  return image;
}

void PutWindowImage(Shell& shell, std::string_view image, int offset) {
  const std::span<uint8_t> to = Destination(shell, image, image.size(), offset);
  std::memcpy(to.data(), image.data() + kHeaderBytes, to.size());
}

void SaveWindowBytes(Shell& shell, std::string_view dosPath, int offset, int length) {
  shell.machine.fs().WriteAll(dosPath, WindowImage(shell, offset, length));
}

// The data go from the file straight into the window.
void LoadWindowBytes(Shell& shell, std::string_view dosPath, int offset) {
  const DosFile file = shell.machine.fs().Open(dosPath, OpenMode::ReadBinary);
  const std::string header = file.Get(1, kHeaderBytes);
  const std::span<uint8_t> to =
      Destination(shell, header, static_cast<std::size_t>(file.Length()), offset);
  // File positions count from 1, so the data after the 7 header bytes begin at 8.
  if (!to.empty()) file.GetInto(kHeaderBytes + 1, to);
}

}  // namespace verox
