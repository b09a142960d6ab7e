/*
 * Checks how a runtime error reaches the user: as texts chosen by number, as a window on the
 * desktop, or as a text-mode box that waits for a key. ShowSystemError opens the window and sets
 * sysErrorTextMode; an error that comes while this is 1 goes to the box instead. ErrorTrap leads
 * errors thrown inside Run to the same display. A test that reaches the box calls Press first,
 * which gives the machine a Keys host to answer it, and the host's snapshot lets the test examine
 * the box after it has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

#include "platform/machine.h"
#include "screen/windows.h"
#include "shell/error_trap.h"
#include "support/shell_fixture.h"
#include "support/text_screen.h"
#include "system/error_texts.h"
#include "system/system_error.h"

namespace verox {
namespace {

// Someone at the keyboard: at each turn of the machine while the box waits, the screen
// is looked at and the next key pressed.
class Keys : public Host {
 public:
  explicit Keys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  // The screen is taken once, at the first turn in text mode, so seen stays empty when no box came
  // up. One entry is pressed per turn, and only when the keyboard is empty, so the previous key
  // has been read before the next arrives.
  void Pump(Machine& machine) override {
    if (machine.video().mode() == VideoMode::Text80x25 && !seen) seen = machine.video().text();
    if (next_ < keys_.size() && !machine.keyboard().KeyWaiting()) {
      for (const char c : keys_[next_++]) machine.keyboard().PushCharacter(static_cast<uint8_t>(c));
    }
  }
  bool HasUser() const override { return true; }
  std::optional<TextScreen> seen;

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
};

class SystemError : public testing::ShellTest {
 protected:
  SystemError() { st().sys(sysPlexColour) = 1; }
  SharedState& st() { return shell.state; }
  void Press(std::vector<std::string> keys) {
    host = std::make_unique<Keys>(std::move(keys));
    machine.SetHost(host.get());
  }
  // The machine is handed a bare pointer, so the fixture owns the host and keeps it after Press
  // returns.
  std::unique_ptr<Keys> host;
};

TEST(ErrorTexts, EachNumberHasItsKindAndLines) {
  EXPECT_EQ(ErrorKind(53), "File not found");
  EXPECT_EQ(ErrorKind(64), "Invalid Filename");
  EXPECT_EQ(ErrorKind(62), "Transmission failed");
  EXPECT_EQ(ErrorKind(9), "Out of Data range");
  EXPECT_EQ(ErrorKind(11), "Division by 0");
  EXPECT_EQ(ErrorKind(70), "Undefined Error");
  EXPECT_EQ(ErrorExplanation(64)[4], "  12 Zeichen");
  EXPECT_EQ(ErrorExplanation(62)[4], "   VEROX Datei geschrieben.");
  EXPECT_EQ(ErrorExplanation(9)[3], "  Symbole erstellt.");
  EXPECT_EQ(ErrorExplanation(11),
            (ErrorLines{"Es wurde versucht durch 0 zu dividieren.",
                        "Es sind keine m\x94glichen Gr\x81nde verf\x81gbar.", "", "", ""}));
  // Unlisted numbers name themselves in upper-case hexadecimal.
  for (const auto& [number, shown] :
       {std::pair{5, "[5]"}, {255, "[FF]"}, {52, "[34]"}, {0, "[0]"}, {70, "[46]"}}) {
    // Two examples: 52 is 3 * 16 + 4 and gives [34], 70 is 4 * 16 + 6 and gives [46].
    EXPECT_EQ(ErrorExplanation(number)[0],
              std::string("Ein nichtdefinierter Fehler ") + shown + " trat auf.")
        << number;
  }
  // Semicolons part the lines of the window. The bytes 81 and 94 are u and o with umlaut in code
  // page 437.
  EXPECT_EQ(ErrorWindowContent(53),
            "<=><w>SYSTEMFEHLER;<=>File not found;Eine angeforderte Datei wurde nicht gefunden.;"
            "Es sind u.a folgende Gr\x81nde m\x94glich:;1.Datei wurde gel\x94scht;"
            "2.Dateiname oder Pfad wurden falsch angegeben;");
}

TEST_F(SystemError, TheBoxHasItsFrameShadowAndLinesAndWaitsForEnter) {
  // Three keys that the box must ignore come ahead of Enter. Had one of them closed it, lastKey
  // would not be "\r" at the end.
  Press({"x", "\x1b", " ", "\r"});
  ShowErrorBox(shell, 53);
  ASSERT_TRUE(host->seen);
  const TextScreen& box = *host->seen;
  EXPECT_EQ(box.Cell(1, 1), (TextCell{176, 0x30}));
  EXPECT_EQ(box.Cell(25, 80), (TextCell{176, 0x30}));
  // Cell counts from 1 and the string from 0, so offset 14 is column 15. The 52 characters are the
  // frame in columns 15 to 65 and the cell to its right, which in this top row is still
  // background: B0 is 176.
  EXPECT_EQ(testing::TextRow(box, 6).substr(14, 52), "\xC9" + std::string(49, '\xCD') + "\xBB\xB0");
  // In a text attribute the high digit is the background and the low one the foreground: 4E is
  // yellow on red, 30 black on cyan.
  EXPECT_EQ(box.Cell(6, 15).attribute, 0x4E);
  EXPECT_EQ(testing::TextRow(box, 16).substr(14, 52),
            "\xBA [STRG] + [V] quit           [ENTER] Continue    \xBA\xDB");
  EXPECT_EQ(testing::TextRow(box, 17).substr(14, 52),
            "\xBA [TAB] Recover system and ignore error           \xBA\xDB");
  EXPECT_EQ(testing::TextRow(box, 18).substr(14, 52),
            "\xC8" + std::string(49, '\xCD') + "\xBC\xDB");
  // The shadow, character 219, is the frame's shape moved one cell right and one down. It starts
  // at column 16 in row 19 and at row 7 in column 66, which leaves the two corner cells checked
  // here and below to the background.
  EXPECT_EQ(box.Cell(19, 15), (TextCell{176, 0x30}));
  EXPECT_EQ(box.Cell(19, 16), (TextCell{219, 0x30}));
  EXPECT_EQ(box.Cell(19, 65), (TextCell{219, 0x30}));
  EXPECT_EQ(box.Cell(7, 66), (TextCell{219, 0x30}));
  EXPECT_EQ(box.Cell(6, 66), (TextCell{176, 0x30}));
  EXPECT_EQ(testing::TextRow(box, 7).substr(30, 17), "VEROX-Systemerror");
  EXPECT_EQ(box.Cell(7, 31).attribute, 0x4F);
  EXPECT_EQ(testing::TextRow(box, 10).substr(16, 45),
            "Eine angeforderte Datei wurde nicht gefunden.");
  EXPECT_EQ(box.Cell(10, 17).attribute, 0x4E);
  EXPECT_EQ(testing::TextRow(box, 13).substr(16, 45),
            "2.Dateiname oder Pfad wurden falsch angegeben");
  EXPECT_EQ(testing::TextRow(box, 8), testing::TextRow(box, 9)) << "the kind is not shown";
  // Only Enter closed it; the keys before it were ignored.
  EXPECT_EQ(st().lastKey, "\r");
  EXPECT_EQ(machine.video().mode(), VideoMode::Vesa640x480x256);
}

TEST_F(SystemError, TabFreesTheCurrentWindowAndEmptiesTheCurrentTask) {
  OpenWindow(shell, {.kind = kKindScriptWindow,
                     .x = 10,
                     .y = 10,
                     .width = 100,
                     .height = 100,
                     .refA = TaskRef(3)});
  const int w = st().currentWindow;
  st().currentTask = 3;
  st().tasks.taskFile[3] = "C:\\A.GSL";
  // Set beforehand so that the 0 expected below shows that Tab withdrew the request to abort.
  st().sys(sysAbortTask) = 1;
  Press({"\t"});
  ShowErrorBox(shell, 62);
  EXPECT_EQ(st().windows.kind[w], kKindFree);
  EXPECT_EQ(st().windows.shown[w], kClosed);
  EXPECT_EQ(st().tasks.taskFile[3], "");
  EXPECT_EQ(st().sys(sysAbortTask), 0);
}

TEST_F(SystemError, CtrlVEndsTheProgramInTextMode) {
  // Hexadecimal 16 is 22, the code of Ctrl+V, since V is the 22nd letter.
  Press({"\x16"});
  // The box does not return here: it throws ProgramEnd and leaves text mode on, whereas Enter
  // brings the graphics mode back.
  EXPECT_THROW(ShowErrorBox(shell, 9), ProgramEnd);
  EXPECT_EQ(machine.video().mode(), VideoMode::Text80x25);
}

TEST_F(SystemError, ASecondErrorWhileTheErrorWindowIsOpenComesInTheBox) {
  // Enter is for the box of the second error, which would otherwise go on waiting.
  Press({"\r"});
  ShowSystemError(shell, 53);
  const int window = st().currentWindow;
  EXPECT_EQ(st().windows.title[window], "Fehler");
  EXPECT_EQ(st().windows.width[window], 400);
  EXPECT_EQ(st().windows.content[window], ErrorWindowContent(53));
  // This value is what sends the next error to the box.
  EXPECT_EQ(st().sys(sysErrorTextMode), 1);
  EXPECT_FALSE(host->seen) << "the window, not the box";
  ShowSystemError(shell, 11);
  ASSERT_TRUE(host->seen);
  EXPECT_EQ(testing::TextRow(*host->seen, 10).substr(16, 40),
            "Es wurde versucht durch 0 zu dividieren.");
  for (int w = 1; w <= kWindowSlots; ++w) {
    if (w != window) {
      EXPECT_EQ(st().windows.kind[w], kKindFree) << "no second window";
    }
  }
}

TEST_F(SystemError, OnlyTheCoresTrapKeepsQuietAboutError70) {
  ErrorTrap core(TrapModule::Core);
  // The error is caught and dropped: currentWindow stays 0, so no window was opened. The same
  // throw under the other trap opens one.
  core.Run(shell, [] { throw RuntimeError(kErrPermissionDenied); });
  EXPECT_EQ(st().currentWindow, 0);
  ErrorTrap other(TrapModule::Other);
  other.Run(shell, [] { throw RuntimeError(kErrPermissionDenied); });
  ASSERT_NE(st().currentWindow, 0);
  EXPECT_EQ(st().windows.content[st().currentWindow], ErrorWindowContent(70));
  EXPECT_NE(ErrorWindowContent(70).find("Undefined Error;Ein nichtdefinierter Fehler [46]"),
            std::string::npos);
  EXPECT_FALSE(other.HonoursAbort());
  EXPECT_TRUE(core.HonoursAbort());
}

// Memory a step cannot have does not end the shell: the trap shows it as error 7.
TEST_F(SystemError, AnAllocationThatFailsIsError7) {
  for (const TrapModule module : {TrapModule::Core, TrapModule::Other}) {
    ErrorTrap trap(module);
    // std::bad_alloc is not a RuntimeError and carries no number; Run turns it into 7, records it
    // for Caught and returns false.
    EXPECT_FALSE(trap.Run(shell, [] { throw std::bad_alloc(); }));
    EXPECT_EQ(trap.Caught(), std::vector<int>{kErrOutOfMemory});
    ASSERT_NE(st().currentWindow, 0);
    EXPECT_NE(st().windows.content[st().currentWindow].find("Ein nichtdefinierter Fehler [7]"),
              std::string::npos);
    CloseWindow(shell, st().currentWindow);
    // The second round must start like the first. With sysErrorTextMode still 1 its error would go
    // to the box, for which no key is prepared here, and no window would open.
    st().currentWindow = 0;
    st().sys(sysErrorTextMode) = 0;
  }
}

TEST_F(SystemError, AMouseThatNoLongerAnswersIsExplainedAndEnterEndsTheProgram) {
  // The shell still counts on a mouse that the machine no longer has. In this state the box shows
  // the mouse text in place of the one for error 53, and Enter ends the program instead of
  // continuing.
  st().mouseReady = true;
  machine.mouse().SetInstalled(false);
  Press({"\r"});
  EXPECT_THROW(ShowErrorBox(shell, 53), ProgramEnd);
  ASSERT_TRUE(host->seen);
  EXPECT_EQ(testing::TextRow(*host->seen, 10).substr(16, 30), "Die Maus wurde nicht gefunden.");
  // Read from the machine and not from the host's snapshot, because this text replaces the box
  // when the program ends.
  const std::string closing = testing::ScreenText(machine.video().text());
  EXPECT_NE(closing.find("Eine Maus ist zum starten von VEROX QX n\x94tig."), std::string::npos)
      << closing;
}

}  // namespace
}  // namespace verox
