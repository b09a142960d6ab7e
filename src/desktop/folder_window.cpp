#include "desktop/folder_window.h"

#include "base/rounding.h"
#include "screen/image.h"
#include "screen/text.h"

namespace verox {

void DrawFolderContent(Shell& shell) {
  SharedState& st = shell.state;
  const int w = st.currentWindow;
  const WindowTable& t = st.windows;
  const int folder = Floor(t.refA[w]);
  st.textOut = "Folder:" + st.icons[folder].label.Trimmed();
  st.textPos[1] =
      static_cast<int16_t>(t.x[w] + (t.width[w] - 8 * static_cast<int>(st.textOut.size())) / 2);
  st.textPos[2] = static_cast<int16_t>(t.y[w] + 170);
  st.textColor[1] = 252;
  DrawText(shell);
  for (int i = 1; i <= st.iconCount; ++i) {
    const IconRecord& icon = st.icons[i];
    const std::string label = icon.label.Trimmed();
    if (icon.folder != folder || label.empty()) continue;
    const int x = t.x[w] + icon.x;
    const int y = t.y[w] + icon.y;
    DrawIcon(shell, icon.image.Trimmed(), x, y);
    st.textOut = label;
    st.textPos[1] = static_cast<int16_t>(x - 8 * Nearest(label.size() / 2.0));
    st.textPos[2] = static_cast<int16_t>(y - 18);
    st.textColor[1] = -1;
    DrawText(shell);
  }
}

}  // namespace verox
