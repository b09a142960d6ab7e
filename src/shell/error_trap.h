#pragma once
// The error traps. A run-time error raised in a step ends that step only: the trap shows
// the system error dialog (system/system_error.h) and the shell goes on with the next
// step. Each module has its trap; the shell core's adds two rules: it shows nothing for
// error 70, and after the dialog it honours the task abort request (system value 0): the
// current window's slot is freed, the current task's program emptied and the cycle
// restarted. Memory that a step could not have is error 7, as any run-time error.

#include <new>
#include <vector>

#include "base/runtime_error.h"
#include "core/shell.h"

namespace verox {

enum class TrapModule { Core, Other };

class ErrorTrap {
 public:
  explicit ErrorTrap(TrapModule module = TrapModule::Core) : module_(module) {}

  // Runs one step. False when it failed.
  template <class Step>
  bool Run(Shell& shell, Step&& step) {
    try {
      step();
      return true;
    } catch (const RuntimeError& error) {
      Report(shell, error.number());
      return false;
    } catch (const std::bad_alloc&) {  // memory the step could not have
      Report(shell, kErrOutOfMemory);
      return false;
    }
  }

  // Whether a failed step of this trap's module serves the abort request at once.
  bool HonoursAbort() const { return module_ == TrapModule::Core; }
  // The numbers of the errors this trap caught, in their order (70 in the core too).
  const std::vector<int>& Caught() const { return caught_; }

 private:
  void Report(Shell& shell, int number);
  TrapModule module_;
  std::vector<int> caught_;
};

// The abort of the current task (system value 0 is 1): its window's slot freed, its
// program emptied, the request cleared. True when there was a request.
bool AbortCurrentTask(Shell& shell);

}  // namespace verox
