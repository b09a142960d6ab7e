/*
 * Turns drawing operations into the text records of a graphics list, reads such a list back into
 * structs, and converts it to and from an escaped line for a file. The builders check their
 * numbers and throw before they return a record, so a value out of range never reaches the list.
 * ParseGraphicsList walks the list through RecordReader and gives up the whole list when one
 * record is wrong. GraphicsFileText and GraphicsListOfFile share NeedsEscape, so one writes
 * exactly the escapes the other accepts.
 */
#include "script/graphics_list.h"

#include <cctype>
#include <cstdio>

#include "script/script_error.h"
#include "script/state_codec.h"

namespace verox {
namespace {

constexpr char kEscape = 16;
constexpr int kMinValue = -99;
constexpr int kMaxValue = 999;
constexpr int kPictureOffset = 257;
// A text's colours: -1 (and 252) leave the pixels as they are, 0 to 255 are palette entries.
constexpr int kNoTextColour = -1;
constexpr int kLastColour = 255;

// Fields have no separator, so each must be exactly three characters: 7 becomes two blanks and
// "7", and -99 fills the field. A fourth character would shift everything read after it.
std::string Number3(int value) {
  if (value < kMinValue || value > kMaxValue) throw ScriptFault{kErrValueOutOfRange};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", value);
  return buf;
}

bool IsTextColour(int colour) {
  return colour >= kNoTextColour && colour <= kLastColour;
}

// A colour as a character of the T record: code colour + 1, which 255 does not fit.
bool FitsColourByte(int colour) {
  return colour >= kNoTextColour && colour < kLastColour;
}
// Only for colours that passed FitsColourByte: -1 becomes 0 and 254 becomes 255, while 255 would
// wrap to 0 and read back as -1.
char ColourByte(int colour) {
  return static_cast<char>(colour + 1);
}

bool NeedsEscape(char c) {
  return c == '\n' || c == '\r' || c == 26 || c == kEscape;
}

// Reads the records one after the other; any shortfall or stray byte makes it fail.
class RecordReader {
 public:
  explicit RecordReader(std::string_view list) : list_(list) {}
  bool AtEnd() const { return pos_ >= list_.size(); }
  bool ok() const { return ok_; }

  char Byte() {
    if (pos_ >= list_.size()) return Fail();
    return list_[pos_++];
  }
  std::string Bytes(std::size_t count) {
    if (list_.size() - pos_ < count) return Fail(), std::string();
    std::string bytes(list_.substr(pos_, count));
    pos_ += count;
    return bytes;
  }
  // Takes blanks, then at most one minus, then digits to the end of the field: " -5" is read, "5
  // " and three blanks fail. At least one digit is certain before stoi, so it cannot throw.
  int Number() {
    const std::string field = Bytes(3);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i < field.size() && field[i] == '-') ++i;
    if (i == field.size()) return Fail(), 0;
    for (std::size_t j = i; j < field.size(); ++j) {
      if (!std::isdigit(static_cast<unsigned char>(field[j]))) return Fail(), 0;
    }
    return std::stoi(field);
  }
  int Word() {
    // Separate statements fix the order, low byte first; inside one expression the two reads could
    // happen in either order.
    const auto low = static_cast<unsigned char>(Byte());
    const auto high = static_cast<unsigned char>(Byte());
    return low | (high << 8);
  }

