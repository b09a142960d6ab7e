/*
 * Recognises the shell line that opens a web page, reads the address from a shortcut file and
 * checks an address before it is used.
 */
#include "platform/web_link.h"

#include <algorithm>
#include <cctype>

#include "base/text_case.h"

namespace verox {

std::optional<std::string> WebLinkFile(const std::vector<std::string>& words) {
  std::vector<std::string> rest;
  for (const std::string& word : words) {
    // Switches are left out of the count: "start /max rundll32.exe shdocvw.dll,OpenURL A.URL" has
    // five words and leaves the four tested below.
    if (!word.starts_with('/')) rest.push_back(DosUpperCase(word));
  }
  if (rest.size() != 4 || rest[0] != "START" || rest[1] != "RUNDLL32.EXE" ||
      rest[2] != "SHDOCVW.DLL,OPENURL") {
    return std::nullopt;
  }
  return words.back();
}

std::string WebLinkAddress(const DosFs& fs, std::string_view dosPath) {
  DosFile file = fs.Open(dosPath, OpenMode::Input);
  while (!file.AtEnd()) {
    std::string line = file.ReadLine();
    // A line shorter than four characters gives a shorter text and is passed over; the first match
    // ends the search, even with nothing after the "=".
    if (DosUpperCase(line.substr(0, 4)) != "URL=") continue;
    line.erase(0, 4);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  return {};
}

bool IsWebAddress(std::string_view address) {
  // The characters an address may hold unescaped; the opener gets nothing else.
  constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
  const std::string upper = DosUpperCase(address);
  const std::size_t scheme = upper.starts_with("HTTP://")    ? 7
                             : upper.starts_with("HTTPS://") ? 8
                                                             : 0;
  return scheme != 0 && address.size() > scheme &&
         std::all_of(address.begin(), address.end(), [&](char c) {
           // The cast is needed because isalnum is undefined for a negative char.
           return std::isalnum(static_cast<unsigned char>(c)) ||
                  kPunctuation.find(c) != std::string_view::npos;
         });
}

}  // namespace verox
