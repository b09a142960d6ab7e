// A drag in the window as a quick hand makes it: on an X server of its own (Xvfb), the
// verox program logs the guest in by an input script, then xdotool presses on an icon
// and moves off it before the shell's next cycle, so that the window front end hands the
// whole motion to one cycle. Skipped when Xvfb or xdotool is missing.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "settings/icon_file.h"
#include "support/temp_root.h"
#include "support/virtual_display.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// The first line a command writes.
std::string FirstLine(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char line[128] = {};
  if (!pipe || !fgets(line, sizeof line, pipe.get())) return {};
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

TEST(WindowDrag, AQuickDragInTheWindowMovesTheIconTheButtonWentDownOn) {
  if (!testing::OnPath("Xvfb") || !testing::OnPath("xdotool"))
    GTEST_SKIP() << "Xvfb and xdotool are needed (packages xvfb, xdotool)";
  const testing::VirtualDisplay display;
  if (!display.running()) GTEST_SKIP() << "no free X display number for Xvfb";
  const testing::TempRoot root(true);
  std::ofstream(root.path() / "login.txt")
      << "type gast\nkey Enter\nkey Enter\ncycles 20\nscreenshot ready.png\n";
  const std::string environment = "SDL_VIDEODRIVER=x11 DISPLAY=" + display.name();
  int status = -1;
  std::thread program([&] {
    // At most a minute, should the end by Ctrl+V never come.
    status =
        std::system((environment + " timeout 60 " + VEROX_BINARY + " --scale 1 --root " +
                     root.path().string() + " --input " + (root.path() / "login.txt").string() +
                     " >/dev/null 2>" + (root.path() / "stderr.txt").string() + " </dev/null")
                        .c_str());
  });
  const auto xdotool = [&](const std::string& arguments) {
    return std::system((environment + " xdotool " + arguments).c_str()) == 0;
  };
  const bool loggedIn = WaitFor([&] { return fs::exists(root.path() / "ready.png"); });
  const std::string window =
      loggedIn ? FirstLine(environment + " xdotool search --name '^VEROX QX$' 2>/dev/null") : "";
  if (!window.empty()) {
    // "Liesmich" at 50, 200: the press at 62, 212 (row 268 from the top), then in one
    // go 18 pixels right and up, off its 26 x 26 box, and the release there.
    EXPECT_TRUE(xdotool("mousemove --window " + window + " 62 268"));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(xdotool("mousedown 1 mousemove --window " + window + " 80 250"));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(xdotool("mouseup 1"));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(xdotool("windowfocus --sync " + window + " key ctrl+v"));
  } else {
    xdotool("search --name '^VEROX QX$' windowkill");
  }
  program.join();
  ASSERT_TRUE(loggedIn) << "the login did not finish";
  ASSERT_FALSE(window.empty()) << "no window";
  std::ifstream errors(root.path() / "stderr.txt");
  EXPECT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(errors), {});
  const IconFileRecord icon = ReadIconFile(root.Read("C/VEROX/DATEN/USER/U1/icon6.pos"));
  EXPECT_EQ(icon.label, "Liesmich");
  EXPECT_EQ(icon.x, 56);
  EXPECT_EQ(icon.y, 206);
}

}  // namespace
}  // namespace verox
