/*
 * Exercises DosFs and DosFile against a throwaway host folder whose subfolder C is drive C:, and
 * checks both what the DOS calls answer and what they leave on the host. A typical test seeds
 * files with root.Write, builds a DosFs on root.path(), works through DOS paths and then compares
 * bytes, inodes or permission bits. Much of it turns on two ways of writing: a user's file is
 * replaced by a new file at Close, a scratch file is rewritten in place, so several tests run once
 * for each. Failures are compared as error numbers caught by ErrorNumberOf.
 */
#include "platform/dos_fs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "base/runtime_error.h"
#include "support/error_number.h"
#include "support/memory_limit.h"
#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using TempRoot = testing::TempRoot;
using testing::ErrorNumberOf;

// Tells the two ways of writing apart: the same number before and after a write means the file was
// rewritten in place, another number that it was replaced. A failed stat is reported but does not
// stop the test; the zeroed struct then makes the result 0.
ino_t InodeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

// Close belongs to the action because a write may be refused as late as that; the error cases
// accept the refusal from whichever of the three calls raises it.
void PutAndClose(const DosFs& dos, const char* path) {
  DosFile file = dos.Open(path, OpenMode::Binary);
  file.Put(1, "X");
  file.Close();
}

// The mask keeps the setuid, setgid and sticky bits besides the nine rwx bits, so a comparison
// with 0644 also fails when one of those is set.
fs::perms PermissionsOf(const fs::path& path) {
  return fs::status(path).permissions() & fs::perms::mask;
}

TEST(DosFs, RefusesPathsThatLeaveTheDrive) {
  TempRoot root;
  const fs::path outside = root.path() / "outside";
  fs::create_directories(outside);
  root.Write("outside/secret.txt", "secret");
  fs::create_directory_symlink(outside, root.C("LINKDIR"));
  fs::create_symlink(outside / "secret.txt", root.C("LINK.TXT"));
  // The target does not exist, so a check that only resolves existing files would find nothing
  // wrong, and opening the link for output would create new.txt outside the drive.
  fs::create_symlink(outside / "new.txt", root.C("DANGLING.TXT"));
  // The same in a folder of scratch files, which are written in place.
  fs::create_directories(root.C("VEROX/DATEN/TEMP"));
  fs::create_directory_symlink(outside, root.C("VEROX/DATEN/TEMP/LINKDIR"));
  fs::create_symlink(outside / "new.txt", root.C("VEROX/DATEN/TEMP/DANGLING.TXT"));
  const DosFs dos(root.path());

  // The name with a NUL needs its length of 10 spelled out, or the string would end after the A.
  // The \x01 literal is split because B is a hex digit and would otherwise be read as part of the
  // escape.
  const std::string paths[] = {
      "C:\\..\\outside\\secret.txt",
      "..\\X.TXT",
      "C:\\VEROX\\..\\..\\X.TXT",
      "C:/../X.TXT",
      "C:\\LINKDIR\\secret.txt",
      "C:\\LINKDIR\\NEW.TXT",
      "C:\\LINK.TXT",
      "C:\\DANGLING.TXT",
      "C:\\VEROX\\DATEN\\TEMP\\LINKDIR\\NEW.TXT",
      "C:\\VEROX\\DATEN\\TEMP\\DANGLING.TXT",
      std::string("C:\\A\0B.TXT", 10),
      "C:\\A\x01"
      "B.TXT",
      "C:\\A<B.TXT",
      "C:\\A>B.TXT",
      "C:\\A|B.TXT",
      "C:\\A\"B.TXT",
      "C:\\A*.TXT",
      "C:\\A?.TXT",
      "C:\\A:B.TXT",
      "C:\\...",
      "C:\\.profile",
      "C:\\ .\\X.TXT",
      "1:\\X.TXT",
      "",
  };
  for (const std::string& path : paths) {
    EXPECT_EQ(ErrorNumberOf([&] { dos.HostPath(path); }), kErrBadFileName) << path;
    // Close is inside the action so that a path accepted by mistake would really reach the disk,
    // where the checks after the loop look for it.
    EXPECT_EQ(ErrorNumberOf([&] { dos.Open(path, OpenMode::Output).Close(); }), kErrBadFileName)
        << path;
  }
  EXPECT_EQ(root.Read("outside/secret.txt"), "secret");
  // Both spellings are checked because the host may tell them apart: DANGLING.TXT points to
  // new.txt, while the paths through LINKDIR name NEW.TXT.
  EXPECT_FALSE(fs::exists(outside / "new.txt"));
  EXPECT_FALSE(fs::exists(outside / "NEW.TXT"));
}

