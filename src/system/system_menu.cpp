/*
 * Draws the system menu and turns a click on it, or a command left in its content, into an action.
 * Drawing and hit testing work out the button places separately from the same row table and the
 * same lowering, so a change to one side must be made to the other. A typed command takes a
 * detour: "Execute" opens the input dialog, and a later step of the handler finds the answer in
 * the menu's content and runs it. The two quick start strings in the shared state are what
 * RunMenuCommand records, the menu shows and the quick buttons start.
 */
#include "system/system_menu.h"

#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/primitives.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "system/quit_dialog.h"

namespace verox {
namespace {

constexpr int kMenuColour = 7;
constexpr int kWhite = 15;
constexpr int kBlack = 0;
constexpr int kButtonX = 515, kButtonWidth = 25, kButtonHeight = 15;
constexpr int kLabelX = 540;
constexpr int kQuickX = 350;
// The rows as they lie in the menu at its fixed place, whose top is the screen's top; a
// menu lowered for its frame's title strip has them that much lower.
constexpr int kFixedTop = 480;
// Bottom edges of the buttons, 30 apart. This table, kLabels and Entry are parallel: a new entry
// needs a place in all three, between kControls and kQuit, which bound the loops. The quick start
// buttons also borrow the rows of kWebPage and kQuit.
constexpr int kEntryY[] = {445, 415, 385, 355, 325};
constexpr const char* kLabels[] = {"Controls", "Log Off", "VEROX-Page", "Execute", "Quit"};
enum Entry { kControls, kLogOff, kWebPage, kExecute, kQuit };

constexpr int kShownCommandLength = 15;
constexpr const char* kWebPageMissing =
    "<=>VEROX-Page;;The web page cannot be opened:;no web browser opener (xdg-open);"
    "or no web address in QP.URL.";

// A text for quick.dat: quoted when a comma would split it (the item rules).
std::string QuickItem(const std::string& command) {
  // A command such as A.EXE X,Y is written as "A.EXE X,Y" in quotes. One that already holds a
  // double quote is written unchanged.
  return command.find(',') != std::string::npos && command.find('"') == std::string::npos
             ? "\"" + command + "\""
             : command;
}

// How much lower than at its fixed place the menu lies.
int Lowering(const SharedState& st, int menu) {
  // At the fixed place 315 + 165 is 480 and the result is 0. A menu whose y is 300 gives 15, and
  // the "Controls" button moves from 445 to 430.
  return kFixedTop - (st.windows.y[menu] + st.windows.height[menu]);
}

// Here x and y are the button's lower-left corner, and all four edges count as hits. Buttons are
// 15 high and 30 apart, so no two in a column can match.
bool Hit(const SharedState& st, int x, int y) {
  return st.mouseX >= x && st.mouseX <= x + kButtonWidth && st.mouseY >= y &&
         st.mouseY <= y + kButtonHeight;
}

void Press(Shell& shell, int x, int y) {
  PressButton(shell, x, y, kButtonWidth, kButtonHeight);
}

void OpenControlPanel(Shell& shell, int menu) {
  SharedState& st = shell.state;
  // The menu closes in either case; a control panel that already has a slot is left as it is and
  // no second one is opened.
  CloseWindow(shell, menu);
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (st.windows.kind[w] == kKindControlPanel) return;
  }
  OpenWindow(shell, {.kind = kKindControlPanel, .x = 100, .y = 100, .width = 400, .height = 300});
}

// Every task whose state names this terminal (its second digit) ends; then the log-off.
void LogOff(Shell& shell) {
  SharedState& st = shell.state;
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    const std::string& state = st.tasks.taskState[slot];
    // A state of "12" belongs to terminal 2. The size check keeps shorter states, such as that of
    // an empty slot, from being read past their end.
    if (state.size() >= 2 && state[1] - '0' == st.currentTty) shell.services.endTask(shell, slot);
  }
  st.sys(sysLogOff) = 1;
}

void OpenWebPage(Shell& shell) {
  const int status = shell.machine.comspec().Run(kWebPageCommand);
  ShowCursor(shell);
  if (status != 0) {
    OpenWindow(shell, MessageSpec(kWebPageMissing));
  }
}

void StartQuick(Shell& shell, int menu, SystemString slot) {
  // Copied before the window closes, so the command does not hang on the shared string. An empty
  // slot only closes the menu, and the history is not shifted here as it is in RunMenuCommand.
  const std::string command = shell.state.systemStrings[slot];
  CloseWindow(shell, menu);
  if (!command.empty()) shell.services.launchTask(shell, command);
}

}  // namespace

