/*
 * Checks how the shell reads, places and limits the pointer and waits for buttons, by acting as
 * the user on the machine's mouse driver and looking at the shell's state and the screen. Two
 * coordinate systems meet here: driver rows count down from the top, while the shell's y counts
 * up. A position therefore goes from the driver through ReadPointer into mouseX and mouseY, and
 * from there UpdateCursor draws it. Waits need a host that changes the buttons while the machine
 * runs.
 */
#include "screen/mouse.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/primitives.h"
#include "support/shell_fixture.h"
#include "support/text_screen.h"

namespace verox {
namespace {

// Lets go of a button after a number of machine cycles, and counts the cycles.
class ReleasingHost : public Host {
 public:
  ReleasingHost(MouseButton button, int after) : button_(button), after_(after) {}
  void Pump(Machine& machine) override {
    // The release falls within the pump numbered after_, so a wait that looks again after each
    // pump ends with pumps equal to after_.
    if (++pumps == after_) machine.mouse().HostButton(button_, false);
    // Ends a wait that misses the release, which would otherwise hang the test run.
    if (pumps > 100) throw ProgramEnd{2, "still waiting"};
  }
  int pumps = 0;

 private:
  MouseButton button_;
  int after_;
};

class Mouse : public testing::ShellTest {
 protected:
  MouseDriver& driver() { return machine.mouse(); }
};

TEST_F(Mouse, PollingGivesTheButtonsAsMinusOneAndThePositionInDriverCoordinates) {
  const struct {
    bool leftDown, rightDown;
    int16_t left, right;
  } cases[] = {
      {false, false, 0, 0}, {true, false, -1, 0}, {false, true, 0, -1}, {true, true, -1, -1}};
  driver().HostMoveTo(123, 45);
  for (const auto& c : cases) {
    driver().HostButton(MouseButton::Left, c.leftDown);
    driver().HostButton(MouseButton::Right, c.rightDown);
    // The buttons start at 5, a value no case expects, so a 0 can only come from the poll.
    int16_t left = 5, right = 5, column = 0, row = 0;
    PollMouse(shell, left, right, column, row);
    EXPECT_EQ(left, c.left) << c.leftDown << c.rightDown;
    EXPECT_EQ(right, c.right) << c.leftDown << c.rightDown;
    EXPECT_EQ(column, 123);
    EXPECT_EQ(row, 45);
  }
}

TEST_F(Mouse, ThePointerIsTheDriverColumnAnd480LessTheDriverRow) {
  const struct {
    int column, row, x, y;
  } cases[] = {{0, 0, 0, 480}, {639, 479, 639, 1}, {320, 100, 320, 380}, {7, 240, 7, 240}};
  // With 480 rows, 0 to 479, y runs from 480 at the top to 1 at the bottom and is never 0.
  for (const auto& c : cases) {
    driver().HostMoveTo(c.column, c.row);
    ReadPointer(shell);
    EXPECT_EQ(shell.state.mouseX, c.x) << c.column << ", " << c.row;
    EXPECT_EQ(shell.state.mouseY, c.y) << c.column << ", " << c.row;
  }
}

TEST_F(Mouse, PlacingThePointerTakesTheCursorAlong) {
  FillRect(shell, 1, 1, 640, 480, 3);
  // Every byte of the image is colour 15 on a ground of colour 3, so a single pixel tells whether
  // the cursor is drawn there.
  shell.state.cursorImage = std::string(256, '\x0F');
  shell.state.sys(sysCursorMode) = kCursorShown;
  shell.state.mouseX = 100;
  shell.state.mouseY = 200;
  UpdateCursor(shell);
  ASSERT_EQ(Pixel(100, 200), 15);

  // The arguments are driver coordinates: row 180 becomes y 480 - 180 = 300, which is where the
  // cursor is looked for below.
  PlacePointer(shell, 300, 180);
  EXPECT_EQ(driver().column(), 300);
  EXPECT_EQ(driver().row(), 180);
  EXPECT_EQ(Pixel(100, 200), 3) << "hidden from where it was";
  EXPECT_EQ(shell.state.sys(sysCursorMode), kCursorToShow);
  // The cursor is only marked to be shown at this point. ReadPointer has to bring the new position
  // into the state before UpdateCursor draws.
  ReadPointer(shell);
  UpdateCursor(shell);
  EXPECT_EQ(Pixel(300, 300), 15) << "shown where the pointer went";
  EXPECT_EQ(Pixel(100, 200), 3);
}

TEST_F(Mouse, LimitsAreColumnsThenRowsEachFromTheirMinimumToTheirMaximum) {
  const struct {
    const char* what;
    void (*set)(Shell&);
    int minColumn, minRow, maxColumn, maxRow;
  } cases[] = {
      {"given", [](Shell& s) { SetPointerLimits(s, 10, 20, 300, 400); }, 10, 20, 300, 400},
      {"normal", SetNormalPointerLimits, 1, 1, 630, 480},
      {"at start-up", StartMouse, 1, 1, 630, 480},
  };
  for (const auto& c : cases) {
    c.set(shell);
    // Moving beyond both corners makes the driver clamp, which reveals the limits in force.
    driver().HostMoveTo(0, 0);
    EXPECT_EQ(driver().column(), c.minColumn) << c.what;
    EXPECT_EQ(driver().row(), c.minRow) << c.what;
    driver().HostMoveTo(999, 999);
    EXPECT_EQ(driver().column(), c.maxColumn) << c.what;
    EXPECT_EQ(driver().row(), c.maxRow) << c.what;
  }
  // StartMouse is the last case, so these two checks see the state it left.
  EXPECT_TRUE(shell.state.mouseReady);
  EXPECT_TRUE(driver().cursorShown()) << "start-up shows the cursor";
}

TEST_F(Mouse, TheReleaseWaitsRunTheMachineUntilTheirButtonIsUp) {
  using Wait = void (*)(Shell&);
  const struct {
    const char* what;
    Wait wait;
    MouseButton held;
    int pumps;  // machine cycles until the wait ends
  } cases[] = {
      {"left held", WaitLeftRelease, MouseButton::Left, 3},
      {"left up, right held", WaitLeftRelease, MouseButton::Right, 0},
      {"right held", WaitRightRelease, MouseButton::Right, 3},
      {"right up, left held", WaitRightRelease, MouseButton::Left, 0},
  };
  for (const auto& c : cases) {
    ReleasingHost host(c.held, 3);
    machine.SetHost(&host);
    driver().HostButton(c.held, true);
    c.wait(shell);
    EXPECT_EQ(host.pumps, c.pumps) << c.what;
    // The host lives for one round of the loop, so the machine must let go of it before it is
    // destroyed.
    machine.SetHost(nullptr);
    // Where the wait ended at once the button is still down, and it would disturb the next case.
    driver().HostButton(c.held, false);
  }
}

TEST_F(Mouse, WithoutADriverTheProgramEndsSayingSoInTextMode) {
  driver().SetInstalled(false);
  EXPECT_THROW(StartMouse(shell), ProgramEnd);
  // The switch to text mode has to happen before the exception, or the message could not be read
  // on the text screen.
  EXPECT_EQ(machine.video().mode(), VideoMode::Text80x25);
  EXPECT_EQ(testing::TextRow(machine.video().text(), 1), "Die Maus wurde nicht gefunden.");
  EXPECT_FALSE(shell.state.mouseReady);
}

}  // namespace
}  // namespace verox
