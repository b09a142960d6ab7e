#pragma once
// DOS programs (.EXE, .COM, .BAT) run in DOSBox, when it is installed: the program's
// drive is mounted under its letter (C: always, as a view without the files of the
// accounts, dosbox_view.h), the program runs in its own folder, and what it writes to
// standard output is redirected inside DOS into a temporary file of C:, which is read
// back and removed. Without a window of our own, DOSBox gets none
// either (SDL's dummy video and audio drivers).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verox {

class Machine;

struct DosRun {
  int status = 0;        // DOSBox's own exit status
  std::string output;    // code page 437, as the program wrote it
  bool stopped = false;  // by Ctrl+C
};

// Nothing when DOSBox is not installed. The machine is pumped while the program runs.
std::optional<DosRun> RunInDosbox(Machine& machine, std::string_view dosProgram,
                                  const std::vector<std::string>& args);

}  // namespace verox
