/*
 * Takes one small frame through the life of a golden screen in a temporary folder: missing,
 * accepted, mismatched and matching again. The steps build on each other's files, so their order
 * matters.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include "frontend/png_io.h"
#include "support/temp_root.h"

namespace verox::testing {
namespace {

namespace fs = std::filesystem;

TEST(GoldenScreen, AMissingReferenceStaysACandidateUntilItIsMovedIntoPlace) {
  const TempRoot root;
  const fs::path folder = root.path();
  const Frame frame{3, 2, {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFFAA0000, 0xFFFFFFFF, 0xFF555555}};
  // The second run shows that the candidate left by the first is not taken as the reference.
  for (int run = 1; run <= 2; ++run) {
    EXPECT_NE(CompareWithGolden(frame, "shot", folder).find("shot-CANDIDATE.png"),
              std::string::npos)
        << "run " << run;
    EXPECT_FALSE(fs::exists(folder / "shot.png")) << "run " << run;
    EXPECT_EQ(ReadPng(folder / "shot-CANDIDATE.png").pixels, frame.pixels) << "run " << run;
  }

  fs::rename(folder / "shot-CANDIDATE.png", folder / "shot.png");  // accepted by hand
  EXPECT_EQ(CompareWithGolden(frame, "shot", folder), "");

  Frame changed = frame;
  changed.pixels[4] = 0xFFFF5555;
  // Index 4 in a frame 3 wide is column 1 of row 1.
  EXPECT_NE(CompareWithGolden(changed, "shot", folder).find("x 1, y 1"), std::string::npos);
  EXPECT_EQ(ReadPng(folder / "shot-ACTUAL.png").pixels, changed.pixels);
  EXPECT_EQ(ReadPng(folder / "shot.png").pixels, frame.pixels) << "the reference stays";
  // The same six pixels as 2 x 3, so only the size can give the difference away.
  EXPECT_NE(CompareWithGolden(Frame{2, 3, frame.pixels}, "shot", folder).find("size"),
            std::string::npos);

  EXPECT_EQ(CompareWithGolden(frame, "shot", folder), "");
  EXPECT_FALSE(fs::exists(folder / "shot-ACTUAL.png")) << "a stale mismatch is cleared";
}

}  // namespace
}  // namespace verox::testing
