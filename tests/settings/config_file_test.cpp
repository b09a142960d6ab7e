/*
 * Checks the text form of a user's configuration in both directions: ConfigFileText writes a
 * ConfigFile as nine lines, and ReadConfigFile fills one from such a text. The reader works item
 * by item into the caller's object, so an error part of the way leaves the items before it in
 * place. The configurations and themes the installation lays down must survive reading and writing
 * byte for byte.
 */
#include "settings/config_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "install/installed_file.h"
#include "install/themes.h"
#include "support/error_number.h"

namespace verox::testing {
namespace {

// Every item differs from every other, so that two items written or read in each
// other's place show.
ConfigFile AllDifferent() {
  ConfigFile c;
  c.fontFile = "C:\\VEROX\\DATEN\\FONTS\\VGA.ISF";
  c.autostart = 2;
  c.configurableIconMenu = 3;
  c.quickstart = 4;
  c.helpTexts = 5;
  c.ttyPassword = 6;
  c.screensaver = 7;
  c.screensaverCommand = "C:\\SAVER.EXE /s";
  c.palette = {Rgb6{8, 9, 10}, {11, 12, 13}, {14, 15, 16}, {17, 18, 19}, {20, 21, 22}};
  c.focus = 1;
  c.frameStyle = 23;
  c.plexColour = 0.5f;
  c.keptWithFrameStyle = -3;
  c.wallpaper = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\WELLEN.PG2";
  c.wallpaperOn = 24;
  c.backgroundCached = 25;
  c.keptWithWallpaper = 26.5f;
  c.simpleBackground = 27;
  return c;
}

constexpr std::string_view kAllDifferentText =
    "C:\\VEROX\\DATEN\\FONTS\\VGA.ISF, 2 , 3 , 4 , 5 , 6 \r\n"
    " 7 ,C:\\SAVER.EXE /s\r\n"
    " 8 , 9 , 10 \r\n"
    " 11 , 12 , 13 \r\n"
    " 14 , 15 , 16 \r\n"
    " 17 , 18 , 19 \r\n"
    " 20 , 21 , 22 \r\n"
    " 1 , 23 , .5 ,-3 \r\n"
    "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\WELLEN.PG2, 24 , 25 , 26.5 , 27 \r\n";

// Both directions are held against the fixed text and not just against each other, since a swap
// made alike in writer and reader would cancel out in a round trip.
TEST(ConfigFile, ItemsStandInTheirOrderOnTheirLines) {
  EXPECT_EQ(ConfigFileText(AllDifferent()), kAllDifferentText);
  ConfigFile read;
  ReadConfigFile(kAllDifferentText, read);
  EXPECT_EQ(read, AllDifferent());
}

TEST(ConfigFile, WhatWasReadBeforeTheEndOfAShortFileStays) {
  // The file ends after the screen saver switch: 62, and the items before it are kept.
  ConfigFile read;
  // The text is cut right after " 7 ,", so the screen saver command is the first item missing.
  const std::string_view text = kAllDifferentText.substr(0, kAllDifferentText.find("C:\\SAVER"));
  EXPECT_EQ(ErrorNumberOf([&] { ReadConfigFile(text, read); }), kErrReadPastEnd);
  EXPECT_EQ(read.fontFile, "C:\\VEROX\\DATEN\\FONTS\\VGA.ISF");
  EXPECT_EQ(read.ttyPassword, 6);
  EXPECT_EQ(read.screensaver, 7);
  EXPECT_EQ(read.palette[0], Rgb6{}) << "not reached";
}

TEST(ConfigFile, EveryInstalledConfigurationIsInTheFormTheShellWrites) {
  TempRoot root{true};
  std::vector<std::string> files = {"DATEN/USER/U0/config.gcf", "DATEN/USER/U1/config.gcf"};
  // A theme file has the same form as a user's config.gcf, so it goes through the same checks.
  for (const Theme& theme : Themes()) files.push_back("DATEN/" + ThemeFileName(theme.name));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string text = Installed(root, file);
    ConfigFile c;
    ReadConfigFile(text, c);
    EXPECT_EQ(ConfigFileText(c), text) << "no item more or less, each in its own form";
    EXPECT_EQ(c.fontFile, kSystemFontPath);
    // A VGA DAC component has six bits, which makes 63 the highest value.
    for (const Rgb6& row : c.palette) EXPECT_TRUE(row.r <= 63 && row.g <= 63 && row.b <= 63);
    EXPECT_TRUE(c.frameStyle >= 5 && c.frameStyle <= 8) << "a style the control panel offers";
    EXPECT_EQ(c.wallpaper, "") << "no wallpaper until there are pictures";
  }
}

TEST(ConfigFile, AnIntegerBeyondItsRangeIsAnOverflowAndKeepsWhatWasRead) {
  const std::string head =
      "C:\\F.ISF,0,1,1,1,0\r\n0,\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n";
  for (const char* line8 : {"1E13,5,1,0", "2,-3E9,1,0", "2,1E39,1,0"}) {
    ConfigFile config;
    EXPECT_EQ(ErrorNumberOf([&] { ReadConfigFile(head + line8 + "\r\n,0,0,0,0\r\n", config); }),
              kErrOverflow)
        << line8;
    EXPECT_EQ(config.fontFile, "C:\\F.ISF");
    EXPECT_EQ(config.palette[4].b, 3);
  }
}

TEST(ConfigFile, NewUsersStartWithThePlexTheme) {
  TempRoot root{true};
  ConfigFile c;
  ReadConfigFile(Installed(root, "DATEN/USER/U0/config.gcf"), c);
  EXPECT_EQ(c.focus, static_cast<int>(FocusMode::OnClick));
  EXPECT_EQ(c.frameStyle, 5);
  EXPECT_EQ(c.plexColour, 1) << "Blue";
  EXPECT_EQ(c.keptWithFrameStyle, 0);
  EXPECT_EQ(c.wallpaperOn, 0);
  EXPECT_EQ(c.backgroundCached, 0);
  EXPECT_EQ(c.keptWithWallpaper, 0);
  EXPECT_EQ(c.simpleBackground, 0);
  EXPECT_EQ(Installed(root, "DATEN/Plex.DFS"), Installed(root, "DATEN/USER/U0/config.gcf"));
}

}  // namespace
}  // namespace verox::testing
