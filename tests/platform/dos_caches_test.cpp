// What the drives remember of the host (resolved folders, kept files) never hides a
// change: every test here makes the host change after the drives have looked.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "base/runtime_error.h"
#include "platform/dos_fs.h"
#include "support/error_number.h"
#include "support/temp_root.h"

namespace verox {
namespace {

namespace fs = std::filesystem;
using TempRoot = testing::TempRoot;
using testing::ErrorNumberOf;

class DosFsCaches : public ::testing::Test {
 protected:
  DosFsCaches() {
    root.Write("C/Verox/Daten/Font.isf", "font");
    root.Write("C/Verox/Daten/other.txt", "other");
    root.Age();
  }
  TempRoot root;
  DosFs dos{root.path()};
};

TEST_F(DosFsCaches, ANameMadeAfterItWasMissingIsFound) {
  EXPECT_FALSE(dos.Exists("C:\\VEROX\\DATEN\\NEW.TXT"));
  EXPECT_FALSE(dos.Exists("C:\\VEROX\\DATEN\\NEW.TXT"));
  root.Write("C/Verox/Daten/new.txt", "made by the host");
  EXPECT_TRUE(dos.Exists("C:\\VEROX\\DATEN\\NEW.TXT"));
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\NEW.TXT"), "made by the host");
}

TEST_F(DosFsCaches, ARemovedOrRenamedFileOrFolderIsGone) {
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\OTHER.TXT"), "other");
  fs::remove(root.C("Verox/Daten/other.txt"));
  EXPECT_FALSE(dos.Exists("C:\\VEROX\\DATEN\\OTHER.TXT"));
  EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll("C:\\VEROX\\DATEN\\OTHER.TXT"); }), kErrFileNotFound);

  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\FONT.ISF"), "font");
  fs::rename(root.C("Verox"), root.C("Moved"));
  EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll("C:\\VEROX\\DATEN\\FONT.ISF"); }), kErrFileNotFound);
  EXPECT_EQ(dos.ReadAll("C:\\MOVED\\DATEN\\FONT.ISF"), "font");
}

TEST_F(DosFsCaches, AFolderPutInThePlaceOfAnotherIsTheOneUsed) {
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\FONT.ISF"), "font");
  fs::rename(root.C("Verox/Daten"), root.C("Verox/Old"));
  root.Write("C/Verox/Daten/FONT.ISF", "new font");
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\FONT.ISF"), "new font");
}

TEST_F(DosFsCaches, AKeptFileComesBackUntilItChanges) {
  const auto first = dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF");
  EXPECT_EQ(*first, "font");
  EXPECT_EQ(dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF").get(), first.get()) << "not read again";

  root.Write("C/Verox/Daten/Font.isf", "FONT");  // in place, the same size
  EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "FONT");

  root.Write("C/Verox/Daten/replacement", "replaced");
  fs::rename(root.C("Verox/Daten/replacement"), root.C("Verox/Daten/Font.isf"));
  EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "replaced");

  fs::remove(root.C("Verox/Daten/Font.isf"));
  EXPECT_EQ(ErrorNumberOf([&] { dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"); }), kErrFileNotFound);
  fs::create_directory(root.C("Verox/Daten/Font.isf"));
  EXPECT_EQ(ErrorNumberOf([&] { dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"); }), kErrBadFileName);
}

// A hold of checks looks at each folder and kept file once and takes that look for the
// rest of it; its end, or a write through the drives during it, looks again.
TEST_F(DosFsCaches, AHoldLooksOnceUntilItEndsOrTheDrivesAreWritten) {
  {
    const DosFs::CheckHold hold(dos);
    EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "font");
    root.Write("C/Verox/Daten/Font.isf", "FONT");
    EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "font") << "looked at once";
  }
  EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "FONT") << "looked again at the end";

  root.Age();
  const DosFs::CheckHold hold(dos);
  EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "FONT");
  EXPECT_TRUE(dos.Exists("C:\\VEROX\\DATEN\\OTHER.TXT"));
  root.Write("C/Verox/Daten/Font.isf", "font");
  fs::remove(root.C("Verox/Daten/other.txt"));
  EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "FONT");
  EXPECT_TRUE(dos.Exists("C:\\VEROX\\DATEN\\OTHER.TXT"));
  dos.WriteAll("C:\\VEROX\\DATEN\\NOTE.TXT", "written");
  EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FONT.ISF"), "font") << "looked again after a write";
  EXPECT_FALSE(dos.Exists("C:\\VEROX\\DATEN\\OTHER.TXT"));
}

