#include "frontend/sdl/display_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cerrno>

namespace verox {

DisplayWait::DisplayWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    socket_ = ConnectionNumber(display_);
  }
#else
  (void)window;
#endif
}

bool DisplayWait::StaysQuiet(int wait_ms, Clock::time_point now) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (socket_ < 0 || !drained_ || now - drainedAt_ >= kLongestSpell) return false;
  // Events Xlib has read but SDL not yet taken, or SDL's own queue, are there already
  // (Xlib's count read as it stands: the window's thread alone uses the connection).
  if (QLength(display_) > 0 ||
      SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    return false;
  }
  pollfd connection{socket_, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&connection, 1, wait_ms);
  } while (ready < 0 && errno == EINTR);
  return ready == 0;
#else
  (void)wait_ms;
  (void)now;
  return false;
#endif
}

void DisplayWait::Drained(Clock::time_point now) {
  drained_ = true;
  drainedAt_ = now;
}

}  // namespace verox
