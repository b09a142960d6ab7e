// The Script-Manager (kind 14): the tasks of the terminal shown (of all terminals in its
// expanded form, refB = 1), each with its state; refA is the task selected. A click on a
// row selects its task; on the priority box of a row (expanded form) it steps the
// priority 1, 2, 3, 4, 1 ...; "Close Script." ends the selected task, "Freeze" and
// "Activate" stop and start it, "All TTYs" switches the form. The actions are allowed on
// the tasks of the terminal shown, and on every task for user 0.
//
// Layout, relative to the window: the heading under the title bar, one row of 18 pixels
// per task below it, the three buttons along the bottom. The expanded form's table is
// wider than the window F12 opens: the window grows to hold it, inside its frame.

#include <string_view>
#include <vector>

#include "base/rounding.h"
#include "screen/cursor.h"
#include "screen/text.h"
#include "screen/widgets.h"
#include "screen/window_content.h"
#include "screen/window_frame.h"
#include "screen/windows.h"
#include "script/script.h"
#include "script/script_drawing.h"
#include "script/script_manager.h"
#include "script/task_slots.h"

namespace verox {
namespace {

constexpr int kTextColour = 251;
constexpr int kRowHeight = 18;
constexpr int kButtonY = 8;
constexpr int kButtonHeight = 20;
constexpr int kLowestRowY = kButtonY + kButtonHeight + 8;
constexpr int kPriorityColumn = 44;  // characters from the left, as the heading's "Prior."
constexpr int kTtyColumn = 38;
constexpr int kConditionColumn = 25;
constexpr int kFileColumnWidth = 24;
constexpr std::string_view kHeading = "Scriptfile               Condition";
constexpr std::string_view kExpandedHeading = "   TTY   Prior.";

struct Button {
  int x, width;
};
constexpr Button kCloseButton{8, 112};
constexpr Button kFreezeButton{128, 80};
constexpr Button kFormButton{216, 88};

struct Row {
  int slot;
  int y;  // of its text, relative to the window
};

int TextX(int column) {
  return 2 + 8 * column;  // the text routine draws 8 pixels right of its position
}

// The expanded table ends where its heading does; the window's frame (8 pixels at most)
// and a margin as wide as the one on the left lie beyond.
constexpr int kTableLeft = 2 + 8;
constexpr int kExpandedWidth =
    kTableLeft + 8 * static_cast<int>(kHeading.size() + kExpandedHeading.size()) + kTableLeft;

bool Expanded(const Shell& shell, int window) {
  return shell.state.windows.refB[window] == 1;
}

std::vector<Row> ListedRows(const Shell& shell, int window) {
  std::vector<Row> rows;
  const int top = shell.state.windows.height[window] - TitleBarHeight(shell) - 22;
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    if (shell.state.tasks.taskFile[slot].empty()) continue;
    if (!Expanded(shell, window) && TerminalOf(shell, slot) != shell.state.currentTty) continue;
    const int y = top - kRowHeight * (static_cast<int>(rows.size()) + 1);
    if (y < kLowestRowY) break;
    rows.push_back({slot, y});
  }
  return rows;
}

std::string Condition(const Shell& shell, int slot) {
  switch (StateOf(shell, slot)) {
    case kTaskActive:
      return "Active";
    case kTaskWaiting:
      return "Waiting";
    case kTaskDriver:
      return "Driver";
    default:
      return {};
  }
}

int Selected(const Shell& shell, int window) {
  const int slot = TaskOfWindow(shell.state, window);
  return IsTaskSlot(slot) && !shell.state.tasks.taskFile[slot].empty() ? slot : 0;
}

// What the list shows: redrawn when it changes.
std::string Signature(const Shell& shell, int window) {
  std::string signature =
      std::to_string(Selected(shell, window)) + (Expanded(shell, window) ? "+" : "-");
  for (const Row& row : ListedRows(shell, window)) {
    signature += ";" + std::to_string(row.slot) + shell.state.tasks.taskState[row.slot] +
                 shell.state.tasks.taskFile[row.slot];
  }
  return signature;
}

void Text(Shell& shell, int window, const std::string& text, int x, int y) {
  DrawScriptText(shell, window, text, x, y, -1, kTextColour);
}

void DrawButton(Shell& shell, int window, const Button& button, const std::string& label) {
  const WindowTable& t = shell.state.windows;
  DrawButtonFace(shell, t.x[window] + button.x, t.y[window] + kButtonY, button.width,
                 kButtonHeight);
  const int width = 8 * static_cast<int>(label.size());
  DrawScriptText(shell, window, label, button.x + (button.width - width) / 2 - 8, kButtonY + 2, -1,
                 0);
}

bool Inside(int x, int y, int left, int bottom, int width, int height) {
  return x >= left && x <= left + width && y >= bottom && y <= bottom + height;
}

bool Allowed(const Shell& shell, int slot) {
  return slot != 0 &&
         (TerminalOf(shell, slot) == shell.state.currentTty || shell.state.userId == 0);
}

void Press(Shell& shell, int window, const Button& button) {
  const WindowTable& t = shell.state.windows;
  PressButton(shell, t.x[window] + button.x, t.y[window] + kButtonY, button.width, kButtonHeight);
}

void CloseTask(Shell& shell, int window, int slot) {
  SetTaskState(shell, slot, 0);
  bool closed = false;
  for (int w = 1; w <= kWindowSlots; ++w) {
    const WindowTable& t = shell.state.windows;
    if (t.kind[w] == kKindScriptWindow && TaskOfWindow(shell.state, w) == slot) {
      CloseWindow(shell, w);
      closed = true;
    }
  }
  if (closed) ActivateWindow(shell, window);
}

// The expanded form widens a narrower window (one opened by F12, or restored so) to hold
// its table, kept on the screen; true when it did, and the window is to be drawn anew.
// Going back to one terminal keeps the width.
bool FitWidthToForm(Shell& shell, int window) {
  WindowTable& t = shell.state.windows;
  if (!Expanded(shell, window) || t.width[window] >= kExpandedWidth) return false;
  t.width[window] = kExpandedWidth;
  if (t.x[window] + kExpandedWidth > 640) t.x[window] = static_cast<int16_t>(640 - kExpandedWidth);
  return true;
}

}  // namespace

