/*
 * Starts an icon's target or opens its folder window; a double click first looks for a menu
 * command for a document and otherwise ends in OpenIcon.
 */
#include "desktop/open_icon.h"

#include "desktop/icon_menu_entries.h"
#include "platform/machine.h"
#include "screen/windows.h"

namespace verox {
namespace {

bool IsDocument(const Shell& shell, const std::string& target) {
  // "notes.txt" can pass, but "type notes.txt" cannot: a blank means the target already carries
  // arguments.
  return target != kFolderTarget && target.find(' ') == std::string::npos &&
         TargetExtension(target) != "GSL" && !shell.machine.comspec().NamesProgram(target);
}

}  // namespace

void OpenIcon(Shell& shell, int icon) {
  const std::string target = shell.state.iconTarget[icon];
  if (target == kFolderTarget) {
    OpenWindow(shell, {.kind = kKindFolder, .refA = IconRef(icon)});
  } else if (!target.empty()) {
    shell.services.launchTask(shell, target);
  }
}

void OpenIconOnDoubleClick(Shell& shell, int icon) {
  const std::string target = shell.state.iconTarget[icon];
  if (!target.empty() && IsDocument(shell, target)) {
    // A read error is dropped here: without entries the target is opened as usual.
    if (const IconMenuEntries menu = ReadIconMenuEntries(shell, target); !menu.entries.empty()) {
      // The entries come last line first.
      shell.services.launchTask(shell, MenuCommand(menu.entries.back(), target));
      return;
    }
  }
  OpenIcon(shell, icon);
}

}  // namespace verox
