#pragma once
// The verbs of input scripts, in one table (input_verbs.cpp): how each line is read and
// checked when a script is loaded, and what its verb does when its turn comes. The verbs
// reach the player's state through the few steps below.

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/input_script.h"

namespace verox {

struct InputVerbs {
  // The command of a script line; nothing for a blank line or a comment. Throws
  // std::runtime_error naming the line when it is not a command of the table.
  static std::optional<InputCommand> ParseLine(int lineNumber, const std::string& line);
  // The command says the program has ended by now (expect-end).
  static bool MeansTheEnd(const InputCommand& c);
  // Carries the command out.
  static void Run(InputScript& script, const InputCommand& c, Machine& machine,
                  const ShellProbe* probe);

  // What a verb does to the player.
  static void WaitCycles(InputScript& script, int cycles) { script.pendingCycles_ = cycles; }
  static void WaitForTimer(InputScript& script, float since, float until) {
    script.wait_ = InputScript::Wait{since, until};
  }
  static void Queue(InputScript& script, InputCommand c) { script.queued_.push_back(std::move(c)); }
  static const std::filesystem::path& BaseFolder(const InputScript& script) {
    return script.baseFolder_;
  }
  [[noreturn]] static void Fail(InputScript& script, const InputCommand& c,
                                const std::string& message) {
    script.Fail(c, message);
  }
};

}  // namespace verox
