// The settings pages of the control panel: what their swatches, check boxes, buttons and
// controls change, what they do with a returned file, and what they save.

#include <gtest/gtest.h>

#include "companions/companions.h"
#include "companions/decode.h"
#include "platform/machine.h"
#include "screen/background.h"
#include "screen/palette.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "settings/control_panel.h"
#include "settings/panel_fixture.h"
#include "system/error_texts.h"

namespace verox {
namespace {

// A DOS path inside the installed tree, used both as the returned file and as the text expected
// back in the settings.
constexpr const char* kWallpaper = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\KACHELN.PG2";

class PanelPages : public testing::PanelTest {
 protected:
  // Registered with the command interpreter before each test, since page 43 hands its text on to
  // decode.
  PanelPages() { RegisterCompanions(machine.comspec()); }
  // The window a click opened, with the panel's returned-file link and title checked.
  void ExpectFileSelection(const std::string& title) {
    // ASSERT leaves only this helper, so the calling test goes on without a chooser. The title is
    // the file extension the chooser was opened for. Its refA holds the panel's slot, which is how
    // a chosen path finds its way back. The chooser is closed and the panel made active again, so
    // that the test can go on clicking in the panel.
    const int w = WindowOfKind(kKindFileManager);
    ASSERT_NE(w, 0) << title;
    EXPECT_EQ(st().windows.title[w], title);
    EXPECT_EQ(Nearest(st().windows.refA[w]), panel);
    CloseWindow(shell, w);
    ActivateWindow(shell, panel);
  }
  // How many pixels of the desktop below the icons show the plain desktop colour.
  int PlainDesktopPixels() const {
    // Each comparison adds 1 or 0. The square runs from 20 to 89 both ways, so a bare desktop
    // gives 70 * 70 = 4900.
    int n = 0;
    for (int y = 20; y < 90; ++y) {
      for (int x = 20; x < 90; ++x) n += Pixel(x, y) == kDesktopColour;
    }
    return n;
  }
  // A click on a swatch opens the colour chooser for its colour key.
  void ExpectChooser(int x, int y, const std::string& key) {
    // The chooser's content is the key of the colour it edits, such as "hc" for the background
    // swatch. It is closed again so that the next swatch is tested with no chooser open.
    Click(x, y);
    const int w = WindowOfKind(kKindColourSelection);
    ASSERT_NE(w, 0) << key;
    EXPECT_EQ(st().windows.content[w], key);
    EXPECT_EQ(st().windows.width[w], 300);
    CloseWindow(shell, w);
    ActivateWindow(shell, panel);
  }
};

TEST_F(PanelPages, BackgroundTheWallpaperGoesOnOnlyWithAFile) {
  OpenPanel(11);
  ExpectChooser(280, 340, "hc");
  // The first click on the box proves something only while no wallpaper is set, so this is made
  // sure of first.
  ASSERT_EQ(st().systemStrings[strWallpaper], "");
  Click(274, 304);
  EXPECT_EQ(st().sys(sysWallpaper), 0) << "no wallpaper file: the box stays clear";
  Click(280, 275);
  ExpectFileSelection("PG2");
  Return(kWallpaper);
  EXPECT_EQ(st().systemStrings[strWallpaper], kWallpaper);
  EXPECT_EQ(st().windows.content[panel], "") << "taken up";
  // Taking up the file does not switch the wallpaper on: all 4900 pixels stay plain until the box
  // is clicked.
  EXPECT_EQ(PlainDesktopPixels(), 70 * 70);
  Click(274, 304);
  EXPECT_EQ(st().sys(sysWallpaper), 1);
  EXPECT_LT(PlainDesktopPixels(), 70 * 70 / 2) << "the tiles show at once";
  Click(280, 155);  // Save
  EXPECT_EQ(SavedConfig().wallpaper, kWallpaper);
  EXPECT_EQ(SavedConfig().wallpaperOn, 1);
  // The box changes the running system only. The file still holds the 1 written by Save, although
  // the setting is 0 by now.
  Click(274, 304);
  EXPECT_EQ(st().sys(sysWallpaper), 0);
  EXPECT_EQ(SavedConfig().wallpaperOn, 1) << "saved only by Save";
}

TEST_F(PanelPages, WindowsSwatchesFocusModeAndSave) {
  OpenPanel(12);
  ExpectChooser(280, 340, "rc1");
  ExpectChooser(280, 310, "rc2");
  ExpectChooser(280, 275, "wc");
  // The upper box sets mode 1 and the lower one mode 2. The third click goes back to 1, so Save
  // has to write the mode in force and not the last one tried before it.
  Click(274, 244);
  EXPECT_EQ(st().focusMode, 1);
  Click(274, 224);
  EXPECT_EQ(st().focusMode, 2);
  Click(274, 244);
  Click(280, 135);  // Save
  EXPECT_EQ(SavedConfig().focus, 1);
}

TEST_F(PanelPages, WindowsAnotherFrameStyleShowsAtOnceAndTakesThePlexControlsAway) {
  OpenPanel(12);
  ASSERT_NE(Control(2), 0);
  ASSERT_NE(Control(3), 0);
  EXPECT_EQ(st().controls[Control(1)].value, 1) << "Plex is entry 1";
  // The value is set in the control itself, and one cycle lets the page notice it. Control is
  // asked for the slot each time, because the change of style takes controls 2 and 3 away.
  st().controls[Control(1)].value = 2;  // VEROX DC chosen in the selector
  Cycles(1);
  EXPECT_EQ(st().themeStyle, kThemeVeroxDc);
  EXPECT_EQ(Control(2), 0);
  EXPECT_EQ(Control(3), 0);
  EXPECT_EQ(st().controls[Control(1)].value, 2);
  EXPECT_EQ(Pixel(100, 250), 0) << "the VEROX DC frame's outer ring";
  EXPECT_EQ(SavedConfig().frameStyle, kThemePlex) << "not saved yet";
  Click(280, 135);
  EXPECT_EQ(SavedConfig().frameStyle, kThemeVeroxDc);
  st().controls[Control(1)].value = 9;  // no such entry: nothing changes
  Cycles(1);
  EXPECT_EQ(st().themeStyle, kThemeVeroxDc);
}

TEST_F(PanelPages, WindowsThePlexColourAndTheSimpleBackground) {
  OpenPanel(12);
  // Control 2 holds the Plex colour and control 3 the simple background. Colour 3 loads plex3.pal,
  // whose first three bytes must turn up in DAC entry 113. The casts are needed because a char
  // does not convert to uint8_t inside braces.
  st().controls[Control(2)].value = 3;
  Cycles(1);
  EXPECT_EQ(st().sys(sysPlexColour), 3);
  const std::string green = machine.fs().ReadAll("C:\\VEROX\\DATEN\\SYSTEM\\plex3.pal");
  const Rgb6 first = ReadColour(shell, 113);
  EXPECT_EQ(first, (Rgb6{static_cast<uint8_t>(green[0]), static_cast<uint8_t>(green[1]),
                         static_cast<uint8_t>(green[2])}));
  st().controls[Control(3)].value = 1;
  Cycles(1);
  EXPECT_EQ(st().sys(sysSimpleBackground), 1);
}

TEST_F(PanelPages, FontsTheFontLibraryAndTheFontColour) {
  OpenPanel(13);
  ExpectChooser(280, 280, "sc");
  Click(280, 335);
  ExpectFileSelection("ISF");
  Return("C:\\VEROX\\DATEN\\FONTS\\TERMINUS.ISF");
  EXPECT_EQ(st().fontFile, "C:\\VEROX\\DATEN\\FONTS\\TERMINUS.ISF");
  Click(280, 155);
  EXPECT_EQ(SavedConfig().fontFile, "C:\\VEROX\\DATEN\\FONTS\\TERMINUS.ISF");
}

TEST_F(PanelPages, CursorAPictureBecomesTheCursorAtOnce) {
  OpenPanel(31);
  Click(280, 335);
  ExpectFileSelection("PG2");
  Return("C:\\VEROX\\DATEN\\ICONS\\CURSORS\\STIFT.PG2");
  const std::string file = machine.fs().ReadAll(st().userFolder + "cursor.cur");
  std::string expected;
  // 129 steps of two bytes put together the first 258 bytes of the file in their order. substr
  // throws when p lies past the end, so a file shorter than 256 bytes ends the test here.
  for (std::size_t p = 0; p < 258; p += 2) expected += file.substr(p, 2);
  EXPECT_EQ(st().cursorImage, expected);
  const std::string pen = st().cursorImage;
  Click(280, 275);  // the default cursor again
  EXPECT_NE(st().cursorImage, pen);
  EXPECT_EQ(Message(), "");
  // A picture that is not PG2 keeps the cursor and says so.
  machine.fs().WriteAll("C:\\VEROX\\DATEN\\ICONS\\CURSORS\\TEXT.PG2", "no picture");
  // By now this is the default cursor, so the refused picture is checked against that and not
  // against the pen.
  const std::string before = st().cursorImage;
  Return("C:\\VEROX\\DATEN\\ICONS\\CURSORS\\TEXT.PG2");
  EXPECT_EQ(st().cursorImage, before);
  EXPECT_EQ(Message(), "No cursor could be made;of this picture.");
}

TEST_F(PanelPages, CursorAPathThatWouldChangeTheCommandIsRefused) {
  OpenPanel(31);
  const std::string before = machine.fs().ReadAll(st().userFolder + "cursor.cur");
  // On a DOS command line the part from the blank on would send output into another file. The path
  // has to be refused before the cursor is made, so cursor.cur keeps its bytes.
  Return("C:\\VEROX\\DATEN\\ICONS\\CURSORS\\3D.PG2 >C:\\VEROX\\DATEN\\SYSTEM\\USER1.US");
  EXPECT_EQ(Message(), ErrorWindowContent(kErrBadFileName));
  EXPECT_EQ(machine.fs().ReadAll(st().userFolder + "cursor.cur"), before);
}

TEST_F(PanelPages, OptionsEachBoxTogglesItsOptionAndIconsAnzeigenTheOtherWayRound) {
  OpenPanel(41);
  const struct {
    int y;
    SystemValue slot;
  } boxes[] = {{300, sysTtyPassword}, {270, sysConfigurableIconMenu},
               {250, sysQuickstart},  {230, sysAutostart},
               {210, sysHelpTexts},   {190, sysHideIcons}};
  for (const auto& box : boxes) {
    // The value expected is worked out from the one found, so the test does not depend on the
    // installed defaults. Each click lands 4 pixels inside the box, at 274, 304 for the first one.
    const float before = st().sys(box.slot);
    Click(274, box.y + 4);
    EXPECT_EQ(st().sys(box.slot), before == 1 ? 0 : 1) << box.slot;
  }
  // Icons hidden now: "Icons anzeigen" is clear, and the desktop shows no icons.
  EXPECT_EQ(st().sys(sysHideIcons), 1);
  // The last box is drawn from the opposite of its value: sysHideIcons is 1 here, so the box is
  // clear.
  EXPECT_EQ(Pixel(275, 194), 7) << "a clear box";
  EXPECT_EQ(Pixel(60, 215), kDesktopColour) << "the Liesmich icon is gone";
  Click(280, 155);  // Speichern
  EXPECT_EQ(SavedConfig().autostart, st().sys(sysAutostart));
  EXPECT_EQ(SavedConfig().ttyPassword, st().sys(sysTtyPassword));
}

TEST_F(PanelPages, ScreensaverTheSwitchAndTheProgram) {
  OpenPanel(42);
  Click(274, 304);
  EXPECT_EQ(st().sys(sysScreensaver), 1);
  Click(280, 270);
  // Place and size are checked before ExpectFileSelection, which closes the window.
  const int w = WindowOfKind(kKindFileManager);
  ASSERT_NE(w, 0);
  EXPECT_EQ(st().windows.x[w], 160);
  EXPECT_EQ(st().windows.width[w], 435) << "the size its controls are laid out for";
  EXPECT_EQ(st().windows.height[w], 300 + OpenHeightAllowance(shell));
  ExpectFileSelection("EXE");
  Return("C:\\VEROX\\PROGRAMS\\SAVER.EXE");
  EXPECT_EQ(st().systemStrings[strScreensaverCommand], "C:\\VEROX\\PROGRAMS\\SAVER.EXE");
  // The bar would join a second command to the program. The path is refused with a message, and
  // the command stored before it stays.
  Return("C:\\VEROX\\PROGRAMS\\SAVER.EXE|DEL");
  EXPECT_EQ(st().systemStrings[strScreensaverCommand], "C:\\VEROX\\PROGRAMS\\SAVER.EXE");
  EXPECT_EQ(Message(), ErrorWindowContent(kErrBadFileName));
  // The message window is on top by now; it has to go and the panel has to be active again before
  // Save is clicked.
  CloseWindow(shell, WindowOfKind(kKindMessage));
  ActivateWindow(shell, panel);
  Click(280, 155);
  EXPECT_EQ(SavedConfig().screensaver, 1);
  EXPECT_EQ(SavedConfig().screensaverCommand, "C:\\VEROX\\PROGRAMS\\SAVER.EXE");
}

TEST_F(PanelPages, Page43HandsADollarTextToDecodeAndKeepsAnyOther) {
  OpenPanel(43);
  // The dollar sign only marks the text and is left out of the result, which ends with a line
  // break. The content is emptied once the text is handed on, while the path returned next stays
  // where it is.
  Return("$Hallo Welt");
  EXPECT_EQ(st().windows.content[panel], "");
  EXPECT_EQ(machine.fs().ReadAll(kDecodeResultFile), "Hallo Welt\r\n");
  Return("C:\\VEROX\\X.TXT");
  EXPECT_EQ(st().windows.content[panel], "C:\\VEROX\\X.TXT");
}

TEST_F(PanelPages, APageWithoutFilesKeepsAReturnedText) {
  OpenPanel(21);
  Return("C:\\VEROX\\X.TXT");
  EXPECT_EQ(st().windows.content[panel], "C:\\VEROX\\X.TXT");
}

}  // namespace
}  // namespace verox