TEST(DosFs, TakesHostAbsolutePathsAsPathsOfTheDrive) {
  TempRoot root;
  const DosFs dos(root.path());
  // The temporary folder may itself lie behind a symbolic link, so the prefix is resolved first.
  // The closing slash keeps a sibling folder whose name merely begins with C from matching.
  const std::string drive = fs::canonical(root.C()).string() + "/";
  for (const std::string& path : {std::string("/etc/passwd"), root.path().string() + "/C/X"}) {
    EXPECT_TRUE(dos.HostPath(path).string().starts_with(drive)) << path;
  }
  // Neither etc nor passwd exists on the drive, so the path is built from the names as they were
  // given, below C.
  EXPECT_EQ(dos.HostPath("/etc/passwd"), fs::path(drive) / "etc" / "passwd");
}

TEST(DosFs, FindsNamesInAnyLetterCase) {
  TempRoot root;
  root.Write("C/Verox/Daten/Config.Gcf", "config\r\n");
  const DosFs dos(root.path());
  for (const char* path :
       {"C:\\VEROX\\DATEN\\CONFIG.GCF", "c:\\verox\\daten\\config.gcf", "C:/Verox/DATEN/config.GCF",
        "\\verox\\daten\\.\\CONFIG.GCF", "verox\\daten\\..\\daten\\config.gcf",
        "C:\\VEROX\\DATEN\\CONFIG.GCF."}) {
    EXPECT_EQ(dos.Open(path, OpenMode::Input).ReadLine(), "config") << path;
  }
  // The DOS name carries the single byte 0x84, which is ä in code pages 437 and 850, while the
  // host name holds the two UTF-8 bytes of Ä. A match therefore needs a conversion between the
  // encodings and case folding beyond ASCII.
  root.Write("C/\xC3\x84pfel.txt", "apples");  // Äpfel, as the host names it in UTF-8
  EXPECT_EQ(dos.ReadAll("C:\\\x84PFEL.TXT"), "apples") << "ä matches Ä";
  // The existing folders are found under their host spelling, Verox/Daten, instead of being made
  // again in capitals; the new file keeps the spelling it was given.
  dos.WriteAll("c:\\VEROX\\DATEN\\NEW.TXT", "x");
  EXPECT_EQ(root.Read("C/Verox/Daten/NEW.TXT"), "x");
}

TEST(DosFs, ShowsLongNamesUnderShortAliasesAndOpensThem) {
  TempRoot root;
  // The alias drops the space, takes six letters in capitals and cuts the extension to three:
  // MYDOCU~1.TXT. The next file gives the same stem and extension, since .txt2 is cut as well, and
  // so gets ~2.
  root.Write("C/My Documents.txt", "long");
  root.Write("C/MyDocuments.txt2", "page");
  // Both fit 8.3 but are one name to DOS. README.TXT comes first in host byte order, where
  // capitals precede small letters, and keeps the plain name; readme.txt has to take README~1.TXT.
  root.Write("C/README.TXT", "upper");
  root.Write("C/readme.txt", "lower");
  root.Write("C/kurz.dat", "short");
  const DosFs dos(root.path());

  std::vector<std::string> names;
  for (const DosFs::Entry& entry : dos.List("C:\\")) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"MYDOCU~1.TXT", "MYDOCU~2.TXT", "README.TXT",
                                             "KURZ.DAT", "README~1.TXT"}));
  EXPECT_EQ(dos.ReadAll("C:\\mydocu~1.txt"), "long");
  EXPECT_EQ(dos.ReadAll("C:\\MYDOCU~2.TXT"), "page");
  EXPECT_EQ(dos.ReadAll("C:\\My Documents.txt"), "long");
  EXPECT_EQ(dos.ReadAll("C:\\README~1.TXT"), "lower");
  EXPECT_EQ(dos.ShortPath("c:\\my documents.txt"), "C:\\MYDOCU~1.TXT");
}

// Each long name takes the lowest number not taken yet, in host order, also past names
// that fit 8.3 and look like aliases, and past 9, where the number takes a letter of the stem.
TEST(DosFs, AliasesTakeTheLowestFreeNumber) {
  TempRoot root;
  for (const char* taken : {"ANNUAL~2.TXT", "ANNUA~11.TXT"})
    root.Write(std::string("C/") + taken, "x");
  // Host order compares bytes, and "." sorts before "0", so the reports come as 1, 10, 11, 12, 2,
  // 3 and so on up to 9.
  for (int n = 1; n <= 12; ++n) root.Write("C/Annual report " + std::to_string(n) + ".txt", "x");
  const DosFs dos(root.path());
  std::vector<std::string> names;
  for (const DosFs::Entry& entry : dos.List("C:\\")) names.push_back(entry.name);
  // With 2 and 11 taken, reports 6 to 9 end up with 10, 12, 13 and 14. From 10 on the stem shrinks
  // from ANNUAL to ANNUA, which keeps the name at eight characters.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "ANNUAL~2.TXT", "ANNUA~11.TXT",
                       "ANNUAL~1.TXT",                                  // report 1
                       "ANNUAL~3.TXT", "ANNUAL~4.TXT", "ANNUAL~5.TXT",  // 10, 11, 12
                       "ANNUAL~6.TXT", "ANNUAL~7.TXT", "ANNUAL~8.TXT", "ANNUAL~9.TXT",  // 2 to 5
                       "ANNUA~10.TXT", "ANNUA~12.TXT", "ANNUA~13.TXT", "ANNUA~14.TXT"}));
  EXPECT_EQ(dos.ReadAll("C:\\ANNUA~12.TXT"), "x");
}

