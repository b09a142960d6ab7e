// The floor of the window benchmarks: an SDL program that does what the window of verox
// must do for a person and nothing of the shell. It shows a 640 x 480 picture through its
// window surface at a whole scale, draws a 16 x 16 block where the pointer is, and waits
// for events between presents, presenting only the rows that changed and at most once a
// display frame. With --rate N it also wakes N times a second, as the window does while a
// script runs; with --band FIRST COUNT it changes those rows once a second, as the
// clock script does.
//
//   verox_window_floor [--title T] [--scale N] [--rate N] [--band FIRST COUNT]
//
// It runs until its window is closed or it gets SIGTERM.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBlock = 16;
constexpr uint32_t kBackground = 0xFF1F4F7F;
constexpr uint32_t kBandColours[2] = {0xFF000000, 0xFF3FFF3F};
constexpr uint32_t kBlockColour = 0xFFFFFFFF;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr auto kIdleLook = std::chrono::milliseconds(100);

volatile std::sig_atomic_t stopped = 0;

struct Settings {
  std::string title = "VEROX FLOOR";
  int scale = 1;
  int rate = 0;  // wakes a second beyond those the events and presents bring
  int bandFirst = 0;
  int bandCount = 0;
};

Settings Parse(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto next = [&] {
      if (i + 1 >= argc) std::exit(2);
      return std::string(argv[++i]);
    };
    if (arg == "--title") {
      s.title = next();
    } else if (arg == "--scale") {
      s.scale = std::max(1, std::stoi(next()));
    } else if (arg == "--rate") {
      s.rate = std::max(0, std::stoi(next()));
    } else if (arg == "--band") {
      s.bandFirst = std::clamp(std::stoi(next()), 0, kHeight - 1);
      s.bandCount = std::clamp(std::stoi(next()), 0, kHeight - s.bandFirst);
    } else {
      std::exit(2);
    }
  }
  return s;
}

class Picture {
 public:
  Picture() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, kBackground) {}

  void Fill(int first, int count, uint32_t colour) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(first) * kWidth,
                static_cast<std::ptrdiff_t>(count) * kWidth, colour);
    Changed(first, count);
  }

  // The block moves to x, y: the rows where it was and where it is change.
  void MoveBlock(int x, int y) {
    x = std::clamp(x, 0, kWidth - kBlock);
    y = std::clamp(y, 0, kHeight - kBlock);
    if (x == blockX_ && y == blockY_) return;
    PaintBlock(under_);
    blockX_ = x;
    blockY_ = y;
    for (int row = 0; row < kBlock; ++row) {
      std::copy_n(Row(blockY_ + row) + blockX_, kBlock, under_.begin() + row * kBlock);
    }
    const std::vector<uint32_t> block(kBlock * kBlock, kBlockColour);
    PaintBlock(block);
  }

  uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * kWidth; }
  uint32_t* data() { return pixels_.data(); }
  bool changed() const { return last_ >= first_; }
  int first() const { return first_; }
  int count() const { return last_ - first_ + 1; }
  void Shown() {
    first_ = kHeight;
    last_ = -1;
  }

 private:
  void Changed(int first, int count) {
    first_ = std::min(first_, first);
    last_ = std::max(last_, first + count - 1);
  }
  void PaintBlock(const std::vector<uint32_t>& block) {
    if (blockX_ < 0) return;
    for (int row = 0; row < kBlock; ++row) {
      std::copy_n(block.begin() + row * kBlock, kBlock, Row(blockY_ + row) + blockX_);
    }
    Changed(blockY_, kBlock);
  }

  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> under_ = std::vector<uint32_t>(kBlock * kBlock, kBackground);
  int blockX_ = -1;
  int blockY_ = -1;
  int first_ = 0;
  int last_ = kHeight - 1;
};

// The changed rows scaled onto the window surface and sent to the display.
void Present(SDL_Window* window, Picture& picture, int scale, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) std::exit(1);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), kWidth, kHeight, 32,
                                                          kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  const int first = whole ? 0 : picture.first();
  const int count = whole ? kHeight : picture.count();
  SDL_Rect rows{0, first, kWidth, count};
  SDL_Rect target{0, first * scale, kWidth * scale, count * scale};
  SDL_BlitScaled(frame, &rows, surface, &target);
  SDL_UpdateWindowSurfaceRects(window, &target, 1);
  SDL_FreeSurface(frame);
  picture.Shown();
}

int Milliseconds(Clock::duration d) {
  return static_cast<int>(
      std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(d).count()));
}

}  // namespace

int main(int argc, char** argv) {
  const Settings s = Parse(argc, argv);
  std::signal(SIGTERM, [](int) { stopped = 1; });
  // The window surface itself, not a texture of an accelerated renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kWidth * s.scale, kHeight * s.scale, 0);
  if (!window) return 1;
  SDL_ShowCursor(SDL_DISABLE);
  Picture picture;
  Present(window, picture, s.scale, true);

  const auto period =
      s.rate > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / s.rate
                 : Clock::duration::max();
  auto now = Clock::now();
  auto nextWake = now;
  auto nextBand = now + std::chrono::seconds(1);
  auto lastLook = now;
  int band = 0;
  bool whole = false;
  while (!stopped) {
    // Until the next wake, the next look for a change, or the next look of an idle one.
    auto until = lastLook + (picture.changed() || whole ? kFrame : kIdleLook);
    if (s.rate > 0) until = std::min(until, nextWake);
    SDL_Event event;
    bool got = SDL_WaitEventTimeout(&event, Milliseconds(until - Clock::now())) != 0;
    while (got) {
      if (event.type == SDL_QUIT) stopped = 1;
      if (event.type == SDL_MOUSEMOTION) {
        picture.MoveBlock(event.motion.x / s.scale, event.motion.y / s.scale);
      }
      if (event.type == SDL_WINDOWEVENT) whole = true;
      got = SDL_PollEvent(&event) != 0;
    }
    now = Clock::now();
    if (s.rate > 0 && now >= nextWake) nextWake = std::max(nextWake + period, now);
    if (s.bandCount > 0 && now >= nextBand) {
      nextBand += std::chrono::seconds(1);
      band ^= 1;
      picture.Fill(s.bandFirst, s.bandCount, kBandColours[band]);
    }
    if (now - lastLook >= kFrame) {
      lastLook = now;
      if (picture.changed() || whole) Present(window, picture, s.scale, whole);
      whole = false;
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
