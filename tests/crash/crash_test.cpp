// Kill at any write, and I/O errors: the main saving operations of the shell (an icon drag,
// the panel's Save, a terminal switch, the quit dialog's State, a script's fput with its
// task state) played by the verox program with the fault shim preloaded.
//
// A kill at the k-th file-changing operation must leave every user file as it was before,
// as one of the versions the whole run wrote, or as the run left it; no file is lost; the
// next start reaches the desktop. Reads and writes that fail (EIO, ENOSPC) are shown and
// the shell goes on to the end of the scenario, and again no file is lost.
//
// VEROX_CRASH_KILLS=N sets how many operations of each scenario are tried (12 by default,
// those that touch a user's file first); VEROX_CRASH_KILLS=all tries every one.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "crash/crash_runs.h"
#include "support/verox_run.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using testing::CopyRoot;
using testing::Files;
using testing::ShimRun;
using testing::TempRoot;

constexpr const char* kWritingScript =
    "dim i : number\r\ndim t : string\r\n"
    "open \"C:\\VEROX\\DATEN\\USER\\U1\\NOTIZ.TXT\" #1\r\n"
    "do 20\r\n+ %i%, %i%, 1\r\nnumtostring %t%, %i%\r\nmerge %t%, \"Zeile \", %t%\r\n"
    "fput #1, 1, %t%\r\nloop\r\nend script\r\n";

struct Scenario {
  const char* name;   // tests/inputs/NAME.txt
  const char* saved;  // the file its saving operation writes (in any letter case)
};

const Scenario kScenarios[] = {{"crash_icon_drag", "icon"},
                               {"crash_panel_save", "config.gcf"},
                               {"crash_terminal_switch", "task1.dat"},
                               {"crash_quit_state", "saferecv.dat"},
                               {"crash_script_fput", "notiz.txt"}};

// An installation as the scenarios find it: the guest's file and the script they write.
void Prepare(const TempRoot& root) {
  root.Write("C/VEROX/DATEN/USER/U1/NOTIZ.TXT", "vorher");
  root.Write("C/VEROX/SCRIPTS/SCHREIB.GSL", kWritingScript);
  root.Age();
}

// A temporary of a user's file (".~NAME.123") stands for that file.
std::string FileOf(const std::string& changed) {
  static const std::regex temporary(R"((.*/)\.~(.*)\.[0-9]+)");
  std::smatch match;
  if (std::regex_match(changed, match, temporary)) return match[1].str() + match[2].str();
  return changed;
}

// The operations to kill at: those that touch a user's file first, then others spread over
// the run, `budget` at most (0: all).
std::vector<long> KillPoints(const ShimRun& run, std::size_t budget) {
  std::vector<long> users, others;
  for (long k = 1; k <= run.changes; ++k) {
    const std::string file = FileOf(run.changed[static_cast<std::size_t>(k - 1)]);
    (testing::IsUsersFile(file) ? users : others).push_back(k);
  }
  if (budget == 0) {
    users.insert(users.end(), others.begin(), others.end());
    return users;
  }
  const auto spread = [](const std::vector<long>& from, std::size_t count) {
    std::vector<long> picked;
    for (std::size_t i = 0; i < count && i < from.size(); ++i) {
      picked.push_back(from[i * from.size() / std::min(count, from.size())]);
    }
    return picked;
  };
  std::vector<long> points = spread(users, budget - budget / 3);
  for (const long k : spread(others, budget - points.size())) points.push_back(k);
  return points;
}

// The first file-changing operation of the whole run on a file whose path holds `name`
// (in any letter case), from 1; 0 when there is none.
long FirstChangeOf(const ShimRun& run, const std::string& name) {
  for (std::size_t k = 0; k < run.changed.size(); ++k) {
    std::string path = run.changed[k];
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (path.find(name) != std::string::npos) return static_cast<long>(k) + 1;
  }
  return 0;
}

std::size_t KillBudget() {
  const char* setting = std::getenv("VEROX_CRASH_KILLS");
  if (setting == nullptr) return 12;
  return std::string(setting) == "all" ? 0 : std::strtoul(setting, nullptr, 10);
}

