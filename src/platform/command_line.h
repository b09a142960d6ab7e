#pragma once
// The command lines the command interpreter takes apart, as DOS does:
//
//   [echo TEXT|] COMMAND [>FILE | >>FILE]
//
// Words are separated by blanks; a double quote starts a part with blanks in it that
// runs to the next double quote or the end (the quotes themselves are dropped). An output
// redirection may stand anywhere in the command; ">>" appends. The only pipe understood
// is the one of "echo TEXT|", whose text answers the command's question.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

struct Redirection {
  std::string target;  // a DOS path
  bool append = false;
};

struct CommandLine {
  std::optional<std::string> answer;  // the TEXT of "echo TEXT|"
  std::string command;                // without its redirection, trimmed
  std::optional<Redirection> output;
};

// Nothing when the line has a form not accepted here (a redirection without a file, a
// pipe from anything but echo).
std::optional<CommandLine> ParseCommandLine(std::string_view line);

std::vector<std::string> SplitWords(std::string_view text);

// The line "echo" prints when `command` is an echo command: "echo TEXT" gives TEXT,
// "echo." an empty line and a plain "echo" the state of echo; nothing for any other
// command.
std::optional<std::string> EchoText(std::string_view command);

}  // namespace verox
