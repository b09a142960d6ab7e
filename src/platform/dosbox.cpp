#include "platform/dosbox.h"

#include <cstdio>
#include <random>

#include "base/runtime_error.h"
#include "platform/host_process.h"
#include "platform/machine.h"

namespace verox {
namespace {

// The file of C: that receives the program's output; removed when the run is over.
class OutputFile {
 public:
  explicit OutputFile(const DosFs& fs) : fs_(fs) {
    std::random_device random;
    do {
      char name[16];
      std::snprintf(name, sizeof name, "C:\\~VX%05X.TMP", random() & 0xFFFFF);
      path_ = name;
    } while (fs_.Exists(path_));
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() {
    try {
      if (fs_.Exists(path_)) fs_.Delete(path_);
    } catch (const RuntimeError&) {
      // Nothing more to do about a file that cannot be removed.
    }
  }
  const std::string& path() const { return path_; }

 private:
  const DosFs& fs_;
  std::string path_;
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
  const OutputFile output(fs);

  std::string line = program.substr(slash + 1);
  for (const std::string& arg : args) line += " " + Quoted(arg);
  line += " > " + output.path();

  HostCommand command;
  command.program = *dosbox;
  command.args = {"-conf", "/dev/null", "-c", Mount('C', fs.DriveFolder('C'))};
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
  if (fs.Exists(output.path())) run.output = fs.ReadAll(output.path());
  return run;
}

}  // namespace verox
