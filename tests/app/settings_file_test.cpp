// The configuration file verox.conf: the settings of the command line by their names, a
// bad line named and left out, the command line over the file.

#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "support/temp_root.h"
#include "support/verox_run.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

// An environment variable set for one test and put back after it.
class ScopedVariable {
 public:
  // The old value is copied into a string before setenv, since the pointer from getenv need not
  // stay valid after the variable is changed.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    // An empty optional means that the variable did not exist, so it is removed again and not left
    // behind as an empty one.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps while another object still holds it
  // set.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct Read {
  Options options;
  std::vector<SettingsProblem> problems;
};

// ReadSettings changes the options in place and returns the problems, so one Read shows both what
// was taken and what was left out, starting from default options.
Read ReadText(std::string_view text) {
  Read read;
  read.problems = ReadSettings(text, read.options);
  return read;
}

TEST(SettingsFile, TakesEachSettingByItsOptionName) {
  const testing::TempRoot documents, games;
  const ScopedVariable home("HOME", documents.path().string());
  // The first lines carry a byte order mark, Windows line ends, tabs and spaces around the key and
  // value, none of which may reach the values. "~" stands for HOME, which is why that variable is
  // set first, and the drive letter "e" is stored as 'E'.
  const Read read = ReadText(
      "\xEF\xBB\xBF# the window\r\n"
      "\r\n"
      "  scale\t=\t4  \r\n"
      "fullscreen = yes\n"
      "renderer = software\n"
      "cycle-rate = 1000\n"
      "root = ~/verox\n"
      "drive = D=~\n"
      "drive = e=" +
      games.path().string() + "\n");
  // The message is evaluated only when the check fails, that is when there is a problem, so
  // front() is not called on an empty list.
  EXPECT_TRUE(read.problems.empty()) << read.problems.front().reason;
  EXPECT_EQ(read.options.scale, 4);
  EXPECT_TRUE(read.options.fullscreen);
  EXPECT_EQ(read.options.renderer, "software");
  EXPECT_EQ(read.options.cycleRate, 1000);
  EXPECT_EQ(read.options.root, documents.path() / "verox");
  const std::map<char, fs::path> drives = {{'D', documents.path()}, {'E', games.path()}};
  EXPECT_EQ(read.options.drives, drives);
}

TEST(SettingsFile, ASwitchIsOnWithoutAValueAndALaterLineWins) {
  EXPECT_TRUE(ReadText("fullscreen\n").options.fullscreen);
  for (const char* off : {"no", "false", "off", "0"}) {
    // The last line has no newline at its end and must count all the same.
    EXPECT_FALSE(ReadText("fullscreen = yes\nfullscreen = " + std::string(off)).options.fullscreen)
        << off;
  }
  EXPECT_EQ(ReadText("scale = 3\nscale = 5\n").options.scale, 5);
  // "auto" empties the optional again, so it undoes an earlier choice and is not stored as a name.
  EXPECT_FALSE(ReadText("renderer = opengl\nrenderer = auto\n").options.renderer);
  EXPECT_EQ(ReadText("cycle-rate = 100\ncycle-rate = max\n").options.cycleRate, kFlatOutCycleRate);
}