// Host names that differ in case alone: whatever the spelling of a listed name, it opens
// the file listed under it, and a write replaces that file and no other.
TEST(DosFs, EachListedNameOfCaseTwinsOpensItsOwnFile) {
  const struct {
    std::vector<std::string> hostNames;
  } folders[] = {
      {{"Case.Txt", "case.txt"}},
      {{"case.txt", "CASE.TXT"}},
      {{"mixed.txt", "Mixed.Txt", "MIXED.TXT", "miXed.txt"}},
      {{"Long Name.txt", "long name.txt"}},
  };
  for (const auto& folder : folders) {
    TempRoot root;
    // Each file holds its own host name, so the bytes read tell which of the twins was opened. The
    // host must distinguish case, or the twins would fall together into one file.
    for (const std::string& name : folder.hostNames) root.Write("C/D/" + name, name);
    const DosFs dos(root.path());
    const std::vector<DosFs::Entry> listed = dos.List("C:\\D");
    ASSERT_EQ(listed.size(), folder.hostNames.size() + 2);
    std::set<std::string> opened;
    for (std::size_t i = 2; i < listed.size(); ++i) {
      const std::string& name = listed[i].name;
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const std::string file = dos.ReadAll("C:\\D\\" + name);
      // The lower-case spelling can be the exact host name of another twin. If Case.Txt is listed
      // as CASE.TXT, then case.txt must still open Case.Txt and not the host file called case.txt.
      EXPECT_EQ(dos.ReadAll("C:\\d\\" + lower), file) << name << " as " << lower;
      EXPECT_EQ(dos.HostPath("C:\\D\\" + lower).filename(), file) << name;
      opened.insert(file);
    }
    EXPECT_EQ(opened.size(), folder.hostNames.size()) << "every host file is reached once";
    for (std::size_t i = 2; i < listed.size(); ++i) {
      std::string lower = listed[i].name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const std::string owner = dos.ReadAll("C:\\D\\" + listed[i].name);
      dos.WriteAll("C:\\D\\" + lower, "new " + owner);
      // All the twins are read back, so a write that hit the wrong one shows up twice: the owner
      // is unchanged and another file is not.
      for (const std::string& name : folder.hostNames) {
        const std::string expected = name == owner ? "new " + name : name;
        EXPECT_EQ(root.Read("C/D/" + name), expected) << "writing " << lower;
      }
      // Puts the old content back, because the next round again takes the content of each file to
      // be its host name.
      dos.WriteAll("C:\\D\\" + listed[i].name, owner);
    }
  }
}

