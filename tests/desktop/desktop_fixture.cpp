/*
 * Starts the shell as user 0 and runs its main loop in step with a played input script. The
 * constructor's order matters: the login switch must be on disk and the host in place before the
 * shell starts. Icons live both in a file and in the shell's tables, so a test that places one has
 * to set both, while reading one back looks at the file alone.
 */
#include "desktop/desktop_fixture.h"

#include "platform/machine.h"
#include "screen/windows.h"
#include "settings/user_settings.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace verox::testing {

DesktopTest::DesktopTest() {
  root.Write("C/VEROX/DATEN/SYSTEM/user.sys", "1 0");  // no login: user 0
  machine.SetHost(&hand);
  StartShell(shell);
}

void DesktopTest::Play(const std::string& script, int after) {
  hand.Play(script);
  // The guard ends a script that never finishes after 100000 cycles, so a test fails on its checks
  // instead of hanging.
  for (int guard = 0; !hand.done() && guard < 100000; ++guard) RunCycle(shell);
  Cycles(after);
}

void DesktopTest::Cycles(int n) {
  for (int i = 0; i < n; ++i) RunCycle(shell);
}

IconFileRecord DesktopTest::IconFile(int n) const {
  return ReadIconFile(IconFileBytes(n));
}

std::string DesktopTest::IconFileBytes(int n) const {
  return machine.fs().ReadAll(IconFilePath(shell, n));
}

void DesktopTest::SetIcon(int n, const IconFileRecord& icon) {
  machine.fs().WriteAll(IconFilePath(shell, n), IconFileText(icon));
  IconRecord& record = shell.state.icons[n];
  record.x = static_cast<int16_t>(icon.x);
  record.y = static_cast<int16_t>(icon.y);
  record.folder = static_cast<int16_t>(icon.folder);
  record.label = icon.label;
  record.image = icon.image;
  record.flags = icon.flags;
  shell.state.iconTarget[n] = icon.target;
}

int DesktopTest::OpenWindowAt(int kind, int x, int y, float refA, int width, int height) {
  OpenWindow(shell, {.kind = static_cast<int16_t>(kind),
                     .x = x,
                     .y = y,
                     .width = width,
                     .height = height,
                     .refA = {static_cast<float>(refA)}});
  if (kind == kKindFolder) shell.state.openFolder = static_cast<int16_t>(refA);
  return static_cast<int>(shell.state.sys(sysLastWindow));
}

int DesktopTest::WindowOfKind(int kind) const {
  // Slots count from 1, which leaves 0 free to mean none.
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kind) return w;
  }
  return 0;
}

}  // namespace verox::testing
