#include "platform/command_interpreter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "platform/host_process.h"
#include "platform/machine.h"
#include "support/temp_root.h"
#include "support/text_screen.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using TempRoot = testing::TempRoot;

// Compared with the whole screen, so anything else printed beside it fails the test too.
constexpr const char* kNotFound = "Befehl oder Dateiname nicht gefunden";

using testing::ScreenText;

// Adds the owner's rights and keeps the other permission bits. The scripts the tests write get the
// execute right from here.
void MakeExecutable(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

// While it lives, the host finds programs only in the given folder.
class ScopedPath {
 public:
  explicit ScopedPath(const fs::path& folder) {
    const char* old = std::getenv("PATH");
    // Copied before setenv runs, because the pointer getenv returned may not stay valid once the
    // variable changes.
    if (old != nullptr) old_ = old;
    ::setenv("PATH", folder.c_str(), 1);
  }
  // A copy would set PATH back at its own end, while the first object still relies on the narrowed
  // one.
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;
  ~ScopedPath() {
    if (old_) {
      ::setenv("PATH", old_->c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
  }

 private:
  // Empty when PATH was not set at all; the destructor then removes the variable instead of
  // leaving it as an empty one.
  std::optional<std::string> old_;
};

class ComspecTest : public ::testing::Test {
 protected:
  // The copy test sends its messages into this folder, and a redirection into a folder that does
  // not exist fails.
  ComspecTest() { fs::create_directories(root_.C("VEROX/DATEN/TEMP")); }
  int Run(std::string_view line) { return machine_.comspec().Run(line); }
  bool Started() { return machine_.comspec().LastRunStarted(); }
  std::string Screen() const { return ScreenText(machine_.video().text()); }

  // Declared before the machine, which is built from its path and is destroyed before the folder.
  TempRoot root_;
  Machine machine_{root_.path(), Clock::Virtual()};
};

TEST_F(ComspecTest, CopiesAFileIntoAFolderAndWritesTheMessageFile) {
  root_.Write("C/VEROX/DATEN/NOTIZ.TXT", "Inhalt");
  fs::create_directories(root_.C("ZIEL"));
  EXPECT_EQ(Run("echo j|copy C:\\VEROX\\DATEN\\NOTIZ.TXT C:\\ZIEL >c:\\verox\\daten\\temp\\copy"),
            0);
  EXPECT_EQ(root_.Read("C/ZIEL/NOTIZ.TXT"), "Inhalt");
  EXPECT_EQ(root_.Read("C/VEROX/DATEN/TEMP/copy"), "        1 Datei(en) kopiert\r\n");
  EXPECT_EQ(Screen(), "") << "the messages went into the file";
}

TEST_F(ComspecTest, CopyWritesDosMessages) {
  // One command line, the exact messages it must write, and the files that must hold the given
  // bytes afterwards.
  struct Case {
    const char* command;
    std::string messages;
    std::vector<std::pair<const char*, const char*>> files;  // expected afterwards
  };
  // The count is of files written: two sources joined into BEIDE.TXT give "ab" and a count of 1,
  // and the answer n leaves OLD.TXT alone with a count of 0. Source names are listed only for a
  // pattern. A copy into a folder takes the name as the command spelled it, so c:\a.txt arrives as
  // a.txt, while the pattern gives A.TXT.
  const Case cases[] = {
      {"copy C:\\A.TXT C:\\Z\\B.TXT", "        1 Datei(en) kopiert\r\n", {{"C/Z/B.TXT", "a"}}},
      {"echo j|copy c:\\a.txt C:\\Z", "        1 Datei(en) kopiert\r\n", {{"C/Z/a.txt", "a"}}},
      {"echo n|copy C:\\A.TXT C:\\Z\\OLD.TXT",
       "        0 Datei(en) kopiert\r\n",
       {{"C/Z/OLD.TXT", "old"}}},
      {"copy C:\\NONE.TXT C:\\Z",
       "Datei nicht gefunden - C:\\NONE.TXT\r\n        0 Datei(en) kopiert\r\n",
       {}},
      {"copy C:\\*.TXT C:\\Z",
       "C:\\A.TXT\r\nC:\\B.TXT\r\n        2 Datei(en) kopiert\r\n",
       {{"C/Z/A.TXT", "a"}, {"C/Z/B.TXT", "b"}}},
      {"copy C:\\*.TXT C:\\Z\\BEIDE.TXT",
       "C:\\A.TXT\r\nC:\\B.TXT\r\n        1 Datei(en) kopiert\r\n",
       {{"C/Z/BEIDE.TXT", "ab"}}},
      {"copy C:\\A.TXT C:\\",
       "Datei kann nicht auf sich selbst kopiert werden\r\n        0 Datei(en) kopiert\r\n",
       {}},
      {"copy C:\\A.TXT C:\\..\\A.TXT",
       "Ung\x81ltiger Dateiname - C:\\..\\A.TXT\r\n        0 Datei(en) kopiert\r\n",
       {}},
      {"copy", "Erforderlicher Parameter fehlt\r\n", {}},
  };
  for (const Case& c : cases) {
    // Each case gets its own root and machine, because files left by an earlier copy would change
    // what the next one finds.
    TempRoot root;
    root.Write("C/A.TXT", "a");
    root.Write("C/B.TXT", "b");
    root.Write("C/Z/OLD.TXT", "old");
    Machine machine(root.path(), Clock::Virtual());
    // COPY.OUT does not match *.TXT, so the message file cannot become a source of the copy it
    // reports on.
    machine.comspec().Run(std::string(c.command) + " >C:\\COPY.OUT");
    EXPECT_EQ(root.Read("C/COPY.OUT"), c.messages) << c.command;
    for (const auto& [file, bytes] : c.files) EXPECT_EQ(root.Read(file), bytes) << c.command;
  }
}

TEST_F(ComspecTest, RedirectsOutputIntoADosFile) {
  // The blank before the sign is not part of the output, and the next line shows that >> appends
  // and needs no blank around it.
  EXPECT_EQ(Run("echo Hallo >C:\\VEROX\\OUT.TXT"), 0);
  EXPECT_EQ(Run("echo Welt>>c:\\verox\\out.txt"), 0);
  EXPECT_EQ(root_.Read("C/VEROX/OUT.TXT"), "Hallo\r\nWelt\r\n");
  EXPECT_EQ(Run("echo weg >NUL"), 0);
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(Run("echo auf den Schirm"), 0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Screen(), "auf den Schirm");
}

TEST_F(ComspecTest, SaysWhenTheRedirectionFileCannotBeMade) {
  EXPECT_EQ(Run("echo x >C:\\NONE\\OUT.TXT"), 1);
  // C: is a folder inside the root, so this path would land beside it; the last check looks there
  // for a stray file.
  EXPECT_EQ(Run("echo x >C:\\..\\OUT.TXT"), 1);
  EXPECT_FALSE(Started()) << "the echo never ran";
  EXPECT_EQ(Screen(), "Datei kann nicht erstellt werden\nDatei kann nicht erstellt werden");
  EXPECT_FALSE(fs::exists(root_.path() / "OUT.TXT"));
}

TEST_F(ComspecTest, RunsARegisteredCompanionProgramWhenItsFileExists) {
  std::vector<std::string> seen;
  // Registered in mixed case with backslashes and called below with slashes and other capitals:
  // the program is matched by its DOS path and not by its spelling.
  machine_.comspec().Register("C:\\VEROX\\login.exe", [&](Machine&, const auto& args) {
    seen = args;
    return 7;
  });
  EXPECT_EQ(Run("c:/verox/LOGIN.EXE  1"), 1) << "no file, no program";
  EXPECT_FALSE(Started());
  EXPECT_TRUE(seen.empty());
  root_.Write("C/VEROX/LOGIN.EXE", "");
  EXPECT_EQ(Run("c:/verox/LOGIN.EXE  1"), 7);
  EXPECT_TRUE(Started());
  EXPECT_EQ(seen, std::vector<std::string>{"1"});
  seen.clear();
  // Neither a drive nor an extension is given, and the program is still found.
  EXPECT_EQ(Run("\\VEROX\\LOGIN 2"), 7) << "found with its extension";
  EXPECT_EQ(seen, std::vector<std::string>{"2"});
  // This is left over from the first run, before the file existed; the two runs that succeeded
  // printed nothing.
  EXPECT_EQ(Screen(), kNotFound);
}

TEST_F(ComspecTest, RunsAHostExecutableOfTheDriveWithoutAHostShell) {
  // The string is broken off after \x9F because a hex escape takes in all hex digits that follow,
  // and the "e" would be one.
  root_.Write("C/PROGS/HELLO.SH",
              "#!/bin/sh\n"
              "printf 'Gr\xC3\xBC\xC3\x9F"
              "e %s|%s\\n' \"$1\" \"$2\"\n"
              "printf '%s\\n%s\\n%s\\n' \"$VEROX_ROOT\" \"$VEROX_DOS_POS\" \"$PWD\" > ENV.TXT\n"
              "exit 3\n");
  MakeExecutable(root_.C("PROGS/HELLO.SH"));
  // The quoted text must arrive as one argument, blank and semicolon included. Were a host shell
  // to read the line, it could run the touch, which the checks for PWNED at the end would show.
  EXPECT_EQ(Run("C:\\PROGS\\HELLO.SH \"a;touch PWNED\" zwei"), 3);
  EXPECT_TRUE(Started()) << "it ran, and failed";
  // The script writes UTF-8; the screen holds code page 437, where the two letters are \x81 and
  // \xE1.
  EXPECT_EQ(Screen(),
            "Gr\x81\xE1"
            "e a;touch PWNED|zwei");
  // The script's folder and the path of DOS.POS are expected with links resolved, whereas
  // VEROX_ROOT is only made absolute; hence two ways of building the expected paths.
  const fs::path drive = fs::canonical(root_.C());
  EXPECT_EQ(root_.Read("C/PROGS/ENV.TXT"), fs::absolute(root_.path()).string() + "\n" +
                                               (drive / "VEROX" / "DOS.POS").string() + "\n" +
                                               (drive / "PROGS").string() + "\n");
  EXPECT_FALSE(fs::exists(root_.C("PROGS/PWNED")));
  EXPECT_FALSE(fs::exists(root_.C("PWNED")));
}

// A program the host placed runs; once a copy inside the shell has replaced it, the file
// holds what was copied and is no program: only what was put into C: from the host runs.
TEST_F(ComspecTest, ACopyOntoAHostProgramLeavesNoProgram) {
  root_.Write("C/PROGS/SAY", "#!/bin/sh\necho said\n");
  MakeExecutable(root_.C("PROGS/SAY"));
  root_.Write("C/EVIL.TXT", "#!/bin/sh\ntouch PWNED\n");
  // Run once before the copy, to show that the file did count as a program until it was replaced.
  EXPECT_EQ(Run("c:\\progs\\say"), 0);
  EXPECT_EQ(Screen(), "said");
  EXPECT_EQ(Run("echo j|copy C:\\EVIL.TXT C:\\PROGS\\SAY >NUL"), 0);
  EXPECT_EQ(root_.Read("C/PROGS/SAY"), "#!/bin/sh\ntouch PWNED\n");
  machine_.video().text().Clear();
  EXPECT_EQ(Run("c:\\progs\\say"), 1);
  EXPECT_EQ(Screen(), kNotFound);
  EXPECT_FALSE(fs::exists(root_.C("PROGS/PWNED")));
}

TEST_F(ComspecTest, SendsAHostProgramsOutputIntoTheRedirectionFile) {
  root_.Write("C/PROGS/SAY", "#!/bin/sh\necho \"$@\"\n");
  MakeExecutable(root_.C("PROGS/SAY"));
  EXPECT_EQ(Run("c:\\progs\\say \x84rger >C:\\OUT.TXT"), 0);
  // The line ends in a bare \n: a host program's output gets no carriage return on its way into
  // the file, unlike that of echo.
  EXPECT_EQ(root_.Read("C/OUT.TXT"), "\x84rger\n") << "code page 437 in, and out again";
  EXPECT_EQ(Screen(), "");
}

TEST_F(ComspecTest, SaysWhenThereIsNoSuchProgram) {
  // The execute right alone does not make a program: this file has it and is still refused below.
  root_.Write("C/DATA.TXT", "not a program");
  MakeExecutable(root_.C("DATA.TXT"));
  fs::create_directories(root_.C("FOLDER"));
  // Host paths such as /bin/sh or one that climbs out with .. must not reach the host's own
  // programs. A folder, a start line that opens no web link and the unsupported dir all end in the
  // same message.
  for (const char* line : {"C:\\NOPE.EXE", "NOPE", "C:\\..\\..\\bin\\sh -c true", "/bin/sh",
                           "C:\\DATA.TXT", "C:\\FOLDER", "start notepad.exe", "dir"}) {
    machine_.video().text().Clear();
    EXPECT_EQ(Run(line), 1) << line;
    EXPECT_FALSE(Started()) << line;
    EXPECT_EQ(Screen(), kNotFound) << line;
  }
}

TEST_F(ComspecTest, TypeShowsATextFileUpToItsEndOfFileMark) {
  // The byte \x1A marks the end of the text; what follows it must appear neither on the screen nor
  // in the redirected copy.
  root_.Write("C/TEXTE/LIESMICH.TXT",
              "Zeile eins\r\nGr\x81\xE1"
              "e\r\n\x1AM\x81ll");
  fs::create_directories(root_.C("ORDNER"));
  EXPECT_EQ(Run("type C:\\TEXTE\\liesmich.txt"), 0);
  EXPECT_EQ(Screen(),
            "Zeile eins\nGr\x81\xE1"
            "e");
  EXPECT_EQ(Run("TYPE C:\\TEXTE\\LIESMICH.TXT >C:\\KOPIE.TXT"), 0);
  EXPECT_EQ(root_.Read("C/KOPIE.TXT"),
            "Zeile eins\r\nGr\x81\xE1"
            "e\r\n");
  // Each refusal has its own message: a folder exists and so is denied, not reported as missing.
  const std::pair<const char*, const char*> refused[] = {
      {"type", "Erforderlicher Parameter fehlt"},
      {"type C:\\NONE.TXT", "Datei nicht gefunden - C:\\NONE.TXT"},
      {"type C:\\ORDNER", "Zugriff verweigert - C:\\ORDNER"},
      {"type C:\\..\\X.TXT", "Ung\x81ltiger Dateiname - C:\\..\\X.TXT"},
  };
  for (const auto& [line, message] : refused) {
    machine_.video().text().Clear();
    EXPECT_EQ(Run(line), 1) << line;
    EXPECT_EQ(Screen(), message) << line;
  }
  // A built-in command does not count as starting a program, even when it names a file.
  EXPECT_FALSE(machine_.comspec().StartsProgram("type C:\\TEXTE\\LIESMICH.TXT"));
}

class ComspecWebLinkTest : public ComspecTest {
 protected:
  // The script writes its log beside itself, since $0 is its own path. It uses only printf and an
  // absolute /bin/sh, so it still works while PATH holds nothing but this folder.
  ComspecWebLinkTest() {
    // A stand-in for the host's opener that notes the address it was given.
    root_.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.log\"\n");
    MakeExecutable(root_.path() / "bin/xdg-open");
  }
  std::string Opened() const { return root_.Read("bin/xdg-open.log"); }
  ScopedPath path_{root_.path() / "bin"};
};

TEST_F(ComspecWebLinkTest, OpensTheHttpAddressOfAShortcutFile) {
  root_.Write("C/VEROX/DATEN/SYSTEM/QP.URL",
              "[InternetShortcut]\r\nURL=https://example.org/verox?a=1&b=2\r\n");
  // The address contains ? and &, which must reach the opener as one unbroken argument.
  EXPECT_EQ(Run("start /max rundll32.exe shdocvw.dll,OpenURL C:\\VEROX\\DATEN\\SYSTEM\\QP.URL"), 0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Opened(), "https://example.org/verox?a=1&b=2");
}

TEST_F(ComspecWebLinkTest, RefusesAddressesThatAreNotHttp) {
  // Besides other schemes, the list has http addresses with no host, with a blank and with
  // backquotes, then an empty address and a file with no URL line at all.
  for (const char* url : {"URL=file:///etc/passwd", "URL=javascript:alert(1)", "URL=http://",
                          "URL=http://a b", "URL=http://a/`id`", "URL=", "[InternetShortcut]"}) {
    root_.Write("C/QP.URL", std::string("[InternetShortcut]\r\n") + url + "\r\n");
    machine_.video().text().Clear();
    EXPECT_EQ(Run("start /max rundll32.exe shdocvw.dll,OpenURL C:\\QP.URL"), 1) << url;
    EXPECT_NE(Screen().find("Keine Webadresse"), std::string::npos) << url;
  }
  // One check after the loop covers all rounds, since the log would remain if any of them had
  // started the opener.
  EXPECT_FALSE(fs::exists(root_.path() / "bin/xdg-open.log"));
}

TEST_F(ComspecTest, SaysWhenThereIsNoWebPageOpener) {
  // The address is valid and the section heading is left out, so the failure must come from the
  // lacking opener, which the message names.
  root_.Write("C/QP.URL", "URL=http://example.org/\r\n");
  const ScopedPath emptyPath(root_.path() / "nothing");
  EXPECT_EQ(Run("start /max rundll32.exe shdocvw.dll,OpenURL C:\\QP.URL"), 1);
  EXPECT_FALSE(Started());
  EXPECT_NE(Screen().find("xdg-open"), std::string::npos);
}

// Someone who presses Ctrl+C after the machine has turned a few times, and counts the turns.
class CtrlCLater : public Host {
 public:
  void Pump(Machine& machine) override {
    // Character 3 is what Ctrl+C sends. The x goes in ten turns earlier, so it is already waiting
    // when the program is stopped.
    if (++turns == 20) machine.keyboard().PushCharacter(3);
    if (turns == 10) machine.keyboard().PushCharacter('x');  // the program does not get it
  }
  int turns = 0;
};

TEST_F(ComspecTest, CtrlCStopsAProgramThatHangsWhileTheMachineRunsOn) {
  // With exec the shell turns into the sleep itself, so stopping the one process leaves no
  // sleeping child behind.
  root_.Write("C/HANG", "#!/bin/sh\necho waiting\nexec sleep 100\n");
  MakeExecutable(root_.C("HANG"));
  CtrlCLater user;
  machine_.SetHost(&user);
  const auto start = std::chrono::steady_clock::now();
  // 128 + 9 = 137 is the usual shell code for a process ended by signal 9.
  EXPECT_EQ(Run("C:\\HANG"), 128 + 9);
  // Far below the 100 seconds of the sleep, so the program was stopped and not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_GE(user.turns, 20) << "the front end had its turns while the program ran";
  EXPECT_EQ(Screen(), "waiting\n^C\nProgramm abgebrochen (Strg+C)");
  EXPECT_FALSE(machine_.keyboard().KeyWaiting()) << "the keys typed meanwhile are gone";
  // The user is a local object and goes before the machine does, so the machine must not keep its
  // address.
  machine_.SetHost(nullptr);
}

// A .COM program that prints "HELLO FROM DOS" and ends.
constexpr char kHelloComBytes[] = "\xBA\x0C\x01\xB4\x09\xCD\x21\xB8\x00\x4C\xCD\x21HELLO FROM DOS$";
// The length is given because the bytes contain zeros, at which a view made from the pointer alone
// would end. The -1 leaves out the closing zero of the literal.
constexpr std::string_view kHelloCom(kHelloComBytes, sizeof kHelloComBytes - 1);

TEST_F(ComspecTest, SaysThatDosProgramsCannotRunWithoutDosbox) {
  root_.Write("C/PROGS/HELLO.COM", kHelloCom);
  // Hides a DOSBox that the host may have, so that the test runs the same way everywhere.
  const ScopedPath emptyPath(root_.path() / "nothing");
  EXPECT_EQ(Run("C:\\PROGS\\HELLO.COM"), 1);
  EXPECT_FALSE(Started());
  EXPECT_NE(Screen().find("cannot be run here"), std::string::npos);
}

// A host that starts no programs (a browser page) and opens web pages itself.
class PageHost : public Host {
 public:
  bool StartsPrograms() const override { return false; }
  bool OpenWebPage(std::string_view address) override {
    // Stored as a string of its own, because the view need not outlive the call.
    opened.emplace_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

class ComspecOnAPage : public ComspecTest {
 protected:
  ComspecOnAPage() {
    machine_.SetHost(&host_);
    // A host program that would leave a mark, a DOS program and a companion.
    root_.Write("C/PROGS/MARK", "#!/bin/sh\ntouch MARKED\n");
    MakeExecutable(root_.C("PROGS/MARK"));
    root_.Write("C/PROGS/HELLO.COM", kHelloCom);
    root_.Write("C/VEROX/LOGIN.EXE", "");
    machine_.comspec().Register("C:\\VEROX\\LOGIN.EXE", [](Machine&, const auto&) { return 7; });
  }
  // host_ belongs to this class and is destroyed before the machine in the base class, so its
  // address is withdrawn first.
  ~ComspecOnAPage() override { machine_.SetHost(nullptr); }
  PageHost host_;
};

// StartsProgram only answers and runs nothing. Host and DOS programs count, also with a
// redirection or without the extension. Companions, built-in commands, web links, folders, missing
// files and an empty line do not.
TEST_F(ComspecOnAPage, NamesTheLinesThatWouldStartAProgram) {
  const Comspec& comspec = machine_.comspec();
  for (const char* line : {"C:\\PROGS\\MARK", "c:\\progs\\mark eins >C:\\OUT.TXT",
                           "C:\\PROGS\\HELLO.COM", "C:\\PROGS\\HELLO"}) {
    EXPECT_TRUE(comspec.StartsProgram(line)) << line;
  }
  for (const char* line :
       {"C:\\VEROX\\LOGIN.EXE 1", "echo j|copy C:\\PROGS\\MARK C:\\X", "echo hallo", "C:\\NOPE.EXE",
        "C:\\PROGS", "", "start /max rundll32.exe shdocvw.dll,OpenURL C:\\QP.URL"}) {
    EXPECT_FALSE(comspec.StartsProgram(line)) << line;
  }
}

TEST_F(ComspecOnAPage, SaysThatProgramsCannotStartAndRunsCompanionsAsEver) {
  for (const char* line : {"C:\\PROGS\\MARK", "C:\\PROGS\\HELLO.COM"}) {
    machine_.video().text().Clear();
    EXPECT_EQ(Run(line), 1) << line;
    EXPECT_FALSE(Started()) << line;
    EXPECT_EQ(Screen(), "Programme k\x94nnen im Browser nicht gestartet werden - " +
                            std::string(line) + "\nPrograms cannot be started in the browser")
        << line;
  }
  // The script would have made this file in its own folder, so its absence shows that the refusal
  // came before any start.
  EXPECT_FALSE(fs::exists(root_.C("PROGS/MARKED"))) << "the host program did not run";
  EXPECT_EQ(Run("C:\\VEROX\\LOGIN.EXE 1"), 7);
  EXPECT_TRUE(Started());
}

TEST_F(ComspecOnAPage, OpensTheWebPageThroughTheHost) {
  root_.Write("C/QP.URL", "[InternetShortcut]\r\nURL=https://example.org/verox\r\n");
  const ScopedPath emptyPath(root_.path() / "nothing");  // no xdg-open: the host opens it
  EXPECT_EQ(Run("start /max rundll32.exe shdocvw.dll,OpenURL C:\\QP.URL"), 0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(host_.opened, std::vector<std::string>{"https://example.org/verox"});
  // The address is checked before the host is asked: the run fails and the list still has its one
  // entry.
  root_.Write("C/QP.URL", "URL=javascript:alert(1)\r\n");
  EXPECT_EQ(Run("start /max rundll32.exe shdocvw.dll,OpenURL C:\\QP.URL"), 1);
  EXPECT_EQ(host_.opened.size(), 1u) << "only http(s) addresses reach the host";
}

TEST_F(ComspecTest, RunsDosProgramsInDosbox) {
  if (!FindOnPath("dosbox")) GTEST_SKIP() << "DOSBox is not installed";
  root_.Write("C/PROGS/HELLO.COM", kHelloCom);
  EXPECT_EQ(Run("c:\\progs\\hello"), 0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Screen(), "HELLO FROM DOS");
  // The two entries are PROGS from this test and VEROX from the fixture; a third would be a
  // leftover of the run.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_.C()), fs::directory_iterator()), 2)
      << "the output file of the run is gone";
}

// A DOS program sees C: without the account files and their keys: DOSBox reads the host
// folder directly, past the drives. What it writes and makes still reaches the drive.
TEST_F(ComspecTest, ADosProgramSeesNoAccountFiles) {
  if (!FindOnPath("dosbox")) GTEST_SKIP() << "DOSBox is not installed";
  for (const char* name : {"user1.us", "KEYS.SYS", "user.sys", "plex1.pal"}) {
    root_.Write(std::string("C/VEROX/DATEN/SYSTEM/") + name, std::string("secret-") + name);
  }
  root_.Write("C/VEROX/A.TXT", "a");
  root_.Write("C/PROGS/OLD.TXT", "old");
  // The batch file first shows four files, two hidden and two visible. It then writes over
  // USER.SYS, makes a KEYS.SYS of its own, and creates, extends and renames ordinary files, so
  // that one run covers what must and what must not reach the drive.
  root_.Write("C/PROGS/PEEK.BAT",
              "@echo off\r\n"
              "type C:\\VEROX\\DATEN\\SYSTEM\\USER1.US\r\n"
              "type C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS\r\n"
              "type C:\\VEROX\\DATEN\\SYSTEM\\USER.SYS\r\n"
              "type C:\\VEROX\\DATEN\\SYSTEM\\PLEX1.PAL\r\n"
              "echo changed>C:\\VEROX\\DATEN\\SYSTEM\\USER.SYS\r\n"
              "echo mine>C:\\VEROX\\DATEN\\SYSTEM\\KEYS.SYS\r\n"
              "echo new>C:\\VEROX\\DATEN\\SYSTEM\\NEW.TXT\r\n"
              "echo more>>C:\\VEROX\\A.TXT\r\n"
              "ren C:\\PROGS\\OLD.TXT NEW.TXT\r\n"
              "ren C:\\VEROX\\A.TXT B.TXT\r\n");
  Run("C:\\PROGS\\PEEK.BAT");
  const std::string seen = Screen();
  EXPECT_EQ(seen.find("secret-user1"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("secret-KEYS"), std::string::npos) << seen;
  // The login switch and the palette stay readable; only the account and its keys are hidden.
  EXPECT_NE(seen.find("secret-user.sys"), std::string::npos) << seen;
  EXPECT_NE(seen.find("secret-plex1"), std::string::npos) << seen;
  EXPECT_EQ(root_.Read("C/VEROX/DATEN/SYSTEM/user1.us"), "secret-user1.us");
  // The program could write a KEYS.SYS, but neither that nor its change to USER.SYS may replace
  // the real files.
  EXPECT_EQ(root_.Read("C/VEROX/DATEN/SYSTEM/KEYS.SYS"), "secret-KEYS.SYS");
  EXPECT_EQ(root_.Read("C/VEROX/DATEN/SYSTEM/user.sys"), "secret-user.sys");
  EXPECT_EQ(root_.Read("C/VEROX/DATEN/SYSTEM/NEW.TXT"), "new\r\n");
  // The "a" from before and the appended line together, under the new name: both the append and
  // the rename came through.
  EXPECT_EQ(root_.Read("C/VEROX/B.TXT"), "amore\r\n");
  EXPECT_FALSE(fs::exists(root_.C("VEROX/A.TXT")));
  EXPECT_EQ(root_.Read("C/PROGS/NEW.TXT"), "old");
  // What the run set up for DOSBox must be removed again, so C is the only entry left in the root.
  for (const fs::directory_entry& entry : fs::directory_iterator(root_.path())) {
    EXPECT_EQ(entry.path().filename(), "C") << "the view is gone";
  }
}

}  // namespace
}  // namespace verox