// Written twice within one tick of the file system's clock, a file keeps its time of
// change; only the size or the bytes tell the second write from the first.
TEST_F(DosFsCaches, AFileRewrittenAMomentAfterItWasReadIsReadAgain) {
  for (const char* text : {"one", "two", "six", "ten"}) {
    root.Write("C/Verox/Daten/fresh.txt", text);
    EXPECT_EQ(*dos.ReadKept("C:\\VEROX\\DATEN\\FRESH.TXT"), text);
  }
}

// A name found in its lower-case host spelling stands for that file only while no twin
// differing in case only is beside it; the twins counted for a folder follow its changes.
TEST_F(DosFsCaches, ATwinMadeBesideAFoundNameTakesItsNameOver) {
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\other.txt"), "other");
  root.Write("C/Verox/Daten/Other.TXT", "twin");  // first in host order: DOS sees it as OTHER.TXT
  root.Age();
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\other.txt"), "twin");
  EXPECT_EQ(dos.ReadAll("C:\\VEROX\\DATEN\\OTHER~1.TXT"), "other");
}

// A file found under the upper-case form of its name is taken as found again when one look
// at the file itself shows the same file; whatever the host does to it, or to a folder on
// the way, is seen at the next use, and a link leading out of the drive is refused.
TEST_F(DosFsCaches, AFileFoundUnderItsUpperCaseNameFollowsTheHost) {
  constexpr const char* kFile = "C:\\GAME\\DATA\\SAVE.DAT";
  const fs::path outside = root.path() / "outside";
  struct Case {
    const char* what;
    void (*change)(const TempRoot& root, const fs::path& outside);
    const char* after;  // or nullptr with an error
    int error;
  };
  const Case cases[] = {
      {"rewritten in place",
       [](const TempRoot& r, const fs::path&) { r.Write("C/GAME/DATA/SAVE.DAT", "rewritten"); },
       "rewritten", 0},
      {"replaced",
       [](const TempRoot& r, const fs::path&) {
         r.Write("C/GAME/DATA/NEW.DAT", "replaced");
         fs::rename(r.C("GAME/DATA/NEW.DAT"), r.C("GAME/DATA/SAVE.DAT"));
       },
       "replaced", 0},
      {"removed", [](const TempRoot& r, const fs::path&) { fs::remove(r.C("GAME/DATA/SAVE.DAT")); },
       nullptr, kErrFileNotFound},
      {"a lower-case file in its place",
       [](const TempRoot& r, const fs::path&) {
         fs::remove(r.C("GAME/DATA/SAVE.DAT"));
         r.Write("C/GAME/DATA/save.dat", "lower case");
       },
       "lower case", 0},
      {"a folder in its place",
       [](const TempRoot& r, const fs::path&) {
         fs::remove(r.C("GAME/DATA/SAVE.DAT"));
         fs::create_directory(r.C("GAME/DATA/SAVE.DAT"));
       },
       nullptr, kErrBadFileName},
      {"a link out of the drive in its place",
       [](const TempRoot& r, const fs::path& out) {
         fs::remove(r.C("GAME/DATA/SAVE.DAT"));
         fs::create_symlink(out / "SAVE.DAT", r.C("GAME/DATA/SAVE.DAT"));
       },
       nullptr, kErrBadFileName},
      {"its folder moved, a link out of the drive in its place",
       [](const TempRoot& r, const fs::path& out) {
         fs::rename(r.C("GAME/DATA"), r.C("GAME/OLD"));
         fs::create_directory_symlink(out, r.C("GAME/DATA"));
       },
       nullptr, kErrBadFileName},
      {"its folder moved, another made in its place",
       [](const TempRoot& r, const fs::path&) {
         fs::rename(r.C("GAME/DATA"), r.C("GAME/OLD"));
         r.Write("C/GAME/DATA/SAVE.DAT", "another");
       },
       "another", 0},
  };
  for (const Case& c : cases) {
    fs::remove_all(root.C("GAME"));
    fs::remove_all(outside);
    root.Write("outside/SAVE.DAT", "outside");
    root.Write("C/GAME/DATA/SAVE.DAT", "saved");
    root.Age();
    EXPECT_EQ(dos.ReadAll(kFile), "saved") << c.what;
    EXPECT_EQ(dos.ReadAll(kFile), "saved") << c.what;
    c.change(root, outside);
    if (c.after != nullptr) {
      EXPECT_EQ(dos.ReadAll(kFile), c.after) << c.what;
      EXPECT_EQ(dos.Open(kFile, OpenMode::Input).ReadLine(), c.after) << c.what;
      EXPECT_EQ(dos.LookAtFile(kFile).size, std::string_view(c.after).size()) << c.what;
    } else {
      EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll(kFile); }), c.error) << c.what;
      EXPECT_EQ(ErrorNumberOf([&] { dos.LookAtFile(kFile); }), c.error) << c.what;
      if (c.error != kErrFileNotFound) {  // a missing file is made
        EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll(kFile, "written"); }), c.error) << c.what;
      }
    }
    EXPECT_EQ(root.Read("outside/SAVE.DAT"), "outside") << c.what;
  }
}