TEST(DosFs, AtomicWriteKeepsTheOldFileUntilItIsClosed) {
  TempRoot root;
  root.Write("C/USER1.US", "old");
  const DosFs dos(root.path());
  {
    // This file goes out of scope without Close, which must discard the new text: only Close puts
    // it in place of the old.
    DosFile file = dos.Open("C:\\USER1.US", OpenMode::Output);
    file.Print("new");
    EXPECT_EQ(root.Read("C/USER1.US"), "old");
  }
  EXPECT_EQ(root.Read("C/USER1.US"), "old");
  DosFile file = dos.Open("C:\\USER1.US", OpenMode::Output);
  file.Print("new");
  file.Close();
  EXPECT_EQ(root.Read("C/USER1.US"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(root.C()), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

// A user's file and a scratch file, which are written in different ways.
constexpr const char* kBothKinds[] = {"", "VEROX/DATEN/TEMP/"};

TEST(DosFile, ClosingReplacesAUserFileWholeAndRewritesAScratchFileInPlace) {
  // A replaced file is a new file renamed over the old one: until the rename the old file
  // stays whole (a crash half-way leaves it), and whoever holds the old file open keeps
  // reading the old bytes. A scratch file is the same file with new bytes.
  struct Case {
    const char* what;
    std::function<void(const DosFs&, const std::string&)> write;
    const char* after;
  };
  const Case cases[] = {
      {"a whole-file write",
       [](const DosFs& dos, const std::string& path) { dos.WriteAll(path, "new"); }, "new"},
      {"bytes put at a position",
       [](const DosFs& dos, const std::string& path) {
         DosFile file = dos.Open(path, OpenMode::Binary);
         // Positions count from 1, so byte 5 is the first t of "old text" and the four bytes put
         // there give "old TEXT".
         file.Put(5, "TEXT");
         file.Close();
       },
       "old TEXT"},
      {"lines appended",
       [](const DosFs& dos, const std::string& path) {
         DosFile file = dos.Open(path, OpenMode::Append);
         file.Print("+");
         file.Close();
       },
       "old text+"},
  };
  for (const Case& c : cases) {
    for (const std::string folder : kBothKinds) {
      const bool replaced = folder.empty();
      SCOPED_TRACE(std::string(c.what) + (replaced ? ", a user's file" : ", a scratch file"));
      TempRoot root;
      const std::string file = "C/" + folder + "USER1.US";
      root.Write(file, "old text");
      // The open stream follows the inode and not the name. It also keeps the old inode in use
      // after a rename, so the host cannot give its number to the new file and make a replacement
      // look like a rewrite.
      std::ifstream reader(root.path() / file, std::ios::binary);  // opened before the write
      const auto inode = [&] { return InodeOf(root.path() / file); };
      const ino_t before = inode();
      c.write(DosFs(root.path()), "C:\\" + folder + "USER1.US");
      EXPECT_EQ(root.Read(file), c.after);
      EXPECT_EQ(inode() != before, replaced);
      // Read only now, after the write: a replaced file still yields "old text" here, while a
      // scratch file yields the new bytes.
      const std::string held{std::istreambuf_iterator<char>(reader), {}};
      EXPECT_EQ(held == "old text", replaced) << held;
      EXPECT_EQ(std::distance(fs::directory_iterator((root.path() / file).parent_path()),
                              fs::directory_iterator()),
                1)
          << "no temporary file is left";
    }
  }
}

TEST(DosFs, RewritingKeepsThePermissionBits) {
  for (const std::string folder : kBothKinds) {
    TempRoot root;
    // Longer than the new text, so a rewrite in place that did not cut the file would leave a tail
    // of the old one.
    root.Write("C/" + folder + "USER1.US", "a longer old text");
    // Deliberately not 0644, the mode that files made by DosFs have, so a replacement that did not
    // copy the old bits would be noticed.
    fs::permissions(root.C(folder + "USER1.US"), fs::perms::owner_read | fs::perms::owner_write);
    const DosFs dos(root.path());
    dos.WriteAll("C:\\" + folder + "USER1.US", "new");
    EXPECT_EQ(root.Read("C/" + folder + "USER1.US"), "new") << folder;
    EXPECT_EQ(PermissionsOf(root.C(folder + "USER1.US")),
              fs::perms::owner_read | fs::perms::owner_write)
        << folder;
  }
}

// Whatever runs inside the shell may write a file of C:, but never one that the host would
// run: a rewritten host program loses its execute bits, whichever way it is written.
TEST(DosFs, AWriteLeavesNoExecuteBitOnTheFile) {
  const std::function<void(const DosFs&, const std::string&)> writes[] = {
      [](const DosFs& dos, const std::string& path) { dos.WriteAll(path, "#!/bin/sh\nid\n"); },
      [](const DosFs& dos, const std::string& path) {
        DosFile file = dos.Open(path, OpenMode::Append);
        file.PrintLine("id");
        file.Close();
      },
      [](const DosFs& dos, const std::string& path) {
        DosFile file = dos.Open(path, OpenMode::Binary);
        file.Put(1, "#!/bin/sh\nid\n");
        file.Close();
      },
  };
  for (const std::string folder : kBothKinds) {
    for (std::size_t w = 0; w < std::size(writes); ++w) {
      // A fresh root for each way of writing, since the first write already takes the execute bits
      // away and would hide a later one that does not.
      TempRoot root;
      root.Write("C/" + folder + "PROG", "#!/bin/sh\necho old\n");
      fs::permissions(root.C(folder + "PROG"), fs::perms(0755));
      const DosFs dos(root.path());
      writes[w](dos, "C:\\" + folder + "PROG");
      // 0755 without its three execute bits (0111) is 0644; the read and write bits stay.
      EXPECT_EQ(PermissionsOf(root.C(folder + "PROG")), fs::perms(0644))
          << folder << ", write " << w;
      // The same write to a name that does not exist yet: append and binary mode create the file
      // too, and it must start without execute bits.
      writes[w](dos, "C:\\" + folder + "NEW");
      EXPECT_EQ(PermissionsOf(root.C(folder + "NEW")), fs::perms(0644))
          << folder << ", write " << w;
    }
  }
}

TEST(DosFs, AppendsToBothKindsOfFile) {
  for (const std::string folder : kBothKinds) {
    TempRoot root;
    root.Write("C/" + folder + "LOG.TXT", "one\r\n");
    const DosFs dos(root.path());
    DosFile file = dos.Open("C:\\" + folder + "LOG.TXT", OpenMode::Append);
    file.PrintLine("two");
    // Length counts what was appended before Close has written it: 5 bytes of "one\r\n" and 5 of
    // "two\r\n".
    EXPECT_EQ(file.Length(), 10);
    file.Close();
    EXPECT_EQ(root.Read("C/" + folder + "LOG.TXT"), "one\r\ntwo\r\n") << folder;
    // Opening and closing is enough to create the file, although nothing was printed.
    dos.Open("C:\\" + folder + "NEW.TXT", OpenMode::Append).Close();
    EXPECT_TRUE(fs::exists(root.C(folder + "NEW.TXT"))) << "append creates the file";
  }
}

// A file rewritten in place keeps its inode; a file replaced whole gets a new one.
TEST(DosFs, WritesScratchFilesInPlaceAndReplacesTheUsersFilesWhole) {
  // A file counts as scratch by its folder and name together, in any letter case. TEMP covers the
  // files directly in it but not those in SUB, HINTER0.BSV counts below USER\U0 but not in USER
  // itself, and REGIS.SYS counts in VEROX but not in the root.
  const struct {
    const char* path;
    bool inPlace;
  } cases[] = {
      {"C:\\VEROX\\DATEN\\TEMP\\SWAP1.SWP", true},
      {"c:\\verox\\daten\\temp\\driver.tmp", true},
      {"C:\\VEROX\\DATEN\\TEMP\\My long name.txt", true},
      {"C:\\VEROX\\REGIS.SYS", true},
      {"C:\\VEROX\\DATEN\\SYSTEM\\SAVEREC.SYS", true},
      {"C:\\VEROX\\DATEN\\SYSTEM\\task1.dat", true},
      {"C:\\VEROX\\DATEN\\SYSTEM\\TASK4.DAT", true},
      {"C:\\VEROX\\DATEN\\USER\\U0\\Hinter0.bsv", true},
      {"C:\\VEROX\\DATEN\\USER\\U12\\HINTER4.BSV", true},
      {"C:\\VEROX\\DATEN\\USER\\U0\\zwischen.bsv", true},
      {"C:\\VEROX\\DATEN\\USER\\U0\\zwische2.bsv", true},
      {"C:\\VEROX\\DATEN\\USER\\U0\\CONFIG.CFG", false},
      {"C:\\VEROX\\DATEN\\USER\\HINTER0.BSV", false},
      {"C:\\VEROX\\DATEN\\SYSTEM\\SAFERECV.DAT", false},
      {"C:\\VEROX\\DATEN\\SYSTEM\\user1.us", false},
      {"C:\\VEROX\\DATEN\\TEMP\\SUB\\X.TXT", false},
      {"C:\\REGIS.SYS", false},
  };
  TempRoot root;
  // The folders have to exist beforehand, as opening a file in a missing folder raises 53 even for
  // output.
  for (const char* folder : {"VEROX/DATEN/TEMP/SUB", "VEROX/DATEN/SYSTEM", "VEROX/DATEN/USER/U0",
                             "VEROX/DATEN/USER/U12"}) {
    fs::create_directories(root.C(folder));
  }
  const DosFs dos(root.path());
  // The account file is written as its operations write it.
  const auto write = [&](const char* path, std::string_view text) {
    DosFile file = dos.Open(path, OpenMode::Output, FileAccess::Accounts);
    file.Print(text);
    file.Close();
  };
  for (const auto& c : cases) {
    write(c.path, "first");
    const ino_t first = InodeOf(dos.HostPath(c.path));
    // The first write creates the file, so only this second one shows the way of writing. A
    // replacement exists beside the old file until the rename, so the two cannot share an inode
    // number.
    write(c.path, "second text");
    EXPECT_EQ(dos.ReadAll(c.path, FileAccess::Accounts), "second text") << c.path;
    EXPECT_EQ(InodeOf(dos.HostPath(c.path)) == first, c.inPlace) << c.path;
  }
}

TEST(DosFs, RaisesTheDosErrorNumbers) {
  TempRoot root;
  root.Write("C/A.TXT", "a\r\n");
  root.Write("C/B.TXT", "b");
  root.Write("C/RO.TXT", "read only");
  fs::permissions(root.C("RO.TXT"), fs::perms::owner_read);
  root.Write("C/VEROX/DATEN/TEMP/RO.TMP", "read only");  // a scratch file, written in place
  fs::permissions(root.C("VEROX/DATEN/TEMP/RO.TMP"), fs::perms::owner_read);
  fs::create_directories(root.C("FOLDER"));
  const DosFs dos(root.path());
  struct Case {
    const char* what;
    std::function<void()> action;
    int error;
  };
  // The actions run in this order on one root, so an action must not change a file that a later
  // one relies on. The C.TXT case is dropped without Close and so leaves no file.
  const Case cases[] = {
      {"open a missing file", [&] { dos.Open("C:\\NONE.TXT", OpenMode::Input); }, 53},
      {"open in a missing folder", [&] { dos.Open("C:\\NONE\\A.TXT", OpenMode::Output); }, 53},
      {"a missing drive", [&] { dos.Open("Q:\\A.TXT", OpenMode::Input); }, 53},
      {"delete a missing file", [&] { dos.Delete("C:\\NONE.TXT"); }, 53},
      {"rename a missing file", [&] { dos.Rename("C:\\NONE.TXT", "C:\\X.TXT"); }, 53},
      {"rename onto a file", [&] { dos.Rename("C:\\A.TXT", "C:\\B.TXT"); }, 58},
      {"read past the end",
       [&] {
         DosFile file = dos.Open("C:\\A.TXT", OpenMode::Input);
         // A.TXT holds a single line: the first ReadLine takes it and the second one raises 62.
         file.ReadLine();
         file.ReadLine();
       },
       62},
      {"open a folder as a file", [&] { dos.Open("C:\\FOLDER", OpenMode::Input); }, 64},
      {"write over a folder", [&] { dos.WriteAll("C:\\FOLDER", "x"); }, 64},
      {"delete a folder", [&] { dos.Delete("C:\\FOLDER"); }, 64},
      {"write a read-only file", [&] { dos.WriteAll("C:\\RO.TXT", "x"); }, 70},
      {"write a read-only scratch file",
       [&] { dos.WriteAll("C:\\VEROX\\DATEN\\TEMP\\RO.TMP", "x"); }, 70},
      {"put bytes into a read-only file", [&] { PutAndClose(dos, "C:\\RO.TXT"); }, 70},
      {"put bytes into a read-only scratch file",
       [&] { PutAndClose(dos, "C:\\VEROX\\DATEN\\TEMP\\RO.TMP"); }, 70},
      {"delete a read-only file", [&] { dos.Delete("C:\\RO.TXT"); }, 70},
      {"use a closed file",
       [&] {
         DosFile file = dos.Open("C:\\A.TXT", OpenMode::Input);
         file.Close();
         file.ReadLine();
       },
       52},
      {"read a file opened for writing",
       [&] { dos.Open("C:\\C.TXT", OpenMode::Output).ReadLine(); }, 54},
      {"a position before the first byte",
       [&] { dos.Open("C:\\A.TXT", OpenMode::ReadBinary).Get(0, 1); }, 63},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberOf(c.action), c.error) << c.what;
  // A refusal must also leave the files as they were; an error raised after the bytes were already
  // written would pass the loop but fail here.
  EXPECT_EQ(root.Read("C/RO.TXT"), "read only");
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/RO.TMP"), "read only");
  EXPECT_EQ(root.Read("C/B.TXT"), "b");
}

// A file that the shell reads whole is refused when it is larger than it can hold, before
// a byte is read; what needs only its beginning reads only that; a copy of any size holds
// a piece of it at a time.
TEST(DosFs, NoReadHoldsMoreThanItsLimit) {
  TempRoot root;
  root.Write("C/BIG.DAT", "PG2");
  // One byte over the limit is enough to be refused. The file keeps PG2 at its start and reads as
  // zeros after that.
  fs::resize_file(root.C("BIG.DAT"), kLargestWholeRead + 1);  // sparse
  const DosFs dos(root.path());
  EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll("C:\\BIG.DAT"); }), kErrOutOfMemory);
  EXPECT_EQ(ErrorNumberOf([&] { dos.Open("C:\\BIG.DAT", OpenMode::Input); }), kErrOutOfMemory);
  // Binary mode is refused like ReadAll and Input, whereas ReadBinary opens the same file and
  // fetches just the bytes asked for.
  EXPECT_EQ(ErrorNumberOf([&] { dos.Open("C:\\BIG.DAT", OpenMode::Binary); }), kErrOutOfMemory);
  EXPECT_EQ(dos.Open("C:\\BIG.DAT", OpenMode::ReadBinary).Get(1, 3), "PG2");
  // ReadKept does not refuse the file but stops at the limit, so the result is one byte shorter
  // than the file.
  const auto kept = dos.ReadKept("C:\\BIG.DAT");
  EXPECT_EQ(kept->size(), kLargestWholeRead);
  EXPECT_EQ(kept->substr(0, 3), "PG2");
}

