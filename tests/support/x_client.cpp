/*
 * Sends requests to the X server over one connection, opened at construction and closed at
 * destruction. Without a connection the requests give empty results or do nothing. Window ids
 * travel as decimal text: the title search writes them and the other methods parse them with
 * std::stoul, which throws on text that is no number.
 */
#include "support/x_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace verox::testing {
namespace {

// A window may go away between two requests (a program's short-lived windows); Xlib's
// own handler would end the whole process for that.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

XClient::XClient() : display_(XOpenDisplay(nullptr)) {
  // Xlib has one error handler for the whole process, so this one covers other connections too and
  // stays set after the client is gone.
  XSetErrorHandler(IgnoreError);
}

XClient::~XClient() {
  if (display_) XCloseDisplay(display_);
}

std::optional<uint32_t> XClient::At(const std::string& window, int x, int y) {
  if (!display_) return std::nullopt;
  // A rectangle that reaches outside the window is an X error; with the handler above it ends as a
  // null image.
  XImage* image = XGetImage(display_, std::stoul(window), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const auto pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

std::vector<uint32_t> XClient::Pixels(const std::string& window, int width, int height) {
  if (!display_) return {};
  XImage* image = XGetImage(display_, std::stoul(window), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::string XClient::FindWindow(const std::string& title) {
  if (!display_) return {};
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::string found;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
    return {};
  }
  for (unsigned i = 0; i < count && found.empty(); ++i) {
    char* name = nullptr;
    if (XFetchName(display_, children[i], &name) != 0 && name) {
      // XQueryTree lists the children from the bottom of the stack up, so of two windows with the
      // same title the lower one is found.
      if (title == name) found = std::to_string(children[i]);
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

void XClient::MovePointer(const std::string& window, int x, int y) {
  if (!display_) return;
  // With 0 as the source window the pointer moves wherever it was, and x, y count from the target
  // window's upper-left corner.
  XWarpPointer(display_, 0, std::stoul(window), 0, 0, 0, 0, x, y);
  // No reply is awaited, so without the flush the request could stay in Xlib's buffer.
  XFlush(display_);
}

}  // namespace verox::testing
