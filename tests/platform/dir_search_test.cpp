/*
 * Checks the DOS find first and find next calls against a temporary host folder. A pattern goes
 * into the data segment, registers carry the call, and each match is read back from the transfer
 * area. Most tests go through Search; the last issues the interrupts itself to see the flags.
 */
#include "platform/dir_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_root.h"

namespace verox {
namespace {

using TempRoot = testing::TempRoot;

constexpr uint16_t kTransferArea = 0x100;
constexpr uint16_t kPattern = 0x200;

struct Found {
  std::string name;
  uint8_t attribute = 0;
  bool operator==(const Found&) const = default;
};

// Runs find first and find next over `pattern` as the folder listing does; returns the
// matches and the code that ended the search.
std::pair<std::vector<Found>, uint16_t> Search(DirSearch& dos, DataSegment& memory,
                                               const std::string& pattern,
                                               uint16_t attributes = 255) {
  Registers regs;
  regs.ax = 0x1A00;
  regs.dx = kTransferArea;
  dos.Interrupt(regs);
  memory.WriteZeroTerminated(kPattern, pattern);
  regs = {};
  regs.ax = 0x4E00;
  regs.cx = attributes;
  regs.dx = kPattern;
  std::vector<Found> found;
  // A zero in ax means a match. The body loads find next, which the loop's last clause then
  // issues, until another code ends the search.
  for (dos.Interrupt(regs); regs.ax == 0; dos.Interrupt(regs)) {
    // The name and attribute are copied out now because the next match is written over the same
    // area.
    found.push_back(
        {memory.ZeroTerminated(kTransferArea + 30), memory.At(kTransferArea + 21, 1)[0]});
    regs = {};
    regs.ax = 0x4F00;
  }
  return {found, regs.ax};
}

class DirSearchTest : public ::testing::Test {
 protected:
  DirSearchTest() {
    root_.Write("C/VEROX/A.TXT", "12345");
    root_.Write("C/VEROX/b.dat", "");
    root_.Write("C/VEROX/My Documents.txt", "");
    std::filesystem::create_directories(root_.C("VEROX/SUB"));
  }
  TempRoot root_;
  // Members are built in this order: the drives need the root's path, and the search needs both
  // the drives and the memory.
  DosFs fs_{root_.path()};
  DataSegment memory_;
  DirSearch dos_{fs_, memory_};
};

TEST_F(DirSearchTest, FindFirstAndNextFillTheTransferArea) {
  const auto [found, code] = Search(dos_, memory_, "C:\\VEROX\\*.*");
  // Matches come in byte order of their host names, capitals first, so b.dat follows SUB although
  // it is reported as B.DAT.
  EXPECT_EQ(found, (std::vector<Found>{{".", 0x10},
                                       {"..", 0x10},
                                       {"A.TXT", 0x20},
                                       {"MYDOCU~1.TXT", 0x20},
                                       {"SUB", 0x10},
                                       {"B.DAT", 0x20}}));
  EXPECT_EQ(code, 18);
}

TEST_F(DirSearchTest, DescribesAMatchAtTheDosOffsets) {
  Search(dos_, memory_, "C:\\VEROX\\A.TXT");
  // The record is 43 bytes: 30 ahead of the name, then 13 for eight letters, a dot, three letters
  // and the closing zero.
  const auto area = memory_.At(kTransferArea, 43);
  EXPECT_EQ(area[21], 0x20);
  EXPECT_EQ(area[26] | area[27] << 8 | area[28] << 16 | area[29] << 24, 5) << "size";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&area[30]), 6), std::string("A.TXT\0", 6));
}

TEST_F(DirSearchTest, MatchesPatternsAndAttributes) {
  struct Case {
    const char* pattern;
    uint16_t attributes;
    std::vector<std::string> names;
    uint16_t code;
  };
  // A lone * matches only names without an extension, hence SUB but not A.TXT. A folder without a
  // match ends with 18, a missing folder with 3.
  const Case cases[] = {
      {"C:\\VEROX\\*.TXT", 255, {"A.TXT", "MYDOCU~1.TXT"}, 18},
      {"c:\\verox\\?.*", 0, {"A.TXT", "B.DAT"}, 18},
      {"C:\\VEROX\\*", 255, {".", "..", "SUB"}, 18},
      {"C:\\*.*", 255, {"VEROX"}, 18},
      {"C:*.*", 255, {"VEROX"}, 18},
      {"C:\\VEROX\\NONE.*", 255, {}, 18},
      {"C:\\MISSING\\*.*", 255, {}, 3},
  };
  for (const Case& c : cases) {
    const auto [found, code] = Search(dos_, memory_, c.pattern, c.attributes);
    std::vector<std::string> names;
    for (const Found& f : found) names.push_back(f.name);
    EXPECT_EQ(names, c.names) << c.pattern;
    EXPECT_EQ(code, c.code) << c.pattern;
  }
}

TEST_F(DirSearchTest, SetsTheCarryFlagWhenTheSearchEnds) {
  memory_.WriteZeroTerminated(kPattern, "C:\\VEROX\\A.TXT");
  Registers regs;
  // With cx left at 0, an ordinary file is still found.
  regs.ax = 0x4E00;
  regs.dx = kPattern;
  dos_.Interrupt(regs);
  EXPECT_EQ(regs.flags & 1, 0);
  regs.ax = 0x4F00;
  dos_.Interrupt(regs);
  EXPECT_EQ(regs.ax, 18);
  EXPECT_EQ(regs.flags & 1, 1);
}

}  // namespace
}  // namespace verox
