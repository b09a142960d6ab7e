/*
 * Checks that a key event as the browser reports it turns into the name an input script would use,
 * or into nothing, which leaves the key to the browser. The rows of a table run through KeyNameOf,
 * and a name that comes back must also pass IsKeyName, so the two modules have to agree.
 * IsFullScreenToggle is checked apart from the table.
 */
#include "frontend/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frontend/key_names.h"

namespace verox {
namespace {

struct Case {
  // Filled by position: the key's text, then Ctrl, Alt, Shift and Meta; flags left out of a row
  // count as not held.
  BrowserKey key;
  std::optional<std::string> name;
};

TEST(BrowserKeys, GiveTheNamesOfTheShellsKeysAndLeaveTheRestToTheBrowser) {
  // Ctrl with a letter gives the lower-case name even when Shift is held, so V becomes Ctrl+v,
  // while Shift alone leaves the capital A as it is.
  const Case cases[] = {
      {{"a"}, "a"},
      {{"A", false, false, true}, "A"},
      {{" "}, " "},
      {{"?"}, "?"},
      {{"\xC3\xA4"}, "\xC3\xA4"},        // ä, in code page 437
      {{"\xE2\x82\xAC"}, std::nullopt},  // the euro sign is not
      {{"Enter"}, "Enter"},
      {{"Enter", true}, "Enter"},
      {{"Escape"}, "Esc"},
      {{"Backspace"}, "Backspace"},
      {{"Tab"}, "Tab"},
      {{"Tab", false, false, true}, "Shift+Tab"},
      {{"ArrowUp"}, "Up"},
      {{"ArrowLeft"}, "Left"},
      {{"PageDown"}, "PageDown"},
      {{"Delete"}, "Delete"},
      {{"F1"}, "F1"},
      {{"F10"}, "F10"},
      {{"F12"}, "F12"},
      {{"F12", true}, "F12"},
      {{"F13"}, std::nullopt},
      {{"F0"}, std::nullopt},
      {{"F01"}, std::nullopt},
      {{"c", true}, "Ctrl+c"},
      {{"V", true, false, true}, "Ctrl+v"},
      {{"x", false, true}, "Alt+x"},
      {{"@", true, true}, "@"},  // Alt Gr
      {{"1", true}, std::nullopt},
      {{"1", false, true}, std::nullopt},
      {{"c", false, false, false, true}, std::nullopt},  // Meta+C: the browser's copy
      {{"Shift", false, false, true}, std::nullopt},
      {{"Control", true}, std::nullopt},
      {{"Dead"}, std::nullopt},
      {{"Unidentified"}, std::nullopt},
      {{"Enter", false, true}, std::nullopt},  // full screen
      {{""}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> name = KeyNameOf(c.key);
    EXPECT_EQ(name, c.name) << c.key.key;
    if (name) {
      EXPECT_TRUE(IsKeyName(*name)) << *name << " is a name input scripts know";
    }
  }
}

// Ctrl and Alt together, the pair that stands for Alt Gr above, do not toggle. Alt+Enter has no
// name in the table, so the shell does not get an Enter as well.
TEST(BrowserKeys, AltEnterSwitchesFullScreen) {
  EXPECT_TRUE(IsFullScreenToggle({"Enter", false, true}));
  EXPECT_FALSE(IsFullScreenToggle({"Enter"}));
  EXPECT_FALSE(IsFullScreenToggle({"Enter", true, true}));
  EXPECT_FALSE(IsFullScreenToggle({"a", false, true}));
}

}  // namespace
}  // namespace verox
