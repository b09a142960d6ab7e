#include "platform/dosbox.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/dosbox_view.h"
#include "platform/host_process.h"
#include "platform/machine.h"

namespace verox {
namespace {

// The file of the mounted C: that receives the program's output; removed when the run is
// over.
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& folder) {
    std::random_device random;
    std::error_code ec;
    do {
      char name[16];
      std::snprintf(name, sizeof name, "~VX%05X.TMP", random() & 0xFFFFF);
      name_ = name;
    } while (std::filesystem::exists(folder / name_, ec));
    host_ = folder / name_;
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() {
    std::error_code ec;
    std::filesystem::remove(host_, ec);
  }
  std::string dosPath() const { return "C:\\" + name_; }
  // What the program wrote, code page 437 as it is.
  std::string Read() const {
    std::ifstream in(host_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string name_;
  std::filesystem::path host_;
};

std::string Mount(char drive, const std::filesystem::path& folder) {
  return std::string("mount ") + drive + " \"" + folder.string() + "\"";
}

std::string Quoted(const std::string& arg) {
  return arg.find(' ') == std::string::npos ? arg : "\"" + arg + "\"";
}

}  // namespace

std::optional<DosRun> RunInDosbox(Machine& machine, std::string_view dosProgram,
                                  const std::vector<std::string>& args) {
  const auto dosbox = FindOnPath("dosbox");
  if (!dosbox) return std::nullopt;
  const DosFs& fs = machine.fs();
  const std::string program = fs.ShortPath(dosProgram);  // "D:\GAMES\X.EXE"
  const char drive = program[0];
  const std::size_t slash = program.rfind('\\');
  const std::string folder = slash == 2 ? "\\" : program.substr(2, slash - 2);
  const DosboxView view(fs);
  const OutputFile output(view.folder());

  // A batch file started from DOSBox's own command lines would end them (the closing
  // "exit" never came) and its output could not be redirected: a command interpreter of
  // its own runs it.
  std::string line = program.substr(slash + 1);
  if (line.ends_with(".BAT")) line = "command /c " + line;
  for (const std::string& arg : args) line += " " + Quoted(arg);
  line += " > " + output.dosPath();

  HostCommand command;
  command.program = *dosbox;
  command.args = {"-conf", "/dev/null", "-c", Mount('C', view.folder())};
  if (drive != 'C')
    command.args.insert(command.args.end(), {"-c", Mount(drive, fs.DriveFolder(drive))});
  command.args.insert(command.args.end(), {"-c", std::string{drive, ':'}, "-c", "cd " + folder,
                                           "-c", line, "-c", "exit"});
  if (!machine.host().HasWindow()) {
    command.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  }
  DosRun run;
  // DOSBox's own log is nothing for the user.
  run.status = RunHostCommand(
      command, [](std::string_view) {},
      [&] {
        run.stopped = !machine.ProgramCycle();
        return !run.stopped;
      });
  run.output = output.Read();
  view.CarryBack();
  return run;
}

}  // namespace verox
