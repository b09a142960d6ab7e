#include "settings/config_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_reader.h"
#include "install/installed_file.h"
#include "install/themes.h"

namespace verox::testing {
namespace {

std::vector<std::string> DosLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// One configuration as the shell reads it, line by line and item by item; "T" is a text
// item, "N" a number.
struct ReadBack {
  std::vector<std::vector<std::string>> texts;
  std::vector<std::vector<float>> numbers;
};

ReadBack ReadConfig(const std::string& text) {
  static const std::vector<std::string> kLayout = {"TNNNNN", "NT",  "NNN",  "NNN",  "NNN",
                                                   "NNN",    "NNN", "NNNN", "TNNNN"};
  const std::vector<std::string> lines = DosLines(text);
  EXPECT_EQ(lines.size(), kLayout.size());
  ReadBack back;
  for (std::size_t i = 0; i < lines.size() && i < kLayout.size(); ++i) {
    const std::string line = lines[i] + "\r\n";  // as the line stands in the file
    ItemReader reader(line);
    back.texts.emplace_back();
    back.numbers.emplace_back();
    for (char kind : kLayout[i]) {
      if (kind == 'T') {
        back.texts.back().push_back(reader.ReadText());
      } else {
        back.numbers.back().push_back(reader.ReadNumber());
      }
    }
    EXPECT_TRUE(reader.AtEnd()) << "line " << i + 1 << " has more items: " << lines[i];
  }
  return back;
}

TEST(ConfigFile, EveryInstalledConfigurationReadsBackItemByItem) {
  TempRoot root{true};
  std::vector<std::string> files = {"DATEN/USER/U0/config.gcf", "DATEN/USER/U1/config.gcf"};
  for (const Theme& theme : Themes()) files.push_back("DATEN/" + ThemeFileName(theme.name));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const ReadBack back = ReadConfig(Installed(root, file));
    ASSERT_EQ(back.numbers.size(), 9u);
    EXPECT_EQ(back.texts[0][0], kSystemFontPath);
    for (int row = 2; row <= 6; ++row) {
      for (float value : back.numbers[row]) {
        EXPECT_TRUE(value >= 0 && value <= 63) << "palette row " << row - 1;
      }
    }
    EXPECT_GE(back.numbers[7][1], 5);  // a frame style the control panel offers
    EXPECT_LE(back.numbers[7][1], 8);
    EXPECT_EQ(back.texts[8][0], "");  // no wallpaper until there are pictures
  }
}

TEST(ConfigFile, NewUsersStartWithThePlexTheme) {
  TempRoot root{true};
  const ReadBack back = ReadConfig(Installed(root, "DATEN/USER/U0/config.gcf"));
  ASSERT_EQ(back.numbers.size(), 9u);
  EXPECT_EQ(back.numbers[7], (std::vector<float>{2, 5, 1, 0}));  // focus on click, Plex, Blue
  EXPECT_EQ(back.numbers[8], (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(Installed(root, "DATEN/Plex.DFS"), Installed(root, "DATEN/USER/U0/config.gcf"));
}

}  // namespace
}  // namespace verox::testing
