// The colour chooser, worked with the mouse on the desktop of user 0: opened at 200, 200
// (300 x 140) for a colour key; the hue strip runs from x 218 (choice 0) to 313, y 270 to
// 300; the shade bar x 360 to 380, from y 260 (shade 1) to 320; OK at 220 to 260, 210 to
// 230.

#include "settings/colour_chooser.h"

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "desktop/desktop_fixture.h"
#include "platform/machine.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

// The tests play mouse clicks at the places given above and then look at three stores of the
// result: the window's refA (chosen hue) and refB (palette entry of the chosen shade), the shell's
// palette table, and the DAC entries the screen shows.
class ColourChooserTest : public testing::DesktopTest {
 protected:
  int Open(const std::string& key) {
    OpenWindow(shell, {.kind = kKindColourSelection,
                       .x = 200,
                       .y = 200,
                       .width = 300,
                       .height = 140,
                       .content = key});
    // The slot of the new window indexes refA and refB in the tests, which need it because
    // OpenWindow's own result is not used here.
    return static_cast<int>(st().sys(sysLastWindow));
  }
  static std::string ClickHue(int b) {
    return "click left " + std::to_string(218 + b) + " 285\ncycles 2\n";
  }
  static std::string ClickShade(int s) {
    return "click left 370 " + std::to_string(258 + 2 * s) + "\ncycles 2\n";
  }
  static constexpr const char* kOk = "click left 240 220\ncycles 2\n";
  Rgb6 Dac(int entry) { return machine.video().dac().Entry(entry); }
  // The colour stands in columns 1 to 3 of a palette row. Palette row r is shown by DAC entry 249
  // + r: "hc" is row 1 and entry 250, "rc2" row 5 and entry 254.
  Rgb6 Row(int row) {
    const auto& p = st().palette[row];
    return {static_cast<uint8_t>(p[1]), static_cast<uint8_t>(p[2]), static_cast<uint8_t>(p[3])};
  }
  std::string Config() { return machine.fs().ReadAll(st().userFolder + "config.gcf"); }
};

// Up to shade 15 a component is base x s / 15; above it the rest up to 63 is added in fifteenths,
// base + (63 - base) x (s - 15) / 15, rounded to the nearest. For 40 at shade 22 that is 40 + 23 x
// 7 / 15 = 50.73, so 51. White is reached at 30, and 31 stays there.
TEST(ColourChooser, ShadesRunFromBlackThroughTheColourToWhite) {
  struct Case {
    Rgb6 base;
    int s;
    Rgb6 shade;
  };
  const Case cases[] = {
      {{40, 20, 10}, 15, {40, 20, 10}},  // the base colour itself
      {{40, 20, 10}, 31, {63, 63, 63}}, {{0, 0, 0}, 31, {63, 63, 63}},
      {{40, 20, 10}, 30, {63, 63, 63}}, {{40, 20, 10}, 1, {3, 1, 1}},
      {{40, 20, 10}, 7, {19, 9, 5}},     // 18.67, 9.33, 4.67
      {{40, 20, 10}, 16, {42, 23, 14}},  // 41.53, 22.87, 13.53
      {{40, 20, 10}, 22, {51, 40, 35}},  // 50.73, 40.07, 34.93
  };
  for (const Case& c : cases) EXPECT_EQ(ShadeOf(c.base, c.s), c.shade) << c.s;
}

// Keys are matched with their case, and a key that is not known gives row 0, which stands for no
// colour.
TEST(ColourChooser, EachColourKeyHasItsPaletteRow) {
  const std::pair<const char*, int> keys[] = {{"hc", 1},  {"sc", 2}, {"wc", 3}, {"rc1", 4},
                                              {"rc2", 5}, {"", 0},   {"HC", 0}, {"rc3", 0}};
  for (const auto& [key, row] : keys) EXPECT_EQ(PaletteRowOfKey(key), row) << key;
}

