#pragma once
// How host names look to DOS. A host name that fits the 8.3 form (up to 8 characters,
// optionally a point and up to 3 more, none of them forbidden) is seen upper-cased by the
// DOS rule (base/text_case.h); any
// other name gets a short alias made of its first six usable characters, "~", a number
// and the first three characters of its extension (MYDOCU~1.TXT), numbered in the order
// of the host names; so does the second of two names that differ only in case. Host
// names beginning with "." are not seen at all.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

struct VisibleName {
  std::filesystem::path host;  // the host entry's name
  std::string hostCp437;       // the same in code page 437
  std::string shortName;       // what DOS sees
};

// The visible entries of a host folder, sorted by host name (empty when unreadable).
std::vector<VisibleName> VisibleNames(const std::filesystem::path& folder);

bool FitsShortName(std::string_view cp437Name);

// Whether an 8.3 name matches a DOS pattern with "*" and "?", compared the way DOS
// compares them: both as blank-padded 8 + 3 characters, "*" filling its part with "?".
// "*.*" matches every name, "*" only names without an extension.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace verox
