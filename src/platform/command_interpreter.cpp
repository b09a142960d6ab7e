/*
 * Runs one command line: settles where its output goes, then handles the command inside the
 * machine or starts a program for it. Run opens the redirection target first, wraps it in a
 * CommandOutput and passes it to Execute, which tries echo, copy, type and the web link form
 * before it takes the first word as a program name. Find decides what such a name stands for, and
 * StartsProgram and NamesProgram use the same search without running anything. Run clears
 * started_, and the branches that start something set it for LastRunStarted. Say writes to the
 * text screen past any redirection.
 */
#include "platform/command_interpreter.h"

#include <sys/stat.h>

#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#include "base/runtime_error.h"
#include "base/text_case.h"
#include "platform/command_line.h"
#include "platform/copy_command.h"
#include "platform/cp437.h"
#include "platform/dos_messages.h"
#include "platform/dosbox.h"
#include "platform/host_process.h"
#include "platform/machine.h"
#include "platform/web_link.h"

namespace verox {

// Where a command's standard output goes: into the file of its redirection, onto the
// text screen, or nowhere (>NUL).
class CommandOutput {
 public:
  CommandOutput(TextScreen& screen, std::optional<DosFile> file, bool discard)
      : screen_(screen), file_(std::move(file)), discard_(discard) {}

  void Write(std::string_view cp437) {
    if (discard_) return;
    if (file_) {
      file_->Print(cp437);
    } else {
      screen_.Print(cp437);
    }
  }

  // Host programs write UTF-8; a character split between two pieces waits for its rest.
  void WriteUtf8(std::string_view utf8) {
    // Looks back at most three bytes for the last lead byte and holds that character back if its
    // length exceeds the bytes present. With E2 82 at the end, 82 is a continuation byte, E2
    // announces three bytes and only two are there, so both wait. When the next piece brings AC,
    // the character is converted whole.
    pendingUtf8_ += utf8;
    std::size_t complete = pendingUtf8_.size();
    for (std::size_t back = 1; back <= 3 && back <= pendingUtf8_.size(); ++back) {
      const auto byte = static_cast<unsigned char>(pendingUtf8_[pendingUtf8_.size() - back]);
      if ((byte & 0xC0) == 0x80) continue;
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      if (length > back) complete -= back;
      break;
    }
    Write(Utf8ToCp437(std::string_view(pendingUtf8_).substr(0, complete)));
    pendingUtf8_.erase(0, complete);
  }

  // Must run after the last write: it converts what is left of an unfinished character, which
  // would otherwise be lost, and then closes the file.
  void Close() {
    if (!pendingUtf8_.empty()) Write(Utf8ToCp437(pendingUtf8_));
    pendingUtf8_.clear();
    if (file_) file_->Close();
  }

