/*
 * Splits a command line into an optional echo answer, a command and an optional output
 * redirection. ParseCommandLine cuts the line at unquoted pipes, takes the redirections out of the
 * last part and reads the part before it with EchoText. Quotes stay in the command text at that
 * stage; SplitWords removes them later, when the caller needs separate words.
 */
#include "platform/command_line.h"

#include "base/text_case.h"

namespace verox {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The parts of `line` between unquoted "|".
std::vector<std::string_view> PipeSegments(std::string_view line) {
  std::vector<std::string_view> segments;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '|' && !quoted) {
      segments.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  segments.push_back(line.substr(start));
  return segments;
}

// Takes the redirections out of `segment`; the last one counts, as in DOS.
std::optional<CommandLine> WithoutRedirection(std::string_view segment) {
  CommandLine parsed;
  std::string command;
  bool quoted = false;
  for (std::size_t i = 0; i < segment.size();) {
    const char c = segment[i];
    if (c == '"') quoted = !quoted;
    if (c != '>' || quoted) {
      command += c;
      ++i;
      continue;
    }
    Redirection redirection;
    ++i;
    if (i < segment.size() && segment[i] == '>') {
      redirection.append = true;
      ++i;
    }
    while (i < segment.size() && IsBlank(segment[i])) ++i;
    bool targetQuoted = false;
    for (; i < segment.size(); ++i) {
      const char t = segment[i];
      if (t == '"') {
        targetQuoted = !targetQuoted;
        continue;
      }
      if (!targetQuoted && (IsBlank(t) || t == '>' || t == '<')) break;
      redirection.target += t;
    }
    // Also reached for ">>>X": two signs are read as append, and the third ends the target before
    // it has begun.
    if (redirection.target.empty()) return std::nullopt;
    // Replaces an earlier redirection whole: "type A >X >>Y" leaves Y with append set, and X is
    // never opened.
    parsed.output = std::move(redirection);
    command += ' ';
  }
  parsed.command = Trimmed(command);
  return parsed;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      // A quote alone begins a word, so "" yields an empty word, and c"d e"f yields the single
      // word cd ef.
      inWord = true;
    } else if (IsBlank(c) && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::optional<std::string> EchoText(std::string_view command) {
  const std::string trimmed = Trimmed(command);
  if (trimmed.size() < 4 || DosUpperCase(trimmed.substr(0, 4)) != "ECHO") return std::nullopt;
  const std::string_view rest = std::string_view(trimmed).substr(4);
  if (rest.empty()) return "ECHO ist eingeschaltet";
  if (rest.front() == '.') return std::string(rest.substr(1));
  // Another character directly after the four letters makes it a different command, such as ECHOX.
  if (!IsBlank(rest.front())) return std::nullopt;
  // Drops only the one separating blank; further leading blanks belong to the text.
  return std::string(rest.substr(1));
}

std::optional<CommandLine> ParseCommandLine(std::string_view line) {
  const std::vector<std::string_view> segments = PipeSegments(line);
  if (segments.size() > 2) return std::nullopt;
  std::optional<CommandLine> parsed = WithoutRedirection(segments.back());
  if (!parsed) return std::nullopt;
  if (segments.size() == 2) {
    // Redirection signs in this part stay in the answer as text. The answer is trimmed afterwards
    // because CopyCommand looks at its first character.
    parsed->answer = EchoText(segments.front());
    if (!parsed->answer) return std::nullopt;
    *parsed->answer = Trimmed(*parsed->answer);
  }
  return parsed;
}

}  // namespace verox
