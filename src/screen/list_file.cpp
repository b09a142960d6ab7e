/*
 * Writes a list's entries as listing text and reads such text back into what a list control shows.
 * ReadListContents reads the listings its kind calls for through ReadListFile and joins them, so a
 * bad folder listing does not keep the file entries from being read. A failed read or a wrong
 * count is reported in the damaged flag, beside the entries gathered until then.
 */
#include "screen/list_file.h"

#include <cctype>
#include <optional>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/runtime_error.h"
#include "core/shared_state.h"
#include "platform/dos_fs.h"

namespace verox {
namespace {

constexpr std::string_view kMoreEntries = "more entries";

// Far beyond any folder, and the counts of a list's two files still add up in an int.
constexpr float kMostEntries = 1e9f;

// A count of entries or of those left out as a listing holds it. Any other number (a
// changed file's "3E12", "-5") is none the shell wrote.
std::optional<int> CountOf(float number) {
  // The range test is negated so that a NaN, which fails both comparisons, is refused as well.
  if (!(number >= 0 && number <= kMostEntries)) return std::nullopt;
  return Nearest(number);
}

bool StartsWithNumber(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const char c = text[start];
  return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

}  // namespace

std::string ListFilePath(int control, ListPart part) {
  return "C:\\VEROX\\DATEN\\TEMP\\Ob" + std::to_string(control) + static_cast<char>(part) + ".TMP";
}

std::string ListFileText(const std::vector<std::string>& entries, int leftOut) {
  std::string text = FileNumberText(static_cast<float>(entries.size()));
  for (const std::string& entry : entries) text += entry + "\r\n";
  if (leftOut > 0)
    text += FileNumberText(static_cast<float>(leftOut)) + std::string(kMoreEntries) + "\r\n";
  return text;
}

ListFile ReadListFile(const DosFs& fs, std::string_view dosPath) {
  ListFile list;
  std::string data;
  try {
    data = fs.ReadAll(dosPath);
  } catch (const RuntimeError&) {
    list.damaged = true;
    return list;
  }
  if (!StartsWithNumber(data)) {
    list.damaged = true;
    return list;
  }
  ItemReader in(data);
  const std::optional<int> count = CountOf(in.ReadNumber());
  if (!count) {
    list.damaged = true;
    return list;
  }
  // The end is tested before each line: a count of 3 followed by two lines keeps those two and
  // sets damaged.
  for (int k = 0; k < *count; ++k) {
    if (in.AtEnd()) {
      list.damaged = true;
      return list;
    }
    list.entries.push_back(in.ReadLine());
  }
  if (!in.AtEnd()) {
    const std::string more = in.ReadLine();
    // A further line with another ending is ignored and does not count as damage.
    if (more.ends_with(kMoreEntries)) {
      const std::optional<int> leftOut = CountOf(NumberValue(more));
      list.leftOut = leftOut.value_or(0);
      list.damaged = !leftOut;
    }
  }
  return list;
}

ListContents ReadListContents(const DosFs& fs, int control, int kind) {
  ListContents contents;
  const auto add = [&](ListPart part) {
    ListFile list = ReadListFile(fs, ListFilePath(control, part));
    contents.entries.insert(contents.entries.end(), list.entries.begin(), list.entries.end());
    contents.leftOut += list.leftOut;
    contents.damaged = contents.damaged || list.damaged;
    return static_cast<int>(list.entries.size());
  };
  // Kind 4 passes both tests, kind 5 leaves folders at 0, and kind 6 skips the files. The folders
  // must be added first, because callers tell them from files by their number alone.
  if (kind != kControlFiles) contents.folders = add(ListPart::Folders);
  if (kind != kControlFolders) add(ListPart::Files);
  return contents;
}

}  // namespace verox
