#pragma once
// The words of a command line, read one at a time, by `verox` and each of its commands.
//
// A word that begins with "-" is an option ("--scale", "-h"); its value is the next word
// or the text after "=" ("--scale=3"). Every other word is an operand: a folder, file or
// user name. After the word "--" every word is an operand, so that a name beginning with
// "-" can be given, and an option is never taken for a name.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace verox {

// A command line that cannot be read: the program prints the reason and the usage of the
// command on the standard error and ends with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  // Moves to the next word; false at the end. Throws UsageError when the option before
  // was given a value ("--demo=3") that it did not take.
  bool Next();

  bool IsOption() const { return option_; }
  // The option's name ("--scale" of "--scale=3") or the operand.
  const std::string& word() const { return word_; }

  // The value of the current option: the text after "=", or else the next word, which may
  // not be an option. Throws UsageError when there is none.
  std::string Value();
  // The current option as a switch: on, or "=yes" / "=no" (also true/false, on/off, 1/0).
  bool Flag();

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
  bool operandsOnly_ = false;  // after "--"
  bool option_ = false;
  std::string word_;
  bool hasInlineValue_ = false;
  std::string inlineValue_;
};

// The error for a word that the command does not take.
UsageError Unexpected(const Arguments& line);

}  // namespace verox
