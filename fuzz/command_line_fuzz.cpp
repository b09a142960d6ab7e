// The command lines the command interpreter takes apart ("echo j|copy A B >OUT", program
// starts with their arguments): taken apart or refused, never more than was written.
// Only the parsing is fuzzed: running a line could start host or DOS programs.

#include "fuzz_root.h"
#include "platform/command_line.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line = fuzz::Bytes(data, size);
  if (const std::optional<CommandLine> parsed = ParseCommandLine(line)) {
    if (parsed->command.size() > line.size()) fuzz::Fail("a command longer than its line");
    if (parsed->output && parsed->output->target.empty()) fuzz::Fail("a redirection to nothing");
    for (const std::string& word : SplitWords(parsed->command)) {
      if (word.size() > line.size()) fuzz::Fail("a word longer than its line");
    }
    EchoText(parsed->command);
  }
  SplitWords(line);
  return 0;
}