// What a user file may hold after a run that was stopped: what it held, a version the
// whole run put in place, or what the whole run left.
void ExpectNothingLost(const Files& before, const ShimRun& whole, const Files& after,
                       const Files& left, const std::string& what) {
  for (const auto& [file, bytes] : left) {
    std::set<std::string> allowed;
    if (const auto it = before.find(file); it != before.end()) allowed.insert(it->second);
    if (const auto it = after.find(file); it != after.end()) allowed.insert(it->second);
    if (const auto it = whole.versions.find(file); it != whole.versions.end()) {
      allowed.insert(it->second.begin(), it->second.end());
    }
    EXPECT_TRUE(allowed.contains(bytes))
        << what << ": " << file << " holds " << ::testing::PrintToString(bytes.substr(0, 80));
  }
  for (const auto& [file, bytes] : before) {
    if (after.contains(file)) {
      EXPECT_TRUE(left.contains(file)) << what << ": " << file << " lost";
    }
  }
}

class CrashTest : public ::testing::TestWithParam<Scenario> {
 protected:
  CrashTest() {
    Prepare(base);
    before = testing::UsersFiles(base.path());
    CopyRoot(base, wholeRoot);
    whole = testing::PlayWithShim(wholeRoot, GetParam().name, {});
    after = testing::UsersFiles(wholeRoot.path());
  }

  TempRoot base{true};
  TempRoot wholeRoot;
  Files before, after;
  ShimRun whole;
};

TEST_P(CrashTest, AKillAtAnyWriteLosesNothing) {
  ASSERT_EQ(whole.status, 0) << whole.errors;
  ASSERT_GT(whole.changes, 0);
  const std::vector<long> points = KillPoints(whole, KillBudget());
  for (const long k : points) {
    const std::string what = std::string(GetParam().name) + ", killed at operation " +
                             std::to_string(k) + " (" +
                             whole.changed[static_cast<std::size_t>(k - 1)] + ")";
    TempRoot root;
    CopyRoot(base, root);
    const ShimRun killed =
        testing::PlayWithShim(root, GetParam().name, {"VEROX_SHIM_KILL_AT=" + std::to_string(k)});
    EXPECT_EQ(killed.status, -1) << what << ": the run was not killed";
    ExpectNothingLost(before, whole, after, testing::UsersFiles(root.path()), what);
    std::string errors;
    EXPECT_TRUE(testing::ReachesTheDesktop(root, errors)) << what << ": " << errors;
  }
  std::cout << GetParam().name << ": " << points.size() << " kills tried of " << whole.changes
            << " file-changing operations\n";
}

TEST_P(CrashTest, FailingReadsAndWritesAreShownAndLoseNothing) {
  ASSERT_EQ(whole.status, 0) << whole.errors;
  long injected = 0;
  // Every n-th read or write from the start (the errors of the start-up come in the
  // full-screen box, which then waits), and from the scenario's own saving operation on,
  // where they reach the save and what follows it on the desktop.
  const long save = FirstChangeOf(whole, GetParam().saved);
  ASSERT_GT(save, 0) << GetParam().saved << " is never written";
  const struct {
    int every;
    long after;
  } plans[] = {{5, 0}, {17, 0}, {1, save - 1}, {2, save - 1}, {3, save - 1}};
  for (const char* error : {"EIO", "ENOSPC"}) {
    for (const auto& plan : plans) {
      const std::string what = std::string(GetParam().name) + ", every " +
                               std::to_string(plan.every) + "th read or write after operation " +
                               std::to_string(plan.after) + " failing with " + error;
      TempRoot root;
      CopyRoot(base, root);
      const std::vector<std::string> shim = {"VEROX_SHIM_FAIL_EVERY=" + std::to_string(plan.every),
                                             "VEROX_SHIM_FAIL_AFTER=" + std::to_string(plan.after),
                                             std::string("VEROX_SHIM_FAIL_ERRNO=") + error};
      const ShimRun failing =
          testing::PlayWithShim(root, GetParam().name, shim, {"expect", "screenshot"});
      // The shell went on to the end of the scenario, or ended by itself on the way (a
      // quit, say, that the failures let come sooner than the script's last lines).
      const bool endedByItself =
          failing.status == 1 &&
          failing.errors.find("the program ended before it") != std::string::npos;
      EXPECT_TRUE(failing.status == 0 || endedByItself) << what << ": " << failing.errors;
      EXPECT_GT(failing.failures, 0) << what;
      injected += failing.failures;
      const Files left = testing::UsersFiles(root.path());
      for (const auto& [file, bytes] : before) {
        EXPECT_TRUE(left.contains(file)) << what << ": " << file << " lost";
        if (left.contains(file) && !bytes.empty()) {
          EXPECT_FALSE(left.at(file).empty()) << what << ": " << file << " emptied";
        }
      }
      std::string errors;
      EXPECT_TRUE(testing::ReachesTheDesktop(root, errors)) << what << ": " << errors;
    }
  }
  std::cout << GetParam().name << ": " << injected << " errors injected\n";
}

