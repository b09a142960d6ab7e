// Task state files and graphics list files, the two files a script task keeps between its
// statements: a file parses or is damaged, what parses writes and parses again to the
// same file, and a state said to read back as it is does.

#include "fuzz_root.h"
#include "script/graphics_list.h"
#include "script/state_codec.h"

using namespace verox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  if (const std::optional<TaskState> state = ParseTaskState(bytes)) {
    bool asItIs = false;
    const std::optional<std::string> text = FormatTaskState(*state, &asItIs);
    if (!text) fuzz::Fail("a task state that was read is not written");
    // A step that keeps the state it wrote takes it for the file's bytes.
    if (asItIs && ParseTaskState(*text) != state) fuzz::Fail("a state kept is not its file");
    const std::optional<TaskState> again = ParseTaskState(*text);
    if (!again || FormatTaskState(*again) != text) fuzz::Fail("a task state does not read back");
  }
  if (const std::optional<std::string> list = GraphicsListOfFile(bytes)) {
    if (GraphicsListOfFile(GraphicsFileText(*list)) != list) {
      fuzz::Fail("a graphics list does not read back from its file");
    }
    ParseGraphicsList(*list);
  }
  return 0;
}
