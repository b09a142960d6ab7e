#include "desktop/folder_window.h"

#include "base/rounding.h"
#include "screen/desktop_icons.h"
#include "screen/text.h"

namespace verox {

void DrawFolderContent(Shell& shell, int w) {
  SharedState& st = shell.state;
  const WindowTable& t = st.windows;
  const int folder = IconOfWindow(st, w);
  const std::string title = "Folder:" + st.icons[folder].label.Trimmed();
  DrawTextAt(shell, t.x[w] + (t.width[w] - 8 * static_cast<int>(title.size())) / 2, t.y[w] + 170,
             title, kDefaultTextColour, kFlatColour);
  for (int i = 1; i <= st.iconCount; ++i) {
    const IconRecord& icon = st.icons[i];
    const std::string label = icon.label.Trimmed();
    if (icon.folder != folder || label.empty() || icon.x == kRemovedIconPosition) continue;
    const int x = t.x[w] + icon.x;
    const int y = t.y[w] + icon.y;
    DrawIconPicture(shell, icon.image.Trimmed(), x, y);
    DrawTextAt(shell, x - 8 * Nearest(label.size() / 2.0), y - 18, label, kDefaultTextColour,
               kNoColour);
  }
}

void OpenFolderOfWindow(Shell& shell, int window) {
  shell.state.openFolder = static_cast<int16_t>(IconOfWindow(shell.state, window));
}

void FolderWindowClosed(Shell& shell, int window) {
  SharedState& st = shell.state;
  if (st.selectedIcon != 0 && st.icons[st.selectedIcon].folder == IconOfWindow(st, window)) {
    st.selectedIcon = 0;
  }
}

}  // namespace verox
