#include "app/options.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace verox {
namespace {

std::filesystem::path ExpandHome(const std::string& path) {
  const char* home = std::getenv("HOME");
  if (home && (path == "~" || path.starts_with("~/"))) return std::string(home) + path.substr(1);
  return path;
}

int ToNumber(const std::string& text, const std::string& option, int min, int max) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size() && value >= min && value <= max) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(option + " needs a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max));
}

// Cycles a second, or max: flat out.
int CycleRate(const std::string& text) {
  if (text == "max") return kFlatOutCycleRate;
  constexpr int kMost = 100000;
  try {
    return ToNumber(text, "--cycle-rate", 1, kMost);
  } catch (const std::runtime_error&) {
    throw std::runtime_error("--cycle-rate needs max or a whole number from 1 to " +
                             std::to_string(kMost));
  }
}

}  // namespace

// The commands' lines, the tools' between them and the options (see Usage in tools.cpp):
// descriptions start in column 41, under a command that is too long for them.
const char* const kUsageCommands =
    "usage: verox [options]                  start the shell in a window\n"
    "       verox --headless [options]       no window: input scripts, screenshots\n"
    "       verox --demo [--theme N]         the demonstration desktop, the guest logged in\n"
    "       verox install DIR [--user NAME [--password-file FILE]]\n"
    "                                        lay down a fresh installation in DIR (the\n"
    "                                        first account NAME in place of the guest)\n";

const char* const kUsageOptions =
    "\n"
    "options:\n"
    "  --root DIR          the machine's drives (DIR/C is drive C:), made when it is missing;\n"
    "                      default: the data folder\n"
    "  --drive X=FOLDER    show a host folder as drive X: (e.g. --drive D=~/Documents)\n"
    "  --input FILE        play an input script\n"
    "  --screenshot FILE   write the screen as PNG when a headless run ends\n"
    "  --cycles N          headless run without a script: end after N cycles (default 100)\n"
    "  --cycle-ms N        headless: virtual time per cycle in milliseconds (default 1)\n"
    "  --cycle-rate N|max  window: at most N cycles a second while a script runs\n"
    "                      (default 250); max runs them flat out\n"
    "  --scale N           window: integer zoom (default 2)\n"
    "  --fullscreen        window: start full screen (Alt+Enter toggles)\n"
    "  --theme N           the look of a theme for this run: 5 Plex, 6 VEROX DC, 7 Simple,\n"
    "                      8 MacOS X (1-4: the older frame styles)\n"
    "  --demo              a wallpaper and a few windows to look at, the guest logged in\n"
    "  --help, --version\n"
    "\n"
    "At the login the guest \"gast\" has an empty password; Ctrl+V ends the shell, there too.\n";

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::runtime_error(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.command = Options::Command::Help;
    } else if (arg == "--version") {
      options.command = Options::Command::Version;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--root") {
      options.root = ExpandHome(value());
    } else if (arg == "--input") {
      options.input = value();
    } else if (arg == "--screenshot") {
      options.screenshot = value();
    } else if (arg == "--cycles") {
      options.cycles = static_cast<uint64_t>(ToNumber(value(), arg, 1, 1000000000));
    } else if (arg == "--cycle-ms") {
      options.cycleMicroseconds = ToNumber(value(), arg, 1, 1000) * 1000;
    } else if (arg == "--cycle-rate") {
      options.cycleRate = CycleRate(value());
    } else if (arg == "--scale") {
      options.scale = ToNumber(value(), arg, 1, 8);
    } else if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--theme") {
      options.theme = ToNumber(value(), arg, 1, 8);
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--drive") {
      const std::string& spec = value();
      if (spec.size() < 3 || spec[1] != '=' || !std::isalpha(static_cast<unsigned char>(spec[0]))) {
        throw std::runtime_error("--drive needs LETTER=FOLDER, e.g. D=~/Documents");
      }
      const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
      if (letter == 'C')
        throw std::runtime_error("drive C: is the installation; map another letter");
      options.drives[letter] = ExpandHome(spec.substr(2));
    } else if (arg == "install" && options.command == Options::Command::Run) {
      options.command = Options::Command::Install;
      options.installDir = ExpandHome(value());
    } else if (arg == "--user") {
      options.installUser = value();
    } else if (arg == "--password-file") {
      options.installPasswordFile = value();
    } else {
      throw std::runtime_error("unknown option '" + arg + "' (see verox --help)");
    }
  }
  if ((options.installUser || options.installPasswordFile) &&
      options.command != Options::Command::Install) {
    throw std::runtime_error("--user and --password-file belong to verox install DIR");
  }
  if (options.installPasswordFile && !options.installUser) {
    throw std::runtime_error("--password-file needs --user NAME");
  }
  return options;
}

std::filesystem::path DefaultRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "verox";
  }
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("no HOME: give the root folder with --root DIR");
  return std::filesystem::path(home) / ".local" / "share" / "verox";
}

}  // namespace verox
