#pragma once
// The ISF fonts of the installation, generated at build time from Debian's fonts.

#include <span>
#include <string_view>

namespace verox {

inline constexpr std::size_t kIsfFileSize = 3999;

struct IsfFont {
  std::string_view fileName;  // in C:\VEROX\DATEN\FONTS
  std::string_view bytes;
};

// UNIFONT.ISF (GNU Unifont), VGA.ISF (the VGA console font), TERMINUS.ISF (Terminus).
std::span<const IsfFont> IsfFonts();

// SCHRIFT.ISF, the system font: the VGA console font.
std::string_view SystemFont();

}  // namespace verox
