#include "app/script_tool.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/arguments.h"
#include "companions/companions.h"
#include "install/install.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "script/task_files.h"
#include "shell/headless_run.h"

namespace verox {

const char* const kScriptToolHelp =
    "usage: verox script FILE.gsl [--root DIR] [--cycles N] [--trace]\n"
    "                                        runs a script headless as user 0 on a fresh\n"
    "                                        installation (or DIR), prints its messages\n"
    "                                        and its variables; --trace shows each\n"
    "                                        statement on stderr\n"
    "\n"
    "options:\n"
    "  --root DIR          run on the installation in DIR (laid down when DIR holds none) in\n"
    "                      place of a fresh one, which is removed after the run\n"
    "  --cycles N          end after N cycles of the shell (default 100000)\n"
    "  --trace             each statement on the standard error: \"line 3: %a% = 1\"\n"
    "  FILE.gsl is a host file, or a DOS path on drive C: ('C:\\VEROX\\SCRIPTS\\UHR.GSL'); a\n"
    "  host file whose name begins with \"-\" goes after \"--\".\n"
    "\n"
    "exit status:\n"
    "  0 when the script ended, 1 on a script error or a file that cannot be read, 2 for a\n"
    "  bad command line, 3 when the script was still running after its cycles.\n";

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kDefaultCycles = 100000;
// The exit status of a script that has not ended after its cycles (2 is a bad command line).
constexpr int kStillRunningStatus = 3;

struct Command {
  std::string file;
  std::optional<fs::path> root;
  uint64_t cycles = kDefaultCycles;
  bool trace = false;
};

Command ParseCommand(const std::vector<std::string>& args) {
  Command command;
  bool named = false;
  for (Arguments line(args); line.Next();) {
    const std::string& arg = line.word();
    if (!line.IsOption() && !named) {
      command.file = arg;
      named = true;
    } else if (arg == "--root") {
      command.root = line.Value();
    } else if (arg == "--cycles") {
      const std::string value = line.Value();
      const auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), command.cycles);
      if (error != std::errc() || end != value.data() + value.size() || command.cycles == 0) {
        throw UsageError("--cycles needs a whole number above 0, not '" + value + "'");
      }
    } else if (arg == "--trace") {
      command.trace = line.Flag();
    } else {
      throw Unexpected(line);
    }
  }
  if (!named) throw UsageError("script needs a script file");
  return command;
}

// A fresh installation of its own, removed again at the end of the run.
class ScratchRoot {
 public:
  ScratchRoot() {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("verox-script-" + std::to_string(random()) + std::to_string(random()));
    InstallImage(path_);
  }
  ~ScratchRoot() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Whether the bytes are UTF-8 with at least one character beyond ASCII: a script written
// on the host, whose umlauts the shell keeps in code page 437.
bool IsUtf8Text(std::string_view bytes) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
    }
    beyondAscii = beyondAscii || length > 1;
    i += length;
  }
  return beyondAscii;
}

bool IsDosPath(const std::string& file) {
  return file.size() >= 2 && file[1] == ':' && std::isalpha(static_cast<unsigned char>(file[0]));
}

// The DOS path the shell starts the script by: a DOS path as it is; a host file below the
// root's drive C by its place there; any other host file copied into the temporary folder
// (in code page 437 when it was written in UTF-8).
std::string ScriptPath(Machine& machine, const fs::path& root, const std::string& file) {
  if (IsDosPath(file)) return file;
  const fs::path host = fs::weakly_canonical(fs::absolute(file));
  if (!fs::is_regular_file(host)) throw std::runtime_error(file + ": no such file");
  const fs::path relative = host.lexically_relative(fs::weakly_canonical(root / "C"));
  if (!relative.empty() && *relative.begin() != "..") {
    std::string dos = "C:";
    for (const fs::path& name : relative) dos += "\\" + Utf8ToCp437(name.string());
    return dos;
  }
  std::ifstream in(host, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (IsUtf8Text(bytes)) bytes = Utf8ToCp437(bytes);
  const std::string dos = std::string(kTempFolder) + "SCRIPT.GSL";
  machine.fs().WriteAll(dos, bytes);
  return dos;
}

// A text of the shell for the terminal: UTF-8, line breaks shown as \r and \n.
std::string Shown(const std::string& cp437) {
  std::string out;
  for (char c : Cp437ToUtf8(cp437)) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

int Run(const Command& command, const fs::path& root) {
  Machine machine(root, Clock::Virtual());
  RegisterCompanions(machine.comspec());
  Shell shell(machine);
  PrepareHeadlessShell(shell);
  if (command.trace) {
    // The script's own task is the first one started; others are named by their slot.
    shell.state.script.trace = [first = 0](int slot, int line,
                                           const std::string& statement) mutable {
      if (first == 0) first = slot;
      if (slot != first) std::cerr << "task " << slot << ", ";
      std::cerr << "line " << line << ": " << Shown(statement) << '\n';
    };
  }
  const HeadlessRun run =
      RunScriptHeadless(shell, ScriptPath(machine, root, command.file), command.cycles);
  for (const auto& [error, text] : run.messages) {
    std::cout << (error ? "error: " : "message: ") << Shown(text) << '\n';
  }
  if (run.end == HeadlessRun::End::NotStarted) return 1;
  if (const std::optional<TaskState> state = ReadTaskState(shell, run.slot)) {
    for (int v = 1; v <= kVariableEntries; ++v) {
      const VariableEntry& entry = state->variables[v];
      if (!entry.name.empty()) std::cout << Shown(entry.name) << '=' << Shown(entry.value) << '\n';
    }
  }
  if (run.anyError) return 1;
  return run.end == HeadlessRun::End::Running ? kStillRunningStatus : 0;
}

}  // namespace

int ScriptTool(const std::vector<std::string>& args) {
  const Command command = ParseCommand(args);
  if (!command.root) {
    const ScratchRoot scratch;
    return Run(command, scratch.path());
  }
  if (!fs::is_directory(*command.root)) {
    throw std::runtime_error("root folder " + command.root->string() + " does not exist");
  }
  if (!IsInstalled(*command.root)) InstallImage(*command.root);
  return Run(command, *command.root);
}

}  // namespace verox