// A scratch file the drives keep from their last write is read anew once a copy replaced
// it, however soon after the write (its stamp may not have moved).
TEST(DosFs, ACopyOntoAScratchFileIsReadBack) {
  TempRoot root;
  fs::create_directories(root.C("VEROX/DATEN/TEMP"));
  root.Write("C/NEU.TXT", "neu");
  const DosFs dos(root.path());
  // Repeated to make it likely that a write and the copy after it share one time stamp. "alt" and
  // "neu" are equally long, so the size does not give the change away either.
  for (int round = 0; round < 20; ++round) {
    dos.WriteAll("C:\\VEROX\\DATEN\\TEMP\\X.TMP", "alt");
    EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\TEMP\\X.TMP"), "alt");
    dos.Copy(dos.Open("C:\\NEU.TXT", OpenMode::ReadBinary), "C:\\VEROX\\DATEN\\TEMP\\X.TMP");
    EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\TEMP\\X.TMP"), "neu") << round;
  }
}

TEST(DosFs, ACopyHoldsLittleMemory) {
  if (!testing::MemoryLimitWorks()) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  TempRoot root;
  root.Write("C/BIG.DAT", "Anfang");
  fs::resize_file(root.C("BIG.DAT"), kLargestWholeRead + 4096);
  fs::create_directories(root.C("VEROX/DATEN/TEMP"));
  const DosFs dos(root.path());
  // One target for each way of writing, as both have to copy piece by piece.
  for (const char* target : {"C:\\KOPIE.DAT", "C:\\VEROX\\DATEN\\TEMP\\KOPIE.DAT"}) {
    // The limit is 16 MiB (16 shifted left by 20 bits); the action's own 0 comes back as the
    // status when the copy succeeds.
    const int status = testing::WithMemoryLimit(std::size_t{16} << 20, [&] {
      dos.Copy(dos.Open("C:\\BIG.DAT", OpenMode::ReadBinary), target);
      return 0;
    });
    EXPECT_EQ(status, 0) << target;
    EXPECT_EQ(fs::file_size(dos.HostPath(target)), kLargestWholeRead + 4096) << target;
    EXPECT_EQ(dos.Open(target, OpenMode::ReadBinary).Get(1, 6), "Anfang") << target;
    fs::remove(dos.HostPath(target));
  }
}