 private:
  TextScreen& screen_;
  std::optional<DosFile> file_;
  bool discard_ = false;
  std::string pendingUtf8_;
};

namespace {

constexpr int kNotFound = 1;

// "C:\VEROX\LOGIN.EXE" for "c:/verox/login.exe", "\VEROX\.\LOGIN.EXE" and the like.
std::string ProgramKey(std::string_view dosPath) {
  std::string key = "C:";
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    key[0] = DosUpperCase(dosPath.substr(0, 1))[0];
    dosPath.remove_prefix(2);
  }
  std::vector<std::string> names;
  std::string name;
  // Runs one step past the end, so that the end acts as a separator and the last name is stored
  // too.
  for (std::size_t i = 0; i <= dosPath.size(); ++i) {
    if (i < dosPath.size() && dosPath[i] != '\\' && dosPath[i] != '/') {
      name += dosPath[i];
      continue;
    }
    if (name == ".." && !names.empty()) {
      names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(DosUpperCase(name));
    }
    name.clear();
  }
  for (const std::string& n : names) key += "\\" + n;
  return names.empty() ? key + "\\" : key;
}

// The names DOS tries for a program: as given, and without an extension also with
// .COM, .EXE and .BAT, in that order.
std::vector<std::string> Candidates(const std::string& name) {
  // Only the last name is searched for a dot: "C:\A.B\LOGIN" still gets the three extensions,
  // while "LOGIN.EXE" is tried only as given.
  const auto lastName = name.find_last_of("\\/:");
  const std::string_view last =
      std::string_view(name).substr(lastName == std::string::npos ? 0 : lastName + 1);
  if (last.find('.') != std::string_view::npos) return {name};
  return {name, name + ".COM", name + ".EXE", name + ".BAT"};
}

bool IsDosProgram(std::string_view dosPath) {
  const std::string upper = DosUpperCase(dosPath);
  return upper.ends_with(".EXE") || upper.ends_with(".COM") || upper.ends_with(".BAT");
}

// A file the host can run by itself: an execute bit and an ELF or "#!" beginning. DOS
// programs on a drive that gives every file an execute bit are not taken for them.
bool IsHostExecutable(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & 0111)) {
    return false;
  }
  // Starts as zeros, so a file shorter than four bytes compares as if padded with NULs. A two-byte
  // file "#!" still matches the script test.
  char magic[4] = {};
  std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
  const std::string_view start(magic, sizeof magic);
  // The letters are escaped as well, because in "\x7FELF" the E would be read as another hex
  // digit.
  return start == "\x7F\x45\x4C\x46" || start.starts_with("#!");
}

// TYPE FILE: the file as it is, up to its first Ctrl+Z, as DOS shows a text file.
int TypeCommand(const DosFs& fs, const std::vector<std::string>& args, CommandOutput& output) {
  if (args.empty()) {
    output.Write(DosMessage("Erforderlicher Parameter fehlt"));
    return 1;
  }
  try {
    if (fs.IsFolder(args[0])) throw RuntimeError(kErrPermissionDenied);
    const std::string text = fs.ReadAll(args[0]);
    // Without a Ctrl+Z, find returns npos and substr then takes the whole text.
    output.Write(std::string_view(text).substr(0, text.find('\x1A')));
    return 0;
  } catch (const RuntimeError& error) {
    output.Write(DosErrorMessage(error.number(), args[0]));
  }
  return 1;
}

// Compares the whole target, so a path that merely ends in NUL counts as an ordinary file.
bool IsNullDevice(std::string_view dosPath) {
  const std::string upper = DosUpperCase(dosPath);
  return upper == "NUL" || upper == "NUL:";
}

}  // namespace

// Registering a second program under the same key replaces the first.
void Comspec::Register(std::string_view dosPath, Program program) {
  programs_[ProgramKey(dosPath)] = std::move(program);
}

void Comspec::Say(std::string_view cp437) {
  machine_.video().text().Print(cp437);
}

int Comspec::Run(std::string_view commandLine) {
  started_ = false;
  const std::optional<CommandLine> line = ParseCommandLine(commandLine);
  if (!line) {
    Say(DosMessage("Syntaxfehler"));
    return 1;
  }
  // The target is opened before the command runs, so a line whose output file cannot be made ends
  // here with 1 and its command is never executed.
  std::optional<DosFile> file;
  const bool discard = line->output && IsNullDevice(line->output->target);
  if (line->output && !discard) {
    try {
      file = machine_.fs().Open(line->output->target,
                                line->output->append ? OpenMode::Append : OpenMode::Output);
    } catch (const RuntimeError&) {
      Say(DosMessage("Datei kann nicht erstellt werden"));
      return 1;
    }
  }
  CommandOutput output(machine_.video().text(), std::move(file), discard);
  try {
    const int status = Execute(*line, output);
    // Stands inside the try so that a RuntimeError while closing is reported and gives 1, like one
    // from the command itself.
    output.Close();
    return status;
  } catch (const RuntimeError& error) {
    Say(DosErrorMessage(error.number()));
  } catch (const std::bad_alloc&) {
    Say(DosErrorMessage(kErrOutOfMemory));
  } catch (const std::system_error& error) {
    // RunHostProgram and OpenWebLink set started_ before they call RunHostCommand; a start that
    // fails with a system error has to take that back.
    started_ = false;
    Say(DosMessage("Programm kann nicht gestartet werden", error.what()));
  }
  return 1;
}

