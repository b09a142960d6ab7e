#include "screen/clipping.h"

#include <algorithm>

#include "base/rounding.h"
#include "platform/video.h"
#include "screen/frame_style.h"

namespace verox {
namespace {

constexpr ScreenRect kScreen{1, 1, Video::kWidth, Video::kHeight};

bool IsOpen(const WindowTable& w, int slot) {
  return slot >= 1 && slot <= kWindowSlots && w.kind[slot] != kKindFree && w.shown[slot] == kOpen;
}

ScreenRect RectOf(const WindowTable& w, int slot) {
  return {w.x[slot], w.y[slot], w.x[slot] + w.width[slot], w.y[slot] + w.height[slot]};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// Each rectangle less `cut`: what lies below and above it across the whole width, and what
// lies left and right of it in its band.
void Subtract(std::vector<ScreenRect>& rects, const ScreenRect& cut) {
  std::vector<ScreenRect> rest;
  rest.reserve(rects.size() + 4);
  for (const ScreenRect& r : rects) {
    if (!Overlap(r, cut)) {
      rest.push_back(r);
      continue;
    }
    const int bandBottom = std::max(r.bottom, cut.bottom), bandTop = std::min(r.top, cut.top);
    if (r.bottom < cut.bottom) rest.push_back({r.left, r.bottom, r.right, cut.bottom - 1});
    if (r.top > cut.top) rest.push_back({r.left, cut.top + 1, r.right, r.top});
    if (r.left < cut.left) rest.push_back({r.left, bandBottom, cut.left - 1, bandTop});
    if (r.right > cut.right) rest.push_back({cut.right + 1, bandBottom, r.right, bandTop});
  }
  rects = std::move(rest);
}

}  // namespace

int ClippingWindow(const Shell& shell) {
  return Floor(shell.state.sys(sysTextStyle));
}

bool CoveredByOtherWindow(const Shell& shell, int x, int y, int clipWindow) {
  const WindowTable& w = shell.state.windows;
  for (int slot = 1; slot <= kWindowSlots; ++slot) {
    if (slot == clipWindow || w.kind[slot] == kKindFree || w.shown[slot] != kOpen) continue;
    if (x >= w.x[slot] && x <= w.x[slot] + w.width[slot] && y >= w.y[slot] &&
        y <= w.y[slot] + w.height[slot]) {
      return true;
    }
  }
  return false;
}

ScreenClip VisiblePartOf(const Shell& shell, int window) {
  const SharedState& st = shell.state;
  const WindowTable& w = st.windows;
  ScreenClip clip{.on = true, .rects = {window == 0 ? kScreen : RectOf(w, window)}};
  // A window in front covers its rectangle and the part of its frame above it.
  const int reachAbove = CurrentFrameStyle(shell).reachAbove;
  const auto cover = [&](int front) {
    ScreenRect r = RectOf(w, front);
    r.top += reachAbove;
    Subtract(clip.rects, r);
  };
  // The current window is drawn last, over all others: nothing covers it, wherever it
  // stands in zOrder.
  if (window != 0 && window == st.currentWindow) return clip;
  if (IsOpen(w, st.currentWindow)) cover(st.currentWindow);
  for (int k = 1; k <= kWindowSlots && st.zOrder[k] != window; ++k) {
    if (IsOpen(w, st.zOrder[k])) cover(st.zOrder[k]);
  }
  return clip;
}

}  // namespace verox
