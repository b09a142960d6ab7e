/*
 * Clears, fills and searches the slot tables of the shared state, where slots count from 1 and a
 * result of 0 means no slot. A control slot is free while its order is 0, so emptying its record
 * also frees it. A window's place in zOrder is separate and outlasts the clearing of its slot.
 */
#include "core/shared_state.h"

namespace verox {

void ClearWindowSlot(WindowTable& windows, int w) {
  windows.content[w].clear();
  windows.title[w].clear();
  windows.refA[w] = 0;
  windows.refB[w] = 0;
  windows.kind[w] = 0;
  windows.shown[w] = 0;
  windows.x[w] = 0;
  windows.y[w] = 0;
  windows.width[w] = 0;
  windows.height[w] = 0;
}

void ClearWindowsAndControls(SharedState& state) {
  for (int w = 1; w <= kWindowSlots; ++w) ClearWindowSlot(state.windows, w);
  for (int c = 1; c <= kControlSlots; ++c) {
    state.controls[c] = {};
    state.controlText[c].clear();
  }
  state.selectedIcon = 0;
  state.hotIcon = 0;
  // Nothing of a desktop before (another terminal's, at a login there) stays open or held.
  state.openFolder = 0;
  state.focusControl = 0;
  state.dragState = DragPhase::Idle;
  state.dragWindow = 0;
  state.dragIcon = 0;
}

// The record needs an order other than 0, or its slot still counts as free and the next call
// overwrites it.
int AddControl(SharedState& state, const ControlRecord& record) {
  for (int c = 1; c <= kControlSlots; ++c) {
    if (state.controls[c].order == 0) {
      state.controls[c] = record;
      state.controlText[c].clear();
      return c;
    }
  }
  return 0;
}

int FindControl(const SharedState& state, int window, int order) {
  for (int c = 1; c <= kControlSlots; ++c) {
    if (state.controls[c].window == window && state.controls[c].order == order) return c;
  }
  return 0;
}

void RemoveControlsOfWindow(SharedState& state, int window) {
  for (int c = 1; c <= kControlSlots; ++c) {
    if (state.controls[c].window == window) {
      state.controls[c] = {};
      state.controlText[c].clear();
    }
  }
}

void BringToFront(SharedState& state, int slot) {
  int position = 0;
  for (int k = 1; k <= kWindowSlots; ++k) {
    if (state.zOrder[k] == slot) {
      position = k;
      break;
    }
  }
  if (position == 0) return;  // not in the list: zOrder stays a permutation
  // Runs from the back so that no entry is lost before it is copied: 3, 1, 4, 2 with slot 4
  // becomes 3, 3, 1, 2 and then 4, 3, 1, 2.
  for (int k = position; k > 1; --k) state.zOrder[k] = state.zOrder[k - 1];
  state.zOrder[1] = static_cast<int16_t>(slot);
}

// Switches and texts are wiped too, so the new user's values have to be set after this call.
void RecreateUserTables(SharedState& state, int iconCount) {
  state.systemValues.Fill(0);
  state.systemStrings.Fill({});
  state.iconCount = static_cast<int16_t>(iconCount);
  // Slot 0 and ten spare slots are added: 20 icons give 31 entries.
  state.icons.Recreate(static_cast<std::size_t>(iconCount) + 11);
  state.iconTarget.Recreate(static_cast<std::size_t>(iconCount) + 11);
}

std::string UserFolder(int userId) {
  return "c:\\verox\\daten\\user\\u" + std::to_string(userId) + "\\";
}

}  // namespace verox
