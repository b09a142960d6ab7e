#include "settings/create_icon.h"

#include <string>

#include "base/number_text.h"
#include "base/rounding.h"
#include "platform/machine.h"
#include "screen/desktop_redraw.h"
#include "settings/user_settings.h"

namespace verox {
namespace {

struct NewIcon {
  std::string target;
  std::string label;
  std::string image;
  std::string flags = "G  ";
};

// A removed or never used slot whose file holds nothing. A file that still holds bytes
// (one that could not be read back) is kept as it is.
bool IsFreeSlot(const Shell& shell, int n) {
  const IconRecord& icon = shell.state.icons[n];
  const bool removed = icon.IsRemoved();
  const bool unused = icon.x == 0 && icon.y == 0;
  if (!removed && !unused) return false;
  const std::string file = IconFilePath(shell, n);
  return !shell.machine.fs().Exists(file) ||
         shell.machine.fs().Open(file, OpenMode::ReadBinary).Length() == 0;
}

int TakeSlot(Shell& shell) {
  SharedState& st = shell.state;
  for (int n = 1; n <= st.iconCount; ++n) {
    if (IsFreeSlot(shell, n)) return n;
  }
  const int n = st.iconCount + 1;
  // Error 9 once the session's ten new icons are used up, before anything is written.
  static_cast<void>(st.icons[n]);
  static_cast<void>(st.iconTarget[n]);
  shell.machine.fs().WriteAll(st.userFolder + "dims.num", FileNumberText(n) + "\r\n");
  st.iconCount = static_cast<int16_t>(n);
  return n;
}

// Where a new icon goes: under the desktop menu it was chosen from (relative to the
// window under the menu when a folder is open), else at the pointer (relative to the
// current window when a folder is open).
void Place(Shell& shell, IconRecord& icon) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int current = st.currentWindow;
  const bool fromMenu = current != 0 && t.kind[current] == kKindDesktopMenu;
  int x = st.mouseX;
  int y = st.mouseY;
  if (fromMenu) {
    x = t.x[current];
    y = t.y[current];
    if (st.openFolder != 0) {
      const int under = WindowUnderMenu(st, current);
      x -= t.x[under];
      y -= t.y[under];
    } else {
      st.openFolder = static_cast<int16_t>(IconOfWindow(st, current));
    }
  } else if (st.openFolder != 0 && current != 0) {
    x -= t.x[current];
    y -= t.y[current];
  }
  icon.x = static_cast<int16_t>(x);
  icon.y = static_cast<int16_t>(y);
}

int Make(Shell& shell, const NewIcon& made) {
  SharedState& st = shell.state;
  const int n = TakeSlot(shell);
  IconRecord& icon = st.icons[n];
  Place(shell, icon);
  icon.folder = st.openFolder;
  icon.label = made.label;
  icon.image = made.image;
  icon.flags = made.flags;
  st.iconTarget[n] = made.target;
  SaveIcon(shell, n);
  st.hotIcon = static_cast<int16_t>(n);  // highlighted as the selected icon it now is
  const int kind = st.windows.kind[st.currentWindow];
  if (kind != kKindDesktopMenu && kind != kKindScriptWindow) RedrawDesktop(shell);
  return n;
}

}  // namespace

int CreateIcon(Shell& shell, int folderIcon) {
  if (folderIcon != 0) return Make(shell, {kFolderTarget, "Ornder", kNewFolderImage});
  return Make(shell, {"New Link", "New Link", kNewLinkImage});
}

int CopyIcon(Shell& shell, int source) {
  const SharedState& st = shell.state;
  const IconRecord& original = st.icons[source];
  if (original.x == kRemovedIconPosition) return 0;  // nothing left to copy
  return Make(shell, {st.iconTarget[source], original.label.Trimmed(), original.image.Trimmed(),
                      original.flags.str()});
}

int CreateFolderLinkIcon(Shell& shell, std::string folder) {
  while (!folder.empty() && folder.back() == ' ') folder.pop_back();
  if (folder.empty()) return 0;
  std::string name = folder;
  while (name.size() > 1 && name.back() == '\\') name.pop_back();
  name = name.substr(name.find_last_of('\\') + 1);
  return Make(shell, {folder, name, kNewFolderImage});
}

}  // namespace verox
