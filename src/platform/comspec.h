#pragma once
// The command interpreter. It runs the command lines the shell builds, never through a
// host shell:
//
//   echo j|copy SRC DST >OUT   copies SRC (a file) to DST (a file or a folder) inside the
//                              DOS drives, overwriting; its messages go to OUT
//   PROGRAM ARGS [>OUT]        a companion program registered under its DOS path, or a
//                              host executable inside a DOS drive (exec with argv, with
//                              VEROX_ROOT and VEROX_DOS_WINDOW in its environment;
//                              its output appears on the text screen). .EXE, .COM and
//                              .BAT files run in DOSBox when it is installed; otherwise
//                              the text screen says that they cannot run here
//   start /max rundll32.exe shdocvw.dll,OpenURL FILE.URL
//                              opens the http(s) address of the .URL file with the
//                              host's opener (xdg-open) when there is one
// Run returns the program's exit code; 1 with "Befehl oder Dateiname nicht gefunden"
// on the text screen when nothing of that name exists.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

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

 private:
  Machine& machine_;
  std::map<std::string, Program> programs_;  // by upper-case DOS path
};

}  // namespace verox
