/*
 * Samples pixels of bevels, button faces, check boxes and small fixed shapes, and watches the
 * cursor mode that drawing leaves behind. Button tests set shell.state.themeStyle first, because
 * the face and the pressed look depend on it. For a held button, HoldingHost is attached to the
 * machine: it records a pixel at each pump while PressButton waits, then lets the mouse button go.
 */
#include "screen/widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "screen/palette.h"
#include "screen/primitives.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

constexpr int kScreen = 3;

class Widgets : public testing::ShellTest {
 protected:
  Widgets() { FillRect(shell, 1, 1, 640, 480, kScreen); }
};

TEST_F(Widgets, ABevelDrawsBottomAndRightThenLeftAndTop) {
  struct Case {
    int style, a, b;
  };
  // Here a is the colour of the bottom and right edges and b that of the left and top. Flat style
  // stores 252 as an ordinary pixel value, unlike text, where 252 is not drawn.
  const Case cases[] = {{kBevelRaised, 0, 15}, {kBevelSunken, 15, 0}, {kBevelFlat, 252, 252}};
  for (const Case& c : cases) {
    DrawBevel(shell, 10, 10, 20, 30, c.style);
    SCOPED_TRACE(::testing::Message() << "style " << c.style);
    EXPECT_EQ(Pixel(10, 10), c.b);
    EXPECT_EQ(Pixel(10, 30), c.b);
    // The left and top lines come last, so they own three corners; only the bottom-right one keeps
    // a.
    EXPECT_EQ(Pixel(20, 30), c.b);
    EXPECT_EQ(Pixel(20, 10), c.a);
    EXPECT_EQ(Pixel(15, 10), c.a);
    EXPECT_EQ(Pixel(20, 20), c.a);
    EXPECT_EQ(Pixel(10, 20), c.b);
    EXPECT_EQ(Pixel(15, 30), c.b);
    EXPECT_EQ(Pixel(15, 20), kScreen);
  }
}

TEST_F(Widgets, ACheckBoxTakesGreyLightEdgesOnWhiteAndWhiteOnesElsewhere) {
  struct Case {
    int background, state, topLeft, bottomRight;
  };
  // A white edge would vanish on white, so colour 7 takes its place there. Pressed swaps the light
  // and dark sides of raised, and plain is black all round.
  const Case cases[] = {
      {15, kCheckBoxRaised, 7, 0},  {8, kCheckBoxRaised, 15, 0}, {15, kCheckBoxPressed, 0, 7},
      {8, kCheckBoxPressed, 0, 15}, {15, kCheckBoxPlain, 0, 0},
  };
  constexpr int x = 50, y = 60;
  for (const Case& c : cases) {
    // The background is not passed to DrawCheckBox; only what is already on the screen tells these
    // cases apart.
    FillRect(shell, 1, 1, 640, 480, c.background);
    DrawCheckBox(shell, x, y, c.state);
    SCOPED_TRACE(::testing::Message() << "background " << c.background << ", state " << c.state);
    EXPECT_EQ(Pixel(x + 5, y + 10), c.topLeft);
    EXPECT_EQ(Pixel(x, y + 5), c.topLeft);
    EXPECT_EQ(Pixel(x, y + 10), c.topLeft);
    EXPECT_EQ(Pixel(x + 5, y), c.bottomRight);
    EXPECT_EQ(Pixel(x + 10, y + 5), c.bottomRight);
    // Top and left come first; bottom and right end on the two shared corners.
    EXPECT_EQ(Pixel(x, y), c.bottomRight);
    EXPECT_EQ(Pixel(x + 10, y + 10), c.bottomRight);
    EXPECT_EQ(Pixel(x + 5, y + 5), 7);
    // The box is 11 pixels wide, x to x + 10, so this is the first column outside it.
    EXPECT_EQ(Pixel(x + 11, y + 5), c.background);
  }
}

