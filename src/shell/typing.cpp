#include "screen/text_box.h"
#include "shell/cycle_steps.h"
#include "shell/input_dialog.h"

namespace verox {
namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kTab = 9;
constexpr unsigned char kEnter = 13;

}  // namespace

int NextTextBox(const SharedState& st, int focused) {
  const int window = st.controls[focused].window;
  int order = st.controls[focused].order;
  // Every order from 1 to the last one is tried at most once before the search is back.
  for (int tries = 0; tries <= kControlSlots + 1; ++tries) {
    int c = FindControl(st, window, ++order);
    if (c == 0) {
      order = 1;
      c = FindControl(st, window, order);
    }
    if (c == focused) return focused;
    if (c != 0 && st.controls[c].kind == kControlTextBox) return c;
  }
  return focused;
}

StepEnd TypeIntoTextBox(Shell& shell) {
  SharedState& st = shell.state;
  const int c = st.focusControl;
  if (st.lastKey.empty() || c == 0 || st.controls[c].kind != kControlTextBox) {
    return StepEnd::Next;
  }
  std::string& text = st.controlText[c];
  const auto code = static_cast<unsigned char>(st.lastKey[0]);
  if (code == kBackspace && !text.empty()) {
    text.pop_back();
    DrawTextBox(shell, c);
  } else if (code > 31) {
    text += st.lastKey;
    DrawTextBox(shell, c);
  } else if (code == kEnter) {
    ConfirmWithEnter(shell, st.controls[c].window);
  } else if (code == kTab) {
    if (const int next = NextTextBox(st, c); next != c) {
      st.focusControl = static_cast<int16_t>(next);
      DrawTextBox(shell, c);
      DrawTextBox(shell, next);
    }
  }
  // A key typed into a text box reaches no other handler.
  st.lastKey.clear();
  return StepEnd::Next;
}

}  // namespace verox
