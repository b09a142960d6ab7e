#include "desktop/open_icon.h"

#include "screen/windows.h"

namespace verox {

void OpenIcon(Shell& shell, int icon) {
  const std::string target = shell.state.iconTarget[icon];
  if (target == kFolderTarget) {
    OpenWindow(shell, kKindFolder, 0, 0, 0, 0, static_cast<float>(icon), 0, "", "");
  } else if (!target.empty()) {
    shell.services.launchTask(shell, target);
  }
}

}  // namespace verox
