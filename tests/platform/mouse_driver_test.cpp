/*
 * Drives the mouse from both sides: the Host calls move the pointer and press buttons, and Call
 * issues the interrupt a DOS program would, with the function number in ax. Answers are read from
 * the returned registers or from the driver's accessors. Limits, press counts and hide depth
 * persist between calls, so the order of calls within a test matters.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

Registers Call(MouseDriver& driver, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
               uint16_t dx = 0) {
  Registers regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  driver.Interrupt(regs);
  return regs;
}

TEST(MouseDriver, ResetAnswersInstalledAndCentresThePointer) {
  MouseDriver driver;
  // Moved off centre so that column 320 can only come from the reset.
  driver.HostMoveTo(10, 10);
  const Registers r = Call(driver, 0);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(driver.column(), 320);
  EXPECT_FALSE(driver.cursorShown());
}

TEST(MouseDriver, WithoutADriverResetAnswersZero) {
  MouseDriver driver;
  driver.SetInstalled(false);
  EXPECT_EQ(Call(driver, 0).ax, 0);
}

TEST(MouseDriver, ReportsButtonsAndPosition) {
  MouseDriver driver;
  driver.HostMoveTo(100, 200);
  driver.HostButton(MouseButton::Right, true);
  Registers r = Call(driver, 3);
  // The left button is bit 0 and the right one bit 1, hence 2 and then 3 with both held.
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 100);
  EXPECT_EQ(r.dx, 200);
  driver.HostButton(MouseButton::Left, true);
  EXPECT_EQ(Call(driver, 3).bx, 3);
}

TEST(MouseDriver, CountsEachButtonsPressesAndKeepsWhereTheLastOneWas) {
  MouseDriver driver;
  driver.HostMoveTo(62, 268);
  driver.HostButton(MouseButton::Left, true);
  driver.HostMoveTo(80, 250);                  // moved away before anyone asked
  driver.HostButton(MouseButton::Left, true);  // still held: no new press
  // Function 5 takes the button in bx and returns the held buttons in ax, the presses in bx, and
  // the place of the last press in cx and dx.
  Registers r = Call(driver, 5, 0);
  EXPECT_EQ(r.ax, 1);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 62);
  EXPECT_EQ(r.dx, 268);
  EXPECT_EQ(Call(driver, 5, 0).bx, 0) << "the count starts again after each call";
  driver.HostButton(MouseButton::Left, false);
  driver.HostButton(MouseButton::Left, true);
  driver.HostButton(MouseButton::Left, false);
  driver.HostMoveTo(5, 6);
  driver.HostButton(MouseButton::Left, true);
  driver.HostButton(MouseButton::Right, true);
  r = Call(driver, 5, 0);
  EXPECT_EQ(r.ax, 3);
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 5);
  EXPECT_EQ(r.dx, 6);
  EXPECT_EQ(Call(driver, 5, 1).bx, 1) << "the right button counts on its own";
  driver.HostButton(MouseButton::Left, false);
  driver.HostButton(MouseButton::Left, true);
  Call(driver, 0);
  EXPECT_EQ(Call(driver, 5, 0).bx, 0) << "a reset forgets the presses";
}

TEST(MouseDriver, LimitsHoldThePointerAndSwapWhenGivenBackwards) {
  MouseDriver driver;
  // Function 7 limits columns and function 8 rows, with the minimum in cx and the maximum in dx.
  Call(driver, 7, 0, 1, 630);
  Call(driver, 8, 0, 480, 1);  // minimum above maximum: taken the other way round
  driver.HostMoveTo(0, 0);
  EXPECT_EQ(driver.column(), 1);
  EXPECT_EQ(driver.row(), 1);
  driver.HostMoveTo(700, 900);
  EXPECT_EQ(driver.column(), 630);
  EXPECT_EQ(driver.row(), 480);
  Call(driver, 4, 0, 5000, 3);
  EXPECT_EQ(driver.column(), 630);
  EXPECT_EQ(driver.row(), 3);
}

TEST(MouseDriver, TheCursorShowsOnlyWhenEveryHideIsUndone) {
  MouseDriver driver;
  Call(driver, 0);
  Call(driver, 1);
  EXPECT_TRUE(driver.cursorShown());
  Call(driver, 1);  // a second show does not need a second hide
  Call(driver, 2);
  EXPECT_FALSE(driver.cursorShown());
  // Already hidden, so this makes two hides, and one show is not enough.
  Call(driver, 2);
  Call(driver, 1);
  EXPECT_FALSE(driver.cursorShown());
  Call(driver, 1);
  EXPECT_TRUE(driver.cursorShown());
}

}  // namespace
}  // namespace verox
