/*
 * Turns the clipboard text back into an action by its prefix: an icon number copies that icon, a
 * folder path makes a link icon to it. Text with neither prefix, an empty clipboard included, does
 * nothing.
 */
#include "base/item_reader.h"
#include "base/rounding.h"
#include "desktop/copy_by_drop.h"
#include "platform/machine.h"
#include "screen/window_content.h"
#include "screen/windows.h"
#include "settings/create_icon.h"
#include "shell/per_cycle_events.h"

namespace verox {
namespace {

constexpr std::string_view kIconPrefix = "Icon:";
constexpr std::string_view kFolderPrefix = "DRDR:";

void PasteIcon(Shell& shell, int icon) {
  SharedState& st = shell.state;
  // The number was read from text and may lie outside the table; 0, which stands for no icon, is
  // refused as well.
  if (icon < 1 || icon >= static_cast<int>(st.icons.size())) return;  // nothing left to copy
  const int w = st.currentWindow;
  if (st.windows.kind[w] == kKindFileManager) {
    CopyIconFileInto(shell, icon, w);
    DrawWindowContent(shell);
    return;
  }
  CopyIcon(shell, icon);
}

}  // namespace

void Paste(Shell& shell) {
  SharedState& st = shell.state;
  const std::string& clip = st.clipboard;
  if (clip.starts_with(kIconPrefix)) {
    // "Icon:12" loses its five leading characters and gives icon 12.
    PasteIcon(shell, Nearest(NumberValue(std::string_view(clip).substr(kIconPrefix.size()))));
  } else if (clip.starts_with(kFolderPrefix)) {
    // The folder is all that follows the colon, its drive letter included.
    CreateFolderLinkIcon(shell, clip.substr(kFolderPrefix.size()));
  }
}

}  // namespace verox