// A scratch file the drives rewrote in place is read back from what they wrote, as long as
// one look finds it with the stamp it had right after the write; any change is seen.
TEST_F(DosFsCaches, AScratchFileChangedAfterTheDrivesWroteItIsReadAgain) {
  constexpr const char* kState = "C:\\VEROX\\DATEN\\TEMP\\SWAP1.SWP";
  const fs::path host = root.C("Verox/Daten/TEMP/SWAP1.SWP");
  fs::create_directories(host.parent_path());
  struct Case {
    const char* what;
    void (*change)(const fs::path& host);
    const char* after;
  };
  const Case cases[] = {
      {"rewritten in place, the same size, a second later",
       [](const fs::path& h) {
         std::ofstream(h, std::ios::binary | std::ios::in) << "WRITTEN";
         fs::last_write_time(h, fs::last_write_time(h) + std::chrono::seconds(1));
       },
       "WRITTEN"},
      {"rewritten in place, shorter", [](const fs::path& h) { std::ofstream(h) << "short"; },
       "short"},
      {"replaced",
       [](const fs::path& h) {
         std::ofstream(h.string() + ".new") << "replaced";
         fs::rename(h.string() + ".new", h);
       },
       "replaced"},
      {"touched only", [](const fs::path& h) { fs::last_write_time(h, fs::last_write_time(h)); },
       "written"},
  };
  for (const Case& c : cases) {
    dos.WriteAll(kState, "written");
    EXPECT_EQ(dos.ReadAll(kState), "written") << c.what;
    c.change(host);
    EXPECT_EQ(dos.ReadAll(kState), c.after) << c.what;
    DosFile file = dos.Open(kState, OpenMode::Binary);
    EXPECT_EQ(file.Get(1, 100), c.after) << c.what;
    file.Close();
    EXPECT_EQ(dos.Open(kState, OpenMode::Input).ReadLine(), c.after) << c.what;
  }
  dos.WriteAll(kState, "written");
  fs::remove(host);
  EXPECT_EQ(ErrorNumberOf([&] { dos.ReadAll(kState); }), kErrFileNotFound);
}

