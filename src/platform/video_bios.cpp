/*
 * Decodes AH and AL of a video call, sets the mode or bank window of the given Video, and puts any
 * results back into the registers.
 */
#include "platform/video_bios.h"

#include <algorithm>

namespace verox {
namespace {

constexpr uint16_t kVesaOk = 0x004F;
constexpr uint16_t kVesaFailed = 0x014F;

void SetVgaMode(Video& video, uint8_t mode) {
  // Bit 7 is masked off, so 93h selects the same mode as 13h; an unlisted number leaves the
  // current mode standing.
  switch (mode & 0x7F) {
    case 0x03:
      video.SetMode(VideoMode::Text80x25);
      break;
    case 0x12:
      video.SetMode(VideoMode::Vga640x480x16);
      break;
    case 0x13:
      video.SetMode(VideoMode::Vga320x200x256);
      break;
    default:
      break;
  }
}

uint16_t SetVesaMode(Video& video, uint16_t bx) {
  // 8101h passes as 101h here, and its bit 15 is tested next.
  if ((bx & 0x1FF) != 0x101) return kVesaFailed;
  if (bx & 0x8000) {
    // Keep video memory: only the mode changes.
    std::vector<uint8_t> kept(video.memory().begin(), video.memory().end());
    // This zeroes video memory, so the copy has to be taken before it and put back after; the
    // palette and the text screen are still reset.
    video.SetMode(VideoMode::Vesa640x480x256);
    std::copy(kept.begin(), kept.end(), video.memory().begin());
  } else {
    video.SetMode(VideoMode::Vesa640x480x256);
  }
  return kVesaOk;
}

}  // namespace

void VideoBiosInterrupt(Video& video, Registers& regs) {
  if (High(regs.ax) == 0x00) {
    SetVgaMode(video, Low(regs.ax));
    return;
  }
  if (High(regs.ax) != 0x4F) return;
  switch (Low(regs.ax)) {
    case 0x02:
      regs.ax = SetVesaMode(video, regs.bx);
      break;
    case 0x05:
      if (High(regs.bx) == 0) {
        video.SetWindowBank(regs.dx);
      } else {
        regs.dx = static_cast<uint16_t>(video.windowBank());
      }
      regs.ax = kVesaOk;
      break;
    default:
      regs.ax = kVesaFailed;
  }
}

}  // namespace verox
