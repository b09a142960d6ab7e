/*
 * Turns lines of the user's menu file into menu entries, packs them into one string for the window
 * and unpacks them again. Reading does not throw a RuntimeError but returns the first one beside
 * the entries it could use. EncodeMenuEntries and DecodeMenuEntries must keep to the same layout,
 * and MenuCommand makes the final command only when an entry is used.
 */
#include "desktop/icon_menu_entries.h"

#include "base/command_words.h"
#include "base/text_case.h"
#include "platform/machine.h"

namespace verox {
namespace {

constexpr std::size_t kLongestField = 255;  // its length is one character of the list

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// "EXT;label;command": the command is the rest of the line, ";" included.
std::optional<IconMenuEntry> ParseLine(std::string_view line) {
  const auto first = line.find(';');
  if (first == std::string_view::npos) return std::nullopt;
  const auto second = line.find(';', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  IconMenuEntry entry{std::string(line.substr(0, first)),
                      std::string(line.substr(first + 1, second - first - 1)),
                      std::string(line.substr(second + 1))};
  // A length of 256 would be stored as 0 and shift everything decoded after it.
  if (entry.label.size() > kLongestField || entry.command.size() > kLongestField) {
    return std::nullopt;
  }
  return entry;
}

}  // namespace

std::string TargetExtension(std::string_view target) {
  // "edit.com a.txt" gives "COM"; "read.me.txt" gives "ME.TXT", which no three-character EXT can
  // match.
  const std::string_view file = target.substr(0, target.find(' '));
  const auto dot = file.find('.');
  return dot == std::string_view::npos ? std::string() : AsciiUpperCase(file.substr(dot + 1));
}

IconMenuEntries ReadIconMenuEntries(Shell& shell, std::string_view target) {
  IconMenuEntries result;
  const std::string extension = TargetExtension(target);
  const std::string file = shell.state.userFolder + "menue.men";
  try {
    DosFile menu = shell.machine.fs().Open(file, OpenMode::Input);
    // The loop header counts the line even after a continue, so blank and bad lines keep the
    // reported number right.
    for (int line = 1; !menu.AtEnd(); ++line) {
      const std::string text = menu.ReadLine();
      if (IsBlank(text)) continue;
      const std::optional<IconMenuEntry> entry = ParseLine(text);
      if (!entry) {
        if (!result.error) {
          result.error.emplace(kErrReadPastEnd, "menue.men line " + std::to_string(line) +
                                                    " is not EXT;label;command");
        }
        continue;
      }
      // The encoding has no length for the extension, so one that is not three characters long
      // must not get in.
      if (entry->extension.size() == 3 && AsciiUpperCase(entry->extension) == extension) {
        result.entries.insert(result.entries.begin(), *entry);
      }
    }
  } catch (const RuntimeError& error) {
    if (!result.error) result.error = error;
  }
  return result;
}

std::string EncodeMenuEntries(const std::vector<IconMenuEntry>& entries) {
  std::string content;
  for (const IconMenuEntry& e : entries) {
    content += e.extension.substr(0, 3);
    content += static_cast<char>(e.label.size());
    content += e.label;
    content += static_cast<char>(e.command.size());
    content += e.command;
  }
  return content;
}

// "TXT", 4, "Show", 6, "type %" takes 15 characters and gives one entry.
std::vector<IconMenuEntry> DecodeMenuEntries(std::string_view content) {
  std::vector<IconMenuEntry> entries;
  std::size_t pos = 0;
  const auto counted = [&](std::string& into) {
    if (pos >= content.size()) return false;
    // Without the cast a length above 127 could turn negative where char is signed.
    const std::size_t length = static_cast<unsigned char>(content[pos++]);
    if (pos + length > content.size()) return false;
    into = content.substr(pos, length);
    pos += length;
    return true;
  };
  while (pos + 3 <= content.size()) {
    IconMenuEntry entry{std::string(content.substr(pos, 3)), {}, {}};
    pos += 3;
    if (!counted(entry.label) || !counted(entry.command)) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string MenuCommand(const IconMenuEntry& entry, std::string_view target) {
  const auto percent = entry.command.find('%');
  if (percent == std::string::npos) {
    throw RuntimeError(kErrIllegalFunctionCall, "the menu command has no %");
  }
  // Checked before the target is put in; blanks pass, so a target may carry arguments.
  if (HasCommandCharacters(target, kBlanksAllowed)) {
    throw RuntimeError(kErrBadFileName, "the icon's target would change the command");
  }
  std::string command = entry.command;
  // A second "%" in the command stays as it is, and so does one inside the target.
  command.replace(percent, 1, target);
  return command;
}

}  // namespace verox
