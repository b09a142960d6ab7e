/*
 * Lists a folder for a list control and handles clicks on it. ListFolder builds the listing, and
 * EntryPath and ClickList read it back through ReadListContents instead of keeping it in memory.
 * The control's value holds scroll and choice together, so opening a folder sets it to 0 before
 * the refresh. In a file manager the path box follows the list's folder.
 */
#include "desktop/list_control.h"

#include "base/runtime_error.h"
#include "desktop/build_listing.h"
#include "desktop/file_manager.h"
#include "platform/machine.h"
#include "screen/draw_control.h"
#include "screen/list_file.h"
#include "screen/list_layout.h"
#include "screen/mouse.h"
#include "screen/text_box.h"

namespace verox {
namespace {

int FileManagerTextBox(const Shell& shell, int control) {
  const int w = shell.state.controls[control].window;
  if (shell.state.windows.kind[w] != kKindFileManager) return 0;
  return FindControl(shell.state, w, kFileManagerPathBox);
}

void Scroll(Shell& shell, int c, int columns) {
  // Adding thousands leaves the choice alone: 2007, two columns scrolled and entry 7, becomes
  // 3007.
  shell.state.controls[c].value += 1000 * columns;
  DrawControl(shell, c);
}

}  // namespace

std::string JoinListPath(const std::string& folder, const std::string& name) {
  // A drive's name stands alone ("C:"), and a folder such as "C:\" gets no second backslash.
  if (folder == "\\") return name;
  if (!folder.empty() && folder.back() == '\\') return folder + name;
  return folder + "\\" + name;
}

void ListFolder(Shell& shell, int c) {
  SharedState& st = shell.state;
  const ControlRecord& list = st.controls[c];
  const std::string folder = st.controlText[c];
  // Set before the listing is built, so box and content name the folder even when BuildListing
  // throws.
  if (const int box = FileManagerTextBox(shell, c); box != 0) {
    st.controlText[box] = folder;
    st.windows.content[list.window] = folder;
  }
  BuildListing(shell, folder, kAllFiles, list.kind - 3, c);
}

void RefreshListControl(Shell& shell, int c) {
  try {
    ListFolder(shell, c);
  } catch (...) {
    DrawControl(shell, c);
    if (const int box = FileManagerTextBox(shell, c); box != 0) DrawTextBox(shell, box);
    throw;
  }
  DrawControl(shell, c);
  if (const int box = FileManagerTextBox(shell, c); box != 0) DrawTextBox(shell, box);
}

std::string EntryPath(Shell& shell, int c) {
  const SharedState& st = shell.state;
  const ControlRecord& list = st.controls[c];
  const int chosen = ChosenEntry(list);
  if (chosen == 0) return st.controlText[c];
  const ListContents contents = ReadListContents(shell.machine.fs(), c, list.kind);
  if (chosen > static_cast<int>(contents.entries.size())) {
    throw RuntimeError(kErrReadPastEnd, "the listing of " + st.controlText[c] + " is damaged");
  }
  return JoinListPath(st.controlText[c], contents.entries[static_cast<std::size_t>(chosen - 1)]);
}

void ClickList(Shell& shell, int c) {
  SharedState& st = shell.state;
  ControlRecord& list = st.controls[c];
  const int x = st.windows.x[list.window] + list.x;
  const ListLayout layout = LayoutOf(list);
  // Also keeps the division by rows below from dividing by zero.
  if (layout.rows < 1) return;
  const ListContents contents = ReadListContents(shell.machine.fs(), c, list.kind);
  if (contents.damaged) {
    list.value = 0;
    RefreshListControl(shell, c);
    throw RuntimeError(kErrReadPastEnd, "the listing of " + st.controlText[c] + " was damaged");
  }
  if (st.mouseX <= x + kListScrollButton) {
    if (ScrolledColumns(list) > 0) Scroll(shell, c, -1);
    WaitLeftRelease(shell);
    return;
  }
  if (st.mouseX >= x + list.width - kListScrollButton) {
    // Rounded up: 25 cells in 10 rows make 3 columns, so with 2 in view one scroll is allowed and
    // a second is not.
    const int columns = (CellCount(contents) + layout.rows - 1) / layout.rows;
    if (ScrolledColumns(list) + layout.columns < columns) Scroll(shell, c, 1);
    WaitLeftRelease(shell);
    return;
  }
  const int entry = EntryAt(st, c, st.mouseX, st.mouseY);
  if (entry == 0) return;
  WaitLeftRelease(shell);
  if (entry > static_cast<int>(contents.entries.size())) return;  // an empty cell
  const std::string& name = contents.entries[static_cast<std::size_t>(entry - 1)];
  // Folders come first: with 3 of them, entry 3 is opened and entry 4 is chosen.
  if (list.kind != kControlFiles && entry <= contents.folders) {
    st.controlText[c] = JoinListPath(st.controlText[c], name);
    list.value = 0;
    RefreshListControl(shell, c);
    return;
  }
  // Taken before value is overwritten, or the old cell could not be found for redrawing.
  const int before = ChosenEntry(list);
  list.value = ScrolledColumns(list) * 1000 + entry;
  if (before != 0 && before != entry) DrawListCell(shell, c, before);
  DrawListCell(shell, c, entry);
}

}  // namespace verox
