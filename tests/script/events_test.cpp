// Buttons, input fields, onbutton and onkey blocks, wait.

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "desktop/drag_and_drop.h"
#include "platform/cp437.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "script/task_slots.h"
#include "script_fixture.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

class Events : public testing::ScriptTest {
 protected:
  // A window of 200 x 100 at (220, 190) (the pointer stands at 320, 240) with a button
  // "ok" at (10, 10), 50 x 30, and a counter of its clicks.
  static constexpr const char* kButtonScript =
      "create.window \"Knopf\", 200, 100\n"
      "create.button (\"ok\", 10, 10)\n"
      "dim n : number\n"
      "start:\n"
      "onbutton \"OK\"\n"
      "+ %n%, %n%, 1\n"
      "end button\n"
      "goto start\n"
      "end script";

  void ClickAt(int x, int y) {
    shell.state.mouseX = static_cast<int16_t>(x);
    shell.state.mouseY = static_cast<int16_t>(y);
    shell.state.clickState.left = true;
    RunScheduler(shell);
    shell.state.clickState.left = false;
  }
  void Cycles(int n) {
    for (int k = 0; k < n; ++k) RunScheduler(shell);
  }
  std::string ErrorOf(const std::string& script) {
    const HeadlessRun run = Run(script);
    return run.messages.empty() ? "" : run.messages[0].second;
  }
};

TEST_F(Events, AClickRunsTheButtonBlockOnce) {
  const int slot = Start(kButtonScript);
  Cycles(10);
  EXPECT_EQ(State(slot).buttons[1].name, "kok");
  EXPECT_EQ(State(slot).buttons[1].sizeText, " 50 30");
  EXPECT_EQ(Var(slot, "n"), "0");
  ClickAt(240, 210);
  Cycles(50);
  EXPECT_EQ(Var(slot, "n"), "1");
  ClickAt(281, 210);  // beside the button
  Cycles(50);
  EXPECT_EQ(Var(slot, "n"), "1");
}

TEST_F(Events, AButtonOfAWindowThatIsNotCurrentDoesNotReact) {
  const int slot = Start(kButtonScript);
  Cycles(10);
  shell.state.currentWindow = 0;
  ClickAt(240, 210);
  Cycles(50);
  EXPECT_EQ(Var(slot, "n"), "0");
  EXPECT_EQ(State(slot).buttons[1].clicked, 0);
}

TEST_F(Events, AKeyIsSeenInNineStepsAndNotInTheTenth) {
  const int slot =
      Start("dim n : number\nstart:\nonkey \"q\"\n+ %n%, %n%, 1\nend key\ngoto start\nend script");
  RunScheduler(shell);  // dim
  shell.state.lastKey = "q";
  std::vector<int> seen;
  for (int step = 1; step <= 10; ++step) {
    // One onkey test per step: the statements between are passed over or counted apart.
    TaskState state = State(slot);
    state.programCounter = 2;  // the next statement is the onkey line
    state.keyBlock = state.keyRun = 0;
    WriteTaskState(shell, slot, state);
    RunScheduler(shell);
    seen.push_back(State(slot).keyRun);
    shell.state.lastKey.clear();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(Events, WaitGoesOnOnlyAfterAClickInTheWindow) {
  const int slot =
      Start("create.window \"Warten\", 200, 100\nwait leftclick\ndim done : number\nend script");
  Cycles(5);
  EXPECT_EQ(State(slot).programCounter, 1);  // the wait runs again and again
  ClickAt(100, 100);                         // outside the window
  Cycles(2);
  EXPECT_EQ(State(slot).programCounter, 1);
  ClickAt(220, 190);  // its lower-left corner counts as inside
  EXPECT_EQ(State(slot).programCounter, 2);
}

TEST_F(Events, ANarrowButtonHasNoLabel) {
  shell.state.themeStyle = 7;
  Start(
      "create.window \"Knopf\", 200, 100\ncreate.button \"abcdef\", 10, 10, 20, 30\n"
      "create.button \"abcdef2\", 100, 10, 40, 30\nstop:\ngoto stop\nend script");
  Cycles(3);
  // The window lies at (220, 190); no text pixels (colour 0) lie inside the frame of the
  // 20 pixels wide button at (230, 200), while the one at (320, 200) shows its label.
  int narrowText = 0, wideText = 0;
  for (int y = 202; y <= 228; ++y) {
    for (int x = 232; x <= 248; ++x) narrowText += Pixel(x, y) == 0;
    for (int x = 323; x <= 358; ++x) wideText += Pixel(x, y) == 0;
  }
  EXPECT_EQ(narrowText, 0);
  EXPECT_GT(wideText, 10);
}

TEST_F(Events, ButtonErrors) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"create.button \"a\", 1, 1\ncreate.button \"A\", 2, 2", "Knopfname bereits vergeben"},
      {"create.button \"a, 1, 1", "\" oder Text fehlt"},
      {"create.button \"a\", 1", "Parameter fehlt"},
      {"create.button \"a\", %x%, 1", "Variable nicht gefunden"},
      {"create.button \"a\", 1, 1, 1000", "Wert außerhalb des Bereichs"},
      {"end key", "End key/End button ohne onkey/onbutton"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ErrorOf(std::string(c.line) + "\nend script").find(Utf8ToCp437(c.message)),
              std::string::npos)
        << c.line;
  }
  std::string many;
  for (int k = 1; k <= 16; ++k) many += "create.button \"b" + std::to_string(k) + "\", 1, 1\n";
  EXPECT_NE(ErrorOf("dim n : number\n" + many + "create.input \"Wert\", 5, 5, %n%\nend script")
                .find("Kein freier Knopf"),
            std::string::npos);
}

