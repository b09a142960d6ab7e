/*
 * Tests a DOS window in three stages: the record it hands to a program, the reply the program
 * leaves, and whole runs. A reply is a plain file, VEROX/DOS.POS on drive C, so a test writes it,
 * lets ActOnReply work on it in the 16-colour mode and then looks at the outcome, the window table
 * and the screen. Whole runs go through RunDosWindow, once with a real script of the host and then
 * on a host that starts no programs. The fixture opens one DOS window and keeps its slot for the
 * helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/machine.h"
#include "screen/machine_code.h"
#include "screen/pg2.h"
#include "screen/windows.h"
#include "support/error_number.h"
#include "support/shell_fixture.h"
#include "system/dos_reply.h"
#include "system/dos_window_file.h"
#include "system/run_dos_window.h"

namespace verox {
namespace {

namespace fs = std::filesystem;

class DosWindows : public testing::ShellTest {
 protected:
  inline static const WindowSpec kDosWindow = {.kind = kKindDosWindow,
                                               .x = 100,
                                               .y = 50,
                                               .width = 300,
                                               .height = 200,
                                               .content = "C:\\X",
                                               .title = "*ABC"};
  DosWindows() {
    st().sys(sysPlexColour) = 1;  // a theme palette the display can load
    LoadDosRoutine(shell);        // as a login loads it: "[DIR]" lists a folder through it
    OpenWindow(shell, kDosWindow);
    w = st().currentWindow;
    st().mouseX = 30;
    // The geometry record gives the mouse row from the top of the screen: 480 - 400 is the 80 in
    // its last line.
    st().mouseY = 400;
  }
  SharedState& st() { return shell.state; }
  void Reply(const std::string& text) { root.Write("C/VEROX/DOS.POS", text); }
  ReplyOutcome Act() {
    // Set anew for each reply, since acting on one can change the mode: [DIR] ends in the
    // 256-colour mode.
    machine.video().SetMode(VideoMode::Vga640x480x16);
    return ActOnReply(shell, w);
  }
  // Gives the colour at x, y, where y counts from 1 at the bottom while the memory starts with the
  // top row: (1, 480) is index 0, and (10, 21) is 459 * 640 + 9.
  int Sixteen(int x, int y) const {
    return machine.video().sixteenColour()[static_cast<std::size_t>(480 - y) * 640 + (x - 1)];
  }
  int w = 0;
};

// The border counts on both sides of the width, but only once in the height, next to the title
// bar. Of the 300 x 200 window that leaves 300 - 2 * 6 = 288 by 200 - 6 - 7 = 187, and with the
// other style 300 - 2 * 8 = 284 by 200 - 8 - 15 = 177.
TEST_F(DosWindows, TheGeometryRecordGivesTheClientAreaAndTheFacts) {
  // Plex: a border of 6, a title bar of 7.
  EXPECT_EQ(GeometryRecord(shell, w), " 106 \r\n 56 \r\n 288 \r\n 187 \r\n " + std::to_string(w) +
                                          " \r\n 0 \r\nABC\r\n 30 , 80 \r\n");
  // An empty title is written as ---, and one half without its leading zero. The first record also
  // shows that the star of "*ABC" is left out.
  st().windows.title[w] = "";
  st().windows.refA[w] = 0.5f;
  st().themeStyle = 1;  // a border of 8, a title bar of 15
  EXPECT_EQ(GeometryRecord(shell, w), " 108 \r\n 58 \r\n 284 \r\n 177 \r\n " + std::to_string(w) +
                                          " \r\n .5 \r\n---\r\n 30 , 80 \r\n");
}

TEST_F(DosWindows, TheStartModeComesFromTheFirstIconWithTheSameTargetOrASlash) {
  // Icons 2 and 3 have the window's target C:\X and differ in the mode, so the result tells which
  // of them was used; icon 1 has another target and must be passed over.
  st().iconCount = 3;
  st().icons.Recreate(14);
  st().iconTarget.Recreate(14);
  st().iconTarget[1] = "C:\\Y";
  st().icons[1].flags = "T  ";
  st().iconTarget[2] = "C:\\X";
  st().icons[2].flags = "G  ";
  st().iconTarget[3] = "C:\\X";
  st().icons[3].flags = "T  ";
  EXPECT_EQ(StartMode(shell, w), 'G') << "the first icon of the target wins";
  st().icons[2].flags = "T  ";
  EXPECT_EQ(StartMode(shell, w), 'T');
  // By now the three icons say T, so this G can come from none of them: it is the default.
  st().windows.content[w] = "C:\\Z";
  EXPECT_EQ(StartMode(shell, w), 'G') << "no icon";
  st().windows.content[w] = "/C:\\Y";
  // Icon 1 has this target without the slash and says G, so T here comes from the slash.
  st().icons[1].flags = "G  ";
  EXPECT_EQ(StartMode(shell, w), 'T') << "a slash";
}

TEST_F(DosWindows, EachReplyDoesWhatItsKeySays) {
  struct Case {
    const char* reply;
    ReplyOutcome outcome;
    std::function<void()> check;
  };
  const int slot = w;
  // The cases do not build on one another: each starts with a new window at 100, 50 of 300 x 200.
  // They show that arguments may be parted by line ends or by commas, that upper and lower case of
  // a key are the same, and that -1 as the last value leaves refA alone.
  const Case cases[] = {
      {"[RE]\r\n7\r\n", ReplyOutcome::Stay, [&] { EXPECT_EQ(st().windows.refA[slot], 7); }},
      {"[re],8", ReplyOutcome::Stay, [&] { EXPECT_EQ(st().windows.refA[slot], 8); }},
      {"[NPfad]\r\nC:\\NEU.EXE 1", ReplyOutcome::Stay,
       [&] { EXPECT_EQ(st().windows.content[slot], "C:\\NEU.EXE 1"); }},
      {"[npfad],C:\\KLEIN", ReplyOutcome::Stay,
       [&] { EXPECT_EQ(st().windows.content[slot], "C:\\KLEIN"); }},
      {"[FPOS]\r\n20\r\n30\r\n-1\r\n", ReplyOutcome::Redraw,
       [&] {
         EXPECT_EQ(st().windows.x[slot], 20);
         EXPECT_EQ(st().windows.y[slot], 30);
         EXPECT_EQ(st().windows.refA[slot], 0) << "-1 keeps the value";
       }},
      {"[fpos],640,-1,3", ReplyOutcome::Redraw,
       [&] {
         EXPECT_EQ(st().windows.x[slot], 100) << "640 is off the screen";
         EXPECT_EQ(st().windows.y[slot], 50) << "so is -1";
         EXPECT_EQ(st().windows.refA[slot], 3);
       }},
      {"[FPOS],600,400,-1", ReplyOutcome::Redraw,
       [&] {
         // The largest place at which the whole window still shows: 640 - 300 = 340 and, below,
         // 480 - 200 = 280.
         EXPECT_EQ(st().windows.x[slot], 340) << "kept inside the screen";
         EXPECT_EQ(st().windows.y[slot], 280);
       }},
      {"[FGR\x94\xE1"
       "E],100,50,4",
       ReplyOutcome::Redraw,
       [&] {
         // The reply gives the size of the client area and the frame is added: 100 + 2 * 6 = 112
         // and 50 + 6 + 7 = 63.
         EXPECT_EQ(st().windows.width[slot], 112);
         EXPECT_EQ(st().windows.height[slot], 63);
         EXPECT_EQ(st().windows.refA[slot], 4);
       }},
      {"[fgr\x94\xE1"
       "e],700,100,-1",
       ReplyOutcome::Redraw,
       [&] {
         EXPECT_EQ(st().windows.width[slot], 712);
         // The right edge is held at 640, and 640 - 712 = -72 puts the left one outside.
         EXPECT_EQ(st().windows.x[slot], -72) << "only kept inside the screen";
       }},
      {"[FGR\x94\xE1"
       "E],1E+30,-1E+30,-1",
       ReplyOutcome::Redraw,
       [&] {
         EXPECT_EQ(st().windows.width[slot], 32767) << "held to 16 bits";
         // A height far below zero ends as 1, so the window keeps a positive size.
         EXPECT_EQ(st().windows.height[slot], 1);
       }},
      {"[FGRößE],10,10,-1", ReplyOutcome::Redraw,
       [&] { EXPECT_EQ(st().windows.width[slot], 22) << "the key in UTF-8"; }},
      {"[NDF],C:\\ANDERS.EXE", ReplyOutcome::Stay,
       [&] {
         // The new DOS window lies in a slot of its own and becomes the current one, with the same
         // width as the first.
         const int opened = st().currentWindow;
         EXPECT_NE(opened, slot);
         EXPECT_EQ(st().windows.kind[opened], kKindDosWindow);
         EXPECT_EQ(st().windows.content[opened], "C:\\ANDERS.EXE");
         EXPECT_EQ(st().windows.width[opened], 300);
       }},
      {"[ENDE]", ReplyOutcome::Ended,
       [&] {
         EXPECT_EQ(st().windows.kind[slot], kKindFree);
         EXPECT_EQ(st().currentWindow, 0);
       }},
      {"[DIR]\r\nC:\\VEROX\\SCRIPTS\\", ReplyOutcome::Left,
       [&] {
         const int opened = st().currentWindow;
         EXPECT_EQ(st().windows.kind[opened], kKindFileManager);
         EXPECT_EQ(st().windows.title[opened], "C:\\VEROX\\SCRIPTS\\");
         EXPECT_EQ(st().windows.content[opened], "C:\\VEROX\\SCRIPTS") << "where it starts";
         EXPECT_EQ(st().windows.x[opened], 160);
         // The file manager's refA holds the slot of the DOS window whose reply opened it.
         EXPECT_EQ(st().windows.refA[opened], slot);
         // Acting on the reply began in the 16-colour mode, so leaving the DOS window has to bring
         // the desktop's mode back.
         EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
         EXPECT_EQ(machine.mouse().column(), 200);
       }},
      {"[FENSTEROK]\r\nHallo;Welt\r\n-1", ReplyOutcome::Left,
       [&] {
         const int opened = st().currentWindow;
         EXPECT_EQ(st().windows.kind[opened], kKindMessage);
         EXPECT_EQ(st().windows.content[opened], "Hallo;Welt");
         EXPECT_EQ(st().windows.kind[slot], kKindDosWindow) << "-1 keeps the DOS window";
         EXPECT_EQ(st().windows.refA[slot], 0);
       }},
      {"[FENSTEROK],Fertig,-1000", ReplyOutcome::Left,
       [&] {
         EXPECT_EQ(st().windows.kind[st().currentWindow], kKindMessage);
         // The whole table is searched, so a DOS window that turned up in another slot would be
         // noticed too.
         for (int k = 1; k <= kWindowSlots; ++k)
           EXPECT_NE(st().windows.kind[k], kKindDosWindow) << "-1000 closes the DOS window";
       }},
      // No key: the geometry record of a program that wrote nothing, binary bytes.
      {" 106 \r\n 56 \r\n", ReplyOutcome::Stay, [&] {}},
      {"\x01\x02\xFF[ENDE]\x00", ReplyOutcome::Stay,
       [&] { EXPECT_EQ(st().windows.kind[slot], kKindDosWindow); }},
      {"[ENDEX]", ReplyOutcome::Stay, [&] { EXPECT_EQ(st().windows.kind[slot], kKindDosWindow); }},
  };
  for (const Case& c : cases) {
    ClearWindowsAndControls(st());
    st().currentWindow = 0;
    OpenWindow(shell, kDosWindow);
    // The checks above captured this slot number, so the new window has to land in the same slot
    // in each round.
    ASSERT_EQ(st().currentWindow, slot);
    // The reply is a C string and ends at its first null byte. In the case with binary bytes the
    // file thus ends with [ENDE], which is no key there because other bytes stand before it.
    Reply(c.reply);
    EXPECT_EQ(Act(), c.outcome) << c.reply;
    c.check();
    // The expectations inside a check do not name their reply, so the loop stops at the first
    // failing case and names it.
    if (::testing::Test::HasFailure()) FAIL() << "reply " << c.reply;
  }
}

TEST_F(DosWindows, APictureReplyDrawsOnTheSixteenColourScreen) {
  // The pixels are listed from the top row down, and the reply's 10, 20 is the lower-left corner:
  // 4 lands at (10, 21) and 14 at (10, 20). The value 16 is not drawn, so the screen keeps its 0
  // there. The reply's last value, 9, goes to refA.
  root.Write("C/BILD.PG2", EncodePg2({2, 2, {4, 16, 14, 1}}));
  Reply("[PG2]\r\nC:\\BILD.PG2\r\n10\r\n20\r\n9\r\n");
  EXPECT_EQ(Act(), ReplyOutcome::Stay);
  EXPECT_EQ(Sixteen(10, 21), 4);  // the top row first
  EXPECT_EQ(Sixteen(11, 21), 0) << "transparent";
  EXPECT_EQ(Sixteen(10, 20), 14);
  EXPECT_EQ(Sixteen(11, 20), 1);
  EXPECT_EQ(st().windows.refA[w], 9);
  EXPECT_EQ(st().scratchPath, "C:\\BILD.PG2");
}

TEST_F(DosWindows, RepliesThatCannotBeReadGiveTheirErrors) {
  const struct {
    std::string reply;
    int error;
  } cases[] = {
      {"[FPOS]\r\n20\r\n", 62},  // an argument missing
      {"[RE]", 62},              // the value missing
      {"", 62},                  // nothing at all
      {"[NPfad]," + std::string(300, 'A'), 64},
      {"[DIR]," + std::string(256, 'B'), 64},
      {"[PG2],C:\\FEHLT.PG2,1,1,1", 53},
      {"[RE]," + std::string(70000, ' ') + "1", 62},  // beyond 64 KiB
  };
  for (const auto& c : cases) {
    Reply(c.reply);
    EXPECT_EQ(testing::ErrorNumberOf([&] { Act(); }), c.error) << c.reply.substr(0, 20);
    // A failed reply has to leave the window as it was; the cases share one window, so damage by
    // one would also show in those after it.
    EXPECT_EQ(st().windows.kind[w], kKindDosWindow);
    EXPECT_EQ(st().windows.content[w], "C:\\X");
  }
}

TEST_F(DosWindows, ATextModeRunHandsTheCommandLineToNoHostShell) {
  // The script writes each of its arguments in brackets on a line of its own, which shows where
  // one argument ends and the next begins.
  root.Write("C/SAGE", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > ARGS.TXT\n");
  // Write makes an ordinary file; without the execute permission the host could not start it.
  fs::permissions(root.C("SAGE"), fs::perms::owner_all, fs::perm_options::add);
  // The leading slash asks for text mode. The double quotes hold "a b;touch PWNED" together as one
  // argument, while $(touch PWNED2) is parted at its blank into two. A host shell would carry out
  // the commands in $( ) and in the backquotes and leave their files behind.
  st().windows.content[w] = "/C:\\SAGE \"a b;touch PWNED\" $(touch PWNED2) `touch PWNED3`";
  RunDosWindow(shell);
  EXPECT_FALSE(fs::exists(root.C("PWNED")));
  EXPECT_FALSE(fs::exists(root.C("PWNED2")));
  EXPECT_FALSE(fs::exists(root.C("PWNED3")));
  EXPECT_EQ(st().windows.kind[w], kKindFree) << "a text-mode run closes its window";
  EXPECT_EQ(st().currentWindow, 0);
  EXPECT_EQ(root.Read("C/VEROX/DOS.POS"), "1010\r\n");
  EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
  // The program got the words as they were typed, one argument each.
  EXPECT_EQ(root.Read("C/ARGS.TXT"),
            "[a b;touch PWNED]\n[$(touch]\n[PWNED2)]\n[`touch]\n[PWNED3`]\n");
}

// A host that starts no programs, as a browser page; nobody gives input, so a wait that
// would last for ever (the compatibility screen's) ends the run after a while.
class NoProgramsHost : public Host {
 public:
  bool StartsPrograms() const override { return false; }
  void Pump(Machine&) override {
    // The 1001st call throws, so a screen that waits for input fails the test and does not hang
    // it. The count is not reset between runs: it covers all runs on this host object.
    if (++cycles_ > 1000) throw ProgramEnd{1, "a program screen waited for input"};
  }

 private:
  int cycles_ = 0;
};

TEST_F(DosWindows, WhereNoProgramsStartAMessageWindowSaysSoInPlaceOfTheRun) {
  NoProgramsHost page;
  machine.SetHost(&page);
  // The fixture's own DOS window has to go first, or the search below would find it and take it
  // for one left open by the run.
  CloseWindow(shell, w);
  root.Write("C/MARK", "#!/bin/sh\ntouch MARKED\n");
  fs::permissions(root.C("MARK"), fs::perms::owner_all, fs::perm_options::add);
  root.Write("C/HELLO.COM", "\xCD\x20");
  // A script of the host without and with the slash of text mode, then a .COM file: each has to
  // end in the message.
  for (const char* command : {"C:\\MARK", "/C:\\MARK", "C:\\HELLO.COM"}) {
    WindowSpec dos = kDosWindow;
    dos.content = command;
    OpenWindow(shell, dos);
    RunDosWindow(shell);
    EXPECT_EQ(st().currentWindow, 0) << command;
    EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256) << "no text or VGA screen";
    int message = 0;
    for (int slot = 1; slot <= kWindowSlots; ++slot) {
      EXPECT_NE(st().windows.kind[slot], kKindDosWindow) << "the DOS window is closed";
      if (st().windows.kind[slot] == kKindMessage) message = slot;
    }
    ASSERT_NE(message, 0) << command;
    EXPECT_NE(st().windows.content[message].find("cannot run in the browser"), std::string::npos);
    // Closed so that the next round can find only a message of its own.
    CloseWindow(shell, message);
    EXPECT_EQ(root.Read("C/VEROX/DOS.POS"), "1010\r\n") << command;
  }
  // The script would have made this file in either of its two rounds.
  EXPECT_FALSE(fs::exists(root.C("MARKED")));
  // A command line of the interpreter itself still runs.
  WindowSpec echo = kDosWindow;
  echo.content = "/echo hallo >C:\\OUT.TXT";
  OpenWindow(shell, echo);
  RunDosWindow(shell);
  EXPECT_EQ(root.Read("C/OUT.TXT"), "hallo\r\n");
  // The machine is a member of the fixture and outlives this local host, so its pointer has to be
  // taken back before the test body ends.
  machine.SetHost(nullptr);
}

}  // namespace
}  // namespace verox
