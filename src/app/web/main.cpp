// verox in the browser: the shell on the page's drive, shown by the web front end.
//
// The page lays its drive, kept in the browser's storage, into the file system under
// /verox before the program starts (C: is /verox/C) and keeps what the program writes.
// Its arguments come from the page's address (?clock=virtual&cycle-rate=200):
//   --clock virtual|real     the virtual clock of headless runs (1 ms a cycle, the same
//                            day and time at every start) or the host's time (default)
//   --cycle-rate N|max       cycles a second (default kDefaultCycleRate, as in the
//                            window), or as many as fit a frame

#include <emscripten.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companions/companions.h"
#include "frontend/web/web_frontend.h"
#include "install/accounts_install.h"
#include "install/install.h"
#include "platform/machine.h"
#include "shell/startup.h"

namespace verox {
namespace {

constexpr const char* kRoot = "/verox";
constexpr int kMostCyclesPerSecond = 1000000;

struct PageOptions {
  bool virtualClock = false;
  int cyclesPerSecond = kDefaultCycleRate;  // 0: as many as fit
};

int CycleRate(const std::string& text) {
  if (text == "max") return 0;
  try {
    std::size_t used = 0;
    const int rate = std::stoi(text, &used);
    if (used == text.size() && rate >= 1 && rate <= kMostCyclesPerSecond) return rate;
  } catch (const std::exception&) {
  }
  throw std::runtime_error("cycle-rate needs a whole number from 1 to " +
                           std::to_string(kMostCyclesPerSecond) + ", or max");
}

PageOptions ParsePageOptions(const std::vector<std::string>& args) {
  PageOptions options;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) throw std::runtime_error(args[i] + " needs a value");
    const std::string& value = args[i + 1];
    if (args[i] == "--clock" && (value == "virtual" || value == "real")) {
      options.virtualClock = value == "virtual";
    } else if (args[i] == "--cycle-rate") {
      options.cyclesPerSecond = CycleRate(value);
    } else {
      throw std::runtime_error("the page knows no option " + args[i] + " " + value);
    }
  }
  return options;
}

// The page says that the program has ended, and why.
EM_JS(void, Ended, (int status, const char* message),
      { Module.veroxEnded(status, UTF8ToString(message)); });

int RunPageShell(const PageOptions& options) {
  // The first visit, or a drive loaded without (all of) the installation.
  if (!IsInstalled(kRoot)) {
    for (const std::string& file : InstallImage(kRoot)) {
      std::cerr << "verox: repaired " << file << ", which was empty (a write that failed)\n";
    }
  }
  Machine machine(kRoot, options.virtualClock ? Clock::Virtual() : Clock::Real());
  RegisterCompanions(machine.comspec());
  Shell shell(machine);
  shell.services.provideUserFolder = [](Shell& s, int user) {
    ProvideUserFolder(s.machine.fs().root(), user);
  };
  WebFrontend host(options.cyclesPerSecond);
  machine.SetHost(&host);
  try {
    RunShell(shell);
  } catch (const ProgramEnd& end) {
    Ended(end.status, end.message.c_str());
    return end.status;
  }
}

}  // namespace
}  // namespace verox

int main(int argc, char** argv) {
  try {
    const verox::PageOptions options =
        verox::ParsePageOptions(std::vector<std::string>(argv + 1, argv + argc));
    return verox::RunPageShell(options);
  } catch (const std::exception& e) {
    verox::Ended(1, e.what());
    return 1;
  }
}
