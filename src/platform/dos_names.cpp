/*
 * Gives host files names that fit the 8.3 form and compares such names with wildcard patterns.
 * VisibleNames reads a folder, sorts it and hands out short names in two passes over one set of
 * taken names: first to names that already fit, then as numbered aliases. Nothing is kept between
 * calls, so an alias can change when the folder's contents do.
 */
#include "platform/dos_names.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>
#include <utility>

#include "base/text_case.h"
#include "platform/cp437.h"

namespace verox {
namespace {

bool IsShortNameCharacter(unsigned char c) {
  if (c >= 128) return true;
  if (std::isalnum(c)) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string UsableCharacters(std::string_view text, std::size_t limit) {
  std::string out;
  for (char c : text) {
    if (out.size() == limit) break;
    if (IsShortNameCharacter(static_cast<unsigned char>(c))) out += DosUpper(c);
  }
  return out;
}

// A name or a pattern as its blank-padded 8 + 3 characters.
std::string Padded(std::string_view name) {
  // "." and ".." stay whole; split at the last point, ".." would pad to the same text as "." does
  // now.
  const auto dot = name == "." || name == ".." ? std::string_view::npos : name.rfind('.');
  const auto part = [](std::string_view text, std::size_t width) {
    std::string out;
    for (char c : text) {
      if (out.size() == width) break;
      if (c == '*') {
        out.resize(width, '?');
        break;
      }
      out += c;
    }
    out.resize(width, ' ');
    return out;
  };
  return part(name.substr(0, dot), 8) +
         part(dot == std::string_view::npos ? "" : name.substr(dot + 1), 3);
}

}  // namespace

bool FitsShortName(std::string_view name) {
  // Splitting at the first point leaves a second one in the extension, where it is not a usable
  // character, so A.B.C does not fit.
  const auto dot = name.find('.');
  const std::string_view stem = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (stem.empty() || stem.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  const auto usable = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return IsShortNameCharacter(static_cast<unsigned char>(c)); });
  };
  return usable(stem) && usable(ext);
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  const std::string p = Padded(DosUpperCase(pattern));
  const std::string n = Padded(DosUpperCase(name));
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

std::vector<VisibleName> VisibleNames(const std::filesystem::path& folder) {
  std::vector<VisibleName> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string host = it->path().filename().string();
    if (host.starts_with('.')) continue;
    names.push_back({it->path().filename(), Utf8ToCp437(host), {}});
  }
  // Directory order is unspecified; sorting makes the alias numbers repeatable for the same set of
  // names.
  std::sort(names.begin(), names.end(),
            [](const VisibleName& a, const VisibleName& b) { return a.host < b.host; });

  std::set<std::string> taken;
  for (VisibleName& name : names) {
    // Fitting names are claimed before aliases are made: beside a host file MYDOCU~1.TXT, "My
    // Documents.txt" becomes MYDOCU~2.TXT. Of README.TXT and readme.txt the first in sort order
    // keeps the name, and the insert fails for the other, which gets README~1.TXT below.
    if (FitsShortName(name.hostCp437) && taken.insert(DosUpperCase(name.hostCp437)).second) {
      name.shortName = DosUpperCase(name.hostCp437);
    }
  }
  // The lowest free number of each stem and extension only grows, as names are taken:
  // the search for the next one goes on from the last one found.
  std::unordered_map<std::string, int> lastNumber;
  for (VisibleName& name : names) {
    if (!name.shortName.empty()) continue;
    const auto dot = name.hostCp437.rfind('.');
    const std::string stem = UsableCharacters(name.hostCp437.substr(0, dot), 6);
    const std::string ext =
        dot == std::string::npos ? "" : UsableCharacters(name.hostCp437.substr(dot + 1), 3);
    int& last = lastNumber[stem + '.' + ext];
    for (int n = last + 1;; ++n) {
      const std::string number = "~" + std::to_string(n);
      // The stem gives way as the number grows, keeping the part within 8 characters: MYDOCU~9 is
      // followed by MYDOC~10. Different stems can then meet in one alias, so the set is still
      // asked each time.
      std::string alias = (stem.empty() ? "_" : stem).substr(0, 8 - number.size()) + number;
      if (!ext.empty()) alias += "." + ext;
      if (taken.insert(alias).second) {
        name.shortName = alias;
        last = n;
        break;
      }
    }
  }
  return names;
}

}  // namespace verox
