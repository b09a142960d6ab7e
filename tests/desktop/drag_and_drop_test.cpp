// Dragging on the desktop of user 0: the folder "Scripts" (icon 1 at 50, 400) holds three
// scripts, "Screenshots" (5) lies at 50, 300 and "Liesmich" (6, a text file) at 50, 200.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "desktop/copy_by_drop.h"
#include "desktop/desktop_fixture.h"
#include "desktop/drag_and_drop.h"
#include "desktop/drag_start.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/windows.h"

namespace verox {
namespace {

class DragAndDropTest : public testing::DesktopTest {
 protected:
  std::vector<uint8_t> Screen() const {
    const auto memory = machine.video().memory();
    return {memory.begin(), memory.begin() + 640 * 480};
  }
  // An icon drag with the button held: press on the icon, move 5 pixels (still over the
  // icon: the drag starts), then on in ten steps.
  static std::string DragScript(int fromX, int fromY, int toX, int toY) {
    std::string script = "move " + std::to_string(fromX) + " " + std::to_string(fromY) +
                         "\npress left\ncycles 2\nmove " + std::to_string(fromX + 5) + " " +
                         std::to_string(fromY) + "\ncycles 1\n";
    for (int k = 1; k <= 10; ++k) {
      script += "move " + std::to_string(fromX + (toX - fromX) * k / 10) + " " +
                std::to_string(fromY + (toY - fromY) * k / 10) + "\ncycles 1\n";
    }
    return script;
  }
  // The outline is moved by hand to each point, then taken away with Esc's CancelDrag.
  void OutlineAt(const std::vector<std::pair<int, int>>& points) {
    for (const auto& [x, y] : points) {
      st().mouseX = static_cast<int16_t>(x);
      st().mouseY = static_cast<int16_t>(y);
      DragAndDrop(shell);
    }
  }
  // Icon n dragged with the button held and let go at (x, y): its drop is pending.
  void LetGoOfIconAt(int icon, int x, int y) {
    StartIconDrag(shell, icon, DragHold::ButtonHeld);
    st().mouseX = static_cast<int16_t>(x);
    st().mouseY = static_cast<int16_t>(y);
    st().dragState = DragPhase::DropPending;
  }
  template <typename F>
  int ErrorOf(F&& f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  }
};

TEST_F(DragAndDropTest, TheIconSquareIsDashedAndFollowsThePointer) {
  Play(DragScript(60, 310, 200, 250) + "cycles 2", 0);
  ASSERT_EQ(st().dragState, DragPhase::Dragging);
  EXPECT_EQ(st().dragIcon, 5);
  // The square's corner is the pointer: (176, 226) to (200, 250).
  const int dashes[][3] = {{176, 226, 8},  {177, 226, 15}, {199, 226, 15},
                           {176, 250, 15}, {199, 250, 15}, {176, 227, 8},
                           {176, 228, 15}, {200, 227, 8},  {200, 250, 15}};
  for (const auto& d : dashes) EXPECT_EQ(Pixel(d[0], d[1]), d[2]) << d[0] << "," << d[1];
  EXPECT_EQ(Pixel(190, 240), 250) << "inside the square the desktop shows";
  EXPECT_EQ(Pixel(186, 236), 250) << "the square drawn on the way was taken away";
}

TEST_F(DragAndDropTest, EscTakesTheOutlineAwayLeavingThePixelsAsTheyWere) {
  HideCursor(shell);
  const std::vector<uint8_t> before = Screen();
  StartIconDrag(shell, 6, DragHold::ButtonHeld);
  OutlineAt({{300, 300}, {310, 305}, {60, 220}, {20, 400}, {640, 480}});
  CancelDrag(shell);
  HideCursor(shell);
  EXPECT_TRUE(Screen() == before);
  EXPECT_EQ(st().dragState, DragPhase::Idle);
  EXPECT_EQ(st().sys(sysDragging), 0);
  const int window = OpenWindowAt(kKindMessage, 200, 100, 0, 200, 150);
  HideCursor(shell);
  const std::vector<uint8_t> withWindow = Screen();
  StartWindowDrag(shell, window, DragHold::ButtonHeld, 20);
  OutlineAt({{300, 300}, {250, 120}, {600, 479}, {30, 30}});
  EXPECT_FALSE(st().systemStrings[strWindowOutline].empty());
  CancelDrag(shell);
  HideCursor(shell);
  EXPECT_TRUE(Screen() == withWindow);
  EXPECT_TRUE(st().systemStrings[strWindowOutline].empty());
}

TEST_F(DragAndDropTest, AWindowOutlineIsCutAtTheScreensEdges) {
  const int window = OpenWindowAt(kKindMessage, 200, 200, 0, 200, 150);
  StartWindowDrag(shell, window, DragHold::ButtonHeld, 20);
  OutlineAt({{100, 60}});  // left edge -80, bottom -90: cut to 1
  EXPECT_EQ((st().dragOutline.windowEdges), (std::array<int16_t, 4>{1, 1, 120, 60}));
  EXPECT_EQ(st().systemStrings[strWindowOutline].size(), 2u * 60 + 2u * 120);
  EXPECT_EQ(Pixel(1, 2), 15);  // the left column, dark from the bottom
  EXPECT_EQ(Pixel(1, 3), 8);
  EXPECT_EQ(Pixel(1, 1), 15);  // the rows are drawn last
  EXPECT_EQ(Pixel(2, 60), 8);  // the top row, light from the left
  EXPECT_EQ(Pixel(3, 60), 15);
  // The window itself goes where the pointer puts it, beyond the edges.
  st().dragState = DragPhase::DropPending;
  DragAndDrop(shell);
  EXPECT_EQ(st().windows.x[window], -80);
  EXPECT_EQ(st().windows.y[window], -90);
  EXPECT_TRUE(st().systemStrings[strWindowOutline].empty());
}

TEST_F(DragAndDropTest, AWindowDroppedByItsTitleBarLandsAtThePointerLessItsWidthPlusTheOffset) {
  const int window = OpenWindowAt(kKindMessage, 200, 100, 0, 200, 150);  // its top at 250
  // The drag starts at the move to 355 and holds the window where the button went down,
  // at 350: the offset is 200 + 200 - 350 = 50.
  Play(
      "move 350 255\npress left\ncycles 2\nmove 355 255\ncycles 1\nmove 300 300\ncycles 1\n"
      "move 250 320\ncycles 2\nrelease left");
  EXPECT_EQ(st().dragState, DragPhase::Idle);
  EXPECT_EQ(st().windows.x[window], 250 - 200 + 50);
  EXPECT_EQ(st().windows.y[window], 320 - 150);
  EXPECT_EQ(st().currentWindow, window);
}

TEST_F(DragAndDropTest, AnIconMovesIntoAFolderWindowAndOutAgain) {
  Play("double-click 60 410");  // the Scripts folder opens at 57, 280 (pushed below the top)
  const int folder = WindowOfKind(kKindFolder);
  ASSERT_NE(folder, 0);
  const int fx = st().windows.x[folder];
  const int fy = st().windows.y[folder];
  Play(DragScript(60, 210, fx + 250, fy + 60) + "release left");
  EXPECT_EQ(IconFile(6).folder, 1);
  EXPECT_EQ(IconFile(6).x, 226);
  EXPECT_EQ(IconFile(6).y, 36);
  EXPECT_EQ(st().icons[6].folder, 1);
  EXPECT_EQ(st().dragState, DragPhase::Idle);
  EXPECT_EQ(machine.mouse().column(), fx + 250);
  // And out again, onto the desktop (a while later: two presses close together would be a
  // double click).
  Play("cycles 300\n" + DragScript(fx + 236, fy + 46, 400, 150) + "release left");
  EXPECT_EQ(IconFile(6).folder, 0);
  EXPECT_EQ(IconFile(6).x, 376);
  EXPECT_EQ(IconFile(6).y, 126);
  EXPECT_EQ(st().icons[6].folder, 0);
}

TEST_F(DragAndDropTest, TheDroppedIconIsHighlightedUntilAClickElsewhere) {
  Play(DragScript(60, 210, 310, 250) + "release left");
  ASSERT_EQ(IconFile(6).x, 286);
  EXPECT_EQ(Pixel(296, 241), 9);  // its page, as the selected icon's silhouette
  Play("cycles 300\nclick left 500 100");
  EXPECT_EQ(Pixel(296, 241), 15);
  EXPECT_EQ(st().hotIcon, 0);
}

TEST_F(DragAndDropTest, BesideAFolderWindowTheIconLandsOnTheDesktop) {
  const int folder = OpenWindowAt(kKindFolder, 100, 100, 1, 200, 150);
  st().currentWindow = static_cast<int16_t>(folder);
  LetGoOfIconAt(6, 100 + 200 + 24 + 5, 150);  // right of the window's right edge
  DragAndDrop(shell);
  EXPECT_EQ(IconFile(6).folder, 0);
  EXPECT_EQ(IconFile(6).x, 305);
}

TEST_F(DragAndDropTest, AFolderIconIsNotDroppedIntoItself) {
  const int folder = OpenWindowAt(kKindFolder, 100, 100, 1, 300, 200);
  const std::string before = IconFileBytes(1);
  st().currentWindow = static_cast<int16_t>(folder);
  LetGoOfIconAt(1, 200, 200);
  DragAndDrop(shell);
  EXPECT_EQ(IconFileBytes(1), before);
  EXPECT_EQ(st().icons[1].folder, 0);
  EXPECT_EQ(st().dragState, DragPhase::Idle);
}

TEST_F(DragAndDropTest, OntoAFileManagerTheIconsFileIsCopiedAndTheIconStays) {
  root.Write("C/DROP/KEEP.TXT", "x");
  const int manager = OpenWindowAt(kKindFileManager, 300, 100, 0);
  st().windows.content[manager] = "C:\\DROP\\";
  const std::string before = IconFileBytes(6);
  LetGoOfIconAt(6, 400, 200);
  DragAndDrop(shell);
  EXPECT_EQ(root.Read("C/DROP/LIESMICH.TXT"),
            root.Read("C/VEROX/DATEN/USER/U0/MyFiles/LIESMICH.TXT"));
  EXPECT_EQ(IconFileBytes(6), before);
  EXPECT_EQ(st().selectedIcon, 0);
  EXPECT_EQ(st().dragIcon, 0);
}

TEST_F(DragAndDropTest, OntoAFileManagerATargetWithArgumentsHasOnlyItsFileCopied) {
  // The copy takes the file the target names and leaves its arguments: "/P" belongs to the
  // program, and the copy command would take it for a switch of its own.
  root.Write("C/VEROX/PROGRAMS/X.EXE", "program");
  root.Write("C/DROP/KEEP.TXT", "x");
  SetIcon(6, {50, 200, "C:\\VEROX\\PROGRAMS\\X.EXE /P", "", "X", 0, "G  "});
  const int manager = OpenWindowAt(kKindFileManager, 300, 100, 0);
  st().windows.content[manager] = "C:\\DROP";
  const std::string before = IconFileBytes(6);
  LetGoOfIconAt(6, 400, 200);
  EXPECT_EQ(ErrorOf([&] { DragAndDrop(shell); }), 0);
  EXPECT_EQ(root.Read("C/DROP/X.EXE"), "program");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root.C("DROP")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"KEEP.TXT", "X.EXE"}));
  EXPECT_EQ(IconFileBytes(6), before);
  EXPECT_EQ(st().iconTarget[6], "C:\\VEROX\\PROGRAMS\\X.EXE /P");
}

