#include "script/state_codec.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "base/item_reader.h"
#include "base/number_text.h"

namespace verox {
namespace {

constexpr int kStateLines = 46;
constexpr std::size_t kMaxLineLength = kMaxTextLength + 512;

std::string Padded(std::string text, std::size_t length) {
  if (text.size() < length) text.resize(length, ' ');
  return text;
}

// Fields of one line, read back in the order they were written.
class Fields {
 public:
  Fields(std::string_view line, std::size_t count) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = line.find(',', start);
      fields_.push_back(
          line.substr(start, comma == std::string_view::npos ? comma : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    ok_ = fields_.size() == count;
  }
  bool ok() const { return ok_; }

  std::string Text() { return DecodeText(Next()); }
  float Number() {
    const std::string_view field = Next();
    if (!IsNumber(field)) ok_ = false;
    return NumberValue(field);
  }
  int Integer() {
    const float value = Number();
    if (!(value >= -32768 && value <= 32767) || value != std::floor(value)) {
      ok_ = false;
      return 0;
    }
    return static_cast<int>(value);
  }

 private:
  // Blanks, then nothing, or a decimal number and blanks.
  static bool IsNumber(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (field.empty()) return true;
    std::size_t i = field.front() == '-' || field.front() == '+' ? 1 : 0;
    bool digits = false;
    for (; i < field.size() &&
           (std::isdigit(static_cast<unsigned char>(field[i])) || field[i] == '.');
         ++i) {
      digits = digits || field[i] != '.';
    }
    if (i < field.size() && (field[i] == 'E' || field[i] == 'D' || field[i] == 'e')) {
      ++i;
      if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
      while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) ++i;
    }
    return digits && i == field.size();
  }
  std::string_view Next() {
    if (next_ >= fields_.size()) {
      ok_ = false;
      return {};
    }
    return fields_[next_++];
  }
  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
  bool ok_ = true;
};

}  // namespace

std::vector<std::string_view> CrLfLines(std::string_view file) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(file.substr(start));
      break;
    }
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string FormatTaskState(const TaskState& s) {
  std::string file;
  const auto line = [&](const ItemLine& items) { file += items.str() + "\r\n"; };
  const auto text = [](std::string_view t) { return EncodeText(t); };
  for (int b = 1; b <= kButtonEntries; ++b) {
    const ButtonEntry& e = s.buttons[b];
    line(ItemLine()
             .Number(static_cast<float>(e.x))
             .Number(static_cast<float>(e.y))
             .Text(text(e.name))
             .Number(static_cast<float>(e.clicked))
             .Text(text(e.sizeText)));
  }
  for (const ReservedRecord& r : s.reserved) {
    line(ItemLine()
             .Text(text(Padded(r.a, 7)))
             .Text(text(Padded(r.b, 40)))
             .Number(static_cast<float>(r.c))
             .Number(static_cast<float>(r.d))
             .Number(static_cast<float>(r.e))
             .Number(static_cast<float>(r.f))
             .Text(text(Padded(r.g, 40)))
             .Text(text(Padded(r.h, 40)))
             .Number(static_cast<float>(r.i)));
  }
  line(ItemLine()
           .Number(static_cast<float>(s.programCounter))
           .Number(static_cast<float>(s.taskWindow)));
  line(ItemLine()
           .Number(static_cast<float>(s.loopStart))
           .Number(static_cast<float>(s.loopReserved))
           .Text(text(s.loopReservedText))
           .Number(static_cast<float>(s.loopCount))
           .Number(static_cast<float>(s.buttonBlock))
           .Number(static_cast<float>(s.buttonRun)));
  file += text(s.windowTitle) + "\r\n";
  line(ItemLine().Number(static_cast<float>(s.keyBlock)).Number(static_cast<float>(s.keyRun)));
  line(ItemLine().Text(text(s.subStack)).Text(text(s.callStack)).Number(s.callDepth));
  line(ItemLine().Text(text(s.branchStack)).Text(text(s.resultStack)));
  for (int v = 1; v <= kVariableEntries; ++v) {
    line(ItemLine().Text(text(s.variables[v].value)).Text(text(s.variables[v].name)));
  }
  line(ItemLine().Number(static_cast<float>(s.ifDepth)));
  line(ItemLine().Number(static_cast<float>(s.ifCount)));
  file += text(s.keyBuffer) + "\r\n";
  line(ItemLine()
           .Text(text(s.fileChannels[1]))
           .Text(text(s.fileChannels[2]))
           .Text(text(s.fileChannels[3])));
  file += text(s.returnStack) + "\r\n";
  return file;
}

