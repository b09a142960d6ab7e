// config.gcf (and theme files, copies of it): read item by item, written back, read again
// to the same configuration.

#include "base/runtime_error.h"
#include "fuzz_root.h"
#include "settings/config_file.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ConfigFile config;
  try {
    ReadConfigFile(fuzz::Bytes(data, size), config);
  } catch (const RuntimeError&) {
    return 0;  // 62 past the end, 6 for a number beyond the integer range
  }
  // Texts are written as they are: one with a comma, a quote, a line end or blanks at its
  // ends (read from quotes) does not read back as one item.
  for (const std::string* text :
       {&config.fontFile, &config.screensaverCommand, &config.wallpaper}) {
    if (text->find_first_of(",\r\n\"\x1A") != std::string::npos) return 0;
    if (!text->empty() && (text->front() == ' ' || text->front() == '\t' || text->back() == ' ' ||
                           text->back() == '\t')) {
      return 0;
    }
  }
  ConfigFile again;
  ReadConfigFile(ConfigFileText(config), again);
  if (ConfigFileText(again) != ConfigFileText(config)) fuzz::Fail("config.gcf does not read back");
  return 0;
}
