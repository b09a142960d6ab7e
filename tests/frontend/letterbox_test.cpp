/*
 * Checks where a frame is placed inside an output, and the conversions between output points and
 * driver coordinates that build on it. LetterboxViewport turns an output size and a frame size
 * into a rectangle; ToDriver takes an output point through such a rectangle to the driver's 640 x
 * 480 grid, and FromDriver goes back. The conversion tests write their rectangles by hand, so a
 * wrong placement cannot upset them.
 */
#include "frontend/letterbox.h"

#include <gtest/gtest.h>

namespace verox {
namespace {

TEST(LetterboxViewport, TakesTheLargestWholeScaleAndCentresIt) {
  struct Case {
    int outputWidth, outputHeight, frameWidth, frameHeight;
    Viewport expected;
  };
  // For 1000 x 700 the frame fits once, leaving (1000 - 640) / 2 = 180 and (700 - 480) / 2 = 110.
  // A 320 x 200 frame in 1280 x 960 would fit 4.8 times in height but 4 times in width, so 4 wins.
  const Case cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480}},      {1280, 960, 640, 480, {0, 0, 1280, 960}},
      {1000, 700, 640, 480, {180, 110, 640, 480}}, {1920, 1080, 640, 480, {320, 60, 1280, 960}},
      {1280, 960, 640, 400, {0, 80, 1280, 800}},   {1280, 960, 320, 200, {0, 80, 1280, 800}},
      {2000, 960, 640, 480, {360, 0, 1280, 960}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxViewport(c.outputWidth, c.outputHeight, c.frameWidth, c.frameHeight),
              c.expected)
        << c.outputWidth << " x " << c.outputHeight;
  }
}

TEST(LetterboxViewport, ShrinksToFitWhenSmallerThanTheFrame) {
  EXPECT_EQ(LetterboxViewport(320, 480, 640, 480), (Viewport{0, 120, 320, 240}));
  EXPECT_EQ(LetterboxViewport(640, 240, 640, 480), (Viewport{160, 0, 320, 240}));
}

TEST(LetterboxViewport, IsEmptyForAnEmptyOutput) {
  EXPECT_EQ(LetterboxViewport(0, 480, 640, 480), Viewport{});
}

TEST(ToDriver, MapsOutputPixelsThroughTheScale) {
  const Viewport twice{0, 0, 1280, 960};
  EXPECT_EQ(ToDriver(twice, 0, 0), (DriverPoint{0, 0}));
  // Half pixels round down: 201 / 2 gives 100 and 101 / 2 gives 50.
  EXPECT_EQ(ToDriver(twice, 201, 101), (DriverPoint{100, 50}));
  EXPECT_EQ(ToDriver(twice, 1279, 959), (DriverPoint{639, 479}));
}

TEST(ToDriver, KeepsPointsOnTheBarsAtTheNearestEdge) {
  const Viewport boxed{180, 110, 640, 480};
  EXPECT_EQ(ToDriver(boxed, 10, 10), (DriverPoint{0, 0}));
  EXPECT_EQ(ToDriver(boxed, 999, 699), (DriverPoint{639, 479}));
  EXPECT_EQ(ToDriver(boxed, 190, 130), (DriverPoint{10, 20}));
}

TEST(ToDriver, UsesDriverCoordinatesWhateverTheFrameSize) {
  // Text mode: 640 x 400 pixels shown, driver rows still 0-479.
  const Viewport text{0, 80, 1280, 800};
  EXPECT_EQ(ToDriver(text, 640, 80 + 400), (DriverPoint{320, 240}));
}

TEST(FromDriver, ComesBackToTheSameDriverPointAtWholeScales) {
  for (const Viewport viewport :
       {Viewport{0, 0, 640, 480}, Viewport{320, 60, 1280, 960}, Viewport{5, 7, 1920, 1440}}) {
    for (const DriverPoint point :
         {DriverPoint{0, 0}, DriverPoint{100, 50}, DriverPoint{639, 479}, DriverPoint{321, 7}}) {
      const HostPoint host = FromDriver(viewport, point);
      EXPECT_EQ(ToDriver(viewport, host.x, host.y), point) << viewport.width;
    }
  }
}

TEST(FromDriver, AimsAtTheMiddleOfTheScaledPixel) {
  // At scale 3 column 10 covers output columns 30 to 32, so its middle is 31.
  EXPECT_EQ(FromDriver({0, 0, 1920, 1440}, {10, 20}), (HostPoint{31, 61}));
}

}  // namespace
}  // namespace verox
