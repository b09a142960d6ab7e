// Build-time maker of the manual page verox(1) from the program's own help texts, so that
// the page and --help never differ: verox --help, and verox help COMMAND for each command
// its usage lines name.
//
//   verox_manpage VEROX OUT.1 DATE DESCRIPTION.txt SUMMARY
//
// A help text is paragraphs. The first holds the usage lines ("usage: verox ...", then
// "       verox ..."), each a command with its description from column 41 (on the lines
// below when the command is longer). A paragraph that starts with a heading ("options:")
// holds items, a term at column 3 and its description from column 23 ("  --scale N
// window: ..."), lines of text at column 3 and examples from column 7. A paragraph
// without a heading is text.

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCommandColumn = 7;
constexpr std::size_t kCommandDescriptionColumn = 40;
constexpr std::size_t kItemColumn = 2;
constexpr std::size_t kItemDescriptionColumn = 22;
constexpr std::size_t kExampleColumn = 6;

struct Output {
  int status = -1;
  std::string text;
};

// What the program writes to its standard output, run with these arguments.
Output Run(const std::string& program, const std::vector<std::string>& args) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], STDOUT_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  Output output;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    output.text.append(buffer, got);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::vector<std::vector<std::string>> Paragraphs(const std::string& text) {
  std::vector<std::vector<std::string>> paragraphs(1);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
    } else {
      paragraphs.back().push_back(line);
    }
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

std::size_t Indent(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// Text for roff: backslashes shown as they are, a line never taken for a request, and the
// dashes of options as the minus signs that can be copied into a terminal.
std::string Roff(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool optionDash = c == '-' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '-' ||
                                         text[i - 1] == '(' || text[i - 1] == '[');
    if (c == '\\') {
      out += "\\e";
    } else if (optionDash) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (out.starts_with('.') || out.starts_with('\'')) out.insert(0, "\\&");
  return out;
}

