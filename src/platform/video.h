#pragma once
// The video card: its modes, linear video memory with the 64 KiB bank window of VESA
// mode 101h, the colour DAC, the text screen and the 16-colour screen.
//
//   Text80x25        80 x 25 cells (TextScreen), colours through DAC entries 0-15
//   Vga320x200x256   mode 13h: bytes 0-63999 of video memory, one byte per pixel
//   Vga640x480x16    mode 12h: 640 x 480 pixels of colours 0-15 (sixteenColour)
//   Vesa640x480x256  mode 101h: bytes 0-307199, line after line from the top; the
//                    window at A000h shows bank n = bytes n * 65536 ... + 65535
// A mode set clears the screen and loads the standard VGA palette.
//
// The pixel generation moves whenever writable pixel memory is handed out (linear memory,
// the window, the 16-colour screen) and at a mode set: while it stays where it was, no
// pixel can have changed. Every writer takes its span anew for each drawing and keeps it
// no longer, so a write always comes after the move that announces it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/aligned_bytes.h"
#include "platform/dac.h"
#include "platform/text_screen.h"

namespace verox {

enum class VideoMode { Text80x25, Vga320x200x256, Vga640x480x16, Vesa640x480x256 };

class Video {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kBankSize = 65536;
  static constexpr int kBanks = 5;
  static constexpr int kScreenBytes = kWidth * kHeight;

  Video();

  void SetMode(VideoMode mode);
  VideoMode mode() const { return mode_; }

  // All five banks, linear (327 680 bytes; the screen is the first 307 200).
  std::span<uint8_t> memory() {
    ++pixelGeneration_;
    return memory_.span();
  }
  std::span<const uint8_t> memory() const { return memory_.span(); }

  // The bank shown through the window at A000h, and the window itself.
  int windowBank() const { return windowBank_; }
  void SetWindowBank(int bank);
  std::span<uint8_t> window();
  std::span<const uint8_t> window() const;

  // The 640 x 480 screen of mode 12h, one byte (0-15) per pixel, line after line from
  // the top.
  std::span<uint8_t> sixteenColour() {
    ++pixelGeneration_;
    return sixteenColour_;
  }
  std::span<const uint8_t> sixteenColour() const { return sixteenColour_; }

  uint64_t pixelGeneration() const { return pixelGeneration_; }

  Dac& dac() { return dac_; }
  const Dac& dac() const { return dac_; }
  TextScreen& text() { return text_; }
  const TextScreen& text() const { return text_; }

 private:
  VideoMode mode_ = VideoMode::Text80x25;
  AlignedBytes memory_;
  std::vector<uint8_t> sixteenColour_;
  int windowBank_ = 0;
  uint64_t pixelGeneration_ = 0;
  Dac dac_;
  TextScreen text_;
};

}  // namespace verox
