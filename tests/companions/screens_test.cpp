#include "companions/screens.h"

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "frontend/png_io.h"
#include "platform/machine.h"
#include "screen/pg2_convert.h"
#include "support/temp_root.h"

namespace verox {
namespace {

TEST(Screens, WritesTheScreenAsShownAsPngAndPg2WithoutTouchingIt) {
  testing::TempRoot root{true};
  root.Write("C/VEROX/regis.sys", " 1 \r\n");
  Machine machine(root.path(), Clock::Virtual());
  RegisterCompanions(machine.comspec());
  Video& video = machine.video();
  video.SetMode(VideoMode::Vesa640x480x256);
  for (int i = 0; i < Video::kScreenBytes; ++i)
    video.memory()[i] = static_cast<uint8_t>(i / 7 % 256);
  video.dac().SetEntry(250, {60, 10, 5});  // a desktop colour of the user's own
  const std::vector<uint8_t> memory(video.memory().begin(), video.memory().end());
  const auto dac = video.dac().Entries();
  Frame shown;
  RenderScreen(machine, shown);

  EXPECT_EQ(machine.comspec().Run("c:\\verox\\programs\\screens.exe"), 0);

  const Frame png = ReadPng(root.C("VEROX/DATEN/USER/U1/MyFiles/SCREENSH.PNG"));
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.pixels, shown.pixels);
  const Pg2Decoded pg2 = DecodePg2(root.Read("C/VEROX/DATEN/USER/U1/MyFiles/SCREENSH.PG2"));
  EXPECT_EQ(pg2.error, "");
  EXPECT_EQ(pg2.picture, QuantiseFrame(shown, Dither::None));
  EXPECT_EQ(pg2.picture.pixels[250 * 7], NearestStandardColour(HostColour({60, 10, 5})));
  EXPECT_TRUE(std::equal(memory.begin(), memory.end(), video.memory().begin()));
  EXPECT_EQ(video.dac().Entries(), dac);
  EXPECT_EQ(video.mode(), VideoMode::Vesa640x480x256);
}

}  // namespace
}  // namespace verox