// The order of the tests is the precedence of the commands: the word COPY or TYPE never reaches
// the program search, even if a COPY.EXE exists. StartsProgram repeats these tests, so a command
// added here must be added there too.
int Comspec::Execute(const CommandLine& line, CommandOutput& output) {
  // Works on the unsplit text, because SplitWords would drop the quotes and the runs of blanks
  // that echo has to print.
  if (const auto text = EchoText(line.command)) {
    started_ = true;
    output.Write(*text + "\r\n");
    return 0;
  }
  const std::vector<std::string> words = SplitWords(line.command);
  // A line holding only a redirection ends here with 0, its file already opened by Run.
  if (words.empty()) return 0;
  const std::vector<std::string> args(words.begin() + 1, words.end());
  if (DosUpperCase(words[0]) == "COPY") {
    started_ = true;
    std::string messages;
    // The text of "echo TEXT|" is used only here. Without one the answer is empty, which
    // CopyCommand takes as consent to overwrite.
    const int status = CopyCommand(machine_.fs(), args, line.answer.value_or(""), messages);
    output.Write(messages);
    return status;
  }
  if (DosUpperCase(words[0]) == "TYPE") return TypeCommand(machine_.fs(), args, output);
  if (const auto shortcut = WebLinkFile(words)) return OpenWebLink(*shortcut, output);
  return RunProgram(words[0], args, output);
}

Comspec::Found Comspec::Find(const std::string& name) const {
  const DosFs& fs = machine_.fs();
  // The first candidate that exists as a file decides, and the search does not go on after it. If
  // LOGIN is a plain text file, the result is Nothing even though LOGIN.EXE stands beside it.
  for (const std::string& candidate : Candidates(name)) {
    std::filesystem::path host;
    try {
      if (!fs.Exists(candidate) || fs.IsFolder(candidate)) continue;
      host = fs.HostPath(candidate);
    } catch (const RuntimeError&) {
      break;  // a bad name names no program
    }
    // Reached only for a file that exists on the drive, so a registered companion without such a
    // file is not found. The pointer handed out refers to the entry in programs_, which std::map
    // does not move when others are added.
    if (const auto program = programs_.find(ProgramKey(candidate)); program != programs_.end()) {
      return {Found::Kind::Companion, candidate, host, &program->second};
    }
    // Content goes before the extension: a "#!" script with an execute bit named TOOL.EXE runs on
    // the host, not in DOSBox.
    if (IsHostExecutable(host)) return {Found::Kind::HostProgram, candidate, host};
    if (IsDosProgram(candidate)) return {Found::Kind::DosProgram, candidate, host};
    break;
  }
  return {};
}

// Follows the decisions of Execute without opening the output file or touching started_, so it can
// be asked before Run.
bool Comspec::StartsProgram(std::string_view commandLine) const {
  const std::optional<CommandLine> line = ParseCommandLine(commandLine);
  if (!line || EchoText(line->command)) return false;
  const std::vector<std::string> words = SplitWords(line->command);
  if (words.empty()) return false;
  if (const std::string command = DosUpperCase(words[0]); command == "COPY" || command == "TYPE") {
    return false;
  }
  if (WebLinkFile(words)) return false;
  const Found::Kind kind = Find(words[0]).kind;
  return kind == Found::Kind::HostProgram || kind == Found::Kind::DosProgram;
}

bool Comspec::NamesProgram(std::string_view name) const {
  return Find(std::string(name)).kind != Found::Kind::Nothing;
}

