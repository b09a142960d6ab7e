/*
 * Turns the text of the configuration file into Options by recasting each setting line as a
 * command-line word and handing it to ParseSetting, so both sources share one parser.
 * WithSettingsFile finds and vets the file, ReadSettings walks its lines, and ReadLine applies one
 * line or throws; a thrown reason becomes a SettingsProblem with its line number, then a warning.
 * ShellOptions lays the environment and the command line on top.
 */
#include "app/settings_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace verox {
namespace {

namespace fs = std::filesystem;

// Far beyond a file of settings written by hand; keeps a device or a huge file out.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// Returns a view into text, valid only as long as the characters behind it. The \r goes from the
// end only, for lines that end in CR LF.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The reason of a setting's error in the file's words: "scale needs ..." for "--scale needs".
std::string InFileWords(std::string reason, const std::string& key) {
  if (reason.starts_with("--" + key)) reason.erase(0, 2);
  return reason;
}

// Takes one line (not empty, not a comment) onto `options`, or throws with the reason.
void ReadLine(std::string_view text, Options& options) {
  const std::size_t equals = text.find('=');
  const std::string key(Trimmed(text.substr(0, equals)));
  if (key.empty() || key.starts_with("-") || key.find_first_of(" \t") != std::string::npos) {
    throw UsageError("'" + std::string(text) + "' is not \"key = value\"");
  }
  // "scale = 3" becomes the single word --scale=3, so a value with blanks stays whole;
  // "fullscreen", without =, becomes --fullscreen.
  std::string word = "--" + key;
  if (equals != std::string_view::npos) word += "=" + std::string(Trimmed(text.substr(equals + 1)));
  Arguments line({word});
  line.Next();
  // Work on a copy: a setting that throws halfway, or a leftover value, must not leave options
  // partly changed.
  Options changed = options;
  try {
    if (!ParseSetting(changed, line, SettingSource::SettingsFile)) {
      throw UsageError("unknown key '" + key + "'");
    }
    line.Next();  // a value that the setting did not take
  } catch (const std::exception& e) {
    throw UsageError(InFileWords(e.what(), key));
  }
  options = std::move(changed);
}

}  // namespace

std::vector<SettingsProblem> ReadSettings(std::string_view text, Options& options) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark
  std::vector<SettingsProblem> problems;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before the skip below, so blank and comment lines keep the numbers in step with an
    // editor's.
    ++number;
    if (line.empty() || line.starts_with("#")) continue;
    try {
      ReadLine(line, options);
    } catch (const std::exception& e) {
      problems.push_back({number, e.what()});
    }
  }
  return problems;
}

std::optional<fs::path> SettingsFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "verox" / "verox.conf";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".config" / "verox" / "verox.conf";
  }
  return std::nullopt;
}

Options WithSettingsFile(Options options, std::ostream& warnings) {
  const std::optional<fs::path> file = SettingsFile();
  std::error_code ec;
  if (!file || !fs::exists(*file, ec)) return options;
  const auto leftOut = [&](const std::string& reason) {
    warnings << "verox: " << file->string() << ": " << reason << '\n';
  };
  // Tested before opening, since reading a pipe or a device might never end.
  if (!fs::is_regular_file(*file, ec)) {
    leftOut("not a file; left out");
    return options;
  }
  if (fs::file_size(*file, ec) > kMaxFileBytes) {
    leftOut("larger than 64 KiB, which no file of settings is; left out");
    return options;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    leftOut("cannot be read; left out");
    return options;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const SettingsProblem& problem : ReadSettings(text, options)) {
    warnings << "verox: " << file->string() << ':' << problem.line << ": " << problem.reason
             << "; the line is left out\n";
  }
  return options;
}

Options ShellOptions(const std::vector<std::string>& args, std::ostream& warnings) {
  Options settings = WithSettingsFile({}, warnings);
  // Must come after the file and before ParseOptions: later it would drop a --renderer from the
  // command line. Even an empty variable counts as set.
  if (std::getenv("SDL_RENDER_DRIVER")) settings.renderer.reset();
  return ParseOptions(args, settings);
}

std::filesystem::path ConfiguredRoot(std::ostream& warnings) {
  // Reads the file afresh, so each call repeats its warnings.
  const Options options = WithSettingsFile({}, warnings);
  return options.root ? *options.root : DefaultRoot();
}

}  // namespace verox
