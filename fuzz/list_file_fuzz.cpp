// The listing files of a list control (Ob<n>O.TMP, Ob<n>F.TMP), which any program can
// change between two looks into a folder: a file is read without an error whatever it
// holds, what it lists writes and reads again as the same listing, and the file manager's
// list draws it, names its chosen entry and takes a click on it as a list of every kind.

#include "base/runtime_error.h"
#include "desktop/list_control.h"
#include "fuzz_root.h"
#include "platform/machine.h"
#include "screen/draw_control.h"
#include "screen/list_file.h"
#include "screen/list_layout.h"
#include "screen/windows.h"
#include "shell/headless_run.h"

using namespace verox;

namespace {

ListFile ReadOrFail(const DosFs& fs, std::string_view path) {
  try {
    return ReadListFile(fs, path);
  } catch (const RuntimeError&) {
    fuzz::Fail("a listing file throws for what it holds");
  }
}

// The first entry follows the count on its line: one that is empty or begins with a blank
// or a comma would be taken for the end of the count. The shell never lists such a name,
// nor a negative number of entries left out.
bool Writable(const ListFile& list) {
  if (list.leftOut < 0) return false;
  if (list.entries.empty()) return true;
  const std::string& first = list.entries.front();
  return !first.empty() && first.front() != ' ' && first.front() != '\t' && first.front() != ',';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static Machine machine(root.path(), Clock::Virtual());
  static Shell shell(machine);
  SharedState& st = shell.state;
  static const int list = [&] {
    PrepareHeadlessShell(shell);
    OpenWindow(shell, {.kind = kKindFileManager, .x = 100, .y = 100, .width = 435, .height = 300});
    return FindControl(st, static_cast<int>(st.sys(sysLastWindow)), 2);
  }();
  if (list == 0) fuzz::Fail("the file manager has no list");
  const std::string_view bytes = fuzz::Bytes(data, size);
  const DosFs& fs = shell.machine.fs();
  const std::string folders = ListFilePath(list, ListPart::Folders);
  const std::string files = ListFilePath(list, ListPart::Files);

  root.Write("C/VEROX/DATEN/TEMP/Ob" + std::to_string(list) + "O.TMP", bytes);
  const ListFile read = ReadOrFail(fs, folders);
  if (!read.damaged && Writable(read)) {
    fs.WriteAll(files, ListFileText(read.entries, read.leftOut));
    const ListFile again = ReadOrFail(fs, files);
    if (again.damaged || again.entries != read.entries || again.leftOut != read.leftOut) {
      fuzz::Fail("a listing does not read back from its file");
    }
  }

  // The same bytes as both files of a list of the kind the last byte asks, scrolled and
  // with the entry chosen the byte before asks; a click on a cell of its first column.
  const unsigned char last = size > 0 ? data[size - 1] : 0;
  const unsigned char chosen = size > 1 ? data[size - 2] : 0;
  ControlRecord& control = st.controls[list];
  const ListLayout layout = LayoutOf(control);
  root.Write("C/VEROX/DATEN/TEMP/Ob" + std::to_string(list) + "O.TMP", bytes);
  root.Write("C/VEROX/DATEN/TEMP/Ob" + std::to_string(list) + "F.TMP", bytes);
  constexpr int kKinds[] = {kControlFoldersAndFiles, kControlFiles, kControlFolders};
  control.kind = static_cast<int16_t>(kKinds[last % 3]);
  control.value = (chosen / 64) * 1000 + chosen % 64;
  st.controlText[list] = st.userFolder + "MyFiles";
  try {
    DrawControl(shell, list);
    DrawListCell(shell, list, ChosenEntry(control));
  } catch (const RuntimeError&) {
    fuzz::Fail("a list does not draw what its files hold");
  }
  try {
    EntryPath(shell, list);
  } catch (const RuntimeError& error) {
    if (error.number() != kErrReadPastEnd) fuzz::Fail("a chosen entry fails but as damaged");
  }
  const int row = (last / 3) % layout.rows;
  const ListCell cell = CellOf(st, list, layout.rows * ScrolledColumns(control) + 1 + row);
  st.mouseX = static_cast<int16_t>(cell.x + 5);
  st.mouseY = static_cast<int16_t>(cell.y + 5);
  try {
    ClickList(shell, list);
  } catch (const RuntimeError&) {
    // 62 for a damaged listing, 53 for a folder that cannot be listed
  }
  control.kind = kControlFoldersAndFiles;
  return 0;
}