TEST_F(Events, AnInputFieldsAnswerArrivesWhenTheDialogIsConfirmed) {
  const int slot = Start(
      "create.window \"Eingabe\", 200, 100\ndim name : string\n"
      "create.input \"Name\", 10, 10, %name%\nstart:\ngoto start\nend script");
  Cycles(5);
  EXPECT_EQ(State(slot).buttons[1].name, "inputname");
  const int window = State(slot).taskWindow;
  ClickAt(240, 210);
  int dialog = 0;
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kKindInputDialog) dialog = w;
  }
  ASSERT_NE(dialog, 0);
  EXPECT_EQ(Floor(shell.state.windows.refA[dialog]), window);
  Cycles(5);
  EXPECT_EQ(Var(slot, "name"), "0");  // no answer yet
  // What the input dialog's handler does when its button is pressed.
  shell.state.windows.content[window] = "Erika, Mustermann";
  CloseWindow(shell, dialog);
  shell.state.currentWindow = static_cast<int16_t>(window);
  Cycles(1);
  EXPECT_EQ(Var(slot, "name"), "Erika, Mustermann");
  EXPECT_EQ(shell.state.windows.content[window], "");
}

TEST_F(Events, ADialogClosedWithoutItsAnswerLeavesTheVariable) {
  const int slot = Start(
      "create.window \"Eingabe\", 200, 100\ndim name : string\n%name% = \"alt\"\n"
      "create.input \"Name\", 10, 10, %name%\nstart:\ngoto start\nend script");
  Cycles(5);
  ClickAt(240, 210);
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (shell.state.windows.kind[w] == kKindInputDialog) CloseWindow(shell, w);
  }
  Cycles(2);
  EXPECT_EQ(Var(slot, "name"), "alt");
  EXPECT_EQ(State(slot).buttons[1].clicked, 0);
}

TEST_F(Events, TheInputDialogOfAClickedFieldStaysCurrentWithItsTextBoxFocused) {
  // The field lies at (230, 270), 50 x 30; the dialog opens at (100, 200), 480 x 40.
  const int slot = Start(
      "create.window \"Eingabe\", 200, 100\ndim name : string\n"
      "create.input \"Name\", 10, 80, %name%\nstart:\ngoto start\nend script");
  Cycles(5);
  const int window = State(slot).taskWindow;
  for (const FocusMode mode : {FocusMode::OnClick, FocusMode::FollowsMouse}) {
    SharedState& st = shell.state;
    st.focusMode = static_cast<int16_t>(mode);
    st.currentWindow = static_cast<int16_t>(window);
    st.mouseX = 240;
    st.mouseY = 280;
    st.clickState.left = true;
    RunScheduler(shell);
    FollowFocus(shell);  // the focus step of the same cycle, then of the next one
    st.clickState.left = false;
    FollowFocus(shell);
    const int dialog = st.currentWindow;
    ASSERT_EQ(st.windows.kind[dialog], kKindInputDialog) << static_cast<int>(mode);
    ASSERT_NE(st.focusControl, 0);
    EXPECT_EQ(st.controls[st.focusControl].window, dialog);
    EXPECT_EQ(st.controls[st.focusControl].kind, kControlTextBox);
    EXPECT_EQ(FrameTitle(shell, dialog), "Input...") << "not the system menu's Execute";
    CloseWindow(shell, dialog);
    Cycles(2);
  }
}

