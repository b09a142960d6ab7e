// Themes through the control panel's Themes page: saving the settings as a theme, loading
// one by its name or its file, and theme files and names that are refused.

#include "settings/theme_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/machine.h"
#include "screen/palette.h"
#include "screen/window_content.h"
#include "screen/windows.h"
#include "settings/control_panel.h"
#include "settings/panel_fixture.h"
#include "support/error_number.h"
#include "system/error_texts.h"

namespace verox {
namespace {

class ThemesPage : public testing::PanelTest {
 protected:
  std::string Read(const std::string& dosPath) const { return machine.fs().ReadAll(dosPath); }
  // A click into cell i (from 0) of the theme list.
  void ClickCell(int i) { Click(290 + 100 * (i / 6), 285 - 20 * (i % 6)); }
  // The name is typed into whatever control has the focus, so the name field must have it before
  // the call. An empty name types nothing and only clicks Save.
  void SaveAs(const std::string& name) {
    if (!name.empty()) Play("type " + name);
    Click(280, 155);
  }
};

TEST_F(ThemesPage, SavingATakesTheFirst8CharactersForTheFileAndListsTheWholeName) {
  OpenPanel(14);
  EXPECT_EQ(st().focusControl, Control(1));
  const std::string list = Read(kThemeList);
  // Changed in the running system only. The theme can hold this style only if saving writes the
  // configuration first and then copies it.
  st().themeStyle = kThemeSimple;
  SaveAs("Nightfall Blue");
  EXPECT_EQ(SavedConfig().frameStyle, kThemeSimple) << "the configuration is written first";
  EXPECT_EQ(Read("C:\\VEROX\\DATEN\\Nightfal.DFS"), ConfigBytes());
  EXPECT_EQ(Read(kThemeList), list + "Nightfall Blue\r\n");
  // The field is empty again after a save but keeps the focus, so the second SaveAs can type the
  // name once more.
  EXPECT_EQ(st().controlText[Control(1)], "");
  // Listed twice when saved twice.
  SaveAs("Nightfall Blue");
  EXPECT_EQ(Read(kThemeList), list + "Nightfall Blue\r\nNightfall Blue\r\n");
}

TEST_F(ThemesPage, NamesThatMakeNoPlainFileNameAreRefused) {
  OpenPanel(14);
  const std::string list = Read(kThemeList);
  const std::string config = ConfigBytes();
  const struct {
    std::string name;
    std::string_view message;
  } cases[] = {{"", kNoThemeName}, {"..\\..\\X", kBadThemeName}, {"C:BOOT", kBadThemeName}};
  // The three names stand for no name, a way out of the folder and a drive. Each round closes its
  // message, so the next one is sure to read its own.
  for (const auto& c : cases) {
    SaveAs(c.name);
    EXPECT_EQ(Message(), c.message) << c.name;
    CloseWindow(shell, WindowOfKind(kKindMessage));
    ActivateWindow(shell, panel);
    st().focusControl = static_cast<int16_t>(Control(1));  // closing took the focus
  }
  EXPECT_EQ(Read(kThemeList), list);
  EXPECT_EQ(ConfigBytes(), config);
  // Where "..\..\X" would lead from C:\VEROX\DATEN if the name were simply put after the folder.
  EXPECT_FALSE(machine.fs().Exists("C:\\X.DFS"));
}

TEST_F(ThemesPage, AClickOnANameLoadsThatThemeAtOnce) {
  OpenPanel(14);
  ClickCell(1);  // VEROX-DC, the second name of the installed list
  // Loading makes the theme file the user's configuration, byte for byte, without a click on Save.
  EXPECT_EQ(ConfigBytes(), Read("C:\\VEROX\\DATEN\\VEROX-DC.DFS"));
  EXPECT_EQ(st().themeStyle, kThemeVeroxDc);
  // Zero marks the cached background as out of date, since it was made with the old colours.
  EXPECT_EQ(st().sys(sysBackgroundCacheValid), 0);
  EXPECT_EQ(ReadColour(shell, 250), (Rgb6{0, 30, 30})) << "its desktop colour in the DAC";
  // Six cells make a column: 7 / 6 = 1 and 7 % 6 = 1 give the second column and second row, a
  // click at 390, 265.
  ClickCell(7);  // an empty cell: nothing
  EXPECT_EQ(st().themeStyle, kThemeVeroxDc);
}

TEST_F(ThemesPage, LoadTakesTheChosenFile) {
  OpenPanel(14);
  Click(280, 315);
  const int chooser = WindowOfKind(kKindFileManager);
  ASSERT_NE(chooser, 0);
  EXPECT_EQ(st().windows.title[chooser], "DFS");
  // The chooser is closed by hand, and Return then plays its part by handing over the path.
  CloseWindow(shell, chooser);
  ActivateWindow(shell, panel);
  Return("C:\\VEROX\\DATEN\\MACOS-X.DFS");
  EXPECT_EQ(st().themeStyle, kThemeMacOsX);
  EXPECT_EQ(ConfigBytes(), Read("C:\\VEROX\\DATEN\\MACOS-X.DFS"));
}

TEST_F(ThemesPage, ADamagedThemeFileChangesNothing) {
  // Each changed case is this good theme with only the named fields altered and written out again,
  // so nothing else in the file can be the reason for refusing it.
  const std::string good = Read("C:\\VEROX\\DATEN\\Simple.DFS");
  const auto changed = [&](const std::function<void(ConfigFile&)>& change) {
    ConfigFile config;
    ReadConfigFile(good, config);
    change(config);
    return ConfigFileText(config);
  };
  const std::string cases[] = {
      good.substr(0, good.size() / 2),                 // cut short
      "garbage,garbage\r\nmore garbage\r\n1,2,3\r\n",  // not numbers, and short
      changed([](ConfigFile& c) { c.palette[2].g = 99; }),
      changed([](ConfigFile& c) { c.palette[4].b = 64; }),  // one past the DAC's 63
      changed([](ConfigFile& c) { c.palette[0].r = 64; }),
      changed([](ConfigFile& c) { c.frameStyle = 0; }),
      changed([](ConfigFile& c) { c.frameStyle = 9; }),
      changed([](ConfigFile& c) { c.focus = 7; }),
      changed([](ConfigFile& c) { c.fontFile = "C:\\VEROX\\DATEN\\FONTS\\GONE.ISF"; }),
      changed([](ConfigFile& c) { c.fontFile = "C:\\VEROX\\DATEN\\FONTS"; }),  // a folder
      // Plex frames whose colours have no palette file (plex0.pal, plex1.5.pal).
      changed([](ConfigFile& c) {
        // The colour is looked up as a palette file only for Plex frames, so the style has to be
        // set together with the colour.
        c.frameStyle = kThemePlex;
        c.plexColour = 0;
      }),
      changed([](ConfigFile& c) {
        c.frameStyle = kThemePlex;
        c.plexColour = 1.5f;
      }),
  };
  OpenPanel(14);
  const std::string config = ConfigBytes();
  for (const std::string& bytes : cases) {
    // The same file is overwritten for each case. Nothing may be taken over in part: the
    // configuration keeps its bytes and the style stays Plex, even where only the last field read
    // is bad.
    machine.fs().WriteAll("C:\\VEROX\\DATEN\\BAD.DFS", bytes);
    Return("C:\\VEROX\\DATEN\\BAD.DFS");
    EXPECT_EQ(Message(), kDamagedTheme) << bytes;
    EXPECT_EQ(ConfigBytes(), config);
    EXPECT_EQ(st().themeStyle, kThemePlex);
    CloseWindow(shell, WindowOfKind(kKindMessage));
    ActivateWindow(shell, panel);
  }
}

TEST_F(ThemesPage, AMissingThemeFileIsAFileError) {
  OpenPanel(14);
  const std::string config = ConfigBytes();
  // A file that is not there gives the general file error and not the message for a damaged theme.
  Return("C:\\VEROX\\DATEN\\GONE.DFS");
  EXPECT_EQ(Message(), ErrorWindowContent(kErrFileNotFound));
  EXPECT_EQ(ConfigBytes(), config);
}

TEST_F(ThemesPage, TheListShowsTwelveNamesAndAMissingListIsReportedAsThePageOpens) {
  std::string names;
  // Two names more than the page has cells, so the limit of 12 has something to cut off.
  for (int i = 1; i <= 14; ++i) names += "T" + std::to_string(i) + "\r\n";
  machine.fs().WriteAll(kThemeList, names);
  EXPECT_EQ(ReadThemeList(machine.fs(), 12).size(), 12u);
  EXPECT_EQ(ReadThemeList(machine.fs(), 12).back(), "T12");
  // Only T12 gets a theme file. Cell 11 is the last one, in column 11 / 6 = 1 and row 11 % 6 = 5,
  // at 390, 185; the style turns to Simple only if that click finds T12.
  machine.fs().WriteAll("C:\\VEROX\\DATEN\\T12.DFS", Read("C:\\VEROX\\DATEN\\Simple.DFS"));
  OpenPanel(14);
  ClickCell(11);
  EXPECT_EQ(st().themeStyle, kThemeSimple);
  machine.fs().Delete(kThemeList);
  // Opened, the page reports the missing list; drawn again, it shows no names and says
  // nothing; a click on the list reports it again.
  EXPECT_EQ(testing::ErrorNumberOf([&] { OpenPanelPage(shell, panel, 14); }), kErrFileNotFound);
  // Drawing goes on at any time, so an error raised here would come up again and again; opening
  // the page and clicking the list are what report it.
  RedrawCurrentWindow(shell);
  EXPECT_EQ(Message(), "");
  ClickCell(0);
  EXPECT_EQ(Message(), ErrorWindowContent(kErrFileNotFound));
}

}  // namespace
}  // namespace verox
