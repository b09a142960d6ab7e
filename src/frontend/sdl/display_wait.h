#pragma once
// A wait for input that looks at the X display's connection itself. SDL's event pump
// reads the connection a dozen times and does its bookkeeping on every call, which costs
// a waking window more than the wake. Once a pump has taken in all the display sent and
// SDL has not talked to the display since, everything new is still in the connection's
// socket: one poll of it tells whether anything came, and SDL is asked only then. SDL
// still pumps at least ten times a second, for what it keeps time for itself (focus
// changes it holds back, input methods, the screen saver). Without an X display every
// wait is SDL's.

#include <chrono>

struct SDL_Window;
struct _XDisplay;

namespace verox {

class DisplayWait {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kLongestSpell = std::chrono::milliseconds(100);

  explicit DisplayWait(SDL_Window* window);

  // Waits up to `wait_ms` for the display; true when nothing came and SDL need not pump,
  // false when SDL must (something came, or the poll cannot tell). Nothing is waited for
  // when it cannot tell.
  bool StaysQuiet(int wait_ms, Clock::time_point now);
  // SDL's pump has just taken in everything the display sent.
  void Drained(Clock::time_point now);
  // SDL has talked to the display (a present, a warp): its answer may have brought events
  // in that the socket no longer shows.
  void Touched() { drained_ = false; }

 private:
  _XDisplay* display_ = nullptr;
  int socket_ = -1;
  bool drained_ = false;
  Clock::time_point drainedAt_{};
};

}  // namespace verox
