#include "desktop/icon_hit.h"

#include <gtest/gtest.h>

#include "support/shell_fixture.h"

namespace verox {
namespace {

class IconHit : public testing::ShellTest {
 protected:
  IconHit() {
    RecreateUserTables(shell.state, 4);
    Place(1, 100, 200, 0);  // on the desktop
    Place(2, 10, 20, 1);    // in folder 1
    Place(3, kRemovedIconPosition, kRemovedIconPosition, 1);
    Place(4, 100, 200, 0);  // under icon 1: the first icon in order wins
    WindowTable& t = shell.state.windows;
    t.kind[5] = kKindFolder;
    t.x[5] = 300;
    t.y[5] = 100;
    t.refA[5] = 1;
    t.kind[6] = kKindMessage;
  }
  void Place(int i, int x, int y, int folder) {
    shell.state.icons[i].x = static_cast<int16_t>(x);
    shell.state.icons[i].y = static_cast<int16_t>(y);
    shell.state.icons[i].folder = static_cast<int16_t>(folder);
  }
};

TEST_F(IconHit, TheBoxHoldsBothEdgesAndNothingBeyond) {
  struct Case {
    int current, openFolder, x, y, icon;
  };
  const Case cases[] = {
      {0, 0, 100, 200, 1},  // lower-left corner
      {0, 0, 125, 225, 1},  // upper-right corner (x + 25, y + 25)
      {0, 0, 126, 200, 0},  // one right of the box
      {0, 0, 100, 226, 0},  // one above
      {0, 0, 99, 210, 0},   // one left
      {0, 0, 110, 199, 0},  // one below
      {5, 1, 310, 120, 2},  // in the folder window: relative to its corner
      {5, 1, 335, 145, 2},  // its far corner
      {5, 1, 336, 145, 0},  // beyond it
      {5, 1, 110, 200, 0},  // a desktop icon is not hit in a folder window
      {0, 0, 10, 20, 0},    // a folder's icon is not hit on the desktop
      {5, 1, 210, 10, 0},   // a removed icon (-100 in the folder) is never hit
      {6, 0, 110, 210, 0},  // a message window shows no icons
  };
  for (const Case& c : cases) {
    shell.state.currentWindow = static_cast<int16_t>(c.current);
    shell.state.openFolder = static_cast<int16_t>(c.openFolder);
    EXPECT_EQ(HitIcon(shell, c.x, c.y), c.icon) << c.x << "," << c.y << " in window " << c.current;
  }
}

}  // namespace
}  // namespace verox