int Comspec::RunProgram(const std::string& name, const std::vector<std::string>& args,
                        CommandOutput& output) {
  const Found found = Find(name);
  switch (found.kind) {
    case Found::Kind::Companion:
      started_ = true;
      return (*found.companion)(machine_, args);
    case Found::Kind::HostProgram:
    case Found::Kind::DosProgram:
      // Companions are handled above this test, since they are called inside this process and need
      // no host that starts programs.
      if (!machine_.host().StartsPrograms()) {
        Say(DosMessage("Programme k\xC3\xB6nnen im Browser nicht gestartet werden", found.dosPath));
        Say(DosMessage("Programs cannot be started in the browser"));
        return 1;
      }
      return found.kind == Found::Kind::HostProgram ? RunHostProgram(found.host, args, output)
                                                    : RunDosProgram(found.dosPath, args, output);
    case Found::Kind::Nothing:
      break;
  }
  Say(DosMessage("Befehl oder Dateiname nicht gefunden"));
  return kNotFound;
}

int Comspec::RunHostProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& args, CommandOutput& output) {
  const DosFs& fs = machine_.fs();
  HostCommand command{program, {}, {}, program.parent_path()};
  // The command line is held in CP437, while the host program expects its arguments in UTF-8.
  for (const std::string& arg : args) command.args.push_back(Cp437ToUtf8(arg));
  command.environment.push_back("VEROX_ROOT=" + std::filesystem::absolute(fs.root()).string());
  command.environment.push_back("VEROX_DOS_POS=" + fs.HostPath("C:\\VEROX\\DOS.POS").string());
  bool stopped = false;
  started_ = true;
  const int status = RunHostCommand(
      command, [&](std::string_view text) { output.WriteUtf8(text); },
      [&] {
        // The cycle callback keeps the machine running while the program does; returning false
        // asks for the program to be stopped. The flag remembers this, so that the message below
        // appears only after a stop and not after an ordinary failure.
        stopped = !machine_.ProgramCycle();
        return !stopped;
      });
  if (stopped) Say("^C\r\n" + DosMessage("Programm abgebrochen (Strg+C)"));
  return status;
}

int Comspec::RunDosProgram(const std::string& dosPath, const std::vector<std::string>& args,
                           CommandOutput& output) {
  const std::optional<DosRun> run = RunInDosbox(machine_, dosPath, args);
  if (!run) {
    Say(DosMessage("Dieses Programm kann hier nicht laufen (DOSBox fehlt)", dosPath));
    Say(DosMessage("This program cannot be run here (DOSBox is not installed)"));
    return 1;
  }
  // Set only now, because an empty result above means that nothing was started. The output arrives
  // in one piece after the run and is written without UTF-8 conversion.
  started_ = true;
  output.Write(run->output);
  if (run->stopped) Say("^C\r\n" + DosMessage("Programm abgebrochen (Strg+C)"));
  return run->status;
}

int Comspec::OpenWebLink(const std::string& shortcutFile, CommandOutput& output) {
  const std::string address = WebLinkAddress(machine_.fs(), shortcutFile);
  // Guards both ways of opening below: an address that fails this test reaches neither the front
  // end nor the host's opener.
  if (!IsWebAddress(address)) {
    Say(DosMessage("Keine Webadresse (nur http:// und https://)", shortcutFile));
    Say(DosMessage("Not a web address (only http:// and https:// are opened)"));
    return 1;
  }
  // The front end is asked first; only when it declines is an opener looked for on the host.
  if (machine_.host().OpenWebPage(address)) {
    started_ = true;
    return 0;
  }
  const auto opener = FindOnPath("xdg-open");
  if (!opener) {
    Say(
        DosMessage("Webseiten k\xC3\xB6nnen hier nicht ge\xC3\xB6"
                   "ffnet werden (xdg-open fehlt)"));
    Say(DosMessage("Web pages cannot be opened here (xdg-open is not installed)"));
    return 1;
  }
  started_ = true;
  // The address is passed as a single argument, and machine cycles go on until the opener ends.
  return RunHostCommand(
      {*opener, {address}, {}, {}}, [&](std::string_view text) { output.WriteUtf8(text); },
      [&] { return machine_.ProgramCycle(); });
}

}  // namespace verox
