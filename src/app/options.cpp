/*
 * Turns the shell's command line into an Options value. ParseOptions walks the words and offers
 * each option to ParseSetting, which knows the settings that the configuration file may hold too,
 * before it tries those that belong to a single run. Values are checked as they are read: a
 * malformed one throws UsageError, a folder that is missing on the disk std::runtime_error. Each
 * option overwrites its own field, so the last one given wins.
 */
#include "app/options.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace verox {
namespace {

namespace fs = std::filesystem;

// A folder named by a setting. The configuration file is read from any working folder, so
// a folder there is absolute or below the home folder.
fs::path Folder(const std::string& option, const std::string& text, SettingSource source) {
  // Expanded first, so that "~/x" can pass the test for an absolute folder below.
  const fs::path folder = ExpandHome(text);
  if (source == SettingSource::SettingsFile && !folder.is_absolute()) {
    throw UsageError(option + " needs an absolute folder or one below ~/, not '" + text + "'");
  }
  return folder;
}

int ToNumber(const std::string& text, const std::string& option, int min, int max) {
  try {
    std::size_t used = 0;
    // stoi stops at the first character that is no digit: "3x" gives 3 with used 1 of 2 and is
    // refused. Empty or overflowing text makes it throw, which ends in the same UsageError.
    const int value = std::stoi(text, &used);
    if (used == text.size() && value >= min && value <= max) return value;
  } catch (const std::exception&) {
  }
  throw UsageError(option + " needs a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max));
}

// SDL's renderers on Linux; "auto" leaves the choice to SDL_RENDER_DRIVER, or else to the
// window.
std::optional<std::string> Renderer(const std::string& name) {
  static constexpr std::array<std::string_view, 4> kRenderers = {"software", "opengl", "opengles2",
                                                                 "opengles"};
  // An empty result also clears a renderer set earlier, and RunShellProgram then leaves
  // SDL_RENDER_DRIVER alone.
  if (name == "auto") return std::nullopt;
  std::string names = "auto";
  for (const std::string_view renderer : kRenderers) {
    if (name == renderer) return name;
    // The list for the error grows during the search: "auto, software, opengl, opengles2 or
    // opengles".
    names += (renderer == kRenderers.back() ? " or " : ", ") + std::string(renderer);
  }
  throw UsageError("--renderer is " + names + ", not '" + name + "'");
}

// Cycles a second, or max: flat out.
int CycleRate(const std::string& text, const std::string& option) {
  if (text == "max") return kFlatOutCycleRate;
  constexpr int kMost = 100000;
  try {
    return ToNumber(text, option, 1, kMost);
  } catch (const UsageError&) {
    // ToNumber's own message would not mention max, so it is replaced.
    throw UsageError(option + " needs max or a whole number from 1 to " + std::to_string(kMost));
  }
}

}  // namespace

std::filesystem::path ExpandHome(const std::string& path) {
  const char* home = std::getenv("HOME");
  // substr(1) keeps the slash: with HOME=/home/u, "~/a" becomes "/home/u/a". "~other/a" stays as
  // it is, and so does every path when HOME is unset.
  if (home && (path == "~" || path.starts_with("~/"))) return std::string(home) + path.substr(1);
  return path;
}

// The empty line at the start ends the usage paragraph of MainHelp; UsageOf cuts there when a bad
// command line is answered.
const char* const kUsageOptions =
    "\n"
    "settings:\n"
    "  --root DIR          the machine's drives (DIR/C is drive C:), made when it is missing;\n"
    "                      default: the data folder ($XDG_DATA_HOME/verox)\n"
    "  --drive X=FOLDER    show a host folder as drive X: (e.g. --drive D=~/Documents)\n"
    "  --scale N           window: integer zoom (default 2)\n"
    "  --fullscreen        window: start full screen (Alt+Enter toggles)\n"
    "  --renderer NAME     window: SDL's renderer (software, opengl, opengles2, opengles);\n"
    "                      default: auto, SDL_RENDER_DRIVER or else OpenGL where it draws in\n"
    "                      hardware\n"
    "  --cycle-rate N|max  window: at most N cycles a second while a script runs\n"
    "                      (default 250); max runs them flat out\n"
    "\n"
    "options:\n"
    "  --input FILE        play an input script\n"
    "  --screenshot FILE   write the screen as PNG when a headless run ends\n"
    "  --cycles N          headless run without a script: end after N cycles (default 100)\n"
    "  --cycle-ms N        headless: virtual time per cycle in milliseconds (default 1)\n"
    "  --theme N           the look of a theme for this run: 5 Plex, 6 VEROX DC, 7 Simple,\n"
    "                      8 MacOS X (1-4: the older frame styles)\n"
    "  --demo              a wallpaper and a few windows to look at, the guest logged in\n"
    "  --help, --version   this text; the program's version\n"
    "  An option's value follows it or an \"=\" (--scale=3); a switch takes =yes or =no\n"
    "  (--fullscreen=no). A word that begins with \"-\" is an option, unless it follows \"--\".\n"
    "\n"
    "configuration:\n"
    "  $XDG_CONFIG_HOME/verox/verox.conf (~/.config/verox/verox.conf) holds the defaults of\n"
    "  the settings, one \"key = value\" a line, the key a setting's name without \"--\":\n"
    "      scale = 3\n"
    "      fullscreen = yes\n"
    "      drive = D=~/Documents\n"
    "  A drive has a line of its own. Folders are absolute or begin with \"~/\"; a line that\n"
    "  begins with \"#\" is a comment. The command line wins over the file; a line with an\n"
    "  unknown key or a bad value is named on the standard error and left out. verox\n"
    "  account reads the root there too.\n"
    "\n"
    "exit status:\n"
    "  0 when the shell ends as asked, 1 when it fails, 2 for a bad command line.\n"
    "\n"
    "At the login the guest \"gast\" has an empty password; Ctrl+V ends the shell, there too.\n";

// Returns false for a name that is no setting, with its value not yet taken, so the caller can
// still try the option itself.
bool ParseSetting(Options& options, Arguments& line, SettingSource source) {
  const std::string& arg = line.word();
  // Called inside the matching branch, since Value may consume the next word: read up front, it
  // would swallow the word after a switch such as --fullscreen.
  const auto value = [&] { return line.Value(); };
  if (arg == "--root") {
    const fs::path root = Folder(arg, value(), source);
    // A root that is missing is made at the start, when its parent folder exists (a typing
    // error two levels deep should not grow a tree of folders).
    std::error_code ec;
    // Made absolute because a bare name such as "verox" has an empty parent path, which would be
    // refused although the working folder exists.
    if (!fs::exists(root, ec) && !fs::is_directory(fs::absolute(root, ec).parent_path(), ec)) {
      throw std::runtime_error("root folder " + root.string() +
                               " cannot be made: its parent folder does not exist");
    }
    options.root = root;
  } else if (arg == "--drive") {
    const std::string spec = value();
    // The size is tested first, so spec[1] exists and "D=" without a folder is refused. The cast
    // is needed because isalpha is undefined for negative char values.
    if (spec.size() < 3 || spec[1] != '=' || !std::isalpha(static_cast<unsigned char>(spec[0]))) {
      throw UsageError("--drive needs LETTER=FOLDER, e.g. D=~/Documents");
    }
    // One case for the key of drives, so that d= and D= name the same drive and the later one
    // replaces the earlier.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    if (letter == 'C') throw UsageError("drive C: is the installation; map another letter");
    const fs::path folder = Folder(arg, spec.substr(2), source);
    if (std::error_code ec; !fs::is_directory(folder, ec)) {
      throw std::runtime_error("drive " + std::string(1, letter) + ": folder " + folder.string() +
                               " does not exist");
    }
    options.drives[letter] = folder;
  } else if (arg == "--scale") {
    options.scale = ToNumber(value(), arg, 1, 8);
  } else if (arg == "--fullscreen") {
    options.fullscreen = line.Flag();
  } else if (arg == "--renderer") {
    options.renderer = Renderer(value());
  } else if (arg == "--cycle-rate") {
    options.cycleRate = CycleRate(value(), arg);
  } else {
    return false;
  }
  return true;
}

Options ParseOptions(const std::vector<std::string>& args, Options options) {
  for (Arguments line(args); line.Next();) {
    const std::string& arg = line.word();
    const auto value = [&] { return line.Value(); };
    // Operands go first: ParseSetting compares just the word, and would take a "--root" that
    // follows "--" for the setting. The branch after this one is empty because its condition has
    // already stored the value.
    if (!line.IsOption()) {
      throw Unexpected(line);
    } else if (ParseSetting(options, line, SettingSource::CommandLine)) {
    } else if (arg == "--help" || arg == "-h") {
      // Reading goes on, so a bad word after --help is still an error, and of --help and --version
      // the last one counts.
      options.command = Options::Command::Help;
    } else if (arg == "--version") {
      options.command = Options::Command::Version;
    } else if (arg == "--headless") {
      options.headless = line.Flag();
    } else if (arg == "--input") {
      options.input = value();
    } else if (arg == "--screenshot") {
      options.screenshot = value();
    } else if (arg == "--cycles") {
      options.cycles = static_cast<uint64_t>(ToNumber(value(), arg, 1, 1000000000));
    } else if (arg == "--cycle-ms") {
      // Milliseconds to microseconds: the largest value, 1000, gives 1000000.
      options.cycleMicroseconds = ToNumber(value(), arg, 1, 1000) * 1000;
    } else if (arg == "--demo") {
      options.demo = line.Flag();
    } else if (arg == "--theme") {
      options.theme = ToNumber(value(), arg, 1, 8);
    } else {
      throw Unexpected(line);
    }
  }
  return options;
}

std::filesystem::path DefaultRoot() {
  // An empty XDG_DATA_HOME counts as unset; otherwise the root would be the relative folder
  // "verox".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "verox";
  }
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("no HOME: give the root folder with --root DIR");
  return std::filesystem::path(home) / ".local" / "share" / "verox";
}

}  // namespace verox
