// Icon files: read as the shell reads them (the first 200 bytes), and an icon read back
// writes and reads again as itself.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "settings/icon_file.h"
#include "settings/user_settings.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  const std::string_view bytes = fuzz::Bytes(data, size);
  IconFileRecord icon;
  try {
    icon = ReadIconFile(bytes);
  } catch (const RuntimeError&) {
    return 0;
  }
  if (icon.x >= 0 && icon.x <= 999 && icon.y >= 0 && icon.y <= 999 && icon.x != 0 && icon.y != 0) {
    const IconFileRecord back = ReadIconFile(IconFileText(icon));
    if (back.x != icon.x || back.y != icon.y || back.target != icon.target ||
        back.image != icon.image || back.label != icon.label || back.folder != icon.folder ||
        back.flags != icon.flags) {
      fuzz::Fail("an icon does not read back as itself");
    }
  }
  // The profile's way: the file as icon 1 of the user's desktop.
  root.Write("C/VEROX/DATEN/USER/U1/icon1.pos", bytes);
  Shell& shell = fuzzShell.shell;
  RecreateUserTables(shell.state, 1);
  try {
    LoadUserSettings(shell, false);
  } catch (const RuntimeError&) {
  }
  return 0;
}