std::optional<TaskState> ParseTaskState(std::string_view file) {
  std::vector<std::string_view> lines = CrLfLines(file);
  if (lines.size() != kStateLines) return std::nullopt;
  for (std::string_view l : lines) {
    if (l.size() > kMaxLineLength) return std::nullopt;
  }
  TaskState s;
  bool ok = true;
  int n = 0;
  const auto fields = [&](std::size_t count) { return Fields(lines[n++], count); };
  const auto done = [&](const Fields& f) { ok = ok && f.ok(); };
  for (int b = 1; b <= kButtonEntries; ++b) {
    Fields f = fields(5);
    ButtonEntry& e = s.buttons[b];
    e.x = f.Integer();
    e.y = f.Integer();
    e.name = f.Text();
    e.clicked = f.Integer();
    e.sizeText = f.Text();
    done(f);
  }
  for (ReservedRecord& r : s.reserved) {
    Fields f = fields(9);
    r.a = f.Text();
    r.b = f.Text();
    r.c = f.Integer();
    r.d = f.Integer();
    r.e = f.Integer();
    r.f = f.Integer();
    r.g = f.Text();
    r.h = f.Text();
    r.i = f.Integer();
    done(f);
  }
  {
    Fields f = fields(2);
    s.programCounter = f.Integer();
    s.taskWindow = f.Integer();
    done(f);
  }
  {
    Fields f = fields(6);
    s.loopStart = f.Integer();
    s.loopReserved = f.Integer();
    s.loopReservedText = f.Text();
    s.loopCount = f.Integer();
    s.buttonBlock = f.Integer();
    s.buttonRun = f.Integer();
    done(f);
  }
  s.windowTitle = DecodeText(lines[n++]);
  {
    Fields f = fields(2);
    s.keyBlock = f.Integer();
    s.keyRun = f.Integer();
    done(f);
  }
  {
    Fields f = fields(3);
    s.subStack = f.Text();
    s.callStack = f.Text();
    s.callDepth = f.Number();
    done(f);
  }
  {
    Fields f = fields(2);
    s.branchStack = f.Text();
    s.resultStack = f.Text();
    done(f);
  }
  for (int v = 1; v <= kVariableEntries; ++v) {
    Fields f = fields(2);
    s.variables[v].value = f.Text();
    s.variables[v].name = f.Text();
    done(f);
  }
  {
    Fields f = fields(1);
    s.ifDepth = f.Integer();
    done(f);
  }
  {
    Fields f = fields(1);
    s.ifCount = f.Integer();
    done(f);
  }
  s.keyBuffer = DecodeText(lines[n++]);
  {
    Fields f = fields(3);
    for (int c = 1; c <= kFileChannels; ++c) s.fileChannels[c] = f.Text();
    done(f);
  }
  s.returnStack = std::string(lines[n++]);
  const bool inRange = s.programCounter >= 0 && s.taskWindow >= 0 && s.taskWindow <= 16 &&
                       s.ifDepth >= 0 && s.keyBuffer.size() <= kMaxTextLength;
  if (!ok || !inRange) return std::nullopt;
  return s;
}

std::string InitialStateText() {
  std::string file;
  for (int b = 1; b <= kButtonEntries; ++b) file += "0,0,,0,\r\n";
  for (int r = 0; r < 3; ++r) file += ",,0,0,0,0,,,0\r\n";
  file += "0,0\r\n0,0,,0,0,0\r\n\r\n,\r\n,,\r\n,\r\n";
  for (int v = 1; v <= kVariableEntries; ++v) file += ",\r\n";
  file += "0\r\n0\r\n\r\n,,\r\n\r\n";
  return file;
}

}  // namespace verox
