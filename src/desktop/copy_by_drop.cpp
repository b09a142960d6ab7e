/*
 * Copies an icon's target file into a file manager's folder through the command interpreter and
 * refreshes the list. All checks come before the command runs, because both paths go into its line
 * unquoted and a blank would split them.
 */
#include "desktop/copy_by_drop.h"

#include "base/command_words.h"
#include "desktop/file_manager.h"
#include "desktop/list_control.h"
#include "platform/machine.h"

namespace verox {
namespace {

std::string FileName(const std::string& path) {
  // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole text is the name.
  return path.substr(path.find_last_of("\\/:") + 1);
}

}  // namespace

void CopyIconFileInto(Shell& shell, int icon, int window) {
  const DosFs& fs = shell.machine.fs();
  const std::string& target = shell.state.iconTarget[icon];
  const std::string file = target.substr(0, target.find(' '));  // without its arguments
  std::string folder = shell.state.windows.content[window];
  // "C:\A\" becomes "C:\A", but "C:\" stays, since "C:" alone means the drive's current folder.
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();  // a drive root keeps it
  // A file manager showing the drives ("\") shows no folder to copy into.
  if (file.empty() || folder.empty() || folder == "\\" || HasCommandCharacters(file, kOneWord) ||
      HasCommandCharacters(folder, kOneWord)) {
    throw RuntimeError(kErrBadFileName, "no file to copy or no folder to copy into");
  }
  if (!fs.Exists(file) || fs.IsFolder(file)) throw RuntimeError(kErrFileNotFound, file);
  if (!fs.IsFolder(folder)) throw RuntimeError(kErrFileNotFound, folder);
  // Compares host paths, so different spellings of one file can still be recognised as the same.
  if (fs.HostPath(JoinDosPath(folder, FileName(file))) == fs.HostPath(file)) return;
  const int code =
      shell.machine.comspec().Run("echo j|copy " + file + " " + folder + " >" + kCopyOutputFile);
  if (code != 0) {
    std::string message = fs.Exists(kCopyOutputFile) ? fs.ReadAll(kCopyOutputFile) : "";
    // Keeps only the first line of the copy's output.
    message = message.substr(0, message.find_first_of("\r\n"));
    throw RuntimeError(kErrPermissionDenied, message);
  }
  // The copy is among the folder's entries now.
  if (const int list = FindControl(shell.state, window, kFileManagerList); list != 0) {
    ListFolder(shell, list);
  }
}

}  // namespace verox
