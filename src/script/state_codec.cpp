/*
 * Converts a task state to the text of its file and back. FormatTaskState writes through Line,
 * which records in an Outcome what the file cannot keep; ParseTaskState reads the lines in the
 * same order through Fields, which remembers a bad field until the end. The two must change
 * together, field for field, as must InitialStateText, which spells the same layout out by hand.
 * Formatting can reuse lines held in StateLines, so an entry that did not change is copied instead
 * of written again.
 */
#include "script/state_codec.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/item_reader.h"
#include "base/number_text.h"

namespace verox {
namespace {

// 16 buttons, 3 reserved records, 6 single lines, 16 variables and 5 more single lines.
constexpr int kStateLines = 46;
constexpr int kMinInteger = -32768;
constexpr int kMaxInteger = 32767;

// Fields of one line, read back in the order they were written.
class Fields {
 public:
  Fields(std::string_view line, std::size_t count) : line_(line), left_(count) {}
  // All fields were read, and there were no more.
  bool ok() const { return ok_ && left_ == 0 && pos_ > line_.size(); }

  std::string Text() {
    const std::string_view field = Next();
    if (field.size() > kMaxTextLength) ok_ = false;
    return DecodeText(field);
  }
  float Number() {
    const std::string_view field = Trimmed(Next());
    if (!IsNumber(field)) ok_ = false;
    return NumberValue(field);
  }
  // A whole 16-bit number, or an empty field (0).
  int Integer() {
    const std::string_view field = Trimmed(Next());
    int value = 0;
    if (field.empty()) return 0;
    // from_chars takes neither a blank nor a plus sign, so the sign place must be trimmed off
    // first: " 5 " arrives as "5". Comparing `end` refuses a number with something behind it, such
    // as "12x".
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < kMinInteger ||
        value > kMaxInteger) {
      ok_ = false;
      return 0;
    }
    return value;
  }

 private:
  // Nothing, or a decimal number (sign, digits and point, an exponent).
  static bool IsNumber(std::string_view field) {
    if (field.empty()) return true;
    const auto digit = [&](std::size_t i) { return field[i] >= '0' && field[i] <= '9'; };
    std::size_t i = field.front() == '-' || field.front() == '+' ? 1 : 0;
    // Set by the first digit, so a lone sign or point does not pass for a number.
    bool digits = false;
    for (; i < field.size() && (digit(i) || field[i] == '.'); ++i)
      digits = digits || field[i] != '.';
    if (i < field.size() && (field[i] == 'E' || field[i] == 'D' || field[i] == 'e')) {
      ++i;
      if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
      while (i < field.size() && digit(i)) ++i;
    }
    return digits && i == field.size();
  }
  static std::string_view Trimmed(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    return field;
  }
  std::string_view Next() {
    // A read too many yields an empty field and marks the line bad, so callers can read on without
    // checking each field.
    if (left_ == 0 || pos_ > line_.size()) {
      ok_ = false;
      return {};
    }
    --left_;
    const std::size_t comma = std::min(line_.find(',', pos_), line_.size());
    const std::string_view field = line_.substr(pos_, comma - pos_);
    // One past the comma, or one past the line's end after the last field. In "0,0" (size 3) the
    // position goes 0, 2, 4, and only 4 counts as finished; in "0," it stops at 2, the size, where
    // one empty field is still to be read. Hence the tests with > and not >=.
    pos_ = comma + 1;
    return field;
  }
  std::string_view line_;
  std::size_t left_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// What formatting a state found: whether its file can keep it, and whether reading the
// file gives back every field as it is.
struct Outcome {
  // A state that does not fit is not written at all; one that is merely not exact is written, but
  // reads back changed.
  bool fits = true;
  bool exact = true;
};

// A line of fields in the interpreter's form: integers with their sign place and a
// trailing blank, texts encoded.
class Line {
 public:
  Line(std::string& file, Outcome& outcome) : file_(file), outcome_(outcome) {}
  // The line end is written when the object dies: at the semicolon for a temporary, at the closing
  // brace in KeptLine.
  ~Line() { file_ += "\r\n"; }
  // Writes 5 as " 5 " and -3 as "-3 ". A value beyond 16 bits is still written here;
  // FormatTaskState discards the whole file afterwards.
  Line& Int(int value) {
    if (value < kMinInteger || value > kMaxInteger) outcome_.fits = false;
    Separate();
    file_ += value < 0 ? '-' : ' ';
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value).ptr;
    file_.append(digits, end);
    file_ += ' ';
    return *this;
  }
  Line& Number(float value) {
    Separate();
    const std::string text = FileNumberText(value);
    // Reads the text back at once, to learn whether it lost digits.
    if (NumberValue(text) != value) outcome_.exact = false;
    file_ += text;
    return *this;
  }
  Line& Text(std::string_view text) {
    if (text.size() > kMaxTextLength) outcome_.fits = false;
    Separate();
    if (!AppendEncoded(file_, text)) outcome_.exact = false;
    return *this;
  }
  // A reserved text, blank-padded to its width.
  Line& Padded(std::string_view text, std::size_t width) {
    // Only a shorter text is changed; a longer one is written whole, not cut to the width.
    if (text.size() < width) {
      outcome_.exact = false;
      return Text(std::string(text) + std::string(width - text.size(), ' '));
    }
    return Text(text);
  }

