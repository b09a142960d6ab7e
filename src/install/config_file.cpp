/*
 * Turns a ConfigFile into the text of config.gcf. Each ItemLine becomes one line, which the lambda
 * `line` appends with its CR LF. The items carry no names, so the order of the calls is the file
 * layout.
 */
#include "install/config_file.h"

#include "core/number_text.h"

namespace verox {
namespace {

// Switches are stored as numbers: true gives 1, false gives 0.
float Flag(bool on) {
  return on ? 1.0f : 0.0f;
}

}  // namespace

std::string ConfigFileText(const ConfigFile& c) {
  std::string text;
  const auto line = [&text](const ItemLine& items) { text += items.str() + "\r\n"; };
  line(ItemLine()
           .Text(c.fontFile)
           .Number(Flag(c.autostart))
           .Number(Flag(c.configurableIconMenu))
           .Number(Flag(c.quickstart))
           .Number(Flag(c.helpTexts))
           .Number(Flag(c.ttyPassword)));
  line(ItemLine().Number(Flag(c.screensaver)).Text(c.screensaverCommand));
  for (const Rgb6& row : c.palette) line(ItemLine().Number(row.r).Number(row.g).Number(row.b));
  line(ItemLine()
           .Number(static_cast<float>(c.focus))
           .Number(static_cast<float>(c.frameStyle))
           .Number(static_cast<float>(c.plexColour))
           .Number(static_cast<float>(c.value56)));
  line(ItemLine()
           .Text(c.wallpaper)
           .Number(Flag(c.wallpaperOn))
           .Number(Flag(c.backgroundCached))
           .Number(static_cast<float>(c.value28))
           .Number(Flag(c.simpleBackground)));
  return text;
}

}  // namespace verox
