// Every clickable piece of every control panel page: a click at the centre of what the page
// draws there (the places here are those of the page layouts, written out by hand) changes
// what the piece stands for.

#include <gtest/gtest.h>

#include <functional>

#include "companions/companions.h"
#include "platform/machine.h"
#include "screen/windows.h"
#include "settings/panel_fixture.h"
#include "settings/theme_files.h"

namespace verox {
namespace {

// What is drawn at a piece's corner: its size, from its lower-left corner.
struct Size {
  int width, height;
};
// Most buttons share this size; the back button is wider and gives its own in the table.
constexpr Size kButton{25, 15};
constexpr Size kCheckBox{10, 10};
constexpr Size kSwatch{22, 22};
constexpr Size kIcon{32, 32};
constexpr Size kThemeCell{100, 20};

// The public members open up what the fixture keeps protected, because the checks are free
// functions and lambdas that see the test only through a reference to this class.
class PanelRowsTest : public testing::PanelTest {
 public:
  // What the pieces' checks look at.
  SharedState& State() { return shell.state; }
  std::string Config() const { return ConfigBytes(); }
  int PageNow() const { return Page(); }
  // Looked up at each call, so it gives the right slot only while the Themes page is open.
  int NameField() const { return Control(1); }
  std::string ThemeList() const { return machine.fs().ReadAll(kThemeList); }
  std::string Cursor() const { return root.Read(kCursorFile); }
  void WriteCursor(const std::string& bytes) const { root.Write(kCursorFile, bytes); }
  // Saving settings that nobody changed could write the same bytes again and look like no change.
  // With an empty file, a save that works always shows.
  void EmptyConfig() const { root.Write("C/VEROX/DATEN/USER/U0/config.gcf", ""); }
  // What an open window of a kind shows: a file selection's title, a chooser's key.
  std::string Opened(int kind, bool title) const {
    // "none" stands for a missing window, so a click that opens one changes the observed text.
    const int w = WindowOfKind(kind);
    if (w == 0) return "none";
    return title ? shell.state.windows.title[w] : shell.state.windows.content[w];
  }

 protected:
  // A path below the test's root folder with forward slashes, unlike the DOS paths that
  // machine.fs() takes.
  static constexpr const char* kCursorFile = "C/VEROX/DATEN/USER/U0/cursor.cur";
  PanelRowsTest() { RegisterCompanions(machine.comspec()); }

