// The verox program loads its window front end only for a window: a headless run needs
// no SDL and no display library.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_root.h"
#include "support/virtual_display.h"

extern char** environ;

namespace verox {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status = -1;
  std::string errors;  // stderr, with the dynamic loader's account of what it loaded
};

// The program with `environment` in front, its stderr kept.
ProgramRun Verox(const testing::TempRoot& root, const std::string& environment,
                 const std::string& program, const std::string& args) {
  const fs::path errors = root.path() / "stderr.txt";
  const std::string command =
      environment + " " + program + " " + args + " >/dev/null 2>" + errors.string() + " </dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(in), {})};
}

bool Loaded(const ProgramRun& run, const std::string& library) {
  return run.errors.find("file=" + library) != std::string::npos;
}

TEST(WindowModule, AHeadlessRunLoadsNoGuiLibrary) {
  const testing::TempRoot root(true);
  const ProgramRun run = Verox(root, "LD_DEBUG=files", VEROX_BINARY,
                               "--headless --cycles 20 --root " + root.path().string());
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_TRUE(Loaded(run, "libpng16")) << "the loader's account is there";
  for (const char* gui : {"verox-window", "libSDL2", "libX11", "libGL", "libwayland"}) {
    EXPECT_FALSE(Loaded(run, gui)) << gui;
  }
}

TEST(WindowModule, AWindowRunLoadsTheModuleAndShowsTheDesktop) {
  if (!testing::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed for a window";
  const testing::VirtualDisplay display;
  if (!display.running()) GTEST_SKIP() << "no free X display number for Xvfb";
  const testing::TempRoot root(true);
  std::ofstream(root.path() / "window.txt")
      << "type gast\nkey Enter\nkey Enter\ncycles 20\nexpect-pixel 320 100 250\n"
         "screenshot window.png\nkey Ctrl+V\nexpect-end\n";
  const ProgramRun run =
      Verox(root, "LD_DEBUG=files SDL_VIDEODRIVER=x11 DISPLAY=" + display.name(), VEROX_BINARY,
            "--root " + root.path().string() + " --input " + (root.path() / "window.txt").string());
  EXPECT_EQ(run.status, 0) << run.errors.substr(run.errors.size() > 2000 ? run.errors.size() - 2000
                                                                         : 0);
  EXPECT_TRUE(Loaded(run, fs::path(VEROX_BINARY).parent_path().string() + "/verox-window.so"));
  EXPECT_TRUE(Loaded(run, "libSDL2"));
  EXPECT_TRUE(fs::exists(root.path() / "window.png"));
  // Xvfb's OpenGL draws in software, which the window tells from the display alone: it
  // draws on its window surface without loading OpenGL and its rasteriser.
  for (const char* gl : {"libGL", "libEGL", "libgallium", "swrast_dri", "libLLVM"}) {
    EXPECT_FALSE(Loaded(run, gl)) << gl;
  }
}

TEST(WindowModule, AProgramWithoutItsModuleSaysSoWhenAWindowIsAskedFor) {
  const testing::TempRoot root(true);
  fs::copy_file(VEROX_BINARY, root.path() / "verox");
  const std::string program = (root.path() / "verox").string();
  const ProgramRun window = Verox(root, "", program, "--root " + root.path().string());
  EXPECT_EQ(window.status, 1);
  EXPECT_NE(window.errors.find("the window front end cannot be loaded"), std::string::npos)
      << window.errors;
  const ProgramRun headless = Verox(root, "", program, "--headless --root " + root.path().string());
  EXPECT_EQ(headless.status, 0) << headless.errors;
}

// The text of a start that cannot go on (here: damaged account keys) stays in the window
// until a key; it vanished with the window before anyone could read it.
TEST(WindowModule, AWindowRunThatCannotGoOnKeepsItsLastWordsUntilAKey) {
  if (!testing::OnPath("Xvfb") || !testing::OnPath("xdotool")) {
    GTEST_SKIP() << "Xvfb and xdotool are needed for a window";
  }
  const testing::VirtualDisplay display;
  if (!display.running()) GTEST_SKIP() << "no free X display number for Xvfb";
  const testing::TempRoot root(true);
  root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", "Unsinn");
  std::string displayVariable = "DISPLAY=" + display.name();
  std::string driverVariable = "SDL_VIDEODRIVER=x11";
  std::vector<char*> environment = {displayVariable.data(), driverVariable.data()};
  for (char** v = environ; *v != nullptr; ++v) environment.push_back(*v);
  environment.push_back(nullptr);
  std::string program = VEROX_BINARY, rootOption = "--root", rootPath = root.path().string();
  char* argv[] = {program.data(), rootOption.data(), rootPath.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, argv[0], &quiet, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  const auto ended = [&] { return ::waitpid(child, &status, WNOHANG) == child; };
  const std::string x = displayVariable + " ";
  std::string window;
  bool gone = false;
  for (int tries = 0; tries < 100 && window.empty() && !(gone = ended()); ++tries) {
    ::usleep(100'000);
    FILE* found = ::popen((x + "xdotool search --name '^VEROX QX$' 2>/dev/null").c_str(), "r");
    char id[64] = {};
    if (found && std::fgets(id, sizeof id, found)) window = std::string(id, std::strcspn(id, "\n"));
    if (found) ::pclose(found);
  }
  ::usleep(1'500'000);
  ASSERT_FALSE(gone || ended()) << "the window went at once";
  ASSERT_FALSE(window.empty());
  std::system((x + "xdotool key --window " + window + " space").c_str());
  for (int tries = 0; tries < 50 && !(gone = ended()); ++tries) ::usleep(100'000);
  if (!gone) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  EXPECT_TRUE(gone) << "a key ends it";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

// Installed, the module lives apart from the program (lib/verox/modules/ beside bin/), and
// the tree may move as a whole. SDL's own display, which needs no X server, shows the window.
TEST(WindowModule, AWindowRunOfAnInstalledTreeLoadsTheModuleFromItsOwnPlace) {
  const testing::TempRoot root(true);
  const fs::path program = root.path() / "tree" / "bin" / "verox";
  const fs::path module = program.parent_path() / VEROX_WINDOW_MODULE_DIR / "verox-window.so";
  fs::create_directories(program.parent_path());
  fs::create_directories(module.parent_path());
  fs::copy_file(VEROX_BINARY, program);
  fs::copy_file(fs::path(VEROX_BINARY).parent_path() / "verox-window.so", module);
  std::ofstream(root.path() / "window.txt")
      << "type gast\nkey Enter\nkey Enter\ncycles 20\nexpect-file C:\\VEROX\\REGIS.SYS 1\n"
         "key Ctrl+V\nexpect-end\n";
  const ProgramRun run =
      Verox(root, "LD_DEBUG=files SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", program.string(),
            "--root " + root.path().string() + " --input " + (root.path() / "window.txt").string());
  EXPECT_EQ(run.status, 0) << run.errors.substr(run.errors.size() > 2000 ? run.errors.size() - 2000
                                                                         : 0);
  EXPECT_TRUE(Loaded(run, module.lexically_normal().string() + " ")) << module;
}

}  // namespace
}  // namespace verox
