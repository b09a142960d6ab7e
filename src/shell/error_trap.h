#pragma once
// The error trap of the shell's own steps. A run-time error raised in a step ends that
// step only: the trap reports it and the shell goes on with the next step. The shell
// core's trap shows nothing for error 70 and honours the task abort request (system value
// 0): the current window's slot is freed, the current task's program emptied and the
// cycle restarted.
//
// The report is a message window on the desktop. While the desktop is not up yet
// (system value 50 is 1: start-up, a new login) the reports wait and come up once it is.

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "core/shell.h"

namespace verox {

// The message window content that reports a run-time error.
std::string ErrorReportText(const RuntimeError& error);

class ErrorTrap {
 public:
  // Runs one step. False when it failed.
  template <class Step>
  bool Run(Shell& shell, Step&& step) {
    try {
      step();
      return true;
    } catch (const RuntimeError& error) {
      Report(shell, error);
      return false;
    }
  }

  // Shows the reports held back while the desktop was not up.
  void ShowHeldReports(Shell& shell);
  // The numbers of the errors held back, in their order.
  std::vector<int> HeldErrors() const;

 private:
  struct Held {
    int number;
    std::string text;
  };
  void Report(Shell& shell, const RuntimeError& error);
  std::vector<Held> held_;
};

// Opens the message window that reports an error.
void ShowErrorReport(Shell& shell, const std::string& text);

// The abort of the current task (system value 0 is 1): its window's slot freed, its
// program emptied, the request cleared. True when there was a request.
bool AbortCurrentTask(Shell& shell);

}  // namespace verox
