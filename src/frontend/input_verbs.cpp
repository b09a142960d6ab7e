/*
 * Turns script lines into checked commands and carries them out, both through one table that pairs
 * a verb with the form of its line, a check and an action. ParseLine splits the line by that form
 * and runs the check at load, so the actions can read their arguments without testing them again.
 * Actions work on the machine directly and on the player through InputVerbs, where they set a wait
 * or queue further steps. A failed expectation throws and so ends the run.
 */
#include "frontend/input_verbs.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>

#include "base/runtime_error.h"
#include "frontend/key_names.h"
#include "frontend/png_io.h"
#include "frontend/shell_probe.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace verox {
namespace {

// The set includes the carriage return, so a script with CRLF line ends reads like one with LF.
// Text of blanks alone comes back empty.
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// There is no quoting: an argument read this way cannot hold a blank.
std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be the number: "12x" stops before its end and is refused, as are empty text,
// "+5" and a value too large for int.
std::optional<int> ToInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// For errors while a script is being read; a failure during play goes through Fail and ends the
// run with ProgramEnd instead.
[[noreturn]] void ParseError(int line, const std::string& message) {
  throw std::runtime_error("input script line " + std::to_string(line) + ": " + message);
}

// What a number of a command may be.
struct Range {
  // The argument's name in the error message. Both bounds below are inclusive.
  const char* what;
  int min;
  int max;
};
// The pointer reaches the mouse driver's columns 0-639 and, y counted up, lines 1-480;
// pixels are x 1-640.
constexpr Range kPointerX{"X", 0, Video::kWidth - 1};
constexpr Range kPointerY{"Y", 1, Video::kHeight};
constexpr Range kPixelX{"X", 1, Video::kWidth};
constexpr Range kPixelY{"Y", 1, Video::kHeight};
constexpr Range kColour{"COLOUR", 0, 255};
constexpr Range kCount{"N", 0, std::numeric_limits<int>::max()};
// Corners and kinds are bounded by int alone, so negative values pass; the check is that they are
// whole numbers.
constexpr Range kCornerX{"X", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kCornerY{"Y", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kKind{"KIND", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// The arguments from `first` on are whole numbers within their ranges.
void RequireNumbers(const InputCommand& c, std::size_t first, std::initializer_list<Range> ranges) {
  // Ends one past the last expected argument, which is how surplus ones are found. In "move 5" the
  // Y is missing, counts as no value and gets the same message as a bad number.
  std::size_t i = first;
  for (const Range& range : ranges) {
    const std::optional<int> value = i < c.args.size() ? ToInt(c.args[i]) : std::nullopt;
    if (!value || *value < range.min || *value > range.max) {
      ParseError(c.line, c.verb + ": " + range.what + " must be a whole number from " +
                             std::to_string(range.min) + " to " + std::to_string(range.max));
    }
    ++i;
  }
  if (c.args.size() > i) ParseError(c.line, c.verb + " has too many arguments");
}

// Used by the check at load and by the action, so a word that passed the check has a mode when the
// action dereferences the result.
std::optional<VideoMode> ScreenModeOf(const std::string& word) {
  if (word == "text") return VideoMode::Text80x25;
  if (word == "vga16") return VideoMode::Vga640x480x16;
  if (word == "desktop") return VideoMode::Vesa640x480x256;
  return std::nullopt;
}

// The characters of text screen row `row` (1-25).
std::string TextRow(const TextScreen& screen, int row) {
  // The row is built of CP437 bytes, so text to be found in it must be converted from UTF-8 first.
  std::string line;
  for (int column = 1; column <= TextScreen::kColumns; ++column)
    line += static_cast<char>(screen.Cell(row, column).character);
  return line;
}

// The verb of a script that means the program to end.
constexpr std::string_view kExpectEnd = "expect-end";

bool IsButton(const std::string& word) {
  return word == "left" || word == "right";
}

// The cast matters for std::isspace: a CP437 byte above 127 is negative where char is signed,
// which the function does not accept.
std::string WithoutSurroundingSpace(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  const auto first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// How the rest of a line after its verb becomes the command's arguments.
enum class Form {
  Words,        // split at blanks
  Rest,         // all of it, one argument that must be there
  PathAndText,  // a DOS path, then all that follows it
};

void CheckNothing(const InputCommand& c) {
  if (!c.args.empty()) ParseError(c.line, std::string(kExpectEnd) + " takes no argument");
}
void CheckCount(const InputCommand& c) {
  RequireNumbers(c, 0, {kCount});
}
void CheckKind(const InputCommand& c) {
  RequireNumbers(c, 0, {kKind});
}
void CheckKindAndCorner(const InputCommand& c) {
  RequireNumbers(c, 0, {kKind, kCornerX, kCornerY});
}
void CheckPointer(const InputCommand& c) {
  RequireNumbers(c, 0, {kPointerX, kPointerY});
}
void CheckPixel(const InputCommand& c) {
  RequireNumbers(c, 0, {kPixelX, kPixelY, kColour});
}
void CheckButton(const InputCommand& c) {
  if (c.args.size() != 1 || !IsButton(c.args[0]))
    ParseError(c.line, c.verb + " needs left or right");
}
// One argument is the button alone, three add a position. "click left 5" has two, an X without a
// Y, and is refused. The numbers start at argument 1, behind the button.
void CheckClick(const InputCommand& c) {
  const std::size_t n = c.args.size();
  if ((n != 1 && n != 3) || !IsButton(c.args[0])) ParseError(c.line, "click needs left or right");
  if (n == 3) RequireNumbers(c, 1, {kPointerX, kPointerY});
}
void CheckDoubleClick(const InputCommand& c) {
  const std::size_t n = c.args.size();
  if (n != 0 && n != 2) ParseError(c.line, "double-click takes X Y or nothing");
  if (n == 2) RequireNumbers(c, 0, {kPointerX, kPointerY});
}
// IsKeyName uses the same lookup as the key press itself, so a name accepted here is also known at
// play.
void CheckKey(const InputCommand& c) {
  if (c.args.size() != 1 || !IsKeyName(c.args[0])) ParseError(c.line, "unknown key");
}
void CheckMode(const InputCommand& c) {
  if (c.args.size() != 1 || !ScreenModeOf(c.args[0]))
    ParseError(c.line, "expect-mode needs text, vga16 or desktop");
}

// A verb: how its line is read and checked when the script is loaded, and what it does
// when its turn comes.
struct Verb {
  std::string_view name;
  Form form;
  void (*check)(const InputCommand& c);  // null: any arguments (none are read)
  void (*run)(InputScript& script, const InputCommand& c, Machine& machine,
              const ShellProbe* probe);
  bool inScripts = true;  // false: a step the player queues itself, not for scripts
};

// Needs an argument that a check has passed or that a verb queued as a number; there is no test
// for a missing value.
int Number(const InputCommand& c, std::size_t i) {
  return *ToInt(c.args[i]);
}

// Queued steps carry the line of the command they came from, so a failure in one still names the
// script's line.
void Queue(InputScript& script, const InputCommand& c, std::string verb,
           std::vector<std::string> args) {
  InputVerbs::Queue(script, {c.line, std::move(verb), std::move(args)});
}
// Press, 2 cycles, release, 2 cycles.
void QueueClick(InputScript& script, const InputCommand& c, const std::string& button) {
  // With the press in cycle n, the release comes in n + 2 and whatever follows in n + 4, so the
  // machine gets cycles to notice both states.
  Queue(script, c, "press", {button});
  Queue(script, c, "cycles", {"2"});
  Queue(script, c, "release", {button});
  Queue(script, c, "cycles", {"2"});
}
void MoveTo(Machine& machine, int x, int y) {
  // Script y counts up and the driver's rows count down: y 480 becomes row 0, y 1 becomes row 479.
  machine.mouse().HostMoveTo(x, Video::kHeight - y);
}
// Being noreturn, it lets callers go on below a failed test or a catch block as if the value were
// there.
[[noreturn]] void Fail(InputScript& script, const InputCommand& c, const std::string& message) {
  InputVerbs::Fail(script, c, message);
}

// A count of 0 sets no wait, so the next command runs in the same step.
void Cycles(InputScript& s, const InputCommand& c, Machine&, const ShellProbe*) {
  InputVerbs::WaitCycles(s, Number(c, 0));
}
void Move(InputScript&, const InputCommand& c, Machine& machine, const ShellProbe*) {
  MoveTo(machine, Number(c, 0), Number(c, 1));
}
void Button(InputScript&, const InputCommand& c, Machine& machine, const ShellProbe*) {
  // CheckButton let only left and right through, so anything but left is right. The verb tells a
  // press from a release.
  machine.mouse().HostButton(c.args[0] == "left" ? MouseButton::Left : MouseButton::Right,
                             c.verb == "press");
}
void Click(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  // The pointer moves now and the press comes from the queue afterwards, so it lands at the new
  // position.
  if (c.args.size() == 3) MoveTo(machine, Number(c, 1), Number(c, 2));
  QueueClick(s, c, c.args[0]);
}
void DoubleClick(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  if (c.args.size() == 2) MoveTo(machine, Number(c, 0), Number(c, 1));
  // Both clicks are queued together: presses in cycles n and n + 4, releases in n + 2 and n + 6.
  QueueClick(s, c, "left");
  QueueClick(s, c, "left");
}
void Key(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  PushNamedKey(machine.keyboard(), c.args[0]);
  // Makes the next command wait for the next step, so two keys are not pushed within one cycle.
  InputVerbs::WaitCycles(s, 1);
}
// One character a cycle.
void Type(InputScript& s, const InputCommand& c, Machine&, const ShellProbe*) {
  // Converting first makes one step per character rather than per UTF-8 byte: "é" is two bytes but
  // one step. The first character goes out in this same cycle.
  for (char ch : Utf8ToCp437(c.args[0])) Queue(s, c, "character", {std::string(1, ch)});
}
void Character(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  // The argument is the single byte that Type queued.
  machine.keyboard().PushCharacter(static_cast<uint8_t>(c.args[0][0]));
  InputVerbs::WaitCycles(s, 1);
}
void Screenshot(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  try {
    // An absolute path in the script replaces the base folder, as the path operator / defines it.
    WriteScreenshot(machine, InputVerbs::BaseFolder(s) / c.args[0]);
  } catch (const std::exception& e) {
    Fail(s, c, e.what());
  }
}
void ExpectPixel(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  const VideoMode mode = machine.video().mode();
  if (mode != VideoMode::Vesa640x480x256 && mode != VideoMode::Vga640x480x16)
    Fail(s, c, "the screen is not in the desktop mode or the 16-colour mode");
  const int x = Number(c, 0);
  const int y = Number(c, 1);
  // The two modes keep their pixels in different buffers; both are read as one byte a pixel.
  const auto pixels = mode == VideoMode::Vesa640x480x256
                          ? std::span<const uint8_t>(machine.video().memory())
                          : std::span<const uint8_t>(machine.video().sixteenColour());
  // Rows are stored from the top and x starts at 1: pixel 1,480 is index 0, and pixel 640,1 is 479
  // * 640 + 639 = 307199.
  const int actual = pixels[static_cast<size_t>(Video::kHeight - y) * Video::kWidth + x - 1];
  if (actual != Number(c, 2)) {
    Fail(s, c,
         "pixel " + std::to_string(x) + "," + std::to_string(y) + " is colour " +
             std::to_string(actual) + ", expected " + c.args[2]);
  }
}
void ExpectFile(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  std::string content;
  try {
    // A file that cannot be read this way counts as a failed expectation and is reported with the
    // script's line.
    content = machine.fs().ReadAll(c.args[0]);
  } catch (const RuntimeError& e) {
    Fail(s, c, c.args[0] + ": " + e.what());
  }
  // The comparison is made in CP437, and the message converts the file's text back. With no text
  // after the path, the file must be empty or blank.
  const std::string expected = WithoutSurroundingSpace(Utf8ToCp437(c.args[1]));
  const std::string actual = WithoutSurroundingSpace(content);
  if (actual != expected) {
    Fail(s, c,
         c.args[0] + " holds \"" + Cp437ToUtf8(actual) + "\", expected \"" + c.args[1] + "\"");
  }
}
void ExpectMode(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  if (machine.video().mode() != *ScreenModeOf(c.args[0]))
    Fail(s, c, "the screen is not in the " + c.args[0] + " mode");
}
void ExpectText(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  if (machine.video().mode() != VideoMode::Text80x25) Fail(s, c, "the screen is not in text mode");
  // Rows are searched one by one, so text that runs on into the next row is not found.
  const std::string wanted = Utf8ToCp437(c.args[0]);
  bool found = false;
  for (int row = 1; row <= TextScreen::kRows && !found; ++row)
    found = TextRow(machine.video().text(), row).find(wanted) != std::string::npos;
  if (!found) Fail(s, c, "the text screen does not show \"" + c.args[0] + "\"");
}
void WaitSeconds(InputScript& s, const InputCommand& c, Machine& machine, const ShellProbe*) {
  // The end is fixed from the timer's value now. With N 0 both values are equal, and the wait is
  // over at the next step.
  const float now = machine.clock().Timer();
  InputVerbs::WaitForTimer(s, now, now + static_cast<float>(std::max(0, Number(c, 0))));
}

// The windows of a kind the shell has open (shown or minimised).
std::vector<ShellProbe::Window> WindowsOfKind(const InputCommand& c, const ShellProbe* probe) {
  const int kind = Number(c, 0);
  std::vector<ShellProbe::Window> ofKind;
  // Without a probe no window is seen: expect-no-window then passes and the other window
  // expectations fail.
  for (const auto& w : probe ? probe->Windows() : std::vector<ShellProbe::Window>{}) {
    if (w.kind == kind) ofKind.push_back(w);
  }
  return ofKind;
}
void ExpectWindow(InputScript& s, const InputCommand& c, Machine&, const ShellProbe* probe) {
  if (WindowsOfKind(c, probe).empty()) Fail(s, c, "no window of kind " + c.args[0] + " is open");
}
void ExpectNoWindow(InputScript& s, const InputCommand& c, Machine&, const ShellProbe* probe) {
  if (!WindowsOfKind(c, probe).empty()) Fail(s, c, "a window of kind " + c.args[0] + " is open");
}
void ExpectMinimised(InputScript& s, const InputCommand& c, Machine& machine,
                     const ShellProbe* probe) {
  // Fails first when no such window is open, so the message below means that there are some but
  // none is minimised.
  ExpectWindow(s, c, machine, probe);
  for (const auto& w : WindowsOfKind(c, probe)) {
    if (w.minimised) return;
  }
  Fail(s, c, "no window of kind " + c.args[0] + " is minimised");
}
void ExpectWindowAt(InputScript& s, const InputCommand& c, Machine& machine,
                    const ShellProbe* probe) {
  ExpectWindow(s, c, machine, probe);
  const int x = Number(c, 1);
  const int y = Number(c, 2);
  std::string seen;
  for (const auto& w : WindowsOfKind(c, probe)) {
    // One match among several windows is enough; a minimised one does not count, whatever its
    // corner.
    if (!w.minimised && w.x == x && w.y == y) return;
    seen += " at " + std::to_string(w.x) + " " + std::to_string(w.y);
  }
  Fail(s, c, "the window of kind " + c.args[0] + " is" + seen);
}
// Reaching this action means that the program still runs, so it fails without a test. When the
// program did end in time, Unplayed recognises the verb and reports nothing.
void ExpectEnd(InputScript& s, const InputCommand& c, Machine&, const ShellProbe*) {
  Fail(s, c, "the program has not ended");
}

// The one table of verbs.
constexpr Verb kVerbs[] = {
    {"cycles", Form::Words, CheckCount, Cycles},
    {"move", Form::Words, CheckPointer, Move},
    {"press", Form::Words, CheckButton, Button},
    {"release", Form::Words, CheckButton, Button},
    {"click", Form::Words, CheckClick, Click},
    {"double-click", Form::Words, CheckDoubleClick, DoubleClick},
    {"key", Form::Words, CheckKey, Key},
    {"type", Form::Rest, nullptr, Type},
    {"character", Form::Rest, nullptr, Character, false},
    {"screenshot", Form::Rest, nullptr, Screenshot},
    {"expect-pixel", Form::Words, CheckPixel, ExpectPixel},
    {"expect-mode", Form::Words, CheckMode, ExpectMode},
    {"expect-text", Form::Rest, nullptr, ExpectText},
    {"expect-file", Form::PathAndText, nullptr, ExpectFile},
    {"wait-seconds", Form::Words, CheckCount, WaitSeconds},
    {"expect-window", Form::Words, CheckKind, ExpectWindow},
    {"expect-no-window", Form::Words, CheckKind, ExpectNoWindow},
    {"expect-window-at", Form::Words, CheckKindAndCorner, ExpectWindowAt},
    {"expect-minimised", Form::Words, CheckKind, ExpectMinimised},
    {kExpectEnd, Form::Words, CheckNothing, ExpectEnd},
};

// Names must match exactly, case included.
const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : kVerbs) {
    if (verb.name == name) return &verb;
  }
  return nullptr;
}

}  // namespace

std::optional<InputCommand> InputVerbs::ParseLine(int lineNumber, const std::string& text) {
  const std::string line = Trim(text);
  // The sign starts a comment only as the first character after blanks; later in a line it belongs
  // to the arguments.
  if (line.empty() || line[0] == '#') return std::nullopt;
  InputCommand c;
  c.line = lineNumber;
  const auto space = line.find_first_of(" \t");
  c.verb = line.substr(0, space);
  const Verb* verb = FindVerb(c.verb);
  // A verb meant for queued steps is refused like an unknown one, so Character never gets a
  // script's own text.
  if (verb == nullptr || !verb->inScripts) {
    ParseError(lineNumber, "unknown command '" + c.verb + "'");
  }
  // Blanks at both ends are lost but those between words stay, so "type" cannot begin or end with
  // a space; "key Space" can send one.
  const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
  switch (verb->form) {
    case Form::Rest:
      if (rest.empty()) ParseError(lineNumber, c.verb + " needs an argument");
      c.args = {rest};
      break;
    case Form::PathAndText: {
      if (rest.empty()) ParseError(lineNumber, c.verb + " needs a DOS path");
      // The path ends at the first blank, so "A.TXT hello world" gives "A.TXT" and "hello world".
      const auto gap = rest.find_first_of(" \t");
      c.args = {rest.substr(0, gap), gap == std::string::npos ? "" : Trim(rest.substr(gap))};
      break;
    }
    case Form::Words:
      c.args = Words(rest);
      break;
  }
  if (verb->check) verb->check(c);
  return c;
}

bool InputVerbs::MeansTheEnd(const InputCommand& c) {
  return c.verb == kExpectEnd;
}

void InputVerbs::Run(InputScript& script, const InputCommand& c, Machine& machine,
                     const ShellProbe* probe) {
  // The lookup is not tested: commands come from ParseLine or from verbs that queue names in the
  // table.
  FindVerb(c.verb)->run(script, c, machine, probe);
}

}  // namespace verox
