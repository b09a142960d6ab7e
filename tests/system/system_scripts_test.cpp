// Programs, terminals, scenes and the system dialogs end to end: each input script of
// tests/inputs/system_*.txt played by the verox program on its headless front end, as the
// guest, on a fresh installation with a few icons and test programs of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "frontend/png_io.h"
#include "platform/host_process.h"
#include "settings/icon_file.h"
#include "support/golden.h"
#include "support/script_run.h"
#include "support/verox_run.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

// A path of the host with forward slashes, relative to the root and ending in a slash, because
// file names are appended to it directly. kProgramImage is a DOS path instead, since it goes into
// the text of an icon file.
constexpr const char* kGuestFolder = "C/VEROX/DATEN/USER/U1/";
constexpr const char* kProgramImage = "C:\\VEROX\\DATEN\\ICONS\\PROGRAMM.PG2";

// GoogleTest builds a new fixture object for each test, so what one test writes stays out of the
// next. Within a test, every play works on the same root: files left by a first script are there
// for the second, which the save and restore test relies on.
class SystemScripts : public ::testing::Test {
 protected:
  SystemScripts() {
    // The guest's six icons, and four programs in a column beside them.
    AddIcon(7, 150, 400, "C:\\VEROX\\PROGRAMS\\HALLO", "Hallo", "T  ");
    AddIcon(8, 150, 300, "C:\\VEROX\\PROGRAMS\\FENSTER", "Fenster", "G  ");
    AddIcon(9, 150, 200, "C:\\VEROX\\PROGRAMS\\POSENDE", "PosEnde", "G  ");
    AddIcon(10, 150, 100, "C:\\VEROX\\PROGRAMS\\HANG", "Hang", "T  ");
    // The count covers the guest's six icons and the four added above, 6 + 4 = 10. AddIcon does
    // not touch it, so a further icon needs this number raised too.
    root.Write(std::string(kGuestFolder) + "dims.num", " 10 \r\n");
    AddProgram("POSENDE",
               "#!/bin/sh\n"
               "pos=$VEROX_DOS_POS\n"
               "if [ \"$(sed -n 6p \"$pos\" | tr -d ' \\r')\" = 5 ]; then\n"
               "  printf '[ENDE]\\r\\n' > \"$pos\"\n"
               "else\n"
               "  printf '[fpos]\\r\\n100\\r\\n100\\r\\n5\\r\\n' > \"$pos\"\n"
               "fi\n");
    // exec puts sleep in the place of the shell, so there is a single process to stop and no child
    // left behind.
    AddProgram("HANG", "#!/bin/sh\necho waiting forever\nexec sleep 1000\n");
  }

