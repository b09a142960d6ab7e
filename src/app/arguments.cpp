/*
 * Reads a command line word by word: Next splits an option at its first "=" into a name and an
 * inline value, and Value or Flag takes that value by clearing hasInlineValue_. When the flag is
 * still set at the following Next, the option did not take its value, which is an error.
 */
#include "app/arguments.h"

namespace verox {

bool Arguments::Next() {
  if (hasInlineValue_) throw UsageError(word_ + " takes no value");
  while (next_ < words_.size()) {
    const std::string& word = words_[next_++];
    if (!operandsOnly_ && word == "--") {
      operandsOnly_ = true;
      continue;
    }
    option_ = !operandsOnly_ && word.starts_with('-');
    const std::size_t equals = option_ ? word.find('=') : std::string::npos;
    hasInlineValue_ = equals != std::string::npos;
    word_ = word.substr(0, equals);
    inlineValue_ = hasInlineValue_ ? word.substr(equals + 1) : std::string();
    return true;
  }
  option_ = false;
  word_.clear();
  return false;
}

std::string Arguments::Value() {
  if (hasInlineValue_) {
    hasInlineValue_ = false;
    return inlineValue_;
  }
  // A next word such as "-x" counts as an option here, so a value that begins with "-" has to be
  // written inline, as in "--input=-x".
  if (next_ >= words_.size() || words_[next_].starts_with("-")) {
    throw UsageError(word_ + " needs a value");
  }
  return words_[next_++];
}

bool Arguments::Flag() {
  if (!hasInlineValue_) return true;
  hasInlineValue_ = false;
  for (const char* on : {"yes", "true", "on", "1"}) {
    if (inlineValue_ == on) return true;
  }
  for (const char* off : {"no", "false", "off", "0"}) {
    if (inlineValue_ == off) return false;
  }
  throw UsageError(word_ + " is yes or no, not '" + inlineValue_ + "'");
}

UsageError Unexpected(const Arguments& line) {
  if (line.IsOption()) return UsageError("unexpected option '" + line.word() + "'");
  return UsageError("unexpected '" + line.word() + "'");
}

}  // namespace verox