TEST(DosFs, ExistsIsFalseForAMissingDriveOrFolder) {
  TempRoot root;
  const DosFs dos(root.path());
  // Exists and IsFolder answer false where Open would raise 53, so callers can ask about a drive
  // that is not there.
  EXPECT_FALSE(dos.Exists("Q:\\A.TXT"));
  EXPECT_FALSE(dos.Exists("C:\\NONE\\A.TXT"));
  EXPECT_FALSE(dos.IsFolder("Q:\\"));
  EXPECT_TRUE(dos.IsFolder("C:\\"));
}

TEST(DosFile, ReadsItemsAndLinesOfADosTextFile) {
  TempRoot root;
  root.Write("C/CONFIG.GCF",
             " 12 , Hallo Welt ,\"a,b\"\r\nganze Zeile, mit Komma\r\n-.5\x1A"
             "rest");
  const DosFs dos(root.path());
  DosFile file = dos.Open("C:\\CONFIG.GCF", OpenMode::Input);
  // Blanks around an item are dropped and its comma is consumed; quotes keep the comma inside
  // "a,b". The third item also takes the line end, so ReadLine starts on the second line and
  // returns it whole, comma included.
  EXPECT_EQ(file.ReadNumber(), 12);
  EXPECT_EQ(file.ReadText(), "Hallo Welt");
  EXPECT_EQ(file.ReadText(), "a,b");
  EXPECT_EQ(file.ReadLine(), "ganze Zeile, mit Komma");
  EXPECT_EQ(file.ReadNumber(), -0.5f);
  EXPECT_TRUE(file.AtEnd()) << "Ctrl+Z ends a DOS text file";
  EXPECT_EQ(ErrorNumberOf([&] { file.ReadText(); }), kErrReadPastEnd);
}