TEST_F(Widgets, APlexFaceOfWidthFiveStillCoversAllSixColumns) {
  shell.state.themeStyle = kThemePlex;
  DrawButtonFace(shell, 100, 100, 5, 10);
  // The face covers x 100 to 105. Ten bands cannot each have a column at this width: four colours
  // stay visible between the light left edge and the dark right edge. The outer two entries are
  // untouched screen.
  const std::vector<int> row = {kScreen, 15, 103, 105, 107, 109, 0, kScreen};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Pixel(99 + k, 105), row[k]) << "x " << 99 + k;
}

TEST_F(Widgets, PlexBandsGetLighterToTheRightAndOtherThemesAreGrey) {
  shell.state.themeStyle = kThemePlex;
  DrawButtonFace(shell, 100, 100, 100, 20);
  // At width 100 each band is 10 pixels wide, and x 105 + 10 * a falls near its middle.
  for (int a = 0; a < 10; ++a) EXPECT_EQ(Pixel(105 + 10 * a, 110), 100 + a) << "band " << a;
  // The braces bring the theme constants to int, since the list needs one type for all its
  // elements.
  for (int theme : {int{kThemeVeroxDc}, int{kThemeSimple}, 3}) {
    shell.state.themeStyle = static_cast<int16_t>(theme);
    DrawButtonFace(shell, 300, 100, 40, 20);
    EXPECT_EQ(Pixel(320, 110), 7) << "theme " << theme;
    EXPECT_EQ(Pixel(300, 110), 15);
    EXPECT_EQ(Pixel(340, 110), 0);
  }
}

