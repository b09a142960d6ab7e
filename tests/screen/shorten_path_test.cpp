/*
 * Runs ShortenPath over a table of paths and length limits and reads each answer from
 * shell.state.textOut, where the call leaves it.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/text.h"
#include "support/shell_fixture.h"

namespace verox {
namespace {

using PathShortening = testing::ShellTest;

TEST_F(PathShortening, FoldsFolderNamesToDotsAndCutsFromTheLeftWhenThatIsNotEnough) {
  struct Case {
    std::string path;
    int maxLength;
    std::string result;
  };
  // Folding runs from the left and stops once the path fits: at limit 26, SYSTEM stays. At 20,
  // three folds still leave 23 characters, so the last 20 are kept behind a "~", which makes 21.
  const Case cases[] = {
      {"C:\\LONGFOLDERNAME\\X", 10, "C:\\...\\X"},
      {"C:\\VEROX\\DATEN\\SYSTEM\\file.txt", 20, "~...\\...\\...\\file.txt"},
      {"C:\\VEROX\\DATEN\\SYSTEM\\file.txt", 26, "C:\\...\\...\\SYSTEM\\file.txt"},
      {"C:\\VEROX\\DATEN\\SYSTEM\\file.txt", 30, "C:\\VEROX\\DATEN\\SYSTEM\\file.txt"},
      {"NO-BACKSLASH-IN-THIS-VERY-LONG-NAME.TXT", 5, "NO-BACKSLASH-IN-THIS-VERY-LONG-NAME.TXT"},
      // A one-letter folder grows to "..." and the scan then folds that "..." again.
      {"C:\\A\\BCDEFGHIJKLMNOP\\Q.TXT", 15, "~HIJKLMNOP\\Q.TXT"},
      {"C:\\X", 0, "~"},
  };
  for (const Case& c : cases) {
    ShortenPath(shell, c.path, c.maxLength);
    EXPECT_EQ(shell.state.textOut, c.result) << c.path << " to " << c.maxLength;
  }
}

}  // namespace
}  // namespace verox