TEST_F(DragAndDropTest, ACopyThatCannotBeMadeSaysWhy) {
  const int manager = OpenWindowAt(kKindFileManager, 300, 100, 0);
  st().windows.content[manager] = "C:\\NOWHERE";
  EXPECT_EQ(ErrorOf([&] { CopyIconFileInto(shell, 6, manager); }), 53);
  EXPECT_FALSE(machine.fs().Exists("C:\\NOWHERE")) << "no file in place of the folder";
  st().windows.content[manager] = "C:\\VEROX >C:\\VEROX\\REGIS.SYS";
  EXPECT_EQ(ErrorOf([&] { CopyIconFileInto(shell, 6, manager); }), 64);
  // A read-only file of that name in the folder: the copy fails and the file stays.
  root.Write("C/LOCKED/LIESMICH.TXT", "old");
  std::filesystem::permissions(root.C("LOCKED/LIESMICH.TXT"), std::filesystem::perms::owner_read);
  st().windows.content[manager] = "C:\\LOCKED";
  EXPECT_EQ(ErrorOf([&] { CopyIconFileInto(shell, 6, manager); }), 70);
  EXPECT_EQ(root.Read("C/LOCKED/LIESMICH.TXT"), "old");
  // Into the folder the file lies in already: nothing to do.
  st().windows.content[manager] = "C:\\VEROX\\DATEN\\USER\\U0\\MYFILES\\";
  EXPECT_EQ(ErrorOf([&] { CopyIconFileInto(shell, 6, manager); }), 0);
}

TEST_F(DragAndDropTest, AFailedSaveLeavesTheIconWhereItWasAndEndsTheDrag) {
  std::filesystem::permissions(root.C("VEROX/DATEN/USER/U0/icon6.pos"),
                               std::filesystem::perms::owner_read);
  LetGoOfIconAt(6, 400, 200);
  EXPECT_EQ(ErrorOf([&] { DragAndDrop(shell); }), 70);
  std::filesystem::permissions(root.C("VEROX/DATEN/USER/U0/icon6.pos"),
                               std::filesystem::perms::owner_all);
  EXPECT_EQ(st().icons[6].x, 50);
  EXPECT_EQ(st().icons[6].y, 200);
  EXPECT_EQ(st().dragState, DragPhase::Idle);
  EXPECT_EQ(st().sys(sysDragging), 0);
}

}  // namespace
}  // namespace verox
