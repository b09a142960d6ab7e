#include "desktop/double_click.h"

#include <gtest/gtest.h>

#include "support/shell_fixture.h"

namespace verox {
namespace {

class DoubleClick : public testing::ShellTest {
 protected:
  DoubleClick() { RecreateUserTables(shell.state, 2); }
  // One cycle of the timing: the button down or up, as it was in the cycle before.
  void Cycle(bool down) {
    shell.state.sys(sysPrevClick) = shell.state.clickState.left ? 1 : 0;
    shell.state.clickState.left = down;
    TimeDoubleClick(shell);
    machine.clock().Tick();  // 1 ms
  }
  // A press of 3 ms, then `gapMs` without the button.
  void Click(int gapMs) {
    for (int i = 0; i < 3; ++i) Cycle(true);
    for (int i = 0; i < gapMs - 3; ++i) Cycle(false);
  }
  bool Pending() const { return shell.state.sys(sysDoubleClick) == 1; }
};

TEST_F(DoubleClick, TwoPressesWithinTheIntervalMakeOne) {
  Click(190);  // the second press follows 0.19 s after the first
  EXPECT_FALSE(Pending());
  Cycle(true);
  EXPECT_TRUE(Pending());
  EXPECT_EQ(shell.state.sys(sysFirstClick), 0);  // no first press left over
}

TEST_F(DoubleClick, ALateSecondPressIsANewFirstPress) {
  Click(210);
  Cycle(true);
  EXPECT_FALSE(Pending());
  for (int i = 0; i < 99; ++i) Cycle(false);
  Cycle(true);  // 0.1 s after the late press, which was a first press
  EXPECT_TRUE(Pending());
}

TEST_F(DoubleClick, HoldingTheButtonIsOnePress) {
  for (int i = 0; i < 50; ++i) Cycle(true);
  EXPECT_FALSE(Pending());
  EXPECT_EQ(shell.state.sys(sysFirstClick), 1);
}

TEST_F(DoubleClick, APendingDoubleClickOpensOnlyTheHighlightedIcon) {
  SharedState& st = shell.state;
  std::string launched;
  shell.services.launchTask = [&](Shell&, const std::string& file) {
    launched = file;
    return 0;
  };
  st.iconTarget[1] = "C:\\VEROX\\SCRIPTS\\UHR.GSL";
  st.iconTarget[2] = "C:\\VEROX\\SCRIPTS\\FARBEN.GSL";
  st.sys(sysDoubleClick) = 1;
  st.hotIcon = 1;
  st.selectedIcon = 2;  // the second press met another icon
  OpenOnDoubleClick(shell);
  EXPECT_EQ(launched, "");
  EXPECT_EQ(st.sys(sysDoubleClick), 0);  // spent all the same
  st.sys(sysDoubleClick) = 1;
  st.selectedIcon = 1;
  OpenOnDoubleClick(shell);
  EXPECT_EQ(launched, "C:\\VEROX\\SCRIPTS\\UHR.GSL");
}

}  // namespace
}  // namespace verox