 private:
  // Jumping to the end stops the parse loop, and ok_ is never set back, so a whole record can be
  // read before the result is tested once.
  char Fail() {
    ok_ = false;
    pos_ = list_.size();
    return 0;
  }
  std::string_view list_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string TextRecord(std::string_view text, int x, int y, int colour1, int colour2) {
  if (text.size() > 255 || !IsTextColour(colour1) || !IsTextColour(colour2)) {
    throw ScriptFault{kErrValueOutOfRange};
  }
  const bool inBytes = FitsColourByte(colour1) && FitsColourByte(colour2);
  std::string record = inBytes ? "T" : "t";
  // The length is stored as its complement: 5 characters give 250, an empty text 255.
  record += static_cast<char>(255 - text.size());
  record += text;
  record += Number3(x) + Number3(y);
  if (inBytes) {
    record += ColourByte(colour1);
    record += ColourByte(colour2);
  } else {
    record += Number3(colour1) + Number3(colour2);
  }
  return record;
}

std::string PointRecord(int x, int y, int colour) {
  return "M" + Number3(x) + Number3(y) + Number3(colour);
}

std::string ShapeRecord(char letter, int x1, int y1, int x2, int y2, int colour) {
  return std::string(1, letter) + Number3(x1) + Number3(y1) + Number3(x2) + Number3(y2) +
         Number3(colour);
}

std::string PictureRecord(std::string_view file, int x, int y) {
  if (file.size() > 255) throw ScriptFault{kErrValueOutOfRange};
  // Called only for the range check. It keeps the sums below positive and within 16 bits: -99
  // gives 158, and 999 gives 1256, stored as the bytes E8 04 (hex).
  Number3(x);
  Number3(y);
  std::string record = "P";
  record += static_cast<char>(file.size());
  record += file;
  for (int value : {x + kPictureOffset, y + kPictureOffset}) {
    record += static_cast<char>(value & 0xFF);
    record += static_cast<char>(value >> 8);
  }
  return record;
}

void AppendRecord(std::string& graphicsList, const std::string& record) {
  // Tested before appending, so the list is unchanged when this throws.
  if (graphicsList.size() + record.size() > kMaxTextLength) throw ScriptFault{kErrValueOutOfRange};
  graphicsList += record;
}

std::optional<std::vector<GraphicsRecord>> ParseGraphicsList(std::string_view graphicsList) {
  std::vector<GraphicsRecord> records;
  RecordReader in(graphicsList);
  // An empty list gives an empty vector, not a failure. A record cut short is still pushed, but
  // the ok() test after the loop then discards everything.
  while (in.ok() && !in.AtEnd()) {
    GraphicsRecord r;
    r.letter = in.Byte();
    switch (r.letter) {
      case 'T':
        r.text = in.Bytes(255 - static_cast<unsigned char>(in.Byte()));
        r.x1 = in.Number();
        r.y1 = in.Number();
        r.colour = static_cast<unsigned char>(in.Byte()) - 1;
        r.colour2 = static_cast<unsigned char>(in.Byte()) - 1;
        break;
      case 't':
        r.text = in.Bytes(255 - static_cast<unsigned char>(in.Byte()));
        r.x1 = in.Number();
        r.y1 = in.Number();
        r.colour = in.Number();
        r.colour2 = in.Number();
        // Three characters can hold -99 to 999, so the colour range needs its own test here; the
        // single bytes of T cannot leave it.
        if (!IsTextColour(r.colour) || !IsTextColour(r.colour2)) return std::nullopt;
        r.letter = 'T';  // one text record, however its colours were written
        break;
      case 'M':
        r.x1 = in.Number();
        r.y1 = in.Number();
        r.colour = in.Number();
        break;
      case 'L':
      case 'B':
      case '3':
        r.x1 = in.Number();
        r.y1 = in.Number();
        r.x2 = in.Number();
        r.y2 = in.Number();
        r.colour = in.Number();
        break;
      case 'P':
        r.text = in.Bytes(static_cast<unsigned char>(in.Byte()));
        r.x1 = in.Word() - kPictureOffset;
        r.y1 = in.Word() - kPictureOffset;
        break;
      default:
        return std::nullopt;
    }
    records.push_back(std::move(r));
  }
  if (!in.ok()) return std::nullopt;
  return records;
}

std::string GraphicsFileText(std::string_view graphicsList) {
  std::string line;
  for (char c : graphicsList) {
    if (NeedsEscape(c)) {
      line += kEscape;
      // A line feed (10) is written as 16 and 74, the escape itself as 16 and 80.
      c = static_cast<char>(c + 64);
    }
    line += c;
  }
  return line + "\r\n";
}

std::optional<std::string> GraphicsListOfFile(std::string_view file) {
  std::string list;
  bool escaped = false;
  for (char c : file) {
    if (c == '\r' || c == '\n') {
      if (escaped) return std::nullopt;
      continue;  // the lines of the file are joined
    }
    if (escaped) {
      c = static_cast<char>(c - 64);
      // Only the four bytes the writer escapes are accepted: 74 gives 10, but 65 would give 1 and
      // marks the file as damaged.
      if (!NeedsEscape(c)) return std::nullopt;
      escaped = false;
    } else if (c == kEscape) {
      escaped = true;
      continue;
    }
    list += c;
    if (list.size() > kMaxTextLength) return std::nullopt;
  }
  if (escaped) return std::nullopt;
  return list;
}

}  // namespace verox