TEST(SettingsFile, ABadLineIsNamedWithItsReasonAndTheOthersAreTaken) {
  const testing::TempRoot root;
  const std::string missing = (root.path() / "missing").string();
  struct Case {
    const char* line;
    std::string reason;
  };
  // headless, help and input are options of the command line but unknown as keys here. "scale"
  // alone lacks a value, while "scale =" has an empty one and fails the range check. Where the
  // text before "=" cannot be a key, the whole line is quoted.
  const Case cases[] = {
      {"scael = 3", "unknown key 'scael'"},
      {"headless = yes", "unknown key 'headless'"},
      {"help", "unknown key 'help'"},
      {"input = x.txt", "unknown key 'input'"},
      {"scale = 9", "scale needs a whole number from 1 to 8"},
      {"scale = 2x", "scale needs a whole number from 1 to 8"},
      {"scale", "scale needs a value"},
      {"scale =", "scale needs a whole number from 1 to 8"},
      {"fullscreen = perhaps", "fullscreen is yes or no, not 'perhaps'"},
      {"renderer = vulkan",
       "renderer is auto, software, opengl, opengles2 or opengles, not 'vulkan'"},
      {"cycle-rate = fast", "cycle-rate needs max or a whole number from 1 to 100000"},
      {"root = relative/folder",
       "root needs an absolute folder or one below ~/, not 'relative/folder'"},
      {"drive = D=relative", "drive needs an absolute folder or one below ~/, not 'relative'"},
      {"drive = C=/", "drive C: is the installation; map another letter"},
      {"drive = D", "drive needs LETTER=FOLDER, e.g. D=~/Documents"},
      {"= 3", "'= 3' is not \"key = value\""},
      {"--scale = 3", "'--scale = 3' is not \"key = value\""},
      {"full screen = yes", "'full screen = yes' is not \"key = value\""},
  };
  for (const Case& c : cases) {
    // The bad line is the third because the empty second line is counted. The good lines around it
    // show that reading goes on after a problem, and that a bad scale leaves the earlier 3 in
    // place.
    const Read read = ReadText("scale = 3\n\n" + std::string(c.line) + "\nfullscreen = yes\n");
    ASSERT_EQ(read.problems.size(), 1u) << c.line;
    EXPECT_EQ(read.problems[0].line, 3) << c.line;
    EXPECT_EQ(read.problems[0].reason, c.reason);
    EXPECT_EQ(read.options.scale, 3) << c.line;
    EXPECT_TRUE(read.options.fullscreen) << c.line;
    EXPECT_TRUE(read.options.drives.empty()) << c.line;
    EXPECT_FALSE(read.options.root) << c.line;
  }
  // Folders that cannot serve are named as well.
  const Read read = ReadText("drive = D=" + missing + "\nroot = " + missing + "/deeper\n");
  // A drive's folder must exist itself. A root may still be made, but only inside an existing
  // parent, so "missing/deeper" fails because of "missing".
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_EQ(read.problems[0].reason, "drive D: folder " + missing + " does not exist");
  EXPECT_EQ(read.problems[1].reason,
            "root folder " + missing + "/deeper cannot be made: its parent folder does not exist");
}

TEST(SettingsFile, TheCommandLineWinsOverTheFile) {
  const testing::TempRoot documents, games, other;
  const Read file = ReadText(
      "scale = 3\nfullscreen = yes\nrenderer = software\ndrive = D=" + documents.path().string() +
      "\ndrive = E=" + games.path().string() + "\n");
  ASSERT_TRUE(file.problems.empty());
  // The file's options are the starting point that the command line changes. Drives are merged by
  // letter: D moves to the other folder, while E stays as the file has it. An explicit "no" and
  // "auto" also undo what the file switched on.
  const Options options = ParseOptions({"--scale=5", "--fullscreen=no", "--renderer", "auto",
                                        "--drive", "D=" + other.path().string()},
                                       file.options);
  EXPECT_EQ(options.scale, 5);
  EXPECT_FALSE(options.fullscreen);
  EXPECT_FALSE(options.renderer);
  const std::map<char, fs::path> drives = {{'D', other.path()}, {'E', games.path()}};
  EXPECT_EQ(options.drives, drives);
  // An empty command line keeps the file's values, and the call above has not altered them.
  EXPECT_EQ(ParseOptions({}, file.options).scale, 3);
}

// SDL_RENDER_DRIVER, as a user names SDL's renderer for any SDL program, wins over the
// file; the command line over both.
TEST(SettingsFile, TheRendererOfTheEnvironmentWinsOverTheFileButNotOverTheCommandLine) {
  const testing::TempRoot config;
  const ScopedVariable xdg("XDG_CONFIG_HOME", config.path().string());
  config.Write("verox/verox.conf", "renderer = software\nscale = 3\n");
  std::ostringstream warnings;
  EXPECT_EQ(ShellOptions({}, warnings).renderer, "software");
  // Set only after the first check, which needs the file's renderer to show through. From here on
  // the file's choice is dropped, so the option stays empty, while its scale still applies.
  const ScopedVariable sdl("SDL_RENDER_DRIVER", "opengl");
  const Options options = ShellOptions({}, warnings);
  EXPECT_FALSE(options.renderer) << "SDL takes the environment's";
  EXPECT_EQ(options.scale, 3);
  EXPECT_EQ(ShellOptions({"--renderer", "opengles2"}, warnings).renderer, "opengles2");
  EXPECT_EQ(warnings.str(), "");
}

