#pragma once
// A text of fixed length, padded with blanks, as the fixed-layout records keep it.
// Longer texts are cut. Shown and compared without the trailing blanks.

#include <cstddef>
#include <string>
#include <string_view>

namespace verox {

template <std::size_t N>
class FixedText {
 public:
  FixedText() : text_(N, ' ') {}
  FixedText(std::string_view text) { *this = text; }  // NOLINT: assigned like a text
  FixedText& operator=(std::string_view text) {
    text_.assign(text.substr(0, N));
    text_.resize(N, ' ');
    return *this;
  }
  const std::string& str() const { return text_; }
  std::string Trimmed() const {
    const auto end = text_.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text_.substr(0, end + 1);
  }
  bool operator==(const FixedText&) const = default;

 private:
  std::string text_;
};

}  // namespace verox