void RunMenuCommand(Shell& shell, const std::string& command) {
  SharedState& st = shell.state;
  // The match is exact, including case. This command returns early, so it never enters the history
  // or quick.dat.
  if (command == "funny cursor") {
    shell.machine.comspec().Run(kFunnyCursorCommand);
    LoadCursorImage(shell);
    st.sys(sysColourCursor) = 1;
    return;
  }
  // The older slot must be filled first. With "A" as the last command, a new "C" leaves "A" second
  // last and "C" last; in the other order both would be "C". The file holds the older one first.
  st.systemStrings[strQuickSecondLast] = st.systemStrings[strQuickLast];
  st.systemStrings[strQuickLast] = command;
  shell.machine.fs().WriteAll(
      st.userFolder + "quick.dat",
      QuickItem(st.systemStrings[strQuickSecondLast]) + "\r\n" + QuickItem(command) + "\r\n");
  // The menu shows the new pair before the command opens a window of its own over it.
  const int menu = st.currentWindow;
  // The current window need not be an open system menu, so this is checked before the redraw.
  if (st.windows.kind[menu] == kKindSystemMenu && st.windows.shown[menu] == kOpen) {
    RedrawCurrentWindow(shell);
  }
  shell.services.launchTask(shell, command);
}

void SystemMenu(Shell& shell) {
  SharedState& st = shell.state;
  const int menu = st.currentWindow;
  if (!st.windows.content[menu].empty()) {
    // Copied and cleared before it runs: the command would otherwise be found again at the next
    // step, and RunMenuCommand takes a reference that must outlive the clearing. A click in the
    // same step is not looked at.
    const std::string command = st.windows.content[menu];
    st.windows.content[menu].clear();
    RunMenuCommand(shell, command);
    return;
  }
  if (!st.clickState.left) return;
  const int lowered = Lowering(st, menu);
  for (int entry = kControls; entry <= kQuit; ++entry) {
    const int y = kEntryY[entry] - lowered;
    if (!Hit(st, kButtonX, y)) continue;
    Press(shell, kButtonX, y);
    switch (entry) {
      case kControls:
        OpenControlPanel(shell, menu);
        break;
      case kLogOff:
        LogOff(shell);
        break;
      case kWebPage:
        OpenWebPage(shell);
        break;
      case kExecute:
        // The menu stays open, unlike with "Controls", because refA names it as the window that
        // asked and the answer comes back into its content.
        OpenWindow(shell, {.kind = kKindInputDialog,
                           .x = 100,
                           .y = 200,
                           .width = 480,
                           .height = 40,
                           .refA = AskerRef(menu),
                           .content = "Run"});
        break;
      default:
        QuitDialog(shell);
        break;
    }
    return;
  }
  // Without quick start these buttons are not drawn, so a click at their place must do nothing.
  if (st.sys(sysQuickstart) == 0) return;
  const int lastY = kEntryY[kWebPage] - lowered;
  const int secondLastY = kEntryY[kQuit] - lowered;
  if (Hit(st, kQuickX, lastY)) {
    Press(shell, kQuickX, lastY);
    StartQuick(shell, menu, strQuickLast);
  } else if (Hit(st, kQuickX, secondLastY)) {
    Press(shell, kQuickX, secondLastY);
    StartQuick(shell, menu, strQuickSecondLast);
  }
}

void DrawSystemMenu(Shell& shell, int w) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int border = BorderWidth(shell);
  FillRect(shell, t.x[w] + border, t.y[w] + border, t.x[w] + t.width[w] - border,
           t.y[w] + t.height[w] - TitleBarHeight(shell), kMenuColour);
  const int lowered = Lowering(st, w);
  for (int entry = kControls; entry <= kQuit; ++entry) {
    const int y = kEntryY[entry] - lowered;
    DrawButtonFace(shell, kButtonX, y, kButtonWidth, kButtonHeight);
    DrawTextAt(shell, kLabelX, y - 2, kLabels[entry], kWhite, kNoColour);
  }
  if (st.sys(sysQuickstart) == 0) return;
  DrawTextAt(shell, 345, 443 - lowered, "Quickstart:", kBlack, kNoColour);
  DrawTextAt(shell, 345, 413 - lowered, "Last Access:", kBlack, kNoColour);
  DrawTextAt(shell, 345, 353 - lowered, "2nd last Access:", kBlack, kNoColour);
  DrawButtonFace(shell, kQuickX, kEntryY[kWebPage] - lowered, kButtonWidth, kButtonHeight);
  DrawButtonFace(shell, kQuickX, kEntryY[kQuit] - lowered, kButtonWidth, kButtonHeight);
  // ShortenPath leaves its result in the shared textOut, so each text must be drawn before the
  // next call overwrites it.
  ShortenPath(shell, st.systemStrings[strQuickLast], kShownCommandLength);
  DrawTextAt(shell, 370, 383 - lowered, std::string(st.textOut), kBlack, kNoColour);
  ShortenPath(shell, st.systemStrings[strQuickSecondLast], kShownCommandLength);
  DrawTextAt(shell, 370, 323 - lowered, std::string(st.textOut), kBlack, kNoColour);
  DrawBevel(shell, 347, 323 - lowered, 505, 468 - lowered, kBevelSunken);
}

}  // namespace verox