TEST(SettingsFile, IsFoundUnderXdgConfigHomeOrElseInTheHomeFolder) {
  const testing::TempRoot config, home;
  {
    // The inner block ends the variable's life before the next part, where HOME has to decide.
    const ScopedVariable xdg("XDG_CONFIG_HOME", config.path().string());
    EXPECT_EQ(SettingsFile(), config.path() / "verox" / "verox.conf");
  }
  const ScopedVariable homeFolder("HOME", home.path().string());
  // An empty or a relative XDG_CONFIG_HOME is passed over as if it were not set.
  for (const char* xdg : {"", "relative/config"}) {
    const ScopedVariable variable("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(SettingsFile(), home.path() / ".config" / "verox" / "verox.conf") << xdg;
  }
}

TEST(SettingsFile, WhatItLeavesOutIsNamedOnTheWarningsAndNeverEndsTheStart) {
  const testing::TempRoot config;
  const ScopedVariable xdg("XDG_CONFIG_HOME", config.path().string());
  const fs::path file = config.path() / "verox" / "verox.conf";
  std::ostringstream none;
  // A missing file is normal and gives no warning, unlike the bad line and the folder further
  // down.
  EXPECT_EQ(WithSettingsFile({}, none).scale, 2) << "no file: the defaults";
  EXPECT_EQ(none.str(), "");

  config.Write("verox/verox.conf", "scale = 4\nwide = yes\n");
  std::ostringstream warnings;
  EXPECT_EQ(WithSettingsFile({}, warnings).scale, 4);
  // The 2 after the path is the number of the bad line.
  EXPECT_EQ(warnings.str(),
            "verox: " + file.string() + ":2: unknown key 'wide'; the line is left out\n");

  fs::remove(file);
  // A folder now stands where the file was, so the path exists but cannot be read as settings. The
  // defaults serve, with one warning for the whole file.
  fs::create_directory(file);
  std::ostringstream folder;
  EXPECT_EQ(WithSettingsFile({}, folder).scale, 2);
  EXPECT_EQ(folder.str(), "verox: " + file.string() + ": not a file; left out\n");
}

// The file as the program reads it: the root and the drives of a headless run and of
// verox account, a bad line named on the standard error.
TEST(SettingsFile, ServesTheShellAndTheAccountsWithoutAnOptionOnTheCommandLine) {
  const testing::TempRoot config, data, documents;
  const ScopedVariable xdg("XDG_CONFIG_HOME", config.path().string());
  const fs::path root = data.path() / "verox";
  // Both runs below are child processes that inherit XDG_CONFIG_HOME, so the file has to be in
  // place before the first. The scale of 12 is out of range on purpose: it must cost a warning and
  // not the start.
  config.Write("verox/verox.conf", "root = " + root.string() + "\ndrive = D=" +
                                       documents.path().string() + "\nscale = 12\n");
  data.Write("drives.txt",
             "type gast\nkey Enter\nkey Enter\ncycles 5\n"
             "expect-file C:\\VEROX\\DATEN\\SYSTEM\\LDRIVE D\n");
  const testing::VeroxRun run =
      testing::RunVerox({"--headless", "--input", (data.path() / "drives.txt").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("verox.conf:3: scale needs a whole number from 1 to 8; the line is left "
                         "out\n"),
            std::string::npos)
      << run.err;
  // The root did not exist before; the run made it inside data, at the place the file names.
  EXPECT_TRUE(fs::exists(root / "C" / "VEROX"));
  // Neither run is given --root. That the list finds an account shows that verox account reads the
  // same root from the file.
  const testing::VeroxRun list = testing::RunVerox({"account", "list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_TRUE(list.out.starts_with(" 1  gast\n")) << list.out;
}

}  // namespace
}  // namespace verox