  void Reopen(int page) {
    // Slots count from 1, as 0 means no window. A chooser left open by the piece before would
    // already be seen by the first observe, and the click that opens another would then seem to
    // change nothing.
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (shell.state.windows.kind[w] != kKindFree) CloseWindow(shell, w);
    }
    OpenPanel(page);
  }
};

// One row of the table. x and y are the lower-left corner on the screen, not inside the panel.
struct Piece {
  const char* what;
  int page;
  int x, y;
  Size size;
  // Runs once the page is open and before the first observe; empty when the piece needs nothing
  // set up.
  std::function<void(PanelRowsTest&)> prepare;
  // Called before and after the click. Only a difference between the two texts counts, so a row
  // needs no expected value.
  std::function<std::string(PanelRowsTest&)> observe;
};

std::function<std::string(PanelRowsTest&)> FileSelection() {
  return [](PanelRowsTest& t) { return t.Opened(kKindFileManager, true); };
}
std::function<std::string(PanelRowsTest&)> Chooser() {
  return [](PanelRowsTest& t) { return t.Opened(kKindColourSelection, false); };
}
// The slot is captured by value, because the lambda is called long after this function has
// returned.
std::function<std::string(PanelRowsTest&)> Value(SystemValue slot) {
  return [slot](PanelRowsTest& t) { return std::to_string(t.State().sys(slot)); };
}
std::function<std::string(PanelRowsTest&)> ConfigWritten() {
  return [](PanelRowsTest& t) { return t.Config(); };
}
std::function<std::string(PanelRowsTest&)> PageShown() {
  return [](PanelRowsTest& t) { return std::to_string(t.PageNow()); };
}
void StartWithoutConfig(PanelRowsTest& t) {
  t.EmptyConfig();
}

TEST_F(PanelRowsTest, AClickAtTheCentreOfEveryPieceChangesWhatItStandsFor) {
  // A nullptr makes an empty prepare. Some rows need a start from which the click can change
  // something: "focus on click" begins with mode 1 because the click sets 2, and "default cursor"
  // begins with a file that holds only "x".
  const Piece pieces[] = {
      {"category Graphics", 0, 150, 340, kIcon, nullptr, PageShown()},
      {"category User", 0, 150, 290, kIcon, nullptr, PageShown()},
      {"category Mouse", 0, 150, 240, kIcon, nullptr, PageShown()},
      {"category Options", 0, 150, 190, kIcon, nullptr, PageShown()},
      {"back", 11, 120, 115, {70, 20}, nullptr, PageShown()},
      {"entry Windows", 11, 110, 270, kIcon, nullptr, PageShown()},
      {"entry Themes", 11, 110, 170, kIcon, nullptr, PageShown()},
      {"background colour", 11, 270, 330, kSwatch, nullptr, Chooser()},
      {"wallpaper", 11, 270, 300, kCheckBox,
       [](PanelRowsTest& t) {
         // Without a file the box would stay clear, and the click would change nothing.
         t.State().systemStrings[strWallpaper] = "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE\\KACHELN.PG2";
       },
       Value(sysWallpaper)},
      {"wallpaper file", 11, 270, 270, kButton, nullptr, FileSelection()},
      {"background save", 11, 270, 150, kButton, StartWithoutConfig, ConfigWritten()},
      {"inactive frame", 12, 270, 330, kSwatch, nullptr, Chooser()},
      {"active frame", 12, 270, 300, kSwatch, nullptr, Chooser()},
      {"window colour", 12, 270, 265, kSwatch, nullptr, Chooser()},
      {"focus follows cursor", 12, 270, 240, kCheckBox, nullptr,
       [](PanelRowsTest& t) { return std::to_string(t.State().focusMode); }},
      {"focus on click", 12, 270, 220, kCheckBox, [](PanelRowsTest& t) { t.State().focusMode = 1; },
       [](PanelRowsTest& t) { return std::to_string(t.State().focusMode); }},
      {"windows save", 12, 270, 130, kButton, StartWithoutConfig, ConfigWritten()},
      {"font library", 13, 270, 330, kButton, nullptr, FileSelection()},
      {"font colour", 13, 270, 270, kSwatch, nullptr, Chooser()},
      {"fonts save", 13, 270, 150, kButton, StartWithoutConfig, ConfigWritten()},
      {"theme load", 14, 270, 310, kButton, nullptr, FileSelection()},
      {"first listed theme", 14, 280, 280, kThemeCell, StartWithoutConfig, ConfigWritten()},
      {"theme save", 14, 270, 150, kButton,
       [](PanelRowsTest& t) { t.State().controlText[t.NameField()] = "Neu"; },
       [](PanelRowsTest& t) { return t.ThemeList(); }},
      {"custom cursor", 31, 270, 330, kButton, nullptr, FileSelection()},
      {"default cursor", 31, 270, 270, kButton, [](PanelRowsTest& t) { t.WriteCursor("x"); },
       [](PanelRowsTest& t) { return t.Cursor(); }},
      {"tty password", 41, 270, 300, kCheckBox, nullptr, Value(sysTtyPassword)},
      {"icon menu", 41, 270, 270, kCheckBox, nullptr, Value(sysConfigurableIconMenu)},
      {"quick start", 41, 270, 250, kCheckBox, nullptr, Value(sysQuickstart)},
      {"autostart", 41, 270, 230, kCheckBox, nullptr, Value(sysAutostart)},
      {"help texts", 41, 270, 210, kCheckBox, nullptr, Value(sysHelpTexts)},
      {"icons shown", 41, 270, 190, kCheckBox, nullptr, Value(sysHideIcons)},
      {"options save", 41, 270, 150, kButton, StartWithoutConfig, ConfigWritten()},
      {"screen saver", 42, 270, 300, kCheckBox, nullptr, Value(sysScreensaver)},
      {"saver file", 42, 270, 265, kButton, nullptr, FileSelection()},
      {"screen saver save", 42, 270, 150, kButton, StartWithoutConfig, ConfigWritten()},
  };
  // All rows run on one system, one after the other, so settings changed by one piece are still in
  // force for the next. Only the windows are closed in between.
  for (const Piece& piece : pieces) {
    Reopen(piece.page);
    ASSERT_NE(panel, 0);
    // Every place in the table is a fixed screen position. If the panel opened elsewhere all
    // clicks would miss, so the test stops here instead of reporting each piece.
    ASSERT_EQ(shell.state.windows.x[panel], 100) << "the pieces are placed for a panel at 100, 100";
    if (piece.prepare) piece.prepare(*this);
    const std::string before = piece.observe(*this);
    // Halves are cut down to whole pixels: a 25 x 15 button at 270, 270 is clicked at 270 + 12,
    // 270 + 7, that is 282, 277.
    Click(piece.x + piece.size.width / 2, piece.y + piece.size.height / 2);
    // EXPECT lets the loop go on, so one run names all the pieces that fail.
    EXPECT_NE(piece.observe(*this), before) << piece.what << " on page " << piece.page;
  }
}

}  // namespace
}  // namespace verox
