/*
 * Packs an icon record into one line of bytes and unpacks it again. IconFileText and ReadIconFile
 * share no layout table, so a change to the field order has to be made in both. The writer checks
 * ranges before anything is joined; the reader moves a RecordReader forward field by field, so its
 * calls must stay in file order.
 */
#include "settings/icon_file.h"

#include <cstdio>
#include <stdexcept>

#include "base/item_reader.h"
#include "base/rounding.h"
#include "base/runtime_error.h"
#include "base/text_case.h"

namespace verox {
namespace {

// Besides the three texts a record needs 11 bytes up to its first flag, so texts of up to 189
// characters together can be read back.
constexpr std::size_t kReadLimit = 200;

// The range check is what keeps "%3d" at exactly three characters: 7 becomes two blanks and "7".
std::string Field3(int value) {
  if (value < 0 || value > 999) throw std::invalid_argument("icon position outside 0 to 999");
  char text[8];
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

char CodeCharacter(std::size_t code) {
  if (code > 255)
    throw std::invalid_argument("icon file code " + std::to_string(code) + " too large");
  return static_cast<char>(code);
}

std::string Counted(const std::string& text) {
  return CodeCharacter(text.size()) + text;
}

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes.substr(0, kReadLimit)) {}
  std::string_view Take(std::size_t n) {
    // Tested before pos_ moves, so pos_ stays within bytes_ and substr cannot throw an error of
    // its own.
    if (pos_ + n > bytes_.size()) throw RuntimeError(kErrReadPastEnd, "icon file ends early");
    const std::string_view part = bytes_.substr(pos_, n);
    pos_ += n;
    return part;
  }
  // Without the unsigned cast, a length above 127 would turn negative where char is signed.
  int Code() { return static_cast<unsigned char>(Take(1)[0]); }
  std::string Counted() { return std::string(Take(static_cast<std::size_t>(Code()))); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

int Position(std::string_view field) {
  const int value = Nearest(NumberValue(field));  // "9E9" fits three characters
  return value == 0 ? kDeletedIconPosition : value;
}

}  // namespace

std::string IconFileText(const IconFileRecord& icon) {
  if (icon.flags.size() != 3) throw std::invalid_argument("icon flags are three characters");
  if (icon.folder < 0) throw std::invalid_argument("negative folder number");
  return Field3(icon.x) + Field3(icon.y) + Counted(icon.target) + Counted(icon.image) +
         Counted(icon.label) + CodeCharacter(static_cast<std::size_t>(icon.folder)) + icon.flags +
         "\r\n";
}

IconFileRecord ReadIconFile(std::string_view bytes) {
  IconFileRecord icon;
  if (bytes.empty()) {
    // Such a record cannot be written again as it is, since Field3 refuses -100.
    icon.x = icon.y = kDeletedIconPosition;
    icon.flags = "   ";
    return icon;
  }
  RecordReader reader(bytes);
  icon.x = Position(reader.Take(3));
  icon.y = Position(reader.Take(3));
  icon.target = reader.Counted();
  icon.image = reader.Counted();
  icon.image = AsciiUpperCase(icon.image);
  icon.label = reader.Counted();
  icon.folder = reader.Code();
  icon.flags = std::string(reader.Take(1)) + "  ";
  return icon;
}

}  // namespace verox
