#include "system/system_error.h"

#include <string_view>

#include "base/runtime_error.h"

#include "platform/machine.h"
#include "screen/background.h"
#include "screen/machine_code.h"
#include "screen/mouse.h"
#include "screen/palette.h"
#include "screen/windows.h"
#include "system/error_texts.h"
#include "system/message_window.h"

namespace verox {
namespace {

// Text attributes: background in the high nibble, foreground in the low one.
constexpr uint8_t kBlackOnCyan = 0x30;
constexpr uint8_t kYellowOnRed = 0x4E;
constexpr uint8_t kWhiteOnRed = 0x4F;
constexpr uint8_t kWhiteOnBlack = 0x0F;
constexpr uint8_t kShade = 176;  // light shade
constexpr uint8_t kBlock = 219;  // full block

constexpr char kCtrlV = keycode::Ctrl('V');

// Code page 437 double-line box characters.
const std::string kTop = "\xC9" + std::string(49, '\xCD') + "\xBB";
const std::string kSide = "\xBA" + std::string(49, ' ') + "\xBA";
const std::string kKeysQuitContinue = "\xBA [STRG] + [V] quit           [ENTER] Continue    \xBA";
const std::string kKeysRecover = "\xBA [TAB] Recover system and ignore error           \xBA";
const std::string kBottom = "\xC8" + std::string(49, '\xCD') + "\xBC";

void Put(TextScreen& screen, int row, int column, std::string_view text, uint8_t attribute) {
  for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) <= TextScreen::kColumns;
       ++i) {
    screen.SetCell(row, column + static_cast<int>(i), {static_cast<uint8_t>(text[i]), attribute});
  }
}

void DrawBox(TextScreen& screen, const ErrorLines& lines) {
  screen.Clear(0x07);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column)
      screen.SetCell(row, column, {kShade, kBlackOnCyan});
  }
  Put(screen, 6, 15, kTop, kYellowOnRed);
  for (int row = 7; row <= 15; ++row) Put(screen, row, 15, kSide, kYellowOnRed);
  Put(screen, 16, 15, kKeysQuitContinue, kYellowOnRed);
  Put(screen, 17, 15, kKeysRecover, kYellowOnRed);
  Put(screen, 18, 15, kBottom, kYellowOnRed);
  for (int column = 16; column <= 65; ++column) screen.SetCell(19, column, {kBlock, kBlackOnCyan});
  for (int row = 7; row <= 19; ++row) screen.SetCell(row, 66, {kBlock, kBlackOnCyan});
  Put(screen, 7, 31, "VEROX-Systemerror", kWhiteOnRed);
  for (int i = 1; i <= 5; ++i) Put(screen, 9 + i, 17, lines[i - 1], kYellowOnRed);
}

// The key that closes the box; the machine runs on while none comes. Without anyone to
// press a key (a run without a user) the box goes on as if Enter had come.
char WaitForBoxKey(Shell& shell) {
  Machine& machine = shell.machine;
  for (;;) {
    if (!machine.keyboard().KeyWaiting() && !machine.host().HasUser()) return keycode::kEnter;
    const std::string key = machine.keyboard().ReadKey();
    shell.state.lastKey = key;
    if (key.size() == 1 &&
        (key[0] == kCtrlV || key[0] == keycode::kEnter || key[0] == keycode::kTab))
      return key[0];
    machine.Pump();
  }
}

// Tab: the current window's slot is freed and the current task's program emptied.
void Recover(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  st.windows.kind[w] = kKindFree;
  st.windows.shown[w] = kClosed;
  if (w != 0) RemoveControlsOfWindow(st, w);
  st.tasks.taskFile[st.currentTask].clear();
  st.sys(sysAbortTask) = 0;
}

[[noreturn]] void EndInTextMode(Shell& shell, int status, std::string message) {
  shell.machine.video().SetMode(VideoMode::Text80x25);
  throw ProgramEnd{status, std::move(message)};
}

