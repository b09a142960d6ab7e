/*
 * Turns a slot of the window table back into a WindowSpec and reads its float references as whole
 * numbers. The number carries no mark of its meaning, so the caller must pick the accessor that
 * fits the window's kind.
 */
#include "core/window_opening.h"

#include "base/rounding.h"

namespace verox {

WindowSpec SpecOfWindow(const SharedState& state, int window) {
  const WindowTable& t = state.windows;
  return {.kind = t.kind[window],
          .x = t.x[window],
          .y = t.y[window],
          .width = t.width[window],
          .height = t.height[window],
          .refA = {t.refA[window]},
          .refB = t.refB[window],
          .content = t.content[window],
          .title = t.title[window]};
}

int IconOfWindow(const SharedState& state, int window) {
  return Nearest(state.windows.refA[window]);
}

int TaskOfWindow(const SharedState& state, int window) {
  // Floor, not Nearest: 3.75 belongs to task 3, where rounding would give 4.
  return Floor(state.windows.refA[window]);
}

int AskerOfWindow(const SharedState& state, int window) {
  return Nearest(state.windows.refA[window]);
}

int PageOfWindow(const SharedState& state, int window) {
  return Nearest(state.windows.refA[window]);
}

int WindowUnderMenu(const SharedState& state, int menu) {
  return Nearest(state.windows.refB[menu]);
}

int OpenAskerOf(const SharedState& state, int window) {
  const int asker = AskerOfWindow(state, window);
  // The range test stands first, so an asker of 0 never indexes the kind column.
  const bool open = asker >= 1 && asker <= kWindowSlots && asker != window &&
                    state.windows.kind[asker] != kKindFree;
  return open ? asker : 0;
}

bool ShowsFolder(const SharedState& state, int window, int folder) {
  // Other kinds may hold the same number in refA with another meaning.
  return state.windows.kind[window] == kKindFolder && IconOfWindow(state, window) == folder;
}

}  // namespace verox