TEST_F(Widgets, AMacOsFaceIsDarkestOnItsCentreLineAndOutlinedAboveAndBelow) {
  shell.state.themeStyle = kThemeMacOsX;
  DrawButtonFace(shell, 100, 100, 40, 16);  // centre (120, 108), rows 0 to 7
  struct Case {
    int x, y, colour;
  };
  // Row r appears at y 108 + r and 108 - r in colour 24 + nearest(r * 7 / 8). The outline lies one
  // line past row 7, with fixed colours: 24 above and 30 below.
  const Case cases[] = {
      {120, 108, 24},                       // row 0
      {120, 112, 28},      {120, 104, 28},  // row 4: 24 + nearest(28 / 8) = 24 + 4 (3.5 to even)
      {120, 115, 30},                       // row 7: 24 + nearest(6.125)
      {120, 116, 24},      {120, 100, 30},  // the outline beyond the last row
      {120, 117, kScreen}, {120, 99, kScreen},
      {100, 108, 30},      {140, 108, 30},  // the ends of the centre line
      {99, 108, kScreen},  {141, 108, kScreen},
  };
  for (const Case& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << ", " << c.y;
}

TEST_F(Widgets, AMacOsFaceOneLineHighIsItsCentreLine) {
  shell.state.themeStyle = kThemeMacOsX;
  DrawButtonFace(shell, 100, 100, 20, 1);
  // With a height of 1 the centre line falls on y 100 itself, and both outlines still lie one line
  // beyond it.
  EXPECT_EQ(Pixel(110, 100), 24);
  EXPECT_EQ(Pixel(110, 101), 24);  // outline above
  EXPECT_EQ(Pixel(110, 99), 30);   // outline below
}

// Keeps the left button down for `holdPumps` machine cycles and notes what the pixel
// (x, y) shows during them.
class HoldingHost : public Host {
 public:
  // holdPumps must be at least 1: the count is compared after a value has been added, so with 0
  // the button would never be let go.
  HoldingHost(int x, int y, int holdPumps) : x_(x), y_(y), holdPumps_(holdPumps) {}
  void Pump(Machine& machine) override {
    // Turns the coordinates, which start at 1 from the bottom left, into an offset in memory that
    // runs from the top line down.
    seen.push_back(machine.video().memory()[static_cast<size_t>(480 - y_) * 640 + (x_ - 1)]);
    // The test for equality sends the release once, in the pump that records the last wanted
    // value.
    if (std::ssize(seen) == holdPumps_) machine.mouse().HostButton(MouseButton::Left, false);
  }
  std::vector<int> seen;

 private:
  int x_;
  int y_;
  int holdPumps_;
};

TEST_F(Widgets, PressButtonKeepsThePressedLookUntilTheButtonIsReleased) {
  struct Case {
    int theme, x, y, held, released;
  };
  const Case cases[] = {
      {kThemeSimple, 120, 100, 15, 0},    // bottom line: sunken, then raised again
      {kThemePlex, 120, 120, 0, 15},      // top line
      {kThemeMacOsX, 120, 110, 188, 24},  // centre line: pressed, then the face again
  };
  for (const Case& c : cases) {
    shell.state.themeStyle = static_cast<int16_t>(c.theme);
    // Three pumps with the button down, the release coming in the third.
    HoldingHost host(c.x, c.y, 3);
    machine.SetHost(&host);
    // The button has to be down before the call, which waits for its release.
    machine.mouse().HostButton(MouseButton::Left, true);
    PressButton(shell, 100, 100, 40, 20);
    // The host lives only for this round of the loop, so the machine must let go of its pointer
    // first.
    machine.SetHost(nullptr);
    // Exactly three equal values show that the pressed look was on the screen before the first
    // pump and that no pump followed the release.
    EXPECT_EQ(host.seen, std::vector<int>(3, c.held)) << "theme " << c.theme;
    EXPECT_EQ(Pixel(c.x, c.y), c.released) << "theme " << c.theme;
  }
}

TEST_F(Widgets, TheCursorIsHiddenAlwaysOnlyWhenTheMouseIsReadyOrNever) {
  struct Case {
    const char* name;
    std::function<void(Shell&)> draw;
    int modeWhenNotReady, modeWhenReady;
  };
  // The bevel hides the cursor in both states, the MacOS X face and the check box only with a
  // ready mouse, and the separator and the quarter disc in neither.
  const Case cases[] = {
      {"bevel", [](Shell& s) { DrawBevel(s, 10, 10, 20, 20, 1); }, kCursorToShow, kCursorToShow},
      {"MacOS X face",
       [](Shell& s) {
         // The theme stays set for the cases after this one, as all of them share one shell.
         s.state.themeStyle = kThemeMacOsX;
         DrawButtonFace(s, 10, 10, 30, 10);
       },
       kCursorShown, kCursorToShow},
      {"check box", [](Shell& s) { DrawCheckBox(s, 10, 10, 1); }, kCursorShown, kCursorToShow},
      {"separator", [](Shell& s) { DrawSeparator(s, 10, 10, 30); }, kCursorShown, kCursorShown},
      {"quarter disc", [](Shell& s) { FillQuarterDisc(s, 30, 30, 8, 4, 1); }, kCursorShown,
       kCursorShown},
  };
  for (const Case& c : cases) {
    for (const bool ready : {false, true}) {
      shell.state.mouseReady = ready;
      // Set again before each draw, so a changed mode can only come from the widget under test.
      shell.state.sys(sysCursorMode) = kCursorShown;
      c.draw(shell);
      EXPECT_EQ(shell.state.sys(sysCursorMode), ready ? c.modeWhenReady : c.modeWhenNotReady)
          << c.name << ", mouseReady " << ready;
    }
  }
}

TEST_F(Widgets, SwatchMarkerAndSeparatorDrawTheirFixedShapes) {
  DrawSwatch(shell, 10, 10, 44);
  DrawMarker(shell, 100, 10);
  DrawSeparator(shell, 200, 10, 20);
  struct Case {
    int x, y, colour;
  };
  // The swatch has two nested outlines, dark on the left and light on the right, around a fill
  // from x 12 to 30. The separator of length 20 includes both ends, x 200 to 220, with a line of
  // colour 8 above the white one.
  const Case cases[] = {
      {10, 10, 0},   {32, 10, 15},      {11, 11, 0},  {31, 11, 15},       {12, 12, 44},
      {30, 30, 44},  {33, 20, kScreen},                                    // swatch
      {102, 12, 15}, {107, 12, 0},      {104, 15, 2}, {108, 15, kScreen},  // marker
      {200, 10, 15}, {220, 10, 15},     {210, 11, 8}, {221, 10, kScreen}, {210, 12, kScreen},
  };
  for (const Case& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace verox
