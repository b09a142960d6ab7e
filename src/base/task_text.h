#pragma once
// The stand-ins of the script task files for the two characters a field of those files
// cannot hold: a comma is kept as character 250, a carriage return as character 249.
// The interpreter encodes what it writes; the program decode turns texts back.

#include <string>
#include <string_view>

namespace verox {

inline constexpr char kEncodedComma = static_cast<char>(250);
inline constexpr char kEncodedReturn = static_cast<char>(249);

// Appends the text encoded; false when it held a stand-in itself (which reads back as
// the character it stands for).
inline bool AppendEncoded(std::string& out, std::string_view text) {
  bool asItIs = true;
  const std::size_t start = out.size();
  out.append(text);
  for (auto c = out.begin() + static_cast<std::ptrdiff_t>(start); c != out.end(); ++c) {
    if (*c == ',') {
      *c = kEncodedComma;
    } else if (*c == '\r') {
      *c = kEncodedReturn;
    } else if (*c == kEncodedComma || *c == kEncodedReturn) {
      asItIs = false;
    }
  }
  return asItIs;
}

inline std::string EncodeText(std::string_view text) {
  std::string out;
  AppendEncoded(out, text);
  return out;
}

inline std::string DecodeText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == kEncodedComma) c = ',';
    if (c == kEncodedReturn) c = '\r';
  }
  return out;
}

}  // namespace verox