// A scratch file rewritten at every step (a task's state file) is written where its path
// leads at each rewrite, whatever became of the file it was last written to.
TEST_F(DosFsCaches, EachRewriteOfAScratchFileGoesWhereItsPathLeadsThen) {
  constexpr const char* kState = "C:\\VEROX\\DATEN\\TEMP\\SWAP1.SWP";
  const fs::path folder = root.C("Verox/Daten/TEMP");
  const fs::path host = folder / "SWAP1.SWP";
  const fs::path moved = folder / "OLD.SWP";
  const auto rewrite = [&](std::string_view bytes, const std::function<void()>& meanwhile = {}) {
    DosFile file = dos.Open(kState, OpenMode::Binary);
    if (meanwhile) meanwhile();
    file.Put(1, bytes);
    file.Truncate(static_cast<int64_t>(bytes.size()));
    file.Close();
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    int error;               // of the rewrite after the change
    bool whileOpen = false;  // the change comes between the open and the close of it
  };
  const Case cases[] = {
      {"left as it was", [] {}, 0},
      {"replaced",
       [&] {
         root.Write("C/Verox/Daten/TEMP/NEW.SWP", "replaced by the host");
         fs::rename(folder / "NEW.SWP", host);
       },
       0},
      {"removed", [&] { fs::remove(host); }, 0},
      {"removed through the drives while open", [&] { dos.Delete(kState); }, 0, true},
      {"moved away", [&] { fs::rename(host, moved); }, 0},
      {"renamed through the drives", [&] { dos.Rename(kState, "C:\\VEROX\\DATEN\\TEMP\\OLD.SWP"); },
       0},
      {"renamed through the drives while open",
       [&] { dos.Rename(kState, "C:\\VEROX\\DATEN\\TEMP\\OLD.SWP"); }, 0, true},
      {"made longer",
       [&] { root.Write("C/Verox/Daten/TEMP/SWAP1.SWP", "made longer by the host"); }, 0},
      {"given an execute bit",
       [&] { fs::permissions(host, fs::perms::owner_exec, fs::perm_options::add); }, 0},
      {"without its write bit",
       [&] { fs::permissions(host, fs::perms::owner_write, fs::perm_options::remove); },
       kErrPermissionDenied},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    root.Age();
    rewrite("state one");
    rewrite("state 1");
    EXPECT_EQ(ErrorNumberOf([&] {
                if (c.whileOpen) {
                  rewrite("state 2", c.change);
                } else {
                  c.change();
                  rewrite("state 2");
                }
              }),
              c.error)
        << c.what;
    if (fs::exists(moved)) {
      EXPECT_EQ(root.Read(moved.lexically_relative(root.path())), "state 1") << c.what;
    }
    if (c.error != 0) {
      EXPECT_EQ(root.Read(host.lexically_relative(root.path())), "state 1") << c.what;
      fs::permissions(host, fs::perms::owner_write, fs::perm_options::add);
      continue;
    }
    EXPECT_EQ(root.Read(host.lexically_relative(root.path())), "state 2") << c.what;
    EXPECT_EQ(dos.ReadAll(kState), "state 2") << c.what;
    EXPECT_EQ(fs::status(host).permissions() & fs::perms::owner_exec, fs::perms::none) << c.what;
  }
}

// Only a file rewritten again and again keeps a descriptor open: scratch files written
// once each (the twenty state files of a start) leave none.
TEST_F(DosFsCaches, ScratchFilesWrittenOnceKeepNoDescriptorOpen) {
  const auto openDescriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
  };
  fs::create_directories(root.C("Verox/Daten/TEMP"));
  root.Age();
  const auto before = openDescriptors();
  for (int n = 1; n <= 20; ++n) {
    dos.WriteAll("C:\\VEROX\\DATEN\\TEMP\\SWAP" + std::to_string(n) + ".SWP", "state");
  }
  EXPECT_EQ(openDescriptors(), before);
  for (int step = 0; step < 3; ++step) dos.WriteAll("C:\\VEROX\\DATEN\\TEMP\\SWAP1.SWP", "again");
  EXPECT_EQ(openDescriptors(), before + 1) << "the file rewritten again keeps one";
}

TEST_F(DosFsCaches, AScratchWriteThatFailedIsReadFromTheDisk) {
  constexpr const char* kScratch = "C:\\VEROX\\DATEN\\TEMP\\SCRATCH.TMP";
  root.Write("C/Verox/Daten/TEMP/SCRATCH.TMP", "0123456789");
  dos.WriteAll(kScratch, "0123456789");
  dos.SetFreeSpace('C', 4);
  EXPECT_EQ(ErrorNumberOf([&] { dos.WriteAll(kScratch, "abcdefgh"); }), 61);
  EXPECT_EQ(dos.ReadAll(kScratch), "abcd456789");
}

}  // namespace
}  // namespace verox
