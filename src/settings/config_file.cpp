#include "settings/config_file.h"

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/rounding.h"

namespace verox {

std::string ConfigFileText(const ConfigFile& c) {
  std::string text;
  const auto line = [&text](const ItemLine& items) { text += items.str() + "\r\n"; };
  line(ItemLine()
           .Text(c.fontFile)
           .Number(c.autostart)
           .Number(c.configurableIconMenu)
           .Number(c.quickstart)
           .Number(c.helpTexts)
           .Number(c.ttyPassword));
  line(ItemLine().Number(c.screensaver).Text(c.screensaverCommand));
  for (const Rgb6& row : c.palette) line(ItemLine().Number(row.r).Number(row.g).Number(row.b));
  line(ItemLine()
           .Number(static_cast<float>(c.focus))
           .Number(static_cast<float>(c.frameStyle))
           .Number(c.plexColour)
           .Number(c.keptWithFrameStyle));
  line(ItemLine()
           .Text(c.wallpaper)
           .Number(c.wallpaperOn)
           .Number(c.backgroundCached)
           .Number(c.keptWithWallpaper)
           .Number(c.simpleBackground));
  return text;
}

void ReadConfigFile(std::string_view text, ConfigFile& c) {
  ItemReader in(text);
  c.fontFile = in.ReadText();
  c.autostart = in.ReadNumber();
  c.configurableIconMenu = in.ReadNumber();
  c.quickstart = in.ReadNumber();
  c.helpTexts = in.ReadNumber();
  c.ttyPassword = in.ReadNumber();
  c.screensaver = in.ReadNumber();
  c.screensaverCommand = in.ReadText();
  for (Rgb6& row : c.palette) {
    row.r = static_cast<uint8_t>(Nearest(in.ReadNumber()));
    row.g = static_cast<uint8_t>(Nearest(in.ReadNumber()));
    row.b = static_cast<uint8_t>(Nearest(in.ReadNumber()));
  }
  c.focus = Nearest(in.ReadNumber());
  c.frameStyle = Nearest(in.ReadNumber());
  c.plexColour = in.ReadNumber();
  c.keptWithFrameStyle = in.ReadNumber();
  c.wallpaper = in.ReadText();
  c.wallpaperOn = in.ReadNumber();
  c.backgroundCached = in.ReadNumber();
  c.keptWithWallpaper = in.ReadNumber();
  c.simpleBackground = in.ReadNumber();
}

}  // namespace verox