// A hue, a shade, OK: the desktop colour changes, and SaveConfig changes that row only.
TEST_F(ColourChooserTest, TheChosenShadeBecomesTheColourOfItsKey) {
  const std::string before = Config();
  const int w = Open("hc");
  Play(ClickHue(30));
  EXPECT_EQ(st().windows.refA[w], 30);
  const Rgb6 base = ChoiceColour(shell, 30);
  EXPECT_EQ(Dac(230), base) << "the shade bar's entry for shade 15";
  // Two lines a shade, from y 260: 261 is still shade 1, 320 is 31.
  Play("click left 370 261\ncycles 2\n");
  // Shade s is palette entry 215 + s: 216 for shade 1, 222 for shade 7, 230 for the base colour
  // and 246 for shade 31.
  EXPECT_EQ(st().windows.refB[w], 216);
  Play("click left 370 320\ncycles 2\n");
  EXPECT_EQ(st().windows.refB[w], 246);
  Play(ClickShade(7));
  EXPECT_EQ(st().windows.refB[w], 222);
  EXPECT_EQ(Pixel(240, 250), 222) << "the preview";
  Play(kOk);
  EXPECT_EQ(WindowOfKind(kKindColourSelection), 0);
  const Rgb6 chosen = ShadeOf(base, 7);
  EXPECT_EQ(Row(1), chosen);
  EXPECT_EQ(Dac(250), chosen);
  SaveConfig(shell);
  const std::string after = Config();
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    // Each step skips the two bytes of the CR LF it found, so the text has to end in CR LF too.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  };
  const std::vector<std::string> old = lines(before), now = lines(after);
  ASSERT_EQ(now.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    // Index 2 is the third line, the one with palette row 1; the font and screen saver lines stand
    // before it.
    if (k == 2) {
      EXPECT_EQ(now[k], ItemLine().Number(chosen.r).Number(chosen.g).Number(chosen.b).str());
    } else {
      EXPECT_EQ(now[k], old[k]) << "line " << k + 1;
    }
  }
}

TEST_F(ColourChooserTest, TheLastHueIsTheOneBeforeIt) {
  const int w = Open("wc");
  Play(ClickHue(79));
  EXPECT_EQ(st().windows.refA[w], 78);
  // Shade 15 is the base colour itself, so the row must equal the hue's colour without rounding.
  Play(ClickShade(15) + kOk);
  EXPECT_EQ(Row(3), ChoiceColour(shell, 78));
  EXPECT_EQ(Dac(252), ChoiceColour(shell, 78));
}

TEST_F(ColourChooserTest, TheGreysAndWhiteAreColoursToo) {
  const int w = Open("rc2");
  Play(ClickHue(85));  // 380 - 4 x 85 = 40
  EXPECT_EQ(ChoiceColour(shell, 85), (Rgb6{40, 40, 40}));
  Play(ClickShade(31));
  EXPECT_EQ(st().windows.refB[w], 246);
  // The preview does not use the shade's own entry 246 here but entry 15.
  EXPECT_EQ(Pixel(240, 250), 15) << "white shows white";
  Play(kOk);
  EXPECT_EQ(Dac(254), (Rgb6{63, 63, 63}));
}

TEST_F(ColourChooserTest, ItWaitsForAHueBeforeAShadeAndForAShadeBeforeOk) {
  const Rgb6 desktop = Dac(250);
  const int w = Open("hc");
  // With no hue chosen the click on the bar leaves refB at 0, and OK leaves the window open.
  Play(ClickShade(5) + kOk);
  EXPECT_EQ(st().windows.refB[w], 0);
  EXPECT_EQ(WindowOfKind(kKindColourSelection), w);
  Play(ClickHue(10) + kOk);
  EXPECT_EQ(WindowOfKind(kKindColourSelection), w);
  EXPECT_EQ(Dac(250), desktop);
}

TEST_F(ColourChooserTest, WithoutAColourKeyOkChangesNothing) {
  const auto palette = st().palette;
  const std::string config = Config();
  // The empty key gives palette row 0, so OK has no row to set and just closes the window.
  Open("");  // as the "f" key opens it
  Play(ClickHue(10) + ClickShade(20) + kOk);
  EXPECT_EQ(WindowOfKind(kKindColourSelection), 0);
  EXPECT_EQ(st().palette, palette);
  EXPECT_EQ(Config(), config);
}

}  // namespace
}  // namespace verox
