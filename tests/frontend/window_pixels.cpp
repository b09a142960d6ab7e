/*
 * Holds one X connection for the object's lifetime and fetches single pixels as one-by-one images;
 * without a display or an image the result is empty.
 */
#include "window_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace verox {

WindowPixels::WindowPixels() : display_(XOpenDisplay(nullptr)) {}

WindowPixels::~WindowPixels() {
  if (display_) XCloseDisplay(display_);
}

std::optional<uint32_t> WindowPixels::At(const std::string& window, int x, int y) {
  if (!display_) return std::nullopt;
  XImage* image = XGetImage(display_, std::stoul(window), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  // Drops everything above the low 24 bits.
  const auto pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

}  // namespace verox
