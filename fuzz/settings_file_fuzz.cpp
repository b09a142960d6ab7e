// The configuration file verox.conf: every line is taken or named with its number, never
// thrown out of the reader; what is taken stays within the settings' bounds; the same text
// gives the same settings again; and the command line read over them wins.

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "app/settings_file.h"
#include "fuzz_root.h"

using namespace verox;

namespace {

// The options are compared field by field, so a new field in Options goes unchecked until it is
// added here.
bool Same(const Options& a, const Options& b) {
  return a.root == b.root && a.drives == b.drives && a.scale == b.scale &&
         a.fullscreen == b.fullscreen && a.renderer == b.renderer;
}

// Options the text left unset must pass too: a missing root or renderer is skipped, while the
// scale is checked in every case and so needs a default from 1 to 8.
void CheckBounds(const Options& options) {
  if (options.scale < 1 || options.scale > 8) fuzz::Fail("a scale out of its bounds");
  if (options.root && !options.root->is_absolute()) fuzz::Fail("a root that is not absolute");
  for (const auto& [letter, folder] : options.drives) {
    if (letter < 'A' || letter > 'Z' || letter == 'C') fuzz::Fail("a drive letter out of bounds");
    if (!folder.is_absolute() || !std::filesystem::is_directory(folder)) {
      fuzz::Fail("a drive that is not an absolute folder");
    }
  }
  constexpr std::array<const char*, 4> kRenderers = {"software", "opengl", "opengles2", "opengles"};
  if (options.renderer &&
      std::find(kRenderers.begin(), kRenderers.end(), *options.renderer) == kRenderers.end()) {
    fuzz::Fail("a renderer SDL does not have");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  Options options;
  const std::vector<SettingsProblem> problems = ReadSettings(text, options);
  // The last line counts even without a line feed: an empty text has 1 line, "a\nb" has 2.
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previous = 0;
  for (const SettingsProblem& problem : problems) {
    // With previous starting at 0 the numbers must rise strictly, so they begin at 1 and no line
    // is reported twice.
    if (problem.line <= previous || problem.line > lines) fuzz::Fail("a problem on no line");
    if (problem.reason.empty()) fuzz::Fail("a problem without its reason");
    previous = problem.line;
  }
  CheckBounds(options);

  Options again;
  // Only the number of problems is compared, not their lines or reasons.
  if (ReadSettings(text, again).size() != problems.size() || !Same(again, options)) {
    fuzz::Fail("the same text reads otherwise");
  }
  // The file's options are the base of this parse: what the two arguments do not name must come
  // through unchanged.
  const Options overridden = ParseOptions({"--scale=5", "--fullscreen=no"}, options);
  if (overridden.scale != 5 || overridden.fullscreen || overridden.root != options.root ||
      overridden.drives != options.drives || overridden.renderer != options.renderer) {
    fuzz::Fail("the command line does not win over the file");
  }
  return 0;
}