void OpenScriptManager(Shell& shell, int window, const WindowSpec&) {
  FitWidthToForm(shell, window);
}

void DrawScriptManager(Shell& shell, int window) {
  SharedState& st = shell.state;
  const int top = st.windows.height[window] - TitleBarHeight(shell) - 22;
  std::string heading(kHeading);
  if (Expanded(shell, window)) heading += kExpandedHeading;
  Text(shell, window, heading, TextX(0), top);
  const std::vector<Row> rows = ListedRows(shell, window);
  if (rows.empty()) Text(shell, window, "No Scripts launched", TextX(0), top - kRowHeight);
  const WindowTable& t = st.windows;
  for (const Row& row : rows) {
    ShortenPath(shell, st.tasks.taskFile[row.slot], kFileColumnWidth);
    Text(shell, window, st.textOut, TextX(0), row.y);
    Text(shell, window, Condition(shell, row.slot), TextX(kConditionColumn), row.y);
    if (Expanded(shell, window)) {
      Text(shell, window, std::to_string(TerminalOf(shell, row.slot)), TextX(kTtyColumn), row.y);
      const int boxX = t.x[window] + TextX(kPriorityColumn) + 6;
      DrawBevel(shell, boxX, t.y[window] + row.y, boxX + 14, t.y[window] + row.y + 16,
                kBevelSunken);
      Text(shell, window, std::to_string(PriorityOf(shell, row.slot)), TextX(kPriorityColumn) + 1,
           row.y);
    }
    if (row.slot == Selected(shell, window)) {
      // The selection's box lies just inside the frame.
      const int inset = BorderWidth(shell) + 1;
      DrawBevel(shell, t.x[window] + inset, t.y[window] + row.y - 1,
                t.x[window] + t.width[window] - inset, t.y[window] + row.y + 17, kBevelSunken);
    }
  }
  const int selected = Selected(shell, window);
  DrawButton(shell, window, kCloseButton, "Close Script.");
  DrawButton(shell, window, kFreezeButton,
             selected != 0 && StateOf(shell, selected) != kTaskActive ? "Activate" : "Freeze");
  DrawButton(shell, window, kFormButton, Expanded(shell, window) ? "One TTY" : "All TTYs");
  st.windows.content[window] = Signature(shell, window);
}

void RunScriptManager(Shell& shell) {
  SharedState& st = shell.state;
  const int window = st.currentWindow;
  if (window == 0 || st.windows.kind[window] != kKindScriptManager) return;
  // The content is drawn with its frame, which filling the window would cover.
  if (FitWidthToForm(shell, window) || st.windows.content[window] != Signature(shell, window)) {
    RedrawCurrentWindow(shell);
  }
  // One action a click: the priority steps once however long the button is held.
  if (!LeftPressBegan(st)) return;
  const int mx = st.mouseX - st.windows.x[window], my = st.mouseY - st.windows.y[window];
  const int selected = Selected(shell, window);
  for (const Row& row : ListedRows(shell, window)) {
    if (!Inside(mx, my, 4, row.y - 1, st.windows.width[window] - 8, kRowHeight - 1)) continue;
    const bool onBox =
        Expanded(shell, window) && Inside(mx, my, TextX(kPriorityColumn) + 6, row.y, 14, 16);
    if (onBox && Allowed(shell, row.slot)) {
      SetPriority(shell, row.slot, PriorityOf(shell, row.slot) % 4 + 1);
    }
    st.windows.refA[window] = static_cast<float>(row.slot);
    RedrawCurrentWindow(shell);
    return;
  }
  if (Inside(mx, my, kCloseButton.x, kButtonY, kCloseButton.width, kButtonHeight)) {
    Press(shell, window, kCloseButton);
    if (Allowed(shell, selected)) CloseTask(shell, window, selected);
  } else if (Inside(mx, my, kFreezeButton.x, kButtonY, kFreezeButton.width, kButtonHeight)) {
    Press(shell, window, kFreezeButton);
    const int state = StateOf(shell, selected);
    if (Allowed(shell, selected) && (state == kTaskActive || state == kTaskWaiting)) {
      SetTaskState(shell, selected, state == kTaskActive ? kTaskWaiting : kTaskActive);
    }
  } else if (Inside(mx, my, kFormButton.x, kButtonY, kFormButton.width, kButtonHeight)) {
    Press(shell, window, kFormButton);
    st.windows.refB[window] = Expanded(shell, window) ? 0 : 1;
    FitWidthToForm(shell, window);
  } else {
    return;
  }
  RedrawCurrentWindow(shell);
}

}  // namespace verox
