// The verox program loads its window front end only for a window: a headless run needs
// no SDL and no display library.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_root.h"
#include "support/virtual_display.h"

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