// Every letter shortcut of the desktop, with what it would do.
class LetterKeys : public Events {
 protected:
  // What the letters change: the windows, the icons, a drag, the tasks.
  struct Seen {
    std::vector<int> kinds;
    int icons = 0;
    bool dragging = false;
    int hotIconX = 0;
    float tasks = 0;
    bool operator==(const Seen&) const = default;
  };
  Seen Look() const {
    const SharedState& st = shell.state;
    Seen seen;
    for (int w = 1; w <= kWindowSlots; ++w) seen.kinds.push_back(st.windows.kind[w]);
    seen.icons = st.iconCount;
    seen.dragging = st.dragState != DragPhase::Idle;
    seen.hotIconX = st.icons[1].x;
    seen.tasks = st.sys(sysTaskCount);
    return seen;
  }
  // The key acts on the desktop's table with the script's window current and icon 1
  // (a script) under the pointer; true when it changed anything.
  bool Acts(int window, const std::string& key) {
    SharedState& st = shell.state;
    st.currentWindow = static_cast<int16_t>(window);
    st.hotIcon = 1;
    st.iconTarget[1] = "C:\\VEROX\\SCRIPTS\\LEER.GSL";
    const Seen before = Look();
    st.lastKey = key;
    RunScheduler(shell);  // the task sees the key first, as in the cycle
    HandleShortcuts(shell);
    st.lastKey.clear();
    const bool acted = Look() != before;
    CancelDrag(shell);
    return acted;
  }
};

TEST_F(LetterKeys, GoToAScriptWindowThatReadsKeysAndNotToTheDesktop) {
  using namespace std::string_literals;
  Write("dim x : number\nstart:\ngoto start\nend script", "LEER.GSL");
  const struct {
    const char* script;
    bool readsKeys;
  } scripts[] = {
      {"create.window \"T\", 200, 100\nstart:\nonkey \"n\"\nend key\ngoto start\nend script", true},
      {"create.window \"T\", 200, 100\ndim k : string\nstart:\n%k% = %inkey%\ngoto start\n"
       "end script",
       true},
      {"create.window \"T\", 200, 100\n' no onkey, no %inkey%\nstart:\ngoto start\nend script",
       false},
  };
  const std::string letters[] = {"n", "o", "f", "v", "e", "\0S"s};  // Delete last: it removes
  for (const auto& s : scripts) {
    const int slot = Start(s.script, "KEYS.GSL");
    Cycles(5);
    const int window = State(slot).taskWindow;
    ASSERT_NE(window, 0);
    for (const std::string& key : letters) {
      EXPECT_EQ(Acts(window, key), !s.readsKeys) << s.script << ": " << key;
    }
    EXPECT_FALSE(Acts(window, "a"));
    // Function keys and Ctrl keys still reach the desktop.
    EXPECT_TRUE(Acts(window, "\0@"s)) << "F6";
    EXPECT_TRUE(Acts(window, "\x13")) << "Ctrl+S";
    // With the desktop current the letters are shortcuts again.
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (w != window && shell.state.windows.kind[w] != kKindFree) CloseWindow(shell, w);
    }
    EXPECT_TRUE(Acts(0, "f"));
    SetTaskState(shell, slot, 0);
    ClearWindowsAndControls(shell.state);
  }
}

TEST_F(Events, HelpTextGoesBehindTheButtonsSize) {
  const HeadlessRun run =
      Run("create.button \"ok\", 1, 1\nhelptext \"ok\", \"Bestaetigt alles, sofort\"\nend script");
  EXPECT_EQ(State(run.slot).buttons[1].sizeText, " 50 30Bestaetigt");
}

}  // namespace
}  // namespace verox