// A read that fails (EIO) or a save onto a full disk (ENOSPC) is shown in the error window;
// without the failure there is no such window, and the saved file stays as it was.
TEST(FaultShim, AFailedReadOrWriteIsShown) {
  const struct {
    const char* what;
    std::vector<std::string> shim;
    int status;  // 1: the script's "expect-window 7" fails
  } cases[] = {
      {"no failure", {}, 1},
      {"the wallpaper's read", {"VEROX_SHIM_FAIL_PATH=sterne.pg2", "VEROX_SHIM_FAIL_ONLY=read"}, 0},
      {"the write of config.gcf",
       {"VEROX_SHIM_FAIL_PATH=config.gcf", "VEROX_SHIM_FAIL_ONLY=write",
        "VEROX_SHIM_FAIL_ERRNO=ENOSPC"},
       0},
  };
  for (const auto& c : cases) {
    TempRoot root{true};
    const std::string config = root.Read("C/VEROX/DATEN/USER/U1/config.gcf");
    const ShimRun run = testing::PlayWithShim(root, "fault_panel_save", c.shim);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.errors;
    EXPECT_EQ(run.failures > 0, c.status == 0) << c.what;
    if (c.shim.size() == 3) {
      EXPECT_EQ(root.Read("C/VEROX/DATEN/USER/U1/config.gcf"), config) << c.what;
      for (const auto& entry : fs::directory_iterator(root.C("VEROX/DATEN/USER/U1"))) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".~"))
            << c.what << ": " << entry.path() << " left behind";
      }
    }
  }
}

// What the disk answers is the script's run-time error: a read that fails (EIO) is 57, a
// write onto a full disk (ENOSPC) 61; 70, which the shell's core keeps quiet about, is for
// access that is refused.
TEST(FaultShim, AFailedReadIsError57AndAFullDiskError61) {
  TempRoot root{true};
  root.Write("C/VEROX/DATEN/LESEN.TXT", "hallo");
  root.Write("C/VEROX/SCRIPTS/LESEN.GSL",
             "dim t : string\r\nopen \"C:\\VEROX\\DATEN\\LESEN.TXT\" #1\r\n"
             "fget #1, 1, %t%, 5\r\nfput #1, 6, %t%\r\nend script\r\n");
  const struct {
    std::vector<std::string> shim;
    int status;
    const char* output;
  } cases[] = {
      {{}, 0, "$t=hallo"},
      {{"VEROX_SHIM_FAIL_PATH=LESEN.TXT", "VEROX_SHIM_FAIL_ONLY=read"}, 1, "Fehler 57 in Zeile 3"},
      {{"VEROX_SHIM_FAIL_PATH=LESEN.TXT", "VEROX_SHIM_FAIL_ONLY=write",
        "VEROX_SHIM_FAIL_ERRNO=ENOSPC"},
       1,
       "Fehler 61 in Zeile 4"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> environment = {std::string("LD_PRELOAD=") + VEROX_FAULT_SHIM};
    environment.insert(environment.end(), c.shim.begin(), c.shim.end());
    const testing::VeroxRun run = testing::RunVerox(
        {"script", "--root", root.path().string(), "C:\\VEROX\\SCRIPTS\\LESEN.GSL"}, {}, {},
        environment);
    EXPECT_EQ(run.status, c.status) << c.output << ": " << run.err;
    EXPECT_NE((run.out + run.err).find(c.output), std::string::npos) << run.out << run.err;
    EXPECT_EQ(root.Read("C/VEROX/DATEN/LESEN.TXT").substr(0, 5), "hallo") << c.output;
  }
}

// A full disk at the login shows the full-screen box, and the login is tried again after
// Enter; it ended the program with the error. Ctrl+V in the box ends it as the user asks.
TEST(FaultShim, AFullDiskAtTheLoginShowsTheBoxAndTheLoginIsTriedAgain) {
  TempRoot root{true};
  const ShimRun run =
      testing::PlayWithShim(root, "fault_login_full",
                            {"VEROX_SHIM_FAIL_PATH=regis.sys", "VEROX_SHIM_FAIL_ONLY=write",
                             "VEROX_SHIM_FAIL_ERRNO=ENOSPC"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_GE(run.failures, 2);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CrashTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace verox
