// verox: the desktop shell, its headless runner and its tools.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/demo.h"
#include "app/help.h"
#include "app/install_tool.h"
#include "app/options.h"
#include "app/settings_file.h"
#include "app/tools.h"
#include "base/runtime_error.h"
#include "companions/companions.h"
#include "companions/login.h"
#include "frontend/headless_frontend.h"
#include "frontend/png_io.h"
#include "frontend/shell_probe.h"
#include "frontend/window_module.h"
#include "install/accounts_install.h"
#include "install/install.h"
#include "platform/machine.h"
#include "shell/startup.h"

namespace verox {
namespace {

class WindowProbe : public ShellProbe {
 public:
  explicit WindowProbe(const Shell& shell) : shell_(shell) {}
  std::vector<Window> Windows() const override {
    const WindowTable& t = shell_.state.windows;
    std::vector<Window> windows;
    for (int w = 1; w <= kWindowSlots; ++w) {
      if (t.kind[w] == kKindFree || t.shown[w] == kClosed) continue;
      windows.push_back({t.kind[w], t.x[w], t.y[w], t.shown[w] == kMinimised});
    }
    return windows;
  }

 private:
  const Shell& shell_;
};

std::filesystem::path PrepareRoot(const Options& options) {
  const std::filesystem::path root = options.root ? *options.root : DefaultRoot();
  if (!IsInstalled(root)) {
    // A root that was named is made when missing; its parent folder exists (ParseSetting).
    std::error_code ec;
    if (options.root && !std::filesystem::exists(root, ec)) std::filesystem::create_directory(root);
    if (std::filesystem::exists(root / "C" / "VEROX")) {
      std::cerr << "verox: the installation in " << root.string()
                << " lacks files it needs to start; installing them (the users' files stay)\n";
    }
    InstallAndReport(root);
  }
  return root;
}

void WaitForKeyOrClose(Machine& machine) {
  try {
    while (!machine.keyboard().KeyWaiting()) machine.Pump();
  } catch (const ProgramEnd&) {
    // The window was closed.
  }
}

// The end of a run of the shell: its message, the lines of the input script it left
// unplayed (a failure), and the screenshot of a headless run as the screen was left.
int EndOfRun(const Machine& machine, const ProgramEnd& end, const InputScript* script,
             const Options& options) {
  int status = end.status;
  if (!end.message.empty()) std::cerr << "verox: " << end.message << '\n';
  if (const std::optional<std::string> unplayed = script ? script->Unplayed() : std::nullopt) {
    std::cerr << "verox: " << *unplayed << '\n';
    if (status == 0) status = 1;
  }
  if (options.headless && options.screenshot) {
    try {
      WriteScreenshot(machine, *options.screenshot);
    } catch (const std::exception& e) {
      std::cerr << "verox: " << e.what() << '\n';
      if (status == 0) status = 1;
    }
  }
  return status;
}

int RunShellProgram(const Options& options) {
  const std::filesystem::path root = PrepareRoot(options);
  Machine machine(root, options.headless
                            ? Clock::Virtual(std::chrono::microseconds(options.cycleMicroseconds))
                            : Clock::Real());
  RegisterCompanions(machine.comspec());
  // The demonstration shows the desktop at once: the guest logs in without being asked.
  if (options.demo) machine.comspec().Register(kLoginProgram, GuestLoginProgram);
  for (const auto& [letter, folder] : options.drives) machine.fs().MapDrive(letter, folder);
  Shell shell(machine);
  // An account made in the control panel gets the starting profile of the installation.
  shell.services.provideUserFolder = [](Shell& s, int user) {
    ProvideUserFolder(s.machine.fs().root(), user);
  };
  WindowProbe probe(shell);
  std::optional<InputScript> script;
  if (options.input) script = InputScript::Load(*options.input);
  std::unique_ptr<Host> host;
  if (options.headless) {
    HeadlessFrontend::Options headless;
    headless.script = script ? &*script : nullptr;
    headless.cyclesWithoutScript = options.cycles;
    headless.probe = &probe;
    host = std::make_unique<HeadlessFrontend>(std::move(headless));
  } else {
    // SDL takes its renderer from the environment, as a user would name it there.
    if (options.renderer) ::setenv("SDL_RENDER_DRIVER", options.renderer->c_str(), 1);
    host = OpenWindow(WindowOptions{options.scale, options.fullscreen, options.cycleRate},
                      script ? &*script : nullptr, &probe);
  }
  machine.SetHost(host.get());
  try {
    RunShell(shell, DemoStart(options.demo, options.theme));
  } catch (const ProgramEnd& end) {
    const int status = EndOfRun(machine, end, script ? &*script : nullptr, options);
    // A window that a person uses keeps the screen's last words (a damaged KEYS.SYS named,
    // say) until a key or its closing: they would vanish with it before anyone read them.
    if (!end.message.empty() && host->HasWindow() && !script) WaitForKeyOrClose(machine);
    return status;
  }
}

// verox [options]: its help, its version, or the shell.
int ShellCommand(const std::vector<std::string>& args) {
  const Options options = ParseOptions(args);
  switch (options.command) {
    case Options::Command::Help:
      std::cout << MainHelp();
      return 0;
    case Options::Command::Version:
      std::cout << "verox " << VEROX_VERSION << '\n';
      return 0;
    case Options::Command::Run:
      break;
  }
  return RunShellProgram(ShellOptions(args, std::cerr));
}

int Main(const std::vector<std::string>& args) {
  if (!args.empty()) {
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "help") return HelpCommand(rest);
    if (const Tool* tool = FindTool(args[0])) return RunTool(*tool, rest);
  }
  try {
    return ShellCommand(args);
  } catch (const UsageError& e) {
    std::cerr << "verox: " << e.what() << '\n'
              << UsageOf(MainHelp()) << "(verox --help names the options)\n";
    return kUsageStatus;
  }
}

}  // namespace
}  // namespace verox

int main(int argc, char** argv) {
  try {
    return verox::Main(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const verox::RuntimeError& e) {
    std::cerr << "verox: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "verox: " << e.what() << '\n';
    return 1;
  }
}
