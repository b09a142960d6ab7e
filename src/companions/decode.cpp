/*
 * Joins the words, decodes them and writes the result file; without words it holds only CR LF.
 */
#include "companions/decode.h"

#include "base/task_text.h"
#include "platform/machine.h"

namespace verox {

int DecodeProgram(Machine& machine, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) text += (i == 0 ? "" : " ") + args[i];
  machine.fs().WriteAll(kDecodeResultFile, DecodeText(text) + "\r\n");
  return 0;
}

}  // namespace verox
