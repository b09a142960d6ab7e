/*
 * Reads a script into a list of commands and plays it against the machine, one call of Step per
 * cycle. Step first lets a running wait pass, then runs commands until one of them sets a new
 * wait. A failed command leaves by throwing ProgramEnd.
 */
#include "frontend/input_script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "frontend/input_verbs.h"
#include "platform/host.h"
#include "platform/machine.h"

namespace verox {

InputScript InputScript::Parse(const std::string& text, std::filesystem::path baseFolder) {
  InputScript script;
  script.baseFolder_ = std::move(baseFolder);
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    std::optional<InputCommand> command = InputVerbs::ParseLine(++lineNumber, line);
    if (!command) continue;
    // Tested when a further command turns up, so blank lines and comments may still follow
    // expect-end.
    if (!script.commands_.empty() && InputVerbs::MeansTheEnd(script.commands_.back())) {
      throw std::runtime_error("input script line " + std::to_string(script.commands_.back().line) +
                               ": expect-end must be the script's last line");
    }
    script.commands_.push_back(std::move(*command));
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
  // After "cycles 2" the next step counts down to 1 and returns; the one after reaches 0 and goes
  // on to the next command.
  if (pendingCycles_ > 0 && --pendingCycles_ > 0) return true;
  while (pendingCycles_ == 0 && !wait_ && (!queued_.empty() || next_ < commands_.size())) {
    InputCommand command;
    // Queued steps go first, so a click is complete before the next script line runs.
    if (!queued_.empty()) {
      command = queued_.front();
      queued_.erase(queued_.begin());
    } else {
      command = commands_[next_++];
    }
    InputVerbs::Run(*this, command, machine, probe);
  }
  return !finished();
}

std::optional<std::string> InputScript::Unplayed() const {
  // next_ has already moved past the command being played, so an end during the last line leaves
  // nothing unplayed.
  if (failed_ || next_ >= commands_.size() || InputVerbs::MeansTheEnd(commands_[next_])) return {};
  const InputCommand& c = commands_[next_];
  return "input script line " + std::to_string(c.line) + " (" + c.verb +
         "): not played, the program ended before it (a script that means the end says "
         "expect-end)";
}

void InputScript::Fail(const InputCommand& command, const std::string& message) {
  // Set before the throw, so that Unplayed adds no second message.
  failed_ = true;
  const std::string text =
      "input script line " + std::to_string(command.line) + " (" + command.verb + "): " + message;
  throw ProgramEnd{1, text};
}

}  // namespace verox
