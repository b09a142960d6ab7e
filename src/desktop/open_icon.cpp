#include "desktop/open_icon.h"

#include "screen/windows.h"

namespace verox {

void OpenIcon(Shell& shell, int icon) {
  const std::string target = shell.state.iconTarget[icon];
  if (target == kFolderTarget) {
    OpenWindow(shell, {.kind = kKindFolder, .refA = IconRef(icon)});
  } else if (!target.empty()) {
    shell.services.launchTask(shell, target);
  }
}

}  // namespace verox