// A command or an option in bold, the names the user fills in (DIR, FILE.gsl, N) in
// italics, brackets and bars as they are.
std::string Term(const std::string& text) {
  std::string out, word;
  const auto flush = [&] {
    if (word.empty()) return;
    const bool placeholder = std::isupper(static_cast<unsigned char>(word[0])) != 0;
    std::string escaped;
    for (char c : word) escaped += c == '-' ? "\\-" : c == '\\' ? "\\e" : std::string(1, c);
    out += (placeholder ? "\\fI" : "\\fB") + escaped + "\\fR";
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '[' || c == ']' || c == '|' || c == ',') {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

struct Entry {
  std::string command;
  std::string description;
};

// The commands of a usage paragraph with their descriptions.
std::vector<Entry> UsageEntries(const std::vector<std::string>& lines) {
  std::vector<Entry> entries;
  for (const std::string& line : lines) {
    if (Indent(line) >= kCommandDescriptionColumn) {
      if (entries.empty()) throw std::runtime_error("a description without its command");
      std::string& description = entries.back().description;
      description += (description.empty() ? "" : " ") + Trimmed(line);
      continue;
    }
    if (line.size() <= kCommandColumn) throw std::runtime_error("a short usage line: " + line);
    const bool described = line.size() > kCommandDescriptionColumn &&
                           line.compare(kCommandDescriptionColumn - 2, 2, "  ") == 0 &&
                           line[kCommandDescriptionColumn] != ' ';
    entries.push_back(
        {Trimmed(line.substr(kCommandColumn, described ? kCommandDescriptionColumn - kCommandColumn
                                                       : std::string::npos)),
         described ? line.substr(kCommandDescriptionColumn) : std::string()});
  }
  return entries;
}

bool IsHeading(const std::string& line) {
  return !line.empty() && line.back() == ':' && std::islower(static_cast<unsigned char>(line[0]));
}

// An item's line: an option at column 3, or a term there whose description starts at
// column 23.
bool IsItem(const std::string& line) {
  if (Indent(line) != kItemColumn) return false;
  if (line[kItemColumn] == '-') return true;
  return line.size() > kItemDescriptionColumn &&
         line.compare(kItemDescriptionColumn - 2, 2, "  ") == 0 &&
         line[kItemDescriptionColumn] != ' ' &&
         line.substr(kItemColumn, kItemDescriptionColumn - kItemColumn).find("  ") ==
             Trimmed(line.substr(kItemColumn, kItemDescriptionColumn - kItemColumn)).size();
}

// The lines of a paragraph below its heading: items, text and examples.
std::string Body(const std::vector<std::string>& lines, std::size_t first) {
  std::string out;
  enum class In { Nothing, Item, Text, Example } in = In::Nothing;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t indent = Indent(line);
    if (IsItem(line)) {
      if (in == In::Example) out += ".fi\n.RE\n";
      const std::size_t gap = line.find("  ", kItemColumn);
      out += ".TP\n" + Term(Trimmed(line.substr(kItemColumn, gap - kItemColumn))) + "\n";
      if (gap != std::string::npos) out += Roff(Trimmed(line.substr(gap))) + "\n";
      in = In::Item;
    } else if (indent == kItemDescriptionColumn && in == In::Item) {
      out += Roff(Trimmed(line)) + "\n";
    } else if (indent >= kExampleColumn) {
      if (in != In::Example) out += ".PP\n.RS\n.nf\n";
      out += Roff(Trimmed(line)) + "\n";
      in = In::Example;
    } else {
      if (in == In::Example) out += ".fi\n.RE\n";
      if (in != In::Text) out += ".PP\n";
      out += Roff(Trimmed(line)) + "\n";
      in = In::Text;
    }
  }
  if (in == In::Example) out += ".fi\n.RE\n";
  return out;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Page(const std::string& verox, const std::string& date, const std::string& summary,
                 const std::string& description) {
  const Output help = Run(verox, {"--help"});
  const Output version = Run(verox, {"--version"});
  if (help.status != 0 || version.status != 0) throw std::runtime_error(verox + " --help fails");
  const std::vector<std::vector<std::string>> paragraphs = Paragraphs(help.text);
  const std::vector<Entry> usage = UsageEntries(paragraphs.at(0));

  std::string page = ".TH VEROX 1 \"" + date + "\" \"" + Trimmed(version.text) +
                     "\" \"User Commands\"\n.SH NAME\nverox \\- " + Roff(summary) +
                     "\n.SH SYNOPSIS\n.nh\n.ad l\n";
  for (std::size_t i = 0; i < usage.size(); ++i) {
    page += (i == 0 ? "" : ".br\n") + Term(usage[i].command) + "\n";
  }
  page += ".ad\n.hy\n.SH DESCRIPTION\n";
  for (const std::vector<std::string>& text : Paragraphs(description)) {
    page += ".PP\n";
    for (const std::string& line : text) page += Roff(line) + "\n";
  }
  for (std::size_t p = 1; p < paragraphs.size(); ++p) {
    if (IsHeading(paragraphs[p][0])) continue;
    page += ".PP\n";
    for (const std::string& line : paragraphs[p]) page += Roff(line) + "\n";
  }

  // The commands: those of the shell itself, then each command with a help of its own.
  std::string commands, sections;
  for (const Entry& entry : usage) {
    const std::string word = entry.command.substr(entry.command.find(' ') + 1);
    const std::string name = word.substr(0, word.find(' '));
    const Output own =
        name.starts_with('-') || name.starts_with('[') ? Output{} : Run(verox, {"help", name});
    if (own.status != 0) {
      commands += ".TP\n" + Term(entry.command) + "\n" + Roff(entry.description) + "\n";
      continue;
    }
    if (sections.find(".SS \"verox " + name + "\"") != std::string::npos) continue;
    const std::vector<std::vector<std::string>> ownParagraphs = Paragraphs(own.text);
    sections += ".SS \"verox " + name + "\"\n";
    for (const Entry& own : UsageEntries(ownParagraphs.at(0))) {
      sections += ".TP\n" + Term(own.command) + "\n" + Roff(own.description) + "\n";
    }
    for (std::size_t p = 1; p < ownParagraphs.size(); ++p) {
      const std::vector<std::string>& lines = ownParagraphs[p];
      const bool headed = IsHeading(lines[0]);
      if (headed) sections += ".PP\n" + Capitalised(lines[0]) + "\n.RS\n";
      sections += Body(lines, headed ? 1 : 0);
      if (headed) sections += ".RE\n";
    }
  }
  page += ".SH COMMANDS\n" + commands + sections;

  for (std::size_t p = 1; p < paragraphs.size(); ++p) {
    const std::vector<std::string>& lines = paragraphs[p];
    if (!IsHeading(lines[0])) continue;
    page += ".SH " + UpperCase(lines[0].substr(0, lines[0].size() - 1)) + "\n" + Body(lines, 1);
  }
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: verox_manpage VEROX OUT.1 DATE DESCRIPTION.txt SUMMARY\n";
    return 2;
  }
  try {
    const std::string page = Page(argv[1], argv[3], argv[5], Read(argv[4]));
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "verox_manpage: " << e.what() << '\n';
    return 1;
  }
}
