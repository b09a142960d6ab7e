#include "frontend/input_script.h"

#include <charconv>
#include <fstream>
#include <initializer_list>
#include <iostream>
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

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<int> ToInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

[[noreturn]] void ParseError(int line, const std::string& message) {
  throw std::runtime_error("input script line " + std::to_string(line) + ": " + message);
}

// What a number of a command may be.
struct Range {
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
constexpr Range kCornerX{"X", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kCornerY{"Y", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kKind{"KIND", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// The arguments from `first` on are whole numbers within their ranges.
void RequireNumbers(const InputCommand& c, std::size_t first, std::initializer_list<Range> ranges) {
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

std::optional<VideoMode> ScreenModeOf(const std::string& word) {
  if (word == "text") return VideoMode::Text80x25;
  if (word == "vga16") return VideoMode::Vga640x480x16;
  if (word == "desktop") return VideoMode::Vesa640x480x256;
  return std::nullopt;
}

// The characters of text screen row `row` (1-25).
std::string TextRow(const TextScreen& screen, int row) {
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

InputCommand ParseLine(int lineNumber, const std::string& line) {
  InputCommand c;
  c.line = lineNumber;
  const auto space = line.find_first_of(" \t");
  c.verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
  if (c.verb == "type" || c.verb == "screenshot" || c.verb == "expect-text") {
    if (rest.empty()) ParseError(lineNumber, c.verb + " needs an argument");
    c.args = {rest};
  } else if (c.verb == "expect-file") {
    const auto gap = rest.find_first_of(" \t");
    if (rest.empty()) ParseError(lineNumber, "expect-file needs a DOS path");
    c.args = {rest.substr(0, gap), gap == std::string::npos ? "" : Trim(rest.substr(gap))};
  } else {
    c.args = Words(rest);
  }
  const std::size_t n = c.args.size();
  if (c.verb == "cycles" || c.verb == "wait-seconds") {
    RequireNumbers(c, 0, {kCount});
  } else if (c.verb == "expect-window" || c.verb == "expect-no-window" ||
             c.verb == "expect-minimised") {
    RequireNumbers(c, 0, {kKind});
  } else if (c.verb == "expect-window-at") {
    RequireNumbers(c, 0, {kKind, kCornerX, kCornerY});
  } else if (c.verb == "move") {
    RequireNumbers(c, 0, {kPointerX, kPointerY});
  } else if (c.verb == "expect-pixel") {
    RequireNumbers(c, 0, {kPixelX, kPixelY, kColour});
  } else if (c.verb == "press" || c.verb == "release") {
    if (n != 1 || !IsButton(c.args[0])) ParseError(lineNumber, c.verb + " needs left or right");
  } else if (c.verb == "click") {
    if ((n != 1 && n != 3) || !IsButton(c.args[0]))
      ParseError(lineNumber, "click needs left or right");
    if (n == 3) RequireNumbers(c, 1, {kPointerX, kPointerY});
  } else if (c.verb == "double-click") {
    if (n != 0 && n != 2) ParseError(lineNumber, "double-click takes X Y or nothing");
    if (n == 2) RequireNumbers(c, 0, {kPointerX, kPointerY});
  } else if (c.verb == "key") {
    if (n != 1 || !IsKeyName(c.args[0])) ParseError(lineNumber, "unknown key");
  } else if (c.verb == "expect-mode") {
    if (n != 1 || !ScreenModeOf(c.args[0]))
      ParseError(lineNumber, "expect-mode needs text, vga16 or desktop");
  } else if (c.verb == kExpectEnd) {
    if (n != 0) ParseError(lineNumber, "expect-end takes no argument");
  } else if (c.verb != "type" && c.verb != "screenshot" && c.verb != "expect-file" &&
             c.verb != "expect-text") {
    ParseError(lineNumber, "unknown command '" + c.verb + "'");
  }
  return c;
}

std::string WithoutSurroundingSpace(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  const auto first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, std::filesystem::path baseFolder) {
  InputScript script;
  script.baseFolder_ = std::move(baseFolder);
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (!script.commands_.empty() && script.commands_.back().verb == kExpectEnd) {
      ParseError(script.commands_.back().line, "expect-end must be the script's last line");
    }
    script.commands_.push_back(ParseLine(lineNumber, line));
  }
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read input script " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.parent_path());
}

bool InputScript::Step(Machine& machine, const ShellProbe* probe) {
  if (wait_) {
    // The timer starts again at midnight: a wait that crosses it ends there.
    const float now = machine.clock().Timer();
    if (now >= wait_->since && now < wait_->until) return true;
    wait_.reset();
  }
  if (pendingCycles_ > 0 && --pendingCycles_ > 0) return true;
  while (pendingCycles_ == 0 && !wait_ && (!queued_.empty() || next_ < commands_.size())) {
    InputCommand command;
    if (!queued_.empty()) {
      command = queued_.front();
      queued_.erase(queued_.begin());
    } else {
      command = commands_[next_++];
    }
    Execute(command, machine, probe);
  }
  return !finished();
}

std::optional<std::string> InputScript::Unplayed() const {
  if (failed_ || next_ >= commands_.size() || commands_[next_].verb == kExpectEnd) return {};
  const InputCommand& c = commands_[next_];
  return "input script line " + std::to_string(c.line) + " (" + c.verb +
         "): not played, the program ended before it (a script that means the end says "
         "expect-end)";
}

void InputScript::Fail(const InputCommand& command, const std::string& message) {
  failed_ = true;
  const std::string text =
      "input script line " + std::to_string(command.line) + " (" + command.verb + "): " + message;
  throw ProgramEnd{1, text};
}

void InputScript::ExpectWindow(const InputCommand& c, const ShellProbe* probe) {
  const int kind = *ToInt(c.args[0]);
  const std::vector<ShellProbe::Window> windows =
      probe ? probe->Windows() : std::vector<ShellProbe::Window>{};
  std::vector<ShellProbe::Window> ofKind;
  for (const auto& w : windows) {
    if (w.kind == kind) ofKind.push_back(w);
  }
  if (c.verb == "expect-no-window") {
    if (!ofKind.empty()) Fail(c, "a window of kind " + c.args[0] + " is open");
    return;
  }
  if (ofKind.empty()) Fail(c, "no window of kind " + c.args[0] + " is open");
  if (c.verb == "expect-minimised") {
    for (const auto& w : ofKind) {
      if (w.minimised) return;
    }
    Fail(c, "no window of kind " + c.args[0] + " is minimised");
  }
  if (c.verb == "expect-window-at") {
    const int x = *ToInt(c.args[1]);
    const int y = *ToInt(c.args[2]);
    std::string seen;
    for (const auto& w : ofKind) {
      if (!w.minimised && w.x == x && w.y == y) return;
      seen += " at " + std::to_string(w.x) + " " + std::to_string(w.y);
    }
    Fail(c, "the window of kind " + c.args[0] + " is" + seen);
  }
}

void InputScript::Execute(const InputCommand& c, Machine& machine, const ShellProbe* probe) {
  const auto arg = [&](std::size_t i) { return *ToInt(c.args[i]); };
  const auto queue = [&](std::string verb, std::vector<std::string> args) {
    queued_.push_back({c.line, std::move(verb), std::move(args)});
  };
  const auto queueClick = [&](const std::string& button) {
    queue("press", {button});
    queue("cycles", {"2"});
    queue("release", {button});
    queue("cycles", {"2"});
  };

  if (c.verb == "cycles") {
    pendingCycles_ = arg(0);
  } else if (c.verb == "move") {
    machine.mouse().HostMoveTo(arg(0), Video::kHeight - arg(1));
  } else if (c.verb == "press" || c.verb == "release") {
    machine.mouse().HostButton(c.args[0] == "left" ? MouseButton::Left : MouseButton::Right,
                               c.verb == "press");
  } else if (c.verb == "click") {
    if (c.args.size() == 3) machine.mouse().HostMoveTo(arg(1), Video::kHeight - arg(2));
    queueClick(c.args[0]);
  } else if (c.verb == "double-click") {
    if (c.args.size() == 2) machine.mouse().HostMoveTo(arg(0), Video::kHeight - arg(1));
    queueClick("left");
    queueClick("left");
  } else if (c.verb == "key") {
    PushNamedKey(machine.keyboard(), c.args[0]);
    pendingCycles_ = 1;
  } else if (c.verb == "type") {
    for (char ch : Utf8ToCp437(c.args[0])) queue("character", {std::string(1, ch)});
  } else if (c.verb == "character") {
    machine.keyboard().PushCharacter(static_cast<uint8_t>(c.args[0][0]));
    pendingCycles_ = 1;
  } else if (c.verb == "screenshot") {
    try {
      WriteScreenshot(machine, baseFolder_ / c.args[0]);
    } catch (const std::exception& e) {
      Fail(c, e.what());
    }
  } else if (c.verb == "expect-pixel") {
    const VideoMode mode = machine.video().mode();
    if (mode != VideoMode::Vesa640x480x256 && mode != VideoMode::Vga640x480x16)
      Fail(c, "the screen is not in the desktop mode or the 16-colour mode");
    const int x = arg(0);
    const int y = arg(1);
    const auto pixels = mode == VideoMode::Vesa640x480x256
                            ? std::span<const uint8_t>(machine.video().memory())
                            : std::span<const uint8_t>(machine.video().sixteenColour());
    const int actual = pixels[static_cast<size_t>(Video::kHeight - y) * Video::kWidth + x - 1];
    if (actual != arg(2)) {
      Fail(c, "pixel " + std::to_string(x) + "," + std::to_string(y) + " is colour " +
                  std::to_string(actual) + ", expected " + c.args[2]);
    }
  } else if (c.verb == "expect-file") {
    std::string content;
    try {
      content = machine.fs().ReadAll(c.args[0]);
    } catch (const RuntimeError& e) {
      Fail(c, c.args[0] + ": " + e.what());
    }
    const std::string expected = WithoutSurroundingSpace(Utf8ToCp437(c.args[1]));
    const std::string actual = WithoutSurroundingSpace(content);
    if (actual != expected) {
      Fail(c, c.args[0] + " holds \"" + Cp437ToUtf8(actual) + "\", expected \"" + c.args[1] + "\"");
    }
  } else if (c.verb == "expect-mode") {
    if (machine.video().mode() != *ScreenModeOf(c.args[0]))
      Fail(c, "the screen is not in the " + c.args[0] + " mode");
  } else if (c.verb == "expect-text") {
    if (machine.video().mode() != VideoMode::Text80x25) Fail(c, "the screen is not in text mode");
    const std::string wanted = Utf8ToCp437(c.args[0]);
    bool found = false;
    for (int row = 1; row <= TextScreen::kRows && !found; ++row)
      found = TextRow(machine.video().text(), row).find(wanted) != std::string::npos;
    if (!found) Fail(c, "the text screen does not show \"" + c.args[0] + "\"");
  } else if (c.verb == kExpectEnd) {
    Fail(c, "the program has not ended");
  } else if (c.verb == "wait-seconds") {
    const float now = machine.clock().Timer();
    wait_ = Wait{now, now + static_cast<float>(std::max(0, arg(0)))};
  } else if (c.verb.starts_with("expect-") && c.verb.find("window") != std::string::npos) {
    ExpectWindow(c, probe);
  } else if (c.verb == "expect-minimised") {
    ExpectWindow(c, probe);
  }
}

}  // namespace verox
