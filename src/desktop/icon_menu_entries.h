#pragma once
// The configurable entries of the icon menu, from the user's menu file "menue.men": one
// entry a line, "EXT;label;command", blank lines skipped. An entry applies to an icon when
// EXT (three characters, any case) is the extension of the icon's target: the text after
// the first "." of the target's first word, upper-cased (none: the empty extension). The
// first "%" of the command stands for the target.
//
// An open icon menu keeps its entries in its `content`, each as the three extension
// characters, a character whose code is the label's length, the label, a character whose
// code is the command's length, and the command; the entries read last come first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/runtime_error.h"
#include "core/shell.h"

namespace verox {

struct IconMenuEntry {
  std::string extension;
  std::string label;
  std::string command;
};

// The extension of an icon's target, as the menu file names it.
std::string TargetExtension(std::string_view target);

struct IconMenuEntries {
  std::vector<IconMenuEntry> entries;  // in the menu's order: the file's last line first
  // What went wrong while reading (a missing file, a line without its three fields); the
  // entries read before and after it are kept.
  std::optional<RuntimeError> error;
};

// The entries of the user's menu file that apply to `target`.
IconMenuEntries ReadIconMenuEntries(Shell& shell, std::string_view target);

std::string EncodeMenuEntries(const std::vector<IconMenuEntry>& entries);
// Entries cut short at the end of the text are left out.
std::vector<IconMenuEntry> DecodeMenuEntries(std::string_view content);

// The command of an entry with its first "%" replaced by the target. Error 5 (an illegal
// function call) when the command has no "%", error 64 when the target holds what the
// command interpreter would take for a redirection, a pipe or a quote.
std::string MenuCommand(const IconMenuEntry& entry, std::string_view target);

}  // namespace verox