[[noreturn]] void EndWithMouseMessage(Shell& shell) {
  Video& video = shell.machine.video();
  video.SetMode(VideoMode::Text80x25);
  TextScreen& screen = video.text();
  screen.Clear(kWhiteOnBlack);
  screen.SetColour(15, 0);
  for (const std::string_view line : kMouseClosingLines) screen.Print(std::string(line) + "\r\n");
  throw ProgramEnd{1, "the mouse driver no longer answers"};
}

void MouseService(Shell& shell, int16_t service) {
  int16_t bx = 0, cx = 0, dx = 0;
  MouseCall(shell, service, bx, cx, dx);
}

bool HasFreeWindowSlot(const SharedState& st) {
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (st.windows.kind[w] == kKindFree) return true;
  }
  return false;
}

// The box and the way back to the desktop display, which may fail in its turn.
void ShowBoxOnce(Shell& shell, int number) {
  SharedState& st = shell.state;
  bool mouseAnswered = false;
  bool mouseLost = false;
  if (st.mouseReady) {
    int16_t ax = 0, bx = 0, cx = 0, dx = 0;
    MouseCall(shell, ax, bx, cx, dx);
    mouseAnswered = ax == -1;
    mouseLost = !mouseAnswered;
    if (mouseAnswered) MouseService(shell, 2);
  }
  Video& video = shell.machine.video();
  const VideoMode before = video.mode();
  video.SetMode(VideoMode::Text80x25);
  ErrorLines lines = ErrorExplanation(number);
  if (mouseLost) {
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = kMouseMissingLines[i];
  }
  DrawBox(shell.machine.video().text(), lines);
  switch (WaitForBoxKey(shell)) {
    case kCtrlV:
      EndInTextMode(shell, 0, {});
    case keycode::kTab:
      Recover(shell);
      break;
    default:
      if (mouseLost) EndWithMouseMessage(shell);
      break;
  }
  if (mouseAnswered) MouseService(shell, 1);
  // The reset forgot the shell's pointer limits.
  if (mouseAnswered) SetNormalPointerLimits(shell);
  // Back to the desktop display with its background; a screen of another mode (the
  // start-up's, the compatibility screen) is its owner's to draw again.
  if (before == VideoMode::Vesa640x480x256) {
    StartDisplay(shell);
  } else {
    video.SetMode(before);
  }
  if (mouseAnswered) MouseService(shell, 1);
}

}  // namespace

void ShowSystemError(Shell& shell, int number) {
  if (shell.state.sys(sysErrorTextMode) == 1 || !HasFreeWindowSlot(shell.state)) {
    ShowErrorBox(shell, number);
    return;
  }
  try {
    OpenErrorWindow(shell, number);
  } catch (const RuntimeError& error) {
    // The window could not be drawn (its font, say): the box needs nothing of the desktop.
    ShowErrorBox(shell, error.number());
  }
}

void ShowErrorBox(Shell& shell, int number) {
  try {
    ShowBoxOnce(shell, number);
  } catch (const RuntimeError& error) {
    // The desktop display could not come back: that error is shown too, unless it is the
    // one just shown. Should the display fail again, the shell goes on with the screen as
    // far as it got rather than asking forever.
    if (error.number() == number) return;
    try {
      ShowBoxOnce(shell, error.number());
    } catch (const RuntimeError&) {
    }
  }
}

void OpenErrorWindow(Shell& shell, int number) {
  OpenWindow(shell, {.kind = kKindMessage,
                     .x = 160,
                     .y = 160,
                     .width = 400,
                     .height = 200,
                     .content = ErrorWindowContent(number),
                     .title = "Fehler"});
  shell.state.sys(sysErrorTextMode) = 1;
  MessageWindowHandler(shell);
  // A click raised the error: it ends here, so that the button still held does not go on
  // to bring the window under the pointer forward, over the report.
  int16_t left = 0, right = 0, column = 0, row = 0;
  PollMouse(shell, left, right, column, row);
  if (left != 0) WaitLeftRelease(shell);
}

}  // namespace verox