TEST(DosFile, ReadsBinaryBytesWhereTheyAreAskedFor) {
  TempRoot root;
  root.Write("C/DATA.BIN", "ABCDEFGH");
  const DosFs dos(root.path());
  const DosFile file = dos.Open("C:\\DATA.BIN", OpenMode::ReadBinary);
  EXPECT_EQ(file.Length(), 8);
  EXPECT_EQ(file.Get(2, 3), "BCD");
  // From position 7 of 8 only two bytes remain. A start beyond the end, as in the next call, gives
  // an empty string and no error.
  EXPECT_EQ(file.Get(7, 5), "GH") << "fewer bytes at the end";
  EXPECT_EQ(file.Get(9, 2), "");
  std::array<uint8_t, 4> into{'-', '-', '-', '-'};
  // The buffer asks for four bytes, but positions 6 to 8 hold three; the count returned is the
  // only sign of how much of it was filled.
  EXPECT_EQ(file.GetInto(6, into), 3u);
  EXPECT_EQ(std::string(into.begin(), into.end()), "FGH-") << "the rest is left as it was";
  EXPECT_EQ(file.GetInto(20, into), 0u);
  EXPECT_EQ(ErrorNumberOf([&] { dos.Open("C:\\", OpenMode::ReadBinary); }), kErrBadFileName);
}

