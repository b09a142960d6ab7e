#pragma once
// The web-page line of the shell, which on DOS reached the host's browser:
//
//   start /max rundll32.exe shdocvw.dll,OpenURL FILE.URL
//
// FILE.URL is an Internet shortcut, a text file with a line "URL=ADDRESS". Here the
// address goes to the host's opener (xdg-open), but only an http:// or https:// one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_fs.h"

namespace verox {

// The .URL file the line names, when `words` (the line split into words) are that line.
std::optional<std::string> WebLinkFile(const std::vector<std::string>& words);

// The address of the URL= line of a shortcut file (empty when it has none).
std::string WebLinkAddress(const DosFs& fs, std::string_view dosPath);

// An http:// or https:// address of the characters addresses are made of (letters,
// digits and the punctuation of URLs; no blanks, quotes or backslashes).
bool IsWebAddress(std::string_view address);

}  // namespace verox