  void AddIcon(int n, int x, int y, const std::string& target, const std::string& label,
               const std::string& flags) {
    root.Write(std::string(kGuestFolder) + "icon" + std::to_string(n) + ".pos",
               IconFileText({x, y, target, kProgramImage, label, 0, flags}));
  }
  // The file must exist before its permissions change, as fs::permissions throws otherwise. The
  // added owner rights include execution, which the host needs to start a script by its #! line.
  void AddProgram(const std::string& name, const std::string& text) {
    root.Write("C/VEROX/PROGRAMS/" + name, text);
    fs::permissions(root.C("VEROX/PROGRAMS/" + name), fs::perms::owner_all, fs::perm_options::add);
  }
  // To be called before the script that logs otto in. A failed ASSERT leaves just this helper: the
  // test is marked failed but runs on.
  void AddOtto() {
    const testing::VeroxRun run =
        testing::RunVerox({"account", "add", "otto", "--root", root.path().string()}, "geheim\n");
    ASSERT_EQ(run.status, 0) << run.err;
  }
  testing::ScriptOutcome Play(const std::string& name) {
    return testing::PlayInputScript(root, name);
  }
  void PlayToItsEnd(const std::string& name) {
    const testing::ScriptOutcome run = Play(name);
    ASSERT_EQ(run.status, 0) << name << ": " << run.errors;
  }
  std::vector<std::string> Lines(const std::string& relative) const {
    std::vector<std::string> lines;
    std::istringstream in(root.Read(relative));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  // Picks up the picture that the play left in the root as name.png, so the script has to run
  // first. An empty result means that it matches.
  std::string Golden(const std::string& name) const {
    return testing::CompareWithGolden(ReadPng(root.path() / (name + ".png")), name);
  }

  // Although declared last, it is constructed before the constructor's body runs, which already
  // writes into it.
  testing::TempRoot root{true};
};

TEST_F(SystemScripts, ATextModeProgramShowsItsOutputAndAKeyReturns) {
  PlayToItsEnd("system_text_program");
}

TEST_F(SystemScripts, TheCompatibilityScreenRunsItsProgramAtEachClickAndActsOnItsReplies) {
  PlayToItsEnd("system_compatibility_program");
  EXPECT_EQ(Golden("system_compatibility"), "");
  EXPECT_EQ(Golden("system_compatibility_icon"), "");
}

// In the raw string both backslashes of a pair reach printf, which turns them into one. The #! has
// to follow the opening parenthesis at once, because it counts only as the first two bytes of the
// file.
TEST_F(SystemScripts, AButtonHeldOverTheFileManagerThatADirReplyOpensIsNoClickInIt) {
  // Its reply, as printf writes it: [DIR], a line end, C:\VEROX\SCRIPTS, a line end.
  AddProgram("ORDNER", R"(#!/bin/sh
printf '[DIR]\r\nC:\\VEROX\\SCRIPTS\r\n' > "$VEROX_DOS_POS"
)");
  PlayToItsEnd("system_held_button");
}

TEST_F(SystemScripts, TheDesktopDrawnAgainUnderTheRestingPointerLeavesNothingOld) {
  PlayToItsEnd("system_redraw_under_pointer");
}

TEST_F(SystemScripts, AnFposReplyInLowerCaseAndThenEndeBringTheDesktopBack) {
  PlayToItsEnd("system_position_end");
}

TEST_F(SystemScripts, CtrlCStopsAProgramThatHangs) {
  PlayToItsEnd("system_hung_program");
}

TEST_F(SystemScripts, EachTerminalKeepsItsOwnUserDesktopAndTasks) {
  AddOtto();
  PlayToItsEnd("system_terminals");
  EXPECT_EQ(Golden("system_terminal2"), "");
}

TEST_F(SystemScripts, NothingOfOneTerminalsWindowsReachesTheSceneOfAnother) {
  AddOtto();
  PlayToItsEnd("system_terminal_windows_stay");
  const std::vector<std::string> scene = Lines("C/VEROX/DATEN/SYSTEM/task2.dat");
  // An ASSERT, since the checks below index up to entry 147 + 16 = 163, the last of 164.
  ASSERT_EQ(scene.size(), 164u);
  ASSERT_TRUE(scene[0].starts_with(" 2 ,")) << "otto's scene: " << scene[0];
  // Terminal 2 never opened a window: every slot is saved free, every control empty.
  for (int line = 109; line <= 124; ++line) {
    EXPECT_EQ(scene[line - 1], " 0 , 0 , 0 , 0 , 0 , 0 , 0 ,,, 0 ") << "window " << line - 108;
  }
  for (int line = 138; line <= 147; ++line) {
    EXPECT_EQ(scene[line - 1], " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,") << "control " << line - 137;
  }
  // No window current, dragged or focused, and the stacking order of a desktop never used
  // (terminal 1's has its information window and script manager in front).
  EXPECT_EQ(scene[124], " 0 ") << "current window";
  EXPECT_TRUE(scene[125].starts_with(" 0 , 0 ,")) << "drag: " << scene[125];
  EXPECT_EQ(scene[136], " 0 ") << "focused control";
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(scene[147 + k], " " + std::to_string(k) + " ") << "stacking place " << k;
  }
}

TEST_F(SystemScripts, ALoginLeftWithEscOrAFunctionKeyKeepsTheOtherTerminalsDesktop) {
  PlayToItsEnd("system_login_other_terminal");
  // Terminal 1 as it was last left: the folder window, slot 1, still current.
  EXPECT_EQ(Lines("C/VEROX/DATEN/SYSTEM/task1.dat").at(124), " 1 ");
  // A terminal in use has its user's number here, as " 2 ," for otto; -1 stands for a terminal
  // without a user.
  EXPECT_EQ(Lines("C/VEROX/DATEN/SYSTEM/task2.dat")[0], "-1,anmeld");
  EXPECT_EQ(Lines("C/VEROX/DATEN/SYSTEM/task3.dat")[0], "-1,anmeld");
}

TEST_F(SystemScripts, EscAtALoginEndsTheProgramOnlyWhenNoTerminalHasAUser) {
  PlayToItsEnd("system_login_no_user");
  EXPECT_EQ(root.Read("C/VEROX/regis.sys"), "-1\r\n");
}

