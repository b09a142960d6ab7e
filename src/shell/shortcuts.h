#pragma once
// The keyboard shortcuts of the per-cycle events. `lastKey` is compared with the keys of
// the table in its order; the first that matches acts and the rest is skipped. A key is
// one character, or code 0 and the scan code for F-keys and Delete.

#include <span>
#include <string_view>

#include "core/shell.h"
#include "platform/keyboard.h"

namespace verox {

struct Shortcut {
  KeyText key;
  const char* what;
  void (*act)(Shell&);
  // A key a script takes for itself: while the current window is a script window whose
  // task reads keys, the key is the task's only.
  bool typedToScripts = false;
};

std::span<const Shortcut> Shortcuts();

// The shortcut that `key` triggers; null when none does.
const Shortcut* FindShortcut(std::string_view key);

}  // namespace verox
