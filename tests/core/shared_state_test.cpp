/*
 * Checks the tables the desktop shares: window order, controls, icons, system values and
 * fixed-length texts. The tests change a SharedState through its free functions and then read the
 * tables directly. Slots count from 1, and 0 from AddControl or FindControl means no slot. Two
 * tests cover the reset at a new login, where nothing of the previous user may remain.
 */
#include "core/shared_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "support/error_number.h"

namespace verox {
namespace {

using testing::ErrorNumberOf;

TEST(SharedState, ZOrderStaysAPermutationUnderActivations) {
  SharedState state;
  // The fixed seed makes all 500 steps repeatable, so a failure comes back on the next run.
  std::mt19937 random(7);
  for (int step = 0; step < 500; ++step) {
    const int slot = static_cast<int>(random() % 16) + 1;
    BringToFront(state, slot);
    ASSERT_EQ(state.zOrder[1], slot);
    std::vector<int> order;
    for (int k = 1; k <= 16; ++k) order.push_back(state.zOrder[k]);
    std::sort(order.begin(), order.end());
    // Sorted, the order must read 1 to 16; a slot lost or entered twice would break the sequence.
    for (int k = 0; k < 16; ++k) ASSERT_EQ(order[k], k + 1);
  }
}

TEST(SharedState, ActivatingMovesTheWindowsBeforeItOnePlaceBack) {
  SharedState state;
  // The order 1 2 3 4 5 becomes 4 1 2 3 5: places behind the activated window's old one do not
  // move.
  BringToFront(state, 4);
  EXPECT_EQ(state.zOrder[1], 4);
  EXPECT_EQ(state.zOrder[2], 1);
  EXPECT_EQ(state.zOrder[4], 3);
  EXPECT_EQ(state.zOrder[5], 5);
}

TEST(SharedState, ControlsFillTenSlotsAndNoMore) {
  SharedState state;
  for (int i = 1; i <= 10; ++i) {
    // Odd numbers go to window 2 and even ones to window 1, so control 3 of window 2 sits in slot
    // 3.
    EXPECT_EQ(AddControl(state, {kControlTextBox, 0, 0, 10, 10, static_cast<int16_t>(i % 2 + 1),
                                 static_cast<int16_t>(i), 0}),
              i);
  }
  // The eleventh control is refused with 0 while all ten slots are taken.
  EXPECT_EQ(AddControl(state, {kControlButton, 0, 0, 1, 1, 3, 1, 0}), 0);
  EXPECT_EQ(FindControl(state, 2, 3), 3);
  EXPECT_EQ(FindControl(state, 3, 1), 0);
  state.controlText[3] = "text";
  RemoveControlsOfWindow(state, 2);
  EXPECT_EQ(FindControl(state, 2, 3), 0);
  EXPECT_EQ(state.controlText[3], "");
  // Removing window 2 freed slots 1, 3, 5, 7 and 9; the next control takes the lowest of them.
  EXPECT_EQ(AddControl(state, {kControlButton, 0, 0, 1, 1, 3, 1, 0}), 1);
}

TEST(SharedState, IndicesOutsideATableAreError9) {
  SharedState state;
  RecreateUserTables(state, 2);
  // With the argument 2, index 12 is the last valid one. Errors are compared by number, and 0
  // stands for no error.
  EXPECT_EQ(ErrorNumberOf([&] { state.icons[12]; }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { state.icons[13]; }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { state.windows.kind[17]; }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { state.systemValues.AtNumber(101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { state.controls[-1]; }), 9);
}

TEST(SharedState, ANewLoginStartsFromEmptyTables) {
  SharedState state;
  state.sys(sysLogOff) = 1;
  state.systemStrings[strWallpaper] = "wall.pg2";
  state.windows.kind[3] = kKindFolder;
  state.windows.shown[3] = kOpen;
  state.selectedIcon = 2;
  AddControl(state, {kControlCheckBox, 1, 1, 1, 1, 3, 1, 1});
  RecreateUserTables(state, 5);
  ClearWindowsAndControls(state);
  EXPECT_EQ(state.sys(sysLogOff), 0);
  EXPECT_EQ(state.systemStrings[strWallpaper], "");
  // The size changes with the argument: 5 gives 16 entries.
  EXPECT_EQ(state.icons.size(), 16u);
  EXPECT_EQ(state.windows.kind[3], 0);
  EXPECT_EQ(state.windows.shown[3], 0);
  EXPECT_EQ(state.selectedIcon, 0);
  EXPECT_EQ(FindControl(state, 3, 1), 0);
}

// Every field of a window slot, as a scene line holds them.
auto SlotFields(const WindowTable& t, int w) {
  // One tuple lets all ten fields be compared in a single expectation. A field added to
  // WindowTable must be added here too, or a leftover in it goes unnoticed.
  return std::tuple(t.x[w], t.y[w], t.width[w], t.height[w], t.refA[w], t.refB[w], t.kind[w],
                    t.content[w], t.title[w], t.shown[w]);
}

TEST(SharedState, ClearingTheWindowsLeavesNothingOfThemInAnySlot) {
  SharedState state;
  WindowTable& t = state.windows;
  // Every slot is filled, so a clearing loop that stops one short is caught at either end.
  for (int w = 1; w <= kWindowSlots; ++w) {
    t.x[w] = t.y[w] = 160;
    t.width[w] = t.height[w] = 100;
    t.refA[w] = t.refB[w] = 2;
    t.kind[w] = kKindFolder;
    t.content[w] = "Anzahl laufender Scripts";
    t.title[w] = "Fehler";
    t.shown[w] = kOpen;
  }
  for (int c = 1; c <= kControlSlots; ++c) {
    state.controls[c] = {kControlTextBox, 1, 1, 1, 1, 3, 1, 1};
    state.controlText[c] = "Geheimnis";
  }
  ClearWindowsAndControls(state);
  // A newly constructed state defines what empty means, so no default values are repeated here.
  const SharedState fresh;
  for (int w = 1; w <= kWindowSlots; ++w) {
    EXPECT_EQ(SlotFields(t, w), SlotFields(fresh.windows, w)) << "window " << w;
  }
  for (int c = 1; c <= kControlSlots; ++c) {
    EXPECT_EQ(state.controls[c], ControlRecord{}) << "control " << c;
    EXPECT_EQ(state.controlText[c], "") << "control " << c;
  }
}

TEST(FixedText, PadsCutsAndTrims) {
  FixedText<5> text("ab");
  EXPECT_EQ(text.str(), "ab   ");
  EXPECT_EQ(text.Trimmed(), "ab");
  // Assignment cuts after five characters without an error.
  text = "abcdefg";
  EXPECT_EQ(text.str(), "abcde");
}

}  // namespace
}  // namespace verox
