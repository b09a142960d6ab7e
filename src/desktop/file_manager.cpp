#include "desktop/file_manager.h"

#include <array>

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "desktop/list_control.h"
#include "platform/machine.h"
#include "screen/draw_control.h"
#include "screen/list_layout.h"
#include "screen/mouse.h"
#include "screen/text.h"
#include "screen/text_box.h"
#include "screen/widgets.h"
#include "screen/windows.h"

namespace verox {
namespace {

constexpr int kPanelLeft = 10;
constexpr int kPanelBottom = 45;
constexpr int kPanelRight = 85;
constexpr int kPanelTop = 246;
constexpr int kShortcutRows = 8;

constexpr std::array<const char*, kShortcutRows> kShortcutLabels = {
    "Home", "Drives", "Programs", "Scripts", "Icons", "Cursors", "Wallpaper", "Fonts"};
constexpr std::array<const char*, kShortcutRows> kShortcutFolders = {
    nullptr,  // the user's folder
    "\\",
    "C:\\VEROX\\PROGRAMS",
    "C:\\VEROX\\SCRIPTS",
    "C:\\VEROX\\DATEN\\ICONS",
    "C:\\VEROX\\DATEN\\ICONS\\CURSORS",
    "C:\\VEROX\\DATEN\\ICONS\\WALLPAPE",
    "C:\\VEROX\\DATEN\\FONTS"};

bool NamesFolder(const Shell& shell, const std::string& path) {
  if (path.empty()) return false;
  try {
    return shell.machine.fs().IsFolder(path);
  } catch (const RuntimeError&) {
    return false;  // no DOS path ("PG2" is one, "<x>" is not)
  }
}

std::string StartingFolder(const Shell& shell, const std::string& start) {
  if (start.find_first_of("\\:") != std::string::npos && NamesFolder(shell, start)) {
    std::string folder = start;
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
  }
  return shell.state.userFolder + "MyFiles";
}

void ShowFolder(Shell& shell, int list, const std::string& folder) {
  shell.state.controlText[list] = folder;
  shell.state.controls[list].value = 0;
  RefreshListControl(shell, list);
}

void Ok(Shell& shell, int w, int ok, int list) {
  SharedState& st = shell.state;
  st.controls[ok].value = 0;
  if (ChosenEntry(st.controls[list]) == 0) return;
  const std::string path = EntryPath(shell, list);
  // The window that asked may have closed meanwhile; the path then has nowhere to go.
  const int asker = OpenAskerOf(st, w);
  if (asker != 0) st.windows.content[asker] = path;
  CloseWindow(shell, w);
  if (asker != 0) ActivateWindow(shell, asker);
}

void ClickShortcut(Shell& shell, int w, int list) {
  SharedState& st = shell.state;
  const int x = st.mouseX - st.windows.x[w];
  const int y = st.mouseY - st.windows.y[w];
  if (x < kPanelLeft || x > kPanelRight || y < kPanelBottom || y > kPanelTop) return;
  WaitLeftRelease(shell);
  const int row = 9 - (y - kPanelBottom) / 20;
  if (row < 0 || row >= kShortcutRows) return;
  ShowFolder(shell, list, ShortcutFolder(shell, row));
}

}  // namespace

std::string ShortcutFolder(const Shell& shell, int row) {
  if (row == 0) return shell.state.userFolder;
  return kShortcutFolders[static_cast<std::size_t>(row)];
}

std::string FolderAbove(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '\\') path.pop_back();  // "C:\VEROX\" is C:\VEROX
  const auto slash = path.rfind('\\');
  if (slash == std::string::npos || slash < 3) return "\\";
  return path.substr(0, slash);
}

void SetUpFileManager(Shell& shell, int w, const WindowSpec& spec) {
  SharedState& st = shell.state;
  const auto window = static_cast<int16_t>(w);
  AddControl(st, {kControlButton, 220, 12, 25, 15, window, kFileManagerOk, 0});
  const int list =
      AddControl(st, {kControlFoldersAndFiles, 90, 45, 335, 201, window, kFileManagerList, 0});
  const int box =
      AddControl(st, {kControlTextBox, 10, 10, 200, 20, window, kFileManagerPathBox, 0});
  AddControl(st, {kControlButton, 90, 250, 15, 15, window, kFileManagerFolderUp, 0});
  const std::string folder = StartingFolder(shell, spec.startFolder);
  if (box != 0) st.controlText[box] = folder;
  if (list == 0) return;  // the ten controls of all windows are taken
  st.controlText[list] = folder;
  ListFolder(shell, list);
}

void DrawFileManagerContent(Shell& shell, int w) {
  const WindowTable& t = shell.state.windows;
  const int x = t.x[w];
  const int y = t.y[w];
  DrawBevel(shell, x + kPanelLeft, y + kPanelBottom, x + kPanelRight, y + kPanelTop, kBevelSunken);
  for (int row = 0; row < kShortcutRows; ++row) {
    DrawTextAt(shell, x + 6, y + 225 - 20 * row, kShortcutLabels[static_cast<std::size_t>(row)],
               kDefaultTextColour, kFlatColour);
  }
  DrawTextAt(shell, x + 100, y + 248, "One Folder up", kDefaultTextColour, kFlatColour);
  DrawTextAt(shell, x + 240, y + 10, "OK", kDefaultTextColour, kFlatColour);
  DrawControlsOfWindow(shell, w);
}

void FileManagerHandler(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  const int ok = FindControl(st, w, kFileManagerOk);
  const int list = FindControl(st, w, kFileManagerList);
  const int box = FindControl(st, w, kFileManagerPathBox);
  const int up = FindControl(st, w, kFileManagerFolderUp);
  if (list == 0) return;
  if (ok != 0 && st.controls[ok].value == 1) {
    Ok(shell, w, ok, list);
    return;
  }
  if (up != 0 && st.controls[up].value == 1) {
    st.controls[up].value = 0;
    ShowFolder(shell, list, FolderAbove(st.controlText[list]));
    return;
  }
  const int chosen = ChosenEntry(st.controls[list]);
  if (chosen != Nearest(st.windows.refB[w])) {
    st.windows.refB[w] = static_cast<float>(chosen);
    if (box != 0) {
      st.controlText[box] = EntryPath(shell, list);
      DrawTextBox(shell, box);
    }
  }
  // The button held for a drag across the window is no click.
  if (st.clickState.left && st.dragState == DragPhase::Idle) ClickShortcut(shell, w, list);
}

}  // namespace verox