TEST(DosFile, GetsAndPutsBytesAtAnyPosition) {
  TempRoot root;
  root.Write("C/DATA.BIN", "ABCDE");
  const DosFs dos(root.path());
  DosFile file = dos.Open("C:\\DATA.BIN", OpenMode::Binary);
  EXPECT_EQ(file.Get(2, 3), "BCD");
  EXPECT_EQ(file.Get(4, 5), "DE") << "fewer bytes at the end";
  EXPECT_EQ(file.Get(9, 2), "");
  // Writing at 7 in a file of five bytes leaves position 6 unwritten; it becomes a zero byte and
  // the length grows to 7.
  file.Put(7, "X");
  EXPECT_EQ(file.Length(), 7);
  file.Close();
  EXPECT_EQ(root.Read("C/DATA.BIN"), std::string("ABCDE\0X", 7));
}

TEST(DosFile, ARewriteInPlaceCutsTheFileToItsNewLength) {
  TempRoot root;
  root.Write("C/VEROX/DATEN/TEMP/STATE.SWP", "a long old content");  // a scratch file
  const DosFs dos(root.path());
  DosFile file = dos.Open("C:\\VEROX\\DATEN\\TEMP\\STATE.SWP", OpenMode::Binary);
  // Overwrites the first three of 18 bytes; it is Truncate(3) that drops the other 15.
  file.Put(1, "new");
  file.Truncate(3);
  file.Truncate(10);  // longer than the file: nothing
  EXPECT_EQ(file.Length(), 3);
  file.Close();
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/STATE.SWP"), "new");
  DosFile text = dos.Open("C:\\VEROX\\DATEN\\TEMP\\STATE.SWP", OpenMode::Input);
  EXPECT_EQ(ErrorNumberOf([&] { text.Truncate(1); }), kErrBadFileMode);
}

}  // namespace
}  // namespace verox

namespace verox {
namespace {

// The stand-in of a full disk: drive C with a few bytes free.
TEST(DosFs, AFullDiskKeepsAUsersOldFileAndCutsAScratchFileShort) {
  TempRoot root;
  root.Write("C/CONFIG.GCF", "the old configuration\r\n");
  root.Write("C/VEROX/DATEN/TEMP/SCRATCH.TMP", "0123456789");  // a scratch file
  DosFs dos(root.path());
  // The new text has 21 bytes and so does not fit into 8. The drive letter is taken in either
  // case.
  dos.SetFreeSpace('c', 8);
  EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll("C:\\CONFIG.GCF", "a new configuration\r\n"); }), 61);
  EXPECT_EQ(root.Read("C/CONFIG.GCF"), "the old configuration\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(root.C()), fs::directory_iterator()), 2)
      << "the part written went with its temporary file (CONFIG.GCF and VEROX are there)";
  dos.SetFreeSpace('C', 4);
  EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll("C:\\VEROX\\DATEN\\TEMP\\SCRATCH.TMP", "abcdefgh"); }),
            61);
  // Four bytes were written before the space ran out, and the old bytes behind them remain. The
  // space counts bytes written, not growth: the eight new bytes would have fitted within the ten
  // already there.
  EXPECT_EQ(root.Read("C/VEROX/DATEN/TEMP/SCRATCH.TMP"), "abcd456789");
  // Writes that fit use the space up; another drive is not limited.
  dos.SetFreeSpace('C', 10);
  // Takes 5 of the 10 bytes, so the 6 bytes for B.TXT no longer fit.
  dos.WriteAll("C:\\A.TXT", "12345");
  EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll("C:\\B.TXT", "123456"); }), 61);
  EXPECT_FALSE(dos.Exists("C:\\B.TXT"));
  fs::create_directories(root.path() / "D");
  dos.WriteAll("D:\\BIG.TXT", std::string(1000, 'x'));
  EXPECT_EQ(root.Read("D/BIG.TXT").size(), 1000u);
}

TEST(DosFs, AFolderWithoutItsWriteBitTakesNoFileWhoeverTheHostUserIs) {
  TempRoot root;
  root.Write("C/LOCKED/OLD.TXT", "old");
  fs::permissions(root.C("LOCKED"), fs::perms::owner_read | fs::perms::owner_exec);
  const DosFs dos(root.path());
  EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll("C:\\LOCKED\\NEW.TXT", "new"); }), 70);
  // OLD.TXT is itself writable, but replacing it means making a new file in the folder, which the
  // missing write bit forbids.
  EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll("C:\\LOCKED\\OLD.TXT", "new"); }), 70);
  EXPECT_EQ(dos.ReadAll("C:\\LOCKED\\OLD.TXT"), "old");
  EXPECT_FALSE(dos.Exists("C:\\LOCKED\\NEW.TXT"));
  // Without the write bit an ordinary host user could not delete OLD.TXT, and the folder could not
  // be removed afterwards.
  fs::permissions(root.C("LOCKED"), fs::perms::owner_all);
}

}  // namespace
}  // namespace verox
