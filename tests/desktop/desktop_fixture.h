#pragma once
// The desktop of user 0 as start-up leaves it (no login: the login switch is off), with
// a hand on the mouse: input is played as an input script, one command a machine cycle,
// while the main loop runs.

#include <string>

#include "frontend/input_script.h"
#include "platform/host.h"
#include "settings/icon_file.h"
#include "support/shell_fixture.h"

namespace verox::testing {

// Plays an input script in the machine's cycles and stops when it is over (a front end
// without the end of the program).
class ScriptHand : public Host {
 public:
  void Play(const std::string& script) { script_ = InputScript::Parse(script); }
  bool done() const { return !script_ || script_->finished(); }
  void Pump(Machine& machine) override {
    if (script_) script_->Step(machine, nullptr);
  }

 private:
  std::optional<InputScript> script_;
};

class DesktopTest : public ShellTest {
 protected:
  DesktopTest();

  // Plays `script` while the main loop runs, then lets `after` more cycles pass.
  void Play(const std::string& script, int after = 3);
  void Cycles(int n);

  // Icon n's file as the shell reads it back.
  IconFileRecord IconFile(int n) const;
  std::string IconFileBytes(int n) const;
  // Puts the icon into the table and its file (a folder number of 0 is the desktop).
  void SetIcon(int n, const IconFileRecord& icon);
  // Opens a window (300 x 200 unless given) and returns its slot; a folder window's folder
  // becomes the open one, as the dispatch makes it.
  int OpenWindowAt(int kind, int x, int y, float refA, int width = 300, int height = 200);
  // The slot of the first open window of this kind, 0 when there is none.
  int WindowOfKind(int kind) const;

  SharedState& st() { return shell.state; }

  ScriptHand hand;
};

}  // namespace verox::testing