 private:
  void Separate() {
    if (!first_) file_ += ',';
    first_ = false;
  }
  std::string& file_;
  Outcome& outcome_;
  bool first_ = true;
};

// A line of `fields`, written by `write` onto a Line, or the line kept when it was made of
// the same fields.
template <typename Fields, typename Write>
void KeptLine(std::string& file, Outcome& outcome, StateLines::Kept<Fields>* kept,
              const Fields& fields, Write write) {
  // Copying the text skips the checks made while formatting, so the kept verdicts must be merged
  // in as well.
  if (kept != nullptr && kept->known && kept->fields == fields) {
    file += kept->text;
    outcome.fits = outcome.fits && kept->fits;
    outcome.exact = outcome.exact && kept->exact;
    return;
  }
  // Judged apart from the lines before it; otherwise a fault elsewhere in the state would be kept
  // with this line and return with it later.
  Outcome own;
  const std::size_t start = file.size();
  {
    // The inner block ends the Line, and so adds its CR LF, before the text is copied from `start`
    // into the kept entry.
    Line line(file, own);
    write(line, fields);
  }
  outcome.fits = outcome.fits && own.fits;
  outcome.exact = outcome.exact && own.exact;
  if (kept == nullptr) return;
  kept->known = true;
  kept->fields = fields;
  kept->text.assign(file, start);
  kept->fits = own.fits;
  kept->exact = own.exact;
}

// The kept line `n` of `lines`, or none.
template <typename Array>
auto KeptAt(StateLines* lines, Array StateLines::*member, int n) {
  // `n` is the index in the state's own array: from 1 for buttons and variables, from 0 for
  // reserved records.
  return lines != nullptr ? &((*lines).*member)[n] : nullptr;
}

// What a state must hold beyond the form of its fields for a task to go on from it.
bool InRange(const TaskState& s) {
  // Applied both in writing and in reading, so that no state is written that ParseTaskState would
  // refuse for its range.
  return s.programCounter >= 0 && s.taskWindow >= 0 && s.taskWindow <= 16 && s.ifDepth >= 0;
}

}  // namespace

// The views point into `file`, which must outlive them. A final CR LF opens no further line:
// "a\r\nb\r\n" gives two lines, and an empty file none.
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

std::optional<std::string> FormatTaskState(const TaskState& s, bool* readsBackAsItIs,
                                           StateLines* lines) {
  std::string file;
  Outcome outcome;
  // returnStack is written without a Line, so its length has to be checked here.
  outcome.fits = InRange(s) && s.returnStack.size() <= kMaxTextLength;
  file.reserve(2048);
  for (int b = 1; b <= kButtonEntries; ++b) {
    KeptLine(file, outcome, KeptAt(lines, &StateLines::buttons, b), s.buttons[b],
             [](Line& line, const ButtonEntry& e) {
               line.Int(e.x).Int(e.y).Text(e.name).Int(e.clicked).Text(e.sizeText);
             });
  }
  for (int n = 0; n < static_cast<int>(s.reserved.size()); ++n) {
    KeptLine(file, outcome, KeptAt(lines, &StateLines::reserved, n), s.reserved[n],
             [](Line& line, const ReservedRecord& r) {
               line.Padded(r.a, 7)
                   .Padded(r.b, 40)
                   .Int(r.c)
                   .Int(r.d)
                   .Int(r.e)
                   .Int(r.f)
                   .Padded(r.g, 40)
                   .Padded(r.h, 40)
                   .Int(r.i);
             });
  }
  Line(file, outcome).Int(s.programCounter).Int(s.taskWindow);
  Line(file, outcome)
      .Int(s.loopStart)
      .Int(s.loopReserved)
      .Text(s.loopReservedText)
      .Int(s.loopCount)
      .Int(s.buttonBlock)
      .Int(s.buttonRun);
  Line(file, outcome).Text(s.windowTitle);
  Line(file, outcome).Int(s.keyBlock).Int(s.keyRun);
  Line(file, outcome).Text(s.subStack).Text(s.callStack).Number(s.callDepth);
  Line(file, outcome).Text(s.branchStack).Text(s.resultStack);
  for (int v = 1; v <= kVariableEntries; ++v) {
    KeptLine(file, outcome, KeptAt(lines, &StateLines::variables, v), s.variables[v],
             [](Line& line, const VariableEntry& e) { line.Text(e.value).Text(e.name); });
  }
  Line(file, outcome).Int(s.ifDepth);
  Line(file, outcome).Int(s.ifCount);
  Line(file, outcome).Text(s.keyBuffer);
  Line(file, outcome).Text(s.fileChannels[1]).Text(s.fileChannels[2]).Text(s.fileChannels[3]);
  file += s.returnStack + "\r\n";
  // Set before the refusal below, so the caller's flag is filled in even when no file is returned.
  if (readsBackAsItIs != nullptr) *readsBackAsItIs = outcome.exact;
  if (!outcome.fits) return std::nullopt;
  return file;
}

std::optional<TaskState> ParseTaskState(std::string_view file) {
  std::vector<std::string_view> lines = CrLfLines(file);
  // Checked first, because the reads below take one line after another with no bounds check of
  // their own.
  if (lines.size() != kStateLines) return std::nullopt;
  TaskState s;
  bool ok = true;
  int n = 0;
  // Each call takes the next line, so the order of the blocks below is the order of the file.
  const auto fields = [&](std::size_t count) { return Fields(lines[n++], count); };
  // To be called after the line's last field: ok() also fails while fields are left unread.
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
  // A whole-line text does not pass through Fields, so its length is tested here, before `n` moves
  // on.
  ok = ok && lines[n].size() <= kMaxTextLength;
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
  // These two were also read without Fields and still need their length checked.
  const bool fits = s.keyBuffer.size() <= kMaxTextLength && s.returnStack.size() <= kMaxTextLength;
  // The single verdict on the whole file: a bad field anywhere discards the state, so no partly
  // read one gets out.
  if (!ok || !fits || !InRange(s)) return std::nullopt;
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
