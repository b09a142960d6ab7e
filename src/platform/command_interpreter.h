#pragma once
// The command interpreter. It runs the command lines the shell builds, never through a
// host shell:
//
//   echo j|copy SRC DST >OUT   copies SRC (a file, or several by a pattern) to DST (a
//                              file or a folder) inside the DOS drives, overwriting;
//                              its messages go to OUT (copy_command.h)
//   PROGRAM ARGS [>OUT]        a companion program registered under its DOS path, or a
//                              host executable inside a DOS drive (a file with an
//                              execute bit holding an ELF program or a "#!" script:
//                              exec with argv, in the program's own folder, with
//                              VEROX_ROOT and VEROX_DOS_POS (the host path of the DOS
//                              window file) in its environment; its output appears
//                              on the text screen). .EXE, .COM and .BAT files run in
//                              DOSBox when it is installed; otherwise the text screen
//                              says that they cannot run here. Ctrl+C stops a program
//                              that hangs; the machine runs on meanwhile
//   start /max rundll32.exe shdocvw.dll,OpenURL FILE.URL
//                              opens the http(s) address of the .URL file in the
//                              host's browser: through the front end when it has a
//                              way (a new tab of the page), else with the host's
//                              opener (xdg-open) when there is one
//   echo TEXT [>OUT]           writes TEXT
//   type FILE [>OUT]           writes the file, up to its first Ctrl+Z
// Run returns the program's exit code; 1 with "Befehl oder Dateiname nicht gefunden"
// on the text screen when nothing of that name exists. A program named without an
// extension is also looked for as .COM, .EXE and .BAT. Redirection (>OUT, >>OUT to
// append, >NUL to drop) works for every command; errors of the interpreter itself
// always go to the text screen. Where the host starts no programs (a browser page), a
// host executable or DOS program is not started: the text screen says so.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

class CommandOutput;
struct CommandLine;
class Machine;

class Comspec {
 public:
  // A companion program: gets the machine (its screen, keyboard and drives) and its
  // arguments, returns its exit code.
  using Program = std::function<int(Machine&, const std::vector<std::string>& args)>;

  explicit Comspec(Machine& machine) : machine_(machine) {}

  // Registers a companion program under its DOS path (e.g. "C:\VEROX\LOGIN.EXE").
  void Register(std::string_view dosPath, Program program);

  int Run(std::string_view commandLine);
  // Whether the last Run started what its line named (echo, copy, the web-page opener, a
  // program), whatever its exit code; false when it named no program there is, or when
  // nothing could start (a .EXE without DOSBox, a program on a host that starts none, no
  // opener, a syntax error, an output file that could not be made).
  bool LastRunStarted() const { return started_; }

  // Whether the command line names a host executable or a DOS program, which only a
  // host that starts programs can run (not a companion, copy, echo or web page line).
  bool StartsProgram(std::string_view commandLine) const;

  // Whether `name` is a program the interpreter would run (a companion, a host
  // executable or a DOS program), as the first word of a command line.
  bool NamesProgram(std::string_view name) const;

 private:
  // What a program name names: the first of its candidate names that exists.
  struct Found {
    enum class Kind { Nothing, Companion, HostProgram, DosProgram };
    Kind kind = Kind::Nothing;
    std::string dosPath;
    std::filesystem::path host;
    const Program* companion = nullptr;
  };
  Found Find(const std::string& name) const;

  int Execute(const CommandLine& line, CommandOutput& output);
  int RunProgram(const std::string& name, const std::vector<std::string>& args,
                 CommandOutput& output);
  int RunHostProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                     CommandOutput& output);
  int RunDosProgram(const std::string& dosPath, const std::vector<std::string>& args,
                    CommandOutput& output);
  int OpenWebLink(const std::string& shortcutFile, CommandOutput& output);
  void Say(std::string_view cp437);

  Machine& machine_;
  std::map<std::string, Program> programs_;  // by upper-case DOS path
  bool started_ = false;
};

}  // namespace verox
