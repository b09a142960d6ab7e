// verox bmp to-pg2: a 16-colour BMP as PG2.

#include <stdexcept>

#include "app/arguments.h"
#include "app/picture_tools.h"
#include "app/tool_files.h"
#include "screen/pg2_convert.h"

namespace verox {

// Takes three operands in order: the word to-pg2, the input and the output; a fourth one, or an
// option, ends in Unexpected.
int BmpTool(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  for (Arguments line(args); line.Next();) {
    if (line.IsOption() || words.size() == 3) throw Unexpected(line);
    words.push_back(line.word());
  }
  if (words.empty() || words[0] != "to-pg2") throw UsageError("bmp needs to-pg2");
  if (words.size() != 3) throw UsageError("to-pg2 needs an input and an output file");
  const BmpConversion converted = BmpToPg2(ReadToolInput(words[1]));
  // Tested before the output is written, so a BMP that fails to convert leaves an existing output
  // file as it was.
  if (!converted.error.empty()) throw std::runtime_error(words[1] + ": " + converted.error);
  WriteToolOutput(words[2], EncodePg2(converted.picture));
  return 0;
}

}  // namespace verox