TEST_F(SystemScripts, AfterALogOffTheTerminalShowsItsLoginAndEscGoesToAnotherUser) {
  AddOtto();
  PlayToItsEnd("system_login_after_log_off");
  EXPECT_EQ(Lines("C/VEROX/DATEN/SYSTEM/task1.dat")[0], "-1,anmeld");
}

TEST_F(SystemScripts, SaveStateBringsTheWindowsAndTasksBackAtTheNextLogin) {
  PlayToItsEnd("system_save_state");
  EXPECT_EQ(Golden("system_quit_dialog"), "");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS"), "1\r\n");
  const std::vector<std::string> saved = Lines("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT");
  ASSERT_EQ(saved.size(), 184u);
  EXPECT_EQ(saved[0], " 1 ,c:\\verox\\daten\\user\\u1\\");
  // The tasks begin at entry 164, just past the length of a terminal's own 164-line scene file.
  EXPECT_TRUE(saved[164].starts_with("C:\\VEROX\\SCRIPTS\\UHR.GSL,1")) << saved[164];
  PlayToItsEnd("system_restore");
  const std::vector<std::string> again = Lines("C/VEROX/DATEN/SYSTEM/SAFERECV.DAT");
  ASSERT_EQ(again.size(), 184u);
  EXPECT_EQ(again[164], saved[164]) << "the clock's task went on after the restore";
  // Here line counts from 0, so 108 to 123 are the sixteen window slots; the message adds 1 to
  // give the line in the file.
  for (int line = 108; line <= 123; ++line) EXPECT_EQ(again[line], saved[line]) << line + 1;
}

TEST_F(SystemScripts, AnotherUserAfterASavedSceneEndsWithTheMessageAndKeepsItPending) {
  AddOtto();
  PlayToItsEnd("system_save_state");
  // Called directly instead of through Play to pass the screenshot option, whose path is the one
  // Golden reads.
  const testing::ScriptOutcome run =
      testing::PlayInputScript(root, "system_other_user",
                               "--screenshot " + (root.path() / "system_other_user.png").string());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Golden("system_other_user"), "") << "the message on the text screen the shell leaves";
  EXPECT_NE(run.errors.find("Bei einer Restaurierung müssen Sie sich mit dem selben Namen"),
            std::string::npos)
      << run.errors;
  // The flag is still 1 after the refused login, so the saved scene remains waiting for its own
  // user.
  EXPECT_EQ(root.Read("C/VEROX/DATEN/SYSTEM/SAVEREC.SYS"), "1\r\n");
}

TEST_F(SystemScripts, AFileRemovedWhileTheShellRunsIsReportedAndTheShellGoesOn) {
  // The file goes after the installation is laid down and before the script plays; the play must
  // still end with status 0.
  fs::remove(root.C("VEROX/DATEN/SYSTEM/version.num"));
  PlayToItsEnd("system_missing_file");
  EXPECT_EQ(Golden("system_error_window"), "");
}

TEST_F(SystemScripts, ExecuteRunsTheTypedCommandAndKeepsItForQuickStart) {
  PlayToItsEnd("system_execute");
  EXPECT_EQ(Golden("system_execute"), "");
  const std::vector<std::string> quick = Lines(std::string(kGuestFolder) + "quick.dat");
  ASSERT_EQ(quick.size(), 2u);
  EXPECT_EQ(quick[1], "/C:\\VEROX\\PROGRAMS\\HALLO eins zwei");
}

// The machine code is 12 bytes long and a COM program is loaded at 100h, so its text starts at
// 10Ch, the address in the first instruction (BA 0C 01). The length 12 is given explicitly because
// the code contains a zero byte, at which a plain C string would end. Function 09h prints up to
// the $, which is not shown.
TEST_F(SystemScripts, ADosProgramRunsInDosbox) {
  if (!FindOnPath("dosbox")) GTEST_SKIP() << "DOSBox is not installed (Debian package dosbox)";
  // Prints "HELLO FROM DOS" through DOS (function 09h) and ends (4Ch).
  root.Write("C/HELLO.COM", std::string("\xBA\x0C\x01\xB4\x09\xCD\x21\xB8\x00\x4C\xCD\x21", 12) +
                                "HELLO FROM DOS$");
  PlayToItsEnd("system_dosbox");
}

}  // namespace
}  // namespace verox
