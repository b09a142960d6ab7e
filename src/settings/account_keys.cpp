/*
 * Reads, writes and makes the two keys and two masks of the key file. AccountKeysText and
 * ReadAccountKeys are a pair and must keep the same order of lines, and AccountKeysProblem turns a
 * failed read into a reason to show.
 */
#include "settings/account_keys.h"

#include <charconv>
#include <random>

#include "base/item_reader.h"
#include "base/number_text.h"
#include "base/runtime_error.h"
#include "platform/dos_fs.h"

namespace verox {
namespace {

[[noreturn]] void Malformed(int line, const std::string& what) {
  // The error number is the one AccountKeysProblem also takes for a file that ends early. Only the
  // text "line " tells the two apart there, so that wording has to stay.
  throw RuntimeError(kErrReadPastEnd, "KEYS.SYS line " + std::to_string(line) + ": " + what);
}

std::string Key(ItemReader& reader, int line, std::size_t length) {
  std::string key = reader.ReadLine();
  if (key.size() != length) {
    Malformed(line, "the key must be " + std::to_string(length) + " characters long");
  }
  return key;
}

uint8_t Mask(ItemReader& reader, int line) {
  const std::string text = reader.ReadLine();
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  // The value stays or becomes -1 for a blank line, a number too large for an int or leftover
  // characters, so one range test rejects them all. " 163 " reads as 163, while "12x" stops before
  // its end and fails.
  int value = -1;
  if (first != std::string::npos) {
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    if (error != std::errc() || stop != end) value = -1;
  }
  if (value < 0 || value > 255) Malformed(line, "the mask must be a whole number from 0 to 255");
  return static_cast<uint8_t>(value);
}

}  // namespace

AccountKeys DefaultAccountKeys() {
  return {"qXv7Rta", 92, "m3Zp!dW9eQ", 163};
}

AccountKeys NewAccountKeys() {
  std::random_device random;
  const auto key = [&](std::size_t length) {
    // The range from '!' to '~' holds 94 characters without blank, CR, LF or Ctrl+Z, so a key
    // can't break the line form of the file.
    std::string text;
    while (text.size() < length) text += static_cast<char>('!' + random() % ('~' - '!' + 1));
    return text;
  };
  const auto mask = [&] { return static_cast<uint8_t>(random() & 0xFF); };
  AccountKeys keys;
  keys.nameKey = key(kNameKeyLength);
  keys.nameMask = mask();
  keys.passwordKey = key(kPasswordKeyLength);
  keys.passwordMask = mask();
  return keys;
}

std::string AccountKeysText(const AccountKeys& keys) {
  return keys.nameKey + "\r\n" + FileNumberText(keys.nameMask) + "\r\n" + keys.passwordKey +
         "\r\n" + FileNumberText(keys.passwordMask) + "\r\n";
}

AccountKeys ReadAccountKeys(const DosFs& fs) {
  const std::string text = fs.ReadAll(kAccountKeysFile, FileAccess::Accounts);
  ItemReader reader(text);
  AccountKeys keys;
  keys.nameKey = Key(reader, 1, kNameKeyLength);
  keys.nameMask = Mask(reader, 2);
  keys.passwordKey = Key(reader, 3, kPasswordKeyLength);
  keys.passwordMask = Mask(reader, 4);
  return keys;
}

std::string AccountKeysProblem(const DosFs& fs) {
  try {
    ReadAccountKeys(fs);
    return {};
  } catch (const RuntimeError& error) {
    if (error.number() == kErrFileNotFound) return "it is missing";
    if (error.number() != kErrReadPastEnd) throw;  // the disk failed: the file may be whole
    const std::string what = error.what();
    const std::size_t line = what.find("line ");
    return line == std::string::npos ? "it ends before its fourth line" : what.substr(line);
  }
}

std::string ResetKeysCommand(const std::filesystem::path& root) {
  return "verox account reset-keys --root " + root.string();
}

}  // namespace verox
