// The icon menu's file menue.men: the entries for an icon's target are read (a bad line
// noted, the others kept), kept in the open menu's content and decoded from it as they
// were, and their commands take the target in place of "%" or are refused.

#include "base/runtime_error.h"
#include "desktop/icon_menu_entries.h"
#include "fuzz_root.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzRoot root(fuzz::Installation::Fresh);
  static fuzz::FuzzShell fuzzShell(root);
  const std::string_view bytes = fuzz::Bytes(data, size);
  root.Write("C/VEROX/DATEN/USER/U1/menue.men", bytes);
  // A target of the first entry's extension, so that some entries apply.
  const std::string target = "C:\\MY FILES\\A." + std::string(bytes.substr(0, bytes.find(';')));
  for (const std::string& t : {target, std::string("C:\\X.GSL"), std::string("C:\\X")}) {
    const IconMenuEntries read = ReadIconMenuEntries(fuzzShell.shell, t);
    const std::vector<IconMenuEntry> decoded = DecodeMenuEntries(EncodeMenuEntries(read.entries));
    if (decoded.size() != read.entries.size()) fuzz::Fail("menu entries are lost in the content");
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      if (decoded[i].label != read.entries[i].label ||
          decoded[i].command != read.entries[i].command) {
        fuzz::Fail("a menu entry changes in the content");
      }
      try {
        MenuCommand(decoded[i], t);
      } catch (const RuntimeError&) {
      }
    }
  }
  return 0;
}
